// Modules::Upgrade::Rank2::Window: the announcement of a new title (a
// "ranks2" record): its big icon and title and the items it opens; every
// title shares the one page of the "urls" record "ranks2". MainGUI calls
// onUserRank2 on Evt 110 when "rank2Up" is true. GL thread only.
#pragma once

#include "gui/windows/character/UpgradeWindowBase.h"

namespace Modules::Upgrade::Rank2 {

class Window : public WindowBase {
public:
    Window();
    // Builds the announcement and opens it; an unknown title, or no
    // "ranks2" page record, announces nothing.
    void onUserRank2(int rank2Id);
    void onOpen() override;
};

} // namespace Modules::Upgrade::Rank2
