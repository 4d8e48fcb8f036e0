// GUIBuffData. GL thread only.
#include "gui/toolkit/GUIBuffData.h"

#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "messages/BaseUser.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

// Server records are flattened into one plain value, and the removal price is worked out from it
// on demand. An injury is stored with denyDrop set, so getDropPrice gives 0 for it until a caller
// clears that flag, even though its injury id is kept. The price is not cached: it follows the
// server clock, the settings and the player's bag and skill at the moment of the call.
GUIBuffData::GUIBuffData(BuffData const& buff)
    : id_(buff.get<"id">()), injuryId_(buff.get<"injuryId">()), itemTplId_(buff.get<"itemTplId">()),
      expireTime_(buff.get<"expireTime">()), denyDrop_(buff.get<"denyDrop">()) {}

GUIBuffData::GUIBuffData(Injury const& injury)
    : id_(injury.getId()), injuryId_(injury.getInjuryId()), itemTplId_(injury.getItemTplId()),
      createTime_(injury.getCreateTime()), expireTime_(injury.getExpireTime()), denyDrop_(true),
      initNick_(injury.getInitNick()), targetNick_(injury.getTargetNick()) {}

int GUIBuffData::getDropPrice() const {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId_);
    if (!tpl || denyDrop_) return 0;
    if (injuryId_ == 0) return tpl->get<"dropPrice">();

    int const base = world.getSettings().get<"injuryHealBaseCost">();
    Template::InjuryTpl const* injury = world.getInjuryTplById(injuryId_);
    if (!injury) return 0;
    int const quality = tpl->get<"quality">();
    float const factor =
        std::pow(static_cast<float>(injury->get<"injuryHealK">()), static_cast<float>(quality));
    // With 5400 seconds left, 1.5 hours round up to 2; a base of 10, a factor of 2 and quality 3
    // then give 2 × 10 × 8 = 160.
    double const hours = std::ceil((expireTime_ - Morvik::ServerTime::now()) / 3600);
    // The server's numbers may be anything: clamp before truncating.
    int const price = Utils::toIntClamped(hours * base * factor);

    UserVO& user = world.user();
    ItemTpl const* heal = world.getHealCollectionItemTplByQuality(quality);
    if (heal && !user.getBag().getItemByArticleId(heal->get<"id">(), "collections")) return price;
    // A skill value of 50 halves that 160 to 80.
    float const mult = static_cast<float>(user.getSkill("injuryHealMult")) / 100;
    return Utils::toIntClamped(mult * static_cast<float>(price));
}
