/*
 * Shows one mining point of a list: its resource, who holds it, the time left and the single
 * action open to the player. The item stores the point's id and looks the records up again when it
 * needs them. refresh derives the state from the player's and the area's record, fills the text
 * members and buttonAction_, and then builds the widgets from those. A push on the button or its
 * marker runs whatever buttonAction_ the last refresh chose, so the two must change together.
 * Client updates drive the countdown between refreshes.
 */
#include "gui/windows/professions/GUIMinerListItem.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "messages/BaseUser.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/FarmingCommands.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "user/QuestTargets.h"
#include "user/TaskVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr char kMinerFont[] = "static/data/font/normal.fnt";

int minerXY(float length) {
    return int(XY(length));
}

// The delegate receives the cell's pushes, which onWidgetAction answers with the item's info.
std::shared_ptr<GUICell> minerCell(int itemTplId, GUIWidget* delegate) {
    auto cell = GUICell::cell("static/data/gui/userInfo/cellBig.png", "",
                              GUICell::defaultOverlayImageFileName());
    cell->setCell(itemTplId, 0);
    cell->setDelegate(delegate, 0);
    return cell;
}

} // namespace

// Only the id is taken from the point, so no pointer to it has to stay valid; a null point gives
// id 0.
GUIMinerListItem::GUIMinerListItem(GUIWindow2* window, FarmPoint const* point, int width)
    : window_(window), pointId_(point ? point->get<"id">() : 0), width_(width) {}

GUIMinerListItem::~GUIMinerListItem() = default;

// Builds the lasting frames once: the details, a separator and the heading. Columns stack upward,
// so the heading, added last, is on top. The contents of details_ and headingSide_ are left to
// refresh.
void GUIMinerListItem::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setClientMargin(minerXY(16), minerXY(8), minerXY(16), minerXY(8));
    int const m = minerXY(16);
    details_ = GUIFrame::frame(getClientWidth(), 0);
    details_->setLayout(LayoutRow, 0);
    details_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    details_->setIsAutoHeight(true);
    details_->setClientMargin(m, m, m, m);
    addWidget(details_);
    addWidget(GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                            getClientWidth(), false));
    auto heading = GUIFrame::frame(getClientWidth(), 0);
    heading->setIsAutoHeight(true);
    heading->setLayout(LayoutRow, 0);
    heading->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    heading->setClientMargin(m, m, m, m);
    heading->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel7", 8));
    World& world = World::sharedInstance();
    FarmPoint const* point = world.getFarmPointById(pointId_);
    // Point, resource and item are looked up in a chain where a missing link passes null on,
    // ending in an empty title.
    FarmResource const* resource =
        point ? world.getFarmResourceById(point->get<"resourceId">()) : nullptr;
    ItemTpl const* item = resource ? world.getItemTplById(resource->get<"itemTplId">()) : nullptr;
    auto title = GUILabel::labelWithString(item ? item->get<"title">() : std::string(),
                                           "static/data/font/large.fnt",
                                           heading->getClientWidth(), 0, false);
    title->setColor({0, 99, 173});
    heading->addWidget(title);
    // Gets the width the title leaves over: 600 with a title of 200 gives 400. A title wider than
    // the heading gives 0 and not a negative width.
    headingSide_ = GUIFrame::frame(std::max(0, heading->getClientWidth() - title->getWidth()), 0);
    headingSide_->setIsAutoHeight(true);
    headingSide_->setLayout(LayoutRow, 0);
    headingSide_->setLayoutAnchor(AnchorRight | AnchorCenterY);
    heading->addWidget(headingSide_);
    addWidget(heading);
    // Must come last, because refresh fills frames created above.
    refresh();
}

// Creates and returns the button without storing it or setting buttonAction_; the caller does
// both. The tag lets onWidgetAction tell an action from other pushes.
std::shared_ptr<GUIWidget> GUIMinerListItem::setButton_(std::string const& title, bool green) {
    namespace Button = Gui::Default::Button;
    std::shared_ptr<GUIWidget> button = green ? std::shared_ptr<GUIWidget>(
                                                    Button::createActiveThinButtonFrameH44(title))
                                              : Button::createDeclineThinButtonFrame(title);
    button->setDelegate(this, kActionTag);
    return button;
}

void GUIMinerListItem::addTextLabel_(GUIFrame& column, std::string const& text,
                                     std::string const& colour) {
    // Empty means nothing to say, so refresh can pass its texts without testing them first.
    if (text.empty()) return;
    auto label = GUILabel::labelWithString(text, kMinerFont, width_, 1, false);
    label->setColor(Gui::Default::Color(colour));
    column.addWidget(label);
}

// Rebuilds the changing part from scratch. Everything the former build left is dropped first,
// since the later steps test these members for null or empty to decide what to show.
void GUIMinerListItem::refresh() {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    // Reset together with button_, so that a state without a button leaves no action from before.
    buttonAction_ = NoAction;
    details_->removeAllWidgets();
    headingSide_->removeAllWidgets();
    infoButton_.reset();
    playerLine_.reset();
    countdownLabel_.reset();
    button_.reset();
    marker_.reset();
    shownNick_.clear();
    resultText_.clear();
    fightText_.clear();
    masteryText_.clear();
    guardText_.clear();
    details_->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel13", 8));

    FarmPoint const* point = world.getFarmPointById(pointId_);
    auto const own = user.getUserFarmPointById(pointId_);
    auto const area = user.getAreaFarmPointById(pointId_);
    int const ownState = own ? own->getState() : 0;
    int const areaState = area ? area->getState() : 0;
    // The player's own state wins unless it is 0, and a missing record counts as 0. Own 2 with
    // area 1 gives 2; own 0 with area 1 gives 1.
    int const state = ownState != 0 ? ownState : areaState;
    FarmResource const* resource =
        point ? world.getFarmResourceById(point->get<"resourceId">()) : nullptr;
    int const resourceTplId = resource ? resource->get<"itemTplId">() : 0;

    auto resourceCell = minerCell(resourceTplId, this);
    std::shared_ptr<GUICell> seedCell;
    if (ownState != 0 || areaState != 0) {
        // Uses the record the state came from. A state other than 0 proves that record exists, so
        // neither pointer needs a test here.
        FarmSeed const* seed =
            world.getFarmSeedById(ownState != 0 ? own->getSeedId() : area->getSeedId());
        if (seed && seed->get<"itemTplId">() != 0)
            seedCell = minerCell(seed->get<"itemTplId">(), this);
    }
    // Leaves room for two cells even when there is no seed cell: 1000 wide with cells of 120 gives
    // a column of 760.
    auto column = GUIFrame::frame(
        std::max(0, details_->getClientWidth() - 2 * resourceCell->getWidth()), 0);
    column->setLayout(LayoutColumn, minerXY(8));
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    column->setIsAutoHeight(true);
    // Stays as it is for a free point and for one held by somebody else; the mined and running
    // branches below replace it.
    type_ = MinerOther;

    int const deficit = user.getReputationDeficit(point);
    // Prepared ahead because both a free point and a foreign one may show it. The colour tag in it
    // needs the rich text view used further down.
    std::string const mastery =
        Morvik::format("%s: <font color=%s>%d</font>", Morvik::translate("Не хватает мастерства"),
                       HtmlColor(engine::Color3B{176, 51, 54}).format(HtmlColor::Hash), deficit);
    double endTime = 0;
    bool foreign = false;
    // A free point: the player either lacks mastery and reads by how much, or gets the start
    // button.
    if (state == 0) {
        if (deficit > 0)
            masteryText_ = mastery;
        else {
            button_ = setButton_(Morvik::translate("Начать добычу"), true);
            buttonAction_ = Start;
        }
    } else if (state == 2) {
        // The count stays 0 when there is no own record or its products do not include the point's
        // resource.
        long count = 0;
        if (own) {
            auto const& products = own->getProducts();
            if (auto found = products.find(resourceTplId); found != products.end())
                count = found->second;
        }
        ItemTpl const* item = world.getItemTplById(resourceTplId);
        resultText_ = Morvik::format("%s: %s (%ld %s.)", Morvik::translate("Вы добыли"),
                                     item ? item->get<"title">() : std::string(), count,
                                     Morvik::translate("шт"));
        button_ = setButton_(Morvik::translate("Забрать"), true);
        buttonAction_ = Gather;
        type_ = MinerMined;
    } else if (area && !user.isMe(&area->getOwner())) {
        // Reached with a state other than 0 and 2 and an area record owned by another user.
        foreign = true;
        endTime = area->getProcessTime();
        shownNick_ = area->getOwner().getNick();
        // The text doubles as a flag: the button choice below reads an empty one as no fight going
        // on.
        if (!area->getFightId().empty()) fightText_ = Morvik::translate("За точку идет бой");
        if (deficit < 1) {
            button_ = setButton_(Morvik::translate("Атаковать"), false);
            // With a fight under way the button joins it; otherwise it leads to an attack through
            // the seeding window.
            buttonAction_ = fightText_.empty() ? Attack : JoinFight;
        } else {
            masteryText_ = mastery;
        }
    } else {
        // Farming that is not foreign. The end comes from the own record, or is 0 without one,
        // which leaves the countdown out.
        endTime = own ? own->getProcessTime() : 0;
        type_ = MinerInProgress;
        // A pretender with a nick means somebody is contesting the point, so the player is offered
        // the defence and sees the pretender's name.
        if (area && !area->getPretender().getNick().empty()) {
            shownNick_ = area->getPretender().getNick();
            button_ = setButton_(Morvik::translate("Защитить добычу"), false);
            buttonAction_ = Defend;
        }
    }

    double const now = Morvik::ServerTime::now();
    // Both times are on the server clock: an end of 5000 at 4940 starts the label at 60 seconds.
    // An end already reached gives no label.
    if (endTime > now) {
        countdown_.init(int(endTime));
        countdownLabel_ = GUILabel::labelWithString(
            Utils::secondsToStr(int(endTime - now), false, 2), kMinerFont, 0, 0, false);
        countdownLabel_->setColor(Gui::Default::Color("standart"));
        // The timer is a member and outlasts the label, which the next refresh drops. A weak
        // pointer lets the callback skip a label that is gone and does not keep it alive.
        std::weak_ptr<GUILabel> label = countdownLabel_;
        countdown_.setOnTimerFunction([label](int seconds) {
            if (auto shown = label.lock()) shown->setString(Utils::secondsToStr(seconds, false, 2));
        });
    } else {
        // Ends a countdown that an earlier refresh may have started.
        countdown_.stop();
    }

    // Columns stack upward: the button lowest, then the countdown, the
    // result, the fight and the mastery text on top.
    if (button_) {
        // Short titles still get a button 360 units wide. Auto width is switched off first so that
        // the set width is not replaced by the content's.
        if (button_->getWidth() < minerXY(360)) {
            if (auto* frame = dynamic_cast<GUIFrame*>(button_.get())) frame->setIsAutoWidth(false);
            button_->setWidthAndHeight(minerXY(360), button_->getHeight());
        }
        column->addWidget(button_);
    }

    if (!shownNick_.empty()) {
        // A nick is only set in branches that have tested area, so area is not null here. The line
        // must show the same user as shownNick_: the pretender when defending, the owner
        // otherwise.
        BaseUser const& shown =
            buttonAction_ == Defend && area ? area->getPretender() : area->getOwner();
        playerLine_ = GUIChatUser::chatUser(shown, GUIChatUser::Simple, kMinerFont,
                                            minerXY(820), false);
        playerLine_->setDelegate(this, 0);
        playerLine_->setIsEnabled(true);
        playerLine_->setOnline(true);
        headingSide_->addWidget(playerLine_);
        infoButton_ = GUISpriteButton::buttonWithName("static/data/gui/icons/info.png");
        infoButton_->setDelegate(this, 0);
        headingSide_->addWidget(infoButton_);
    } else if (foreign && point) {
        // A foreign owner without a nick is not shown as a player; the farm's attack bot, if it
        // has one, is named with its level instead.
        Farm const* farm = world.getFarmById(point->get<"farmId">());
        int const botId = farm ? farm->get<"attackBotTplId">() : 0;
        if (BotTpl const* bot = botId != 0 ? world.getBotTplById(botId) : nullptr) {
            guardText_ = Morvik::format("%s [%ld]", bot->get<"title">(), long(bot->get<"level">()));
            auto guard = GUILabel::labelWithString(guardText_, "static/data/font/normal_bold.fnt",
                                                   0, 0, false);
            guard->setColor(Gui::Default::Color("standart"));
            headingSide_->addWidget(guard);
        }
    }

    if (countdownLabel_) {
        auto row = GUIFrame::frame(0, 0);
        row->setLayout(LayoutRow, minerXY(16));
        row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        row->setIsAutoHeight(true);
        row->setIsAutoWidth(true);
        auto caption = GUILabel::labelWithString(Morvik::translate("До окончания") + ":",
                                                 kMinerFont, 0, 0, false);
        caption->setColor(Gui::Default::Color("standart"));
        row->addWidget(caption);
        row->addWidget(countdownLabel_);
        column->addWidget(row);
    }
    addTextLabel_(*column, resultText_, "standart");
    addTextLabel_(*column, fightText_, "red");
    // This text carries a font tag for the number's colour, so it goes into a rich text view and
    // not a plain label.
    if (!masteryText_.empty()) {
        auto text = GUICustomRichTextView::customRichText({0, 0});
        TextDecoration decoration;
        decoration.setFontFace(kMinerFont);
        decoration.color = Gui::Default::Color("standart");
        text->pushDecoration(decoration);
        text->setIsAutoHeight(true);
        text->setIsAutoWidth(true);
        text->setText(masteryText_, 0, false);
        column->addWidget(text);
    }
    // Called once the button is in the column, because the marker's position is computed from the
    // button's.
    if (point) placeMarker_(*column);

    // The order of adding is the order in the row: resource, texts and button, then the seed if
    // there is one.
    details_->addWidget(resourceCell);
    details_->addWidget(column);
    if (seedCell) details_->addWidget(seedCell);
}

// Points at the button when the goal found for this point wants its resource. Without a button
// there is nothing to point at, and without a point there is no goal, so point is not null after
// the goal test.
void GUIMinerListItem::placeMarker_(GUIFrame& container) {
    if (!button_) return;
    World& world = World::sharedInstance();
    FarmPoint const* point = world.getFarmPointById(pointId_);
    GoalVO const* goal = point ? Gui::Professions::Offers::goalWorkingFarmOf(*point) : nullptr;
    if (!goal) return;
    FarmResource const* resource = world.getFarmResourceById(point->get<"resourceId">());
    int const resourceTplId = resource ? resource->get<"itemTplId">() : 0;
    auto const& targets = goal->getTargetFarmTplIds();
    // A goal that names no targets accepts any resource. Otherwise one match is enough: targets 11
    // and 12 with resource 12 give a marker, with resource 13 none.
    bool wanted = targets.empty();
    for (TargetObjectVO const& target : targets) wanted = wanted || target.getSrc() == resourceTplId;
    if (!wanted) return;
    marker_ = ActionPointer::actionPointer(1, XY(2));
    marker_->setIsPined(true);
    marker_->setIcon("static/data/gui/follow/useActionIcon.png");
    marker_->playAnim();
    marker_->setIsVisible(true);
    // The same tag as the button's, so a push on the marker runs the same action.
    marker_->setDelegate(this, kActionTag);
    container.addWidget(marker_);
    // Shifted from the button's position by half its size, left and up: a button at 400, 10 that
    // is 360 by 44 puts the marker at 220, 32.
    marker_->setPosition(int(float(button_->getX()) - float(button_->getWidth()) * 0.5f),
                         int(float(button_->getY()) + float(button_->getHeight()) * 0.5f),
                         AnchorCenterX | AnchorCenterY);
}

void GUIMinerListItem::clientUpdate(float dt) {
    // The timer is left alone while the window is closed or the item hidden, and when the last
    // refresh made no countdown label.
    if (window_ && window_->isOpen() && countdownLabel_ && !getIsHidden()) countdown_.update();
    GUIFrame::clientUpdate(dt);
}

// Sorts pushes by tag first, then by sender: the action, the player's line or info icon, and
// finally a cell.
void GUIMinerListItem::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                      WidgetParam /*param*/) {
    if (evt != EvtWidgetPush || !sender) return;
    namespace Request = Morvik::Network::Default::Request;
    World& world = World::sharedInstance();
    if (eventId == kActionTag) {
        // Looked up again at the push, as the records may have changed since refresh; the cases
        // below skip their action when the one they need is gone.
        FarmPoint const* point = world.getFarmPointById(pointId_);
        auto const area = world.user().getAreaFarmPointById(pointId_);
        switch (buttonAction_) {
        case Start:
        case Attack:
            // Starting and attacking both go through the seeding window, since a seed has to be
            // chosen first. Whether to attack is asked there, in GUIFarmRequireItemCell::useSeed_.
            if (point) WindowsScreenPort::currentOrNone()->showFarmSeedWindow(*point);
            break;
        case Gather: gatherFarmPointCmd(pointId_, false); break;
        case JoinFight: {
            if (!area) break;
            // Copied, because the dialog answers later, when the area's record may be gone or
            // changed.
            std::string const fightId = area->getFightId();
            WindowsScreenPort::currentOrNone()->openAttackDialog(
                [fightId](int assaultId) { Request::attack(fightId, 0, assaultId); });
            break;
        }
        case Defend:
            // Defending uses the same request as joining a fight, but sends it at once with
            // assault id 0 and opens no dialog.
            if (area) Request::attack(area->getFightId(), 0, 0);
            break;
        default: break;
        }
        return;
    }
    if ((infoButton_ && sender == infoButton_.get()) ||
        (playerLine_ && sender == playerLine_.get())) {
        // The nick is the one refresh put on the player line, so the data asked for belongs to the
        // user shown.
        if (!shownNick_.empty()) world.user().getUserFullPubData(shownNick_, false);
        return;
    }
    // What remains are the resource and seed cells; a sender of any other type is ignored.
    if (auto* cell = dynamic_cast<GUICell*>(sender))
        Gui::Professions::Offers::openItemInfo("", cell->getItemTplId(), nullptr);
}
