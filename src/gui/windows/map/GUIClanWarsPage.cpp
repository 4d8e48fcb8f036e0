/*
 * Turns the attacked farm points of the player's clan into list entries and lets the player answer
 * one. GUIClanWarsPage fills its list from the clan data during construction and then follows four
 * model events; an entry is created with its farm point id and a copy of the attacker. The
 * attacker's side is fixed in the entry's constructor, whereas the button's caption depends on the
 * player's area and is worked out again by refreshBtn. A push on the button goes through
 * onWidgetAction to defend, which looks the point up afresh and sends the request.
 */
#include "gui/windows/map/GUIClanWarsPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/map/MapSidePage.h"
#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <list>

namespace {

constexpr char const* cwFont = "static/data/font/normal.fnt";
constexpr Evt cwPointChanged = static_cast<Evt>(142);
constexpr Evt cwPointAttacked = static_cast<Evt>(143);
constexpr Evt cwClanInfo = static_cast<Evt>(180);
constexpr Evt cwReset = static_cast<Evt>(297);

using MapSidePage::setPanel;
} // namespace

// ---- An entry ----

GUIClanWarsItem::GUIClanWarsItem(BaseUser const& attacker, int farmPointId,
                                 std::shared_ptr<GUIListPanel> const& list)
    : ownerList_(list), nick_(attacker.getNick()), farmPointId_(farmPointId),
      attacker_(std::make_shared<BaseUser>(attacker)) {
    ClanVO const& clan = World::sharedInstance().user().getClan();
    int const attackerClan = attacker.get<"clan">().get<"id">();
    // A clan id of 0 does not count as a clan: without the first test such an attacker would match
    // a player whose own clan id is 0. A nick found among the members is enough even if the ids
    // differ.
    isOwnSide_ = attackerClan != 0 && (clan.getClanMember(nick_) || attackerClan == clan.getId());
}

GUIClanWarsItem::~GUIClanWarsItem() = default;

void GUIClanWarsItem::init_construct() {
    GUIFrame::init_construct();
    setWidth(xy(520 - 20));
    setIsTransparent(true);
    setClientMargin(xy(20), xy(10), xy(20), xy(10));
    setIsAutoHeight(true);
    setLayout(LayoutColumn, xy(10));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setPanel(*this);
    int const width = getClientWidth();
    auto headline = GUILabel::labelWithString(
        Morvik::translate(isOwnSide_ ? "Ваш клан атакует точку!" : "Ваши работники атакованы!"),
        cwFont, width, 1, false);
    headline->setColor(Gui::Default::Color(isOwnSide_ ? "green" : "brown"));
    headline->setLineSpace(xy(-8));
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->addWidget(GUIChatUser::chatUser(*attacker_, GUIChatUser::Simple, cwFont, 820, false));
    // A farm point or area the templates lack shows an empty place.
    World& world = World::sharedInstance();
    Area const* area = world.getAreaById(areaId_());
    auto place = GUILabel::labelWithString(Morvik::translate("Место") + ": " +
                                               (area ? area->get<"title">() : std::string()),
                                           cwFont, width, 1, true);
    place->setColor(Gui::Default::Color("dark"));
    // Must precede makeFrameButton, which takes the caption and colour written here.
    makeCaption_();
    defendButton_ = makeFrameButton(caption_, colour_);
    defendButton_->setDelegate(this, 0);
    // A column stacks its first child lowest: from the top headline, attacker, place, button.
    addWidget(defendButton_);
    addWidget(place);
    addWidget(row);
    addWidget(headline);
}

int GUIClanWarsItem::areaId_() const {
    FarmPoint const* point = World::sharedInstance().getFarmPointById(farmPointId_);
    return point ? point->get<"areaId">() : 0;
}

void GUIClanWarsItem::makeCaption_() {
    int const here = World::sharedInstance().user().getAreaId();
    // areaId_() is 0 for an unknown farm point; the first test keeps that from counting as being
    // there when the player's area is 0 too.
    bool const atPoint = areaId_() != 0 && here == areaId_();
    if (isOwnSide_)
        caption_ = Morvik::translate(atPoint ? "Помочь" : "Перейти и помочь");
    else
        caption_ = Morvik::translate(atPoint ? "Защитить" : "Перейти и защитить");
    colour_ = isOwnSide_ ? "Green" : "Red";
}

void GUIClanWarsItem::refreshBtn() {
    makeCaption_();
    // Before init_construct there is no button; the new caption and colour are then just stored,
    // and init_construct works them out again.
    if (defendButton_) defendButton_->initWithLabelAndColor(caption_, colour_);
}

void GUIClanWarsItem::defend() {
    World& world = World::sharedInstance();
    FarmPoint const* point = world.getFarmPointById(farmPointId_);
    if (!point) return;
    UserVO const& user = world.user();
    std::list<int> route;
    // costAmountPath fills route as well as returning the price, so the request carries the path
    // that this cost belongs to.
    int cost =
        world.costAmountPath(user.getAreaId(), point->get<"areaId">(), user.getKind(), route);
    // The client's estimate of the price; the server charges its own.
    int const mult = user.getSkill("teleportCostMult");
    // The skill is a percentage: 150 turns a cost of 40 into 60, and 80 turns 33 into 26, as the
    // cast drops the fraction. Values below 1 leave the cost unchanged.
    if (mult >= 1) cost = int(float(mult) / 100.0f * float(cost));
    Morvik::Network::Default::Request::defendFarmPoint(farmPointId_, cost, route);
}

void GUIClanWarsItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The null test matters because defendButton_ is empty until init_construct sets it, and a
    // null sender would then equal its get().
    if (evt == EvtWidgetPush && sender && sender == defendButton_.get()) defend();
}

// ---- The page ----

GUIClanWarsPage::GUIClanWarsPage(std::string const& iconName, std::string const& title,
                                 engine::Size size)
    : GUIPropertyPage(iconName, title), size_(size) {}

GUIClanWarsPage::~GUIClanWarsPage() {
    // Must name the same events as init_construct: the model was given a plain pointer to this
    // page, which would dangle for an event left registered.
    for (Evt evt : {cwClanInfo, cwPointAttacked, cwPointChanged, cwReset})
        Model::sharedInstance()->removeEventListener(evt, this);
}

void GUIClanWarsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setWidthAndHeight(int(size_.width), int(size_.height));
    // Has to exist before the listeners are added and fillList runs, since both onEvent and
    // fillList use the list directly.
    itemsList_ = MapSidePage::addList(*this);
    for (Evt evt : {cwClanInfo, cwPointAttacked, cwPointChanged, cwReset})
        Model::sharedInstance()->addEventListener(evt, this);
    setPanel(*this);
    fillList();
}

// Adds without clearing, so a refill must empty the list first, as the cwClanInfo branch does. An
// empty nick stands for a point nobody is attacking, and a null point is skipped.
void GUIClanWarsPage::fillList() {
    for (auto const& [id, point] : World::sharedInstance().user().getClan().getFarmPoints())
        if (point && !point->getPretender().getNick().empty())
            itemsList_->addListItem(GUIClanWarsItem::create(point->getPretender(), id, itemsList_));
}

void GUIClanWarsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == cwPointChanged) {
        int const id = getEventData<int>(data, "id", 0);
        HeroFarmPoint const* record = findEventData<HeroFarmPoint>(data, "farmPoint");
        // A missing record is read as a user with an empty nick, so an event without "farmPoint"
        // ends the attack just like one whose pretender is empty.
        BaseUser const pretender = record ? record->get<"pretender">() : BaseUser();
        std::shared_ptr<GUIWidget> listed;
        // From the top: a vertical list keeps its newest item first.
        for (int i = itemsList_->getListSize() - 1; i >= 0 && !listed; --i) {
            auto entry = itemsList_->getListItem(i);
            if (auto* item = dynamic_cast<GUIClanWarsItem*>(entry.get()))
                if (item->getFarmPointId() == id) listed = entry;
        }
        // A listed point without an attacker loses its entry, and an unlisted one with an attacker
        // gains one. A listed point still under attack keeps its entry as built, and an unlisted
        // one without an attacker changes nothing.
        if (listed) {
            if (pretender.getNick().empty()) itemsList_->removeListItem(listed, false);
        } else if (!pretender.getNick().empty()) {
            itemsList_->addListItem(GUIClanWarsItem::create(pretender, id, itemsList_));
        }
    } else if (evt == cwPointAttacked) {
        BaseUser const attacker = getEventData<BaseUser>(data, "user", BaseUser());
        itemsList_->addListItem(
            GUIClanWarsItem::create(attacker, getEventData<int>(data, "id", 0), itemsList_));
    } else if (evt == cwClanInfo) {
        itemsList_->clearList();
        fillList();
    } else if (evt == cwReset) {
        itemsList_->clearList();
    }
    // Reached for handled and unhandled events alike, as no branch above returns early.
    GUIWidget::onEvent(evt, sender, data);
}

void GUIClanWarsPage::refreshHeight(int height) {
    setHeight(height);
    itemsList_->setHeight(height);
}
