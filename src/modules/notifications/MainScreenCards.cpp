// The main screen's own toast cards and their makers. GL thread only.
#include "modules/notifications/MainScreenCards.h"

#include "gui/core/Defaults.h"
#include "gui/main/ToastCardsPort.h"
#include "modules/notifications/CardText.h"
#include "modules/notifications/RequestCards.h"

#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ShipRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <utility>

namespace Modules::Notifications {

namespace {

constexpr float kLifetime = 60;

std::string icon(char const* name) {
    return std::string("static/data/gui/icons/notification/") + name;
}

// The title of the bag item's template, escaped; "" when unknown.
std::string itemTitle(std::string const& itemId) {
    World& world = World::sharedInstance();
    ItemData const* item = world.user().getBag().getItem(itemId);
    ItemTpl const* tpl = item ? world.getItemTplById(item->getItemTplId()) : nullptr;
    return tpl ? Utils::escapeMarkup(tpl->get<"title">()) : std::string();
}

std::string withName(char const* line, std::string const& escapedName) {
    std::string text = Morvik::translate(line);
    if (!escapedName.empty()) text += ": " + escapedName;
    return text;
}

} // namespace

LineCard::LineCard(std::string iconName, std::string markup)
    : Frame(std::move(iconName), {}, kLifetime, true), markup_(std::move(markup)) {}

void LineCard::init_construct() {
    Frame::init_construct();
    TextDecoration look(false, "static/data/font/normal.fnt", Gui::Default::Color("standart"));
    showCardText(*this, markup_, look);
}

FightResults::ItemFrame::ItemFrame(FightResultVO const& result)
    : LineCard(icon("i_fight.png"),
               Morvik::translate(result.getWinnerTeam() == result.getTeam() ? "Бой выигран"
                                                                            : "Бой проигран")),
      result_(result) {}

Ship::Arrival::ItemFrame::ItemFrame()
    : LineCard(icon("i_ship.png"), Morvik::translate("Ваш корабль прибыл в порт")) {}

HouseRentFinished::ItemFrame::ItemFrame()
    : LineCard(icon("i_alert1.png"),
               Morvik::translate("Аренда комнаты заканчивается через сутки")) {}

Ship::Invite::ItemFrame::ItemFrame(ShipInviteData const& invite)
    : LineCard(icon("i_ship.png"),
               withName("Приглашение на корабль", Utils::escapeMarkup(invite.get<"title">()))) {
    setKey(Gui::Notification::Kind::ShipInvite, invite.get<"shipId">());
}

Ship::Dead::ItemFrame::ItemFrame(std::string const& text, bool declined)
    : LineCard(icon("i_ship.png"), withName(declined ? "Приглашение на корабль отклонено"
                                                     : "Приглашение на корабль больше не действует",
                                            Utils::escapeMarkup(text))) {}

UniqueItem::ItemFrame::ItemFrame(std::string const& itemId)
    : LineCard(icon("i_bag.png"), withName("Получен уникальный предмет", itemTitle(itemId))) {}

BrokenItem::ItemFrame::ItemFrame(std::string const& itemId)
    : LineCard(icon("i_repair.png"), withName("Предмет сломан", itemTitle(itemId))) {}

FinishRecipe::ItemFrame::ItemFrame(Recipe const& recipe)
    : LineCard(icon("i_craft.png"),
               withName("Изготовление завершено", Utils::escapeMarkup(recipe.get<"title">()))) {}

MinerAttack::ItemFrame::ItemFrame(int farmPointId, BaseUser const& attacker)
    : LineCard(icon("i_alert2.png"),
               withName("На вашу точку добычи напали", Utils::escapeMarkup(attacker.getNick()))) {
    setKey(Gui::Notification::Kind::MinerAttack, farmPointId);
}

ExpiredItem::ItemFrame::ItemFrame(int itemTplId, double time)
    : LineCard(icon("i_alert2.png"), Morvik::translate("Срок действия предмета истекает")),
      time_(time) {
    setKey(Gui::Notification::Kind::ExpiredItem, itemTplId);
}

void installToastCards() {
    ToastCardsPort::Makers m;
    m.fightResults = [](FightResultVO const& r) {
        return Morvik::create<FightResults::ItemFrame>(r);
    };
    m.shipArrival = [] { return Morvik::create<Ship::Arrival::ItemFrame>(); };
    m.houseRentFinished = [] { return Morvik::create<HouseRentFinished::ItemFrame>(); };
    m.shipInvite = [](ShipInviteData const& d) {
        return Morvik::create<Ship::Invite::ItemFrame>(d);
    };
    m.shipDead = [](std::string const& text, bool declined) {
        return Morvik::create<Ship::Dead::ItemFrame>(text, declined);
    };
    m.uniqueItem = [](std::string const& id) { return Morvik::create<UniqueItem::ItemFrame>(id); };
    m.brokenItem = [](std::string const& id) { return Morvik::create<BrokenItem::ItemFrame>(id); };
    m.finishRecipe = [](Recipe const& r) { return Morvik::create<FinishRecipe::ItemFrame>(r); };
    m.minerAttack = [](int id, BaseUser const& user) {
        return Morvik::create<MinerAttack::ItemFrame>(id, user);
    };
    m.tradeRequest = [](BaseUser const& partner) {
        return Morvik::create<Request::Trade::ItemFrame>(partner);
    };
    m.expiredItem = [](int tplId, double time) {
        return Morvik::create<ExpiredItem::ItemFrame>(tplId, time);
    };
    m.expiredTime = [](Gui::Notification::Item::Frame const& card) {
        auto const* expiring = dynamic_cast<ExpiredItem::ItemFrame const*>(&card);
        return expiring ? expiring->getTime() : 0.0;
    };
    m.setExpiredTime = [](Gui::Notification::Item::Frame& card, double time) {
        if (auto* expiring = dynamic_cast<ExpiredItem::ItemFrame*>(&card)) expiring->setTime(time);
    };
    ToastCardsPort::install(std::move(m));
}

} // namespace Modules::Notifications
