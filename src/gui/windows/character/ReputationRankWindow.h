// Modules::Upgrade::ReputationRank::Window: the reputation rank-up window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Modules::Upgrade::ReputationRank {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window()
        : PlaceholderWindow("upgradeWindow", "Modules::Upgrade::ReputationRank::Window", Plain) {
        setDelaydOpenAfterFight(true);
    }
    void onUserRepRank(int id) { record_("onUserRepRank", id); }
};

} // namespace Modules::Upgrade::ReputationRank
