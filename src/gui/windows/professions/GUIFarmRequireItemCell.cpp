/*
 * Draws one offer of a seed or an improvement and turns a push on it into a farming command. What
 * the bag holds when the cell is built decides whether it gets the green use button or the buttons
 * that obtain the item. A seed push compares the player's and the area's record of the point and
 * may ask before attacking. An improvement push instead keeps the sequence number of its send, and
 * the reply listener matches it before writing the player's record and announcing the change. The
 * listener is added in init_construct and removed in the destructor.
 */
#include "gui/windows/professions/GUIFarmRequireItemCell.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "network/commands/FarmingCommands.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace FarmEvents = Gui::Professions::FarmEvents;

namespace {

// The same place key serves the cell, the count check, the offer buttons and the item info, so
// they agree on which stock is meant.
constexpr char kPlace[] = "bag";

ItemData const* bagItemOfTemplate(int itemTplId) {
    return World::sharedInstance().user().getBag().getItemByArticleId(itemTplId, "");
}

// Starts farming and closes the seeding window, whatever the start answers:
// a refusal tells the player itself.
void startFarming(int farmPointId, int seedId, bool attack) {
    StartFarmingCmd(farmPointId, seedId, 1, attack);
    // The window is named by its module string, so this code needs no pointer to it.
    Model::sharedInstance()->scheduleEvent(FarmEvents::CloseModule,
                                           {{"module", std::string("farmSeedWindow")}});
}

// The state name ("farmPointState") of the record, empty without one.
std::string stateName(std::shared_ptr<UserFarmPointVO> const& record) {
    return record ? World::sharedInstance().getEnum("farmPointState", record->getState())
                  : std::string();
}

} // namespace

// ---- The use button ----

GUIFarmUseButton::GUIFarmUseButton(int width) : width_(width) {}

GUIFarmUseButton::~GUIFarmUseButton() = default;

void GUIFarmUseButton::init_construct() {
    GUIFrame::init_construct();
    skin_ = addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_", 8));
    // The height follows the skin; without a skin it is 0.
    setWidthAndHeight(width_, skin_ ? skin_->getTilesetHeight() : 0);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    addWidget(GUISprite::spriteWithName("static/data/gui/iteminfo/buttons/icon_use.png"));
    addWidget(GUILabel::labelWithString(Morvik::translate("Исп."),
                                        "static/data/font/small_gradient.fnt", 0, 0, false));
    refreshTilesetColor_();
}

void GUIFarmUseButton::setIsEnabled(bool enabled) {
    GUIFrame::setIsEnabled(enabled);
    refreshTilesetColor_();
}

void GUIFarmUseButton::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    refreshTilesetColor_();
}

// Disabled is tested before touched, so a button that is both gets the grey 127 and not the 192 of
// a touch. The base setters run first because this reads the state back through the getters.
void GUIFarmUseButton::refreshTilesetColor_() {
    if (!skin_) return;
    if (!getIsEnabled())
        skin_->setColor({127, 127, 127});
    else if (getIsTouched())
        skin_->setColor({192, 192, 192});
    else
        skin_->setColor({255, 255, 255});
}

// ---- The cell ----

GUIFarmRequireItemCell::GUIFarmRequireItemCell(FarmPoint const* point, int itemTplId, int recordId,
                                               bool isImprovement)
    : point_(point), itemTplId_(itemTplId), recordId_(recordId), isImprovement_(isImprovement) {}

// Pairs with the addEventListener at the end of init_construct; without it the model would keep a
// pointer to a destroyed cell.
GUIFarmRequireItemCell::~GUIFarmRequireItemCell() {
    Model::sharedInstance()->removeEventListener(FarmEvents::ImproveReply, this);
}

void GUIFarmRequireItemCell::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(4)));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    itemCell_ = GUICell::cell("static/data/gui/userInfo/cellBig.png", kPlace,
                              GUICell::defaultOverlayImageFileName());
    itemCell_->setCell(itemTplId_, 0);
    itemCell_->setDelegate(this, 0);
    addWidget(itemCell_);
    // Auto width is on just long enough to take the picture's width. Freezing it here lets the use
    // button below be made exactly that wide through getWidth().
    setIsAutoWidth(false);
    ItemData const* item = bagItemOfTemplate(itemTplId_);
    // An item record alone is not enough: with a count of 0 in the bag place the offer buttons are
    // shown, with 1 or more the use button and the count.
    if (item && item->getPlaceCount(kPlace) >= 1) {
        actionWidget_ = Morvik::create<GUIFarmUseButton>(getWidth());
        // The use button reports to this cell; the offer buttons in the other branch are given no
        // delegate here.
        actionWidget_->setDelegate(this, 0);
        itemCell_->setQuantity(item->getPlaceCount(kPlace));
    } else {
        namespace VB = Gui::Item::VariantButton;
        // The store may have no offer for the template; an empty NpcItem then stands in, since the
        // frame takes the offer by value or reference and not by pointer.
        NpcItem const* offer = Gui::Professions::Offers::globalStoreOffer(itemTplId_);
        actionWidget_ = Morvik::create<VB::VariantButtonFrame>(
            itemTplId_, offer ? *offer : NpcItem(), kPlace, VB::VariantButtonFrame::defaultMode(),
            VB::VariantButtonFrame::defaultWidth(), -1);
        itemCell_->showOverlay({255, 255, 255});
    }
    // Columns stack upward: the button goes under the picture.
    addWidget(actionWidget_, 0, -1);
    Model::sharedInstance()->addEventListener(FarmEvents::ImproveReply, this);
}

// Hides and disables the action widget, or brings it back. The lock picture is added on the first
// lock and remembered, so locking twice does not stack a second one.
void GUIFarmRequireItemCell::setLock(bool lock) {
    locked_ = lock;
    if (actionWidget_) {
        actionWidget_->setIsVisible(!lock);
        actionWidget_->setIsEnabled(!lock);
    }
    if (lock && itemCell_ && !lockPicture_) {
        Gui::Professions::Offers::addLockPicture(*itemCell_);
        // Relies on addLockPicture having appended its widget last to the cell.
        lockPicture_ = itemCell_->getWidgets().back();
    }
}

void GUIFarmRequireItemCell::placeMarker() {
    // Repeated calls keep the first marker. Its push is handled in onWidgetAction exactly like a
    // push on the use button.
    if (!marker_) marker_ = Gui::Professions::Offers::placeGoalMarker(*this, this);
}

void GUIFarmRequireItemCell::onWidgetAction(GUIWidget* sender, int /*eventId*/, int evt,
                                            WidgetParam /*param*/) {
    if (evt != EvtWidgetPush || !sender) return;
    if (itemCell_ && sender == itemCell_.get()) {
        Gui::Professions::Offers::openItemInfo(locked_ ? "" : kPlace, itemTplId_,
                                               bagItemOfTemplate(itemTplId_));
        return;
    }
    bool const isUse =
        (actionWidget_ && sender == actionWidget_.get()) || (marker_ && sender == marker_.get());
    // A locked offer is not for the player yet: its marker does nothing.
    if (!isUse || locked_ || !point_) return;
    // An improvement waits for its reply, so the sequence number is kept; a seed needs no such
    // wait here, because startFarming closes the window at once.
    if (isImprovement_)
        pendingSeq_ = improveFarmPointCmd(point_->get<"id">(), recordId_);
    else
        useSeed_();
}

// Clan war, sidians and lighthouse points keep their records with the clan, other points with the
// user, so both the own and the area state are read from the same side.
void GUIFarmRequireItemCell::useSeed_() {
    FarmPoint const& point = *point_;
    int const pointId = point.get<"id">();
    UserVO& user = World::sharedInstance().user();
    bool const clanKind = point.isClanWar() || point.isSidians() || point.isLighthouse();
    std::string const own = stateName(clanKind ? user.getClan().getFarmPointById(pointId)
                                               : user.getUserFarmPointById(pointId));
    std::string const area = stateName(clanKind ? user.getClan().getAreaFarmPointById(pointId)
                                                : user.getAreaFarmPointById(pointId));
    int const seedId = recordId_;
    // The question is asked only when the area's state is "grow" and the own one is not. With area
    // "grow" and own "grow", or with no area record (an empty name), farming starts at once and
    // without attack.
    if (area != "grow" || own == "grow") {
        startFarming(pointId, seedId, false);
        return;
    }
    auto const screen = ScreenPort::current();
    if (!screen) return;
    std::list<GUIAlertButtonWithTag> buttons;
    // The ids are captured by value, so the answer does not depend on this cell or its point still
    // existing when the player presses the button.
    buttons.emplace_back(Morvik::translate("Да"), "Green", 0, boost::none,
                         [pointId, seedId] { startFarming(pointId, seedId, true); });
    buttons.emplace_back(Morvik::translate("Нет"), "Red", 0);
    screen->showAlert(Morvik::translate("Внимание"),
                      Morvik::translate("Место добычи уже занято. Хотите атаковать?"), buttons,
                      false, true, {});
}

void GUIFarmRequireItemCell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The test of pendingSeq_ against -1 matters because a reply without "seq" also reads as -1
    // and would otherwise match a cell that has sent nothing.
    auto const& model = Model::sharedInstance();
    // Only an accepted improvement is recorded: a refused one changed nothing
    // on the server.
    if (evt == FarmEvents::ImproveReply && sender == model.get() && pendingSeq_ != -1 && point_ &&
        getEventData<int>(data, "seq", -1) == pendingSeq_ &&
        getEventData<bool>(data, "status", false)) {
        // Cleared first, so the same reply arriving again is not recorded twice.
        pendingSeq_ = -1;
        int const pointId = point_->get<"id">();
        World& world = World::sharedInstance();
        Farm const* farm = world.getFarmById(point_->get<"farmId">());
        // The end is counted on the server clock: at 1000 with a duration of 600 it is 1600.
        // Without a farm the duration is 0 and the end is the present moment.
        double const duration = farm ? farm->get<"improvementDuration">() : 0.0;
        world.user().addUserFarmPoint(pointId, recordId_, Morvik::ServerTime::now() + duration);
        // Announced after the record is written, because GUIImprovePage reads that record again
        // when it gets this event.
        model->scheduleEvent(FarmEvents::FarmPointChanged, {{"id", pointId}});
    }
    GUIFrame::onEvent(evt, sender, data);
}
