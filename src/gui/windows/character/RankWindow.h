// Modules::Upgrade::Rank::Window: the honour rank-up window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Modules::Upgrade::Rank {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("upgradeWindow", "Modules::Upgrade::Rank::Window", Plain) {
        setDelaydOpenAfterFight(true);
    }
    void onUserHonorRank(int rank) { record_("onUserHonorRank", rank); }
};

} // namespace Modules::Upgrade::Rank
