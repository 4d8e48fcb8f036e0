// The main screen's own toast cards and their makers. GL thread only.
#include "modules/notifications/MainScreenCards.h"

#include "gui/core/Defaults.h"
#include "gui/main/ToastCardsPort.h"
#include "modules/notifications/CardText.h"
#include "modules/notifications/CollectionCards.h"
#include "modules/notifications/RequestCards.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ShipRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>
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
    : Frame("", {}, defaultMaxElapsedUpdateTime(), true), itemId_(itemId) {}

void BrokenItem::ItemFrame::init_construct() {
    Frame::init_construct();
    setDelegate(this, 0);
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    World& world = World::sharedInstance();
    ItemData const* item = world.user().getBag().getItem(itemId_);
    if (!inner || !item) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(20)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    auto cell = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png", "repUp",
                                      "static/data/gui/userInfo/item_info_overlay_41_41.png");
    cell->setCell(item->getItemTplId(), 0);
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorTop | AnchorLeft);
    column->setIsAutoHeight(true);
    // Looked up again at the push: the item may have left the bag since.
    std::string const id = itemId_;
    auto repair = Gui::Default::Button::createThinButtonFrameH44(
        Morvik::translate("Починить и надеть"));
    repair->setAction([id] {
        World& w = World::sharedInstance();
        ItemData const* now = w.user().getBag().getItem(id);
        if (auto gui = w.gui(); gui && now) gui->showItemRepairWindow(*now, true);
    });
    repairButton_ = repair;
    inner->addWidget(cell);
    inner->addWidget(column);
    inner->addWidget(repair);
    Gui::Layout::setWidgetWidthToMax(column.get());
    // A column lays out its first child lowest: the headline stands on top.
    if (ItemTpl const* tpl = world.getItemTplById(item->getItemTplId())) {
        auto name = GUILabel::labelWithString("\"" + tpl->get<"title">() + "\"",
                                              "static/data/font/normal_bold.fnt", 0, 0, true);
        name->setColor(Hints::qualityColor(tpl->get<"quality">()));
        column->addWidget(name);
    }
    auto headline = GUILabel::labelWithString(Morvik::translate("Предмет полностью сломался"),
                                              "static/data/font/normal_bold.fnt",
                                              column->getClientWidth(), 0, false);
    headline->setColor(Gui::Default::Color("brown"));
    column->addWidget(headline);
}

FinishRecipe::ItemFrame::ItemFrame(Recipe const& recipe)
    : LineCard(icon("i_craft.png"),
               withName("Изготовление завершено", Utils::escapeMarkup(recipe.get<"title">()))) {}

MinerAttack::ItemFrame::ItemFrame(int farmPointId, BaseUser const& attacker)
    : Frame(icon("i_attacked.png"), {}, kLifetime, true), farmPointId_(farmPointId),
      attacker_(std::make_unique<BaseUser>(attacker)) {
    setKey(Gui::Notification::Kind::MinerAttack, farmPointId);
}

int MinerAttack::ItemFrame::travelCost(int routeCost, int skill) {
    if (skill < 1) return routeCost;
    float const cost = float(skill) / 100.0f * float(routeCost);
    // A cast of a float beyond int is undefined: a huge skill stays in range.
    constexpr float kHighest = 2147483520.0f; // the largest float below INT_MAX
    if (cost >= kHighest) return int(kHighest);
    if (cost <= -kHighest) return -int(kHighest);
    return int(cost);
}

void MinerAttack::ItemFrame::init_construct() {
    Frame::init_construct();
    setDelegate(this, 0);
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutRow, 0);
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    column->setIsAutoHeight(true);
    inner->addWidget(column);

    World& world = World::sharedInstance();
    UserVO& user = world.user();
    FarmPoint const* point = world.getFarmPointById(farmPointId_);
    Area const* area = nullptr;
    if (point) {
        farmPointAreaId_ = point->get<"areaId">();
        area = world.getAreaById(farmPointAreaId_);
    }
    int cost = 0;
    if (point && farmPointAreaId_ != user.getAreaId()) {
        std::list<int> path;
        cost = world.costAmountPath(user.getAreaId(), farmPointAreaId_, user.getKind(), path);
        cost = travelCost(cost, user.getSkill("teleportCostMult"));
    }
    int const width = inner->getClientWidth();
    auto richLine = [width](std::string const& markup) {
        auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
        view->pushDecoration(TextDecoration(false, "static/data/font/normal.fnt",
                                            Gui::Default::Color("standart")));
        view->setText(markup, 0, true);
        return view;
    };
    // A column lays out its first child lowest.
    if (cost != 0) {
        travelText_ =
            Morvik::format("%s: {MONEY %ld}", Morvik::translate("Перемещение"), long(cost));
        column->addWidget(richLine(travelText_));
    }
    std::string const place =
        area ? area->get<"title">() : Morvik::translate("Неизвестная локация");
    column->addWidget(richLine(Morvik::format("%s: <b>%s</b> ", Morvik::translate("Место"), place)));
    bool const lighthouse = point && point->isLighthouse();
    auto attack = GUILabel::labelWithString(
        Morvik::translate(lighthouse ? "атаковал ваш маяк!" : "атаковал ваших рабочих!"),
        "static/data/font/large_bold.fnt", 0, 0, true);
    attack->setColor(Gui::Default::Color("brown"));
    column->addWidget(attack);
    column->addWidget(GUIChatUser::chatUser(*attacker_, GUIChatUser::SmallIcons,
                                            "static/data/font/normal.fnt", int(XY(820)), false));
    if (cost != 0) {
        defendButton_ =
            Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("Защитить"));
        defendButton_->setDelegate(this, 0);
        inner->addWidget(defendButton_);
    }
    int const buttonWidth = defendButton_ ? defendButton_->getWidth() : 0;
    column->setWidth(std::max(0, width - buttonWidth - 16));
}

void MinerAttack::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                            WidgetParam param) {
    if (evt == EvtWidgetPush && sender != nullptr && sender == defendButton_.get()) {
        std::shared_ptr<GUIWidget> const keep = this_widget();
        if (farmPointAreaId_ == World::sharedInstance().user().getAreaId()) {
            Morvik::Network::Default::Request::defendFarmPoint(farmPointId_, 0, {});
        } else if (auto gui = World::sharedInstance().gui()) {
            gui->openTeleportDialog(farmPointAreaId_, farmPointId_, BaseUser());
        }
        close();
        return;
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

ExpiredItem::ItemFrame::ItemFrame(int itemTplId, double time)
    : Frame("", {}, kLifetime, true), itemTplId_(itemTplId), time_(time) {
    setKey(Gui::Notification::Kind::ExpiredItem, itemTplId);
}

void ExpiredItem::ItemFrame::init_construct() {
    Frame::init_construct();
    setDelegate(this, 0);
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(20)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    auto clock = GUILazySprite::lazySprite("static/data/gui/icons/notification/i_sandclock.png", 0);
    auto column = GUIFrame::frameAuto();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(14)));
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "bestAmunit",
                                      GUICell::defaultOverlayImageFileName());
    cell->setCell(itemTplId_, 0);
    inner->addWidget(clock);
    inner->addWidget(column);
    inner->addWidget(cell);
    int const width =
        std::max(0, inner->getClientWidth() - clock->getWidth() - cell->getWidth() - 40);
    auto line = [width](std::string const& text) {
        auto label = GUILabel::labelWithString(text, "static/data/font/normal_bold.fnt", width, 0,
                                               false);
        label->setColor(Gui::Default::Color("standart"));
        return label;
    };
    bool const left = time_ > 0;
    // A column lays out its first child lowest: the count-down goes under.
    if (left) {
        timeLeftLabel_ = line("");
        column->addWidget(timeLeftLabel_);
    }
    column->addWidget(line(Morvik::translate(left
                                                 ? "Заканчивается время жизни одного из ваших предметов"
                                                 : "Закончилось время жизни одного из ваших предметов")));
}

void ExpiredItem::ItemFrame::clientUpdate(float dt) {
    if (time_ > 0 && timeLeftLabel_) {
        tickTimer_ -= dt;
        time_ -= dt;
        if (time_ > 0 && tickTimer_ < 0) {
            timeLeftLabel_->setString(
                Morvik::format(Morvik::translate("Оставшееся время жизни %s"),
                               Utils::secondsToStr(int(time_), true, 2)));
            tickTimer_ = 1;
        }
    }
    Frame::clientUpdate(dt);
}

std::string ExpiredItem::ItemFrame::getTimeLeftText() const {
    return timeLeftLabel_ ? timeLeftLabel_->getString() : std::string();
}

void installToastCards() {
    ToastCardsPort::Makers m;
    m.fightResults = [](FightResultVO const& r) {
        return Morvik::create<FightResults::ItemFrame>(r);
    };
    m.shipArrival = [] { return Morvik::create<Ship::Arrival::ItemFrame>(); };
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
    // One adder for the life of the makers: it keeps one card per collection.
    auto adder = std::make_shared<Collections::ItemFrameAdder>();
    m.collections = [adder](Gui::Notification::ItemsFrame& strip, std::string const& itemId) {
        adder->addNotificationItem(strip, itemId);
    };
    ToastCardsPort::install(std::move(m));
}

} // namespace Modules::Notifications
