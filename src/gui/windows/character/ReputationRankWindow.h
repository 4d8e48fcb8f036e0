// Modules::Upgrade::ReputationRank::Window: the announcement of a new step
// of a reputation: "Вы заслужили <step> в репутации <reputation>", both
// names bold in the step's quality colour, the reputation's page and the
// items the step opens. MainGUI calls onUserRepRank on every Evt 149.
// GL thread only.
#pragma once

#include "gui/windows/character/UpgradeWindowBase.h"

#include <string>

namespace Modules::Upgrade::ReputationRank {

class Window : public WindowBase {
public:
    Window();
    // Builds the announcement and opens it; an unknown step, or a step
    // whose reputation or quality is unknown, announces nothing.
    void onUserRepRank(int repRankId);
    // The announcement's mark-up for a step and reputation title in a colour
    // ("#RRGGBB"); the titles are escaped, never read as tags.
    static std::string announcementText(std::string const& step, std::string const& reputation,
                                        std::string const& color);
};

} // namespace Modules::Upgrade::ReputationRank
