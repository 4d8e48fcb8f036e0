// Modules::Upgrade::Rank::Window: the announcement of a new honour rank (a
// "ranks" record): its big icon and title, its page ("infoUrl") and the
// items it opens. MainGUI calls onUserHonorRank on Evt 109 when "rankUp" is
// true. GL thread only.
#pragma once

#include "gui/windows/character/UpgradeWindowBase.h"

namespace Modules::Upgrade::Rank {

class Window : public WindowBase {
public:
    Window();
    // Builds the announcement and opens it; an unknown rank announces nothing.
    void onUserHonorRank(int rankId);
};

} // namespace Modules::Upgrade::Rank
