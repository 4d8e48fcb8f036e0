// The cards the player model decides on: the used-up item card, offered
// when the player asked to be told ("dropAutoUseItem") and the global store
// sells the item, and the curse card of a new curse. GL thread only.
#include "user/UserVO.h"

#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/House.h"
#include "templates/LoadedTemplates.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/EquipPorts.h"
#include "user/ItemMessagePorts.h"
#include "user/PlayerCardsPort.h"
#include "user/UserVOImpl.h"

namespace {

// The curse slot of the injury templates.
constexpr int kCurseSlot = 47185;

std::shared_ptr<Morvik::User::PlayerCards>& installedCards() {
    static std::shared_ptr<Morvik::User::PlayerCards> cards;
    return cards;
}

// Whether the player's own fighter used items of the template in the battle
// the main GUI shows.
bool usedInFight(int tplId) {
    auto* battle = Morvik::User::getItemMessageBattle();
    auto* screens = Morvik::User::getItemMessageScreens();
    return battle != nullptr && screens != nullptr && battle->hasOwnFighter() &&
           screens->isFightMode() && battle->itemUsedCountByTplId(tplId) > 0;
}

// Whether a storage chest of one of the player's rooms holds the item.
bool storedInARoom(Detail::UserVOImpl const& s, ItemData const& item) {
    for (auto const& [houseId, house] : s.houses) {
        House const* tpl = Morvik::Templates::findLoadedHouse(houseId);
        if (tpl == nullptr) continue;
        std::string const& chest = tpl->get<"chest">();
        if (!chest.empty() && item.getPlaceCount(chest) > 0) return true;
    }
    return false;
}

} // namespace

namespace Morvik::User {

void setPlayerCards(std::shared_ptr<PlayerCards> cards) {
    installedCards() = std::move(cards);
}

} // namespace Morvik::User

void UserVO::checkForOutOfItemNotification(ItemData const* item) {
    if (item == nullptr || isBgWellPhase()) return;
    ItemTpl const* tpl = item->getArticle();
    if (tpl == nullptr) return;
    Detail::UserVOImpl const& s = *impl_;
    core::Amf const* drop = s.globalSettings.find("dropAutoUseItem");
    if (drop == nullptr || !static_cast<bool>(*drop)) return;

    int const tplId = tpl->get<"id">();
    bool const autoUse = s.autoUseItems.count(tplId) != 0;
    bool const beltItem = tpl->get<"toBelt">() || tpl->get<"morok">();
    int const packId = tpl->get<"packItemTplId">();
    bool const buyable = Morvik::User::isItemAccessible(tplId) ||
                         (packId != 0 && Morvik::User::isItemAccessible(packId));
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    Npc const* store = Morvik::User::findNpc(settings.get<"globalStoreNpc">());
    bool const closed = store != nullptr && !store->get<"denyAttr">().empty() &&
                        getAttr(store->get<"denyAttr">()) != 0;
    bool const offer = buyable && !closed;

    bool show = false;
    if ((beltItem || autoUse) && usedInFight(tplId)) {
        show = offer;
    } else if (autoUse && offer) {
        auto* battle = Morvik::User::getItemMessageBattle();
        show = battle == nullptr || !battle->inFight();
    }
    if (!show || !installedCards()) return;
    installedCards()->removeOutForItemCard(tplId);
    installedCards()->addOutForItemCard(*item, beltItem, storedInARoom(s, *item));
}

void UserVO::showCurseNotification(BuffData const& buff) {
    int const injuryId = buff.get<"injuryId">();
    if (injuryId == 0 || impl_->buffs.count(buff.get<"id">()) != 0) return;
    Template::InjuryTpl const* injury = Morvik::User::findInjuryTpl(injuryId);
    if (injury == nullptr || injury->get<"slot">() != kCurseSlot) return;
    if (installedCards()) installedCards()->addCurseCard(injuryId);
}
