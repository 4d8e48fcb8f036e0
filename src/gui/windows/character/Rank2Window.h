// Modules::Upgrade::Rank2::Window: the title rank-up window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Modules::Upgrade::Rank2 {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("upgradeWindow", "Modules::Upgrade::Rank2::Window", Plain) {
        setDelaydOpenAfterFight(true);
    }
    void onUserRank2(int rank2) { record_("onUserRank2", rank2); }
};

} // namespace Modules::Upgrade::Rank2
