// The HUD's shared reads.
#include "gui/main/hud/HudReads.h"

#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Morvik::Hud {

int mountTplIdOf(UserVO const& user) {
    World const& world = World::sharedInstance();
    for (auto const& [id, buff] : user.getBuffs())
        if (ItemTpl const* tpl = world.getItemTplById(buff.get<"itemTplId">()))
            if (int const mount = tpl->get<"mountId">(); mount != 0) return mount;
    return 0;
}

} // namespace Morvik::Hud
