#include "fight/gui/location/AttackBotRoutine.h"

#include "amf/Amf.h"
#include "gui/main/AreaPort.h"
#include "gui/main/MainGUI.h"
#include "network/commands/GameCommands.h"
#include "world/World.h"

namespace Request = Morvik::Network::Default::Request;

void AttackBotRoutine::performAttack(std::string const& fightId, int monsterId, int areaLinkId) {
    if (areaLinkId != 0) {
        auto gui = World::sharedInstance().gui();
        if (auto area = gui ? gui->getMainArea() : nullptr)
            AreaPort::processAreaLink(*area, areaLinkId, core::Amf());
    } else if (!fightId.empty()) {
        Request::attack(fightId, 0, 0);
    } else {
        Request::attackBot(monsterId);
    }
}
