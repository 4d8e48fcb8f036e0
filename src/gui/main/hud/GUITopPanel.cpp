// GUITopPanel. GL thread only.
#include "gui/main/hud/GUITopPanel.h"

#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/main/hud/GUIOppPanel.h"
#include "gui/main/hud/GUIPersPanel.h"
#include "gui/main/hud/GUIBattleButton.h"
#include "gui/main/hud/GUITopArea.h"
#include "gui/main/hud/GUITopBuffsPanel.h"
#include "gui/main/hud/GUITopIndicators.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/QueueRecords.h"
#include "network/commands/GameCommands.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Assembles the top panel from its three bands, the hanging wing with the fight buttons, two ship
// buttons and a pointer for quest goals, and keeps them in step with the game. Three pieces of
// state steer it: fightMode_, seaJourney_ and goal_. Whoever changes one of them refreshes the
// pointer afterwards, as its visibility depends on all three. Model events arrive in onEvent and
// are passed to the part concerned; pushes arrive in onWidgetAction and open modules. Many methods
// test their widgets for null, because some are called while the panel is still being built.
enum : int {
    EvtPlayerReset = 98,
    EvtUserInfo = 102,
    EvtMoney = 112,
    EvtArea = 169,
    EvtShipsSeen = 239,
    EvtShipsGone = 240,
    EvtArenaWindow = 370,
    EvtQuickBuyWindow = 371,
    EvtFightersArrived = 50,
};
// setGoalHilight adds these listeners and removeGoalHilight takes them away by the same list, so
// an event added here is registered and released together with the rest. It also needs a case in
// onEvent.
constexpr int kQueueEvents[] = {198, 199, 200, 201, EvtArenaWindow};

std::size_t shipsInSight() {
    return World::sharedInstance().user().getDock().getShipsInSight().size();
}

} // namespace

// True while the queue is still worth pointing at: the player is not in it, or no such queue is
// known.
bool checkTarget(int queueId) {
    UserQueue const* queue = World::sharedInstance().user().getQueueById(queueId);
    return !queue || !queue->get<"my">();
}

GUITopPanel::GUITopPanel() = default;
GUITopPanel::~GUITopPanel() = default;

void GUITopPanel::init_construct() {
    GUIFrame::init_construct();
    // The main GUI may be missing; the panel is then built with width 0 and position 0.
    auto gui = World::sharedInstance().gui();
    setIsTransparent(true);
    setWidth(gui ? gui->getWidth() : 0);
    setPosition(0, gui ? gui->getHeight() - 1 : 0, AnchorLeft | AnchorTop);
    setIsAutoHeight(true);
    // The negative space makes neighbouring bands overlap by 8 units.
    setLayout(LayoutColumn, -int(XY(8)));

    topBand_ = GUIFrame::frame(getClientWidth(), 0);
    auto topSkin = topBand_->addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/toppanel2/top_top_", 8));
    topBand_->setHeight(topSkin ? topSkin->getTilesetHeight() : 0);
    topBand_->setIsTransparent(false);
    // Read after the tileset has given the band its height; the positions of the pinned panels and
    // the wing are computed from these two numbers.
    int const topW = topBand_->getWidth(), topH = topBand_->getHeight();

    persPanel_ = GUIPersPanel::persPanel();
    persPanel_->setIsPined(true);
    persPanel_->setPosition(0, topH, AnchorLeft | AnchorTop);
    topBand_->addWidget(persPanel_);
    oppPanel_ = GUIOppPanel::oppPanel();
    oppPanel_->setIsPined(true);
    // The opponent's panel starts closed, as the panel is built in normal mode.
    oppPanel_->close();
    oppPanel_->setPosition(topW, topH, AnchorRight | AnchorTop);
    topBand_->addWidget(oppPanel_);
    indicators_ = GUITopIndicators::topIndicators();
    indicators_->setPosition(0, topH / 2, AnchorLeft | AnchorCenterY);
    topBand_->addWidget(indicators_);

    rightBlock_ = GUIFrame::frameAuto();
    rightBlock_->setLayout(LayoutColumn, 0);
    auto rightPanel = GUISprite::spriteWithName("static/data/gui/toppanel/right_panel.png");
    // Kept as a member because resizeIndicators needs it at each change of mode, also while the
    // block itself is hidden.
    rightPanelWidth_ = rightPanel->getWidth();
    rightBlock_->addWidget(rightPanel);
    rightBlock_->setPosition(topW - 1, topH - 1, AnchorRight | AnchorTop);
    topBand_->addWidget(rightBlock_);
    // The block sizes itself to the picture added above, so these values are the picture's. They
    // are read before the pinned money fields and the bank button, which are placed by them.
    int const rw = rightBlock_->getWidth(), rh = rightBlock_->getHeight();
    money_ = GUITopMoney::topMoney(false);
    money_->setIsPined(true);
    money_->setPosition(int(float(rw / 2) - XY(30)), int(float(rh) - XY(6)),
                        AnchorCenterX | AnchorTop);
    rightBlock_->addWidget(money_);
    realMoney_ = GUITopMoney::topMoney(true);
    realMoney_->setIsPined(true);
    realMoney_->setPosition(int(float(rw / 2) - XY(30)), int(float(rh / 2) + XY(10)),
                            AnchorCenterX | AnchorCenterY);
    rightBlock_->addWidget(realMoney_);
    bankButton_ = GUISpriteButton::buttonWithName("static/data/gui/toppanel/btn_bank.png");
    // The main GUI handles the bank push under the id -63; onWidgetAction here has no branch for
    // this button.
    if (gui) bankButton_->setDelegate(gui.get(), -63);
    bankButton_->setIsPined(true);
    bankButton_->setTextAlt(Morvik::translate("Кликните, чтобы приобрести игровую валюту"), false);
    bankButton_->setPosition(rw - 1, rh - 1, AnchorRight | AnchorTop);
    rightBlock_->addWidget(bankButton_);

    middleBand_ = GUIFrame::frame(getClientWidth(), 0);
    auto middleSkin = middleBand_->addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/toppanel2/top_middle_", 8));
    middleBand_->setHeight(middleSkin ? middleSkin->getTilesetHeight() : 0);
    middleBand_->setLayout(LayoutRow, 0);
    middleBand_->setIsTransparent(false);
    middleBand_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The margins keep the title between the player's panel on the left and the money block on the
    // right, and the location title is created with the width that remains.
    middleBand_->setClientMargin(persPanel_->getWidth(), 0, rw, 0);
    area_ = GUITopArea::topArea(middleBand_->getClientWidth());
    middleBand_->addWidget(area_);

    buffsPanel_ = GUITopBuffsPanel::topBuffsPanel(getClientWidth());
    addWidget(buffsPanel_, 1);
    addWidget(middleBand_, 3);
    addWidget(topBand_, 4);

    wing_ = GUIFrame::frame();
    wing_->setLayout(LayoutRow, 0);
    wing_->setIsPined(true);
    auto wingPicture = GUISprite::spriteWithName("static/data/gui/toppanel/right_wing.png");
    wingPicture->setIsPined(true);
    wing_->setWidthAndHeight(wingPicture->getWidth(), wingPicture->getHeight());
    wing_->addWidget(wingPicture);
    wing_->setLayoutAnchor(AnchorRight | AnchorBottom);
    wing_->setClientMargin(0, int(XY(8)), int(XY(8)), 0);
    battleButton_ = GUIBattleButton::battleButton();
    battleButton_->setDelegate(this, 0);
    battleButton_->setClientMargin(0, -int(XY(4)), 0, 0);
    battleButton_->setModuleName("button_pvp");
    wing_->addWidget(battleButton_);
    fightsButton_ = GUISpriteButton::buttonWithName("static/data/gui/toppanel/btn_fights.png");
    fightsButton_->setDelegate(this, 0);
    fightsButton_->setModuleName("button_pve");
    addTextToButton(fightsButton_, Morvik::translate("Бои в локации"),
                    Gui::Default::Font::normalBold(), Gui::Default::Color("lightYellow"),
                    int(XY(6)));
    wing_->addWidget(fightsButton_);
    // Must follow the adding of the three bands, since the height counts them. With a panel height
    // of 200, a top band of 60 and a middle band of 40, the wing's top lies at 100 plus XY(33).
    wing_->setPosition(getWidth() - rightPanelWidth_ / 3,
                       int(XY(33) + float(getHeight() - topH - middleBand_->getHeight())),
                       AnchorRight | AnchorTop);
    addWidget(wing_, 2);
    // Gives the indicators and the own effect strip their first widths and hides what belongs to a
    // fight. The pointer does not exist yet, so refreshPointer returns at once.
    setFightMode(false);

    ammoButton_ = GUISpriteButton::buttonWithName("static/data/gui/ammostore.png");
    shipBuffButton_ = GUISpriteButton::buttonWithName("static/data/gui/shipBuff.png");
    ammoButton_->setTextAlt(Morvik::translate("Купить снаряды"), false);
    shipBuffButton_->setTextAlt(Morvik::translate("Эффекты"), false);
    ammoButton_->setPosition(int(XY(360)), 0, AnchorLeft | AnchorTop);
    // Placed to the right of the ammunition button: its left edge, plus its width, plus a gap of 8
    // units.
    shipBuffButton_->setPosition(int(XY(360) + float(ammoButton_->getWidth()) + XY(8)), 0,
                                 AnchorLeft | AnchorTop);
    for (auto const& button : {ammoButton_, shipBuffButton_}) {
        // Both stay hidden until setShipButtonsVisible(true).
        button->setIsHidden(true);
        button->setIsPined(true);
        button->setDelegate(this, 0);
        addWidget(button, 6);
    }
    pointer_ = ActionPointer::actionPointer(4, XY(2));
    pointer_->setIsPined(true);
    pointer_->setDelegate(this, 0);
    pointer_->setIsHidden(true);
    addWidget(pointer_, 10);

    for (int evt : {EvtMoney, EvtArea, EvtUserInfo})
        Model::sharedInstance()->addEventListener(Evt(evt), this);
    FightModel::shared()->addEventListener(Evt(EvtFightersArrived), this);
}

// Without the buffs, their band's height is subtracted only while it is really shown: a panel of
// 200 with a visible band of 50 reports 150, and with a hidden band 200.
int GUITopPanel::getPanelHeight(bool withoutBuffs) const {
    int height = getHeight();
    if (withoutBuffs && buffsPanel_ && buffsPanel_->getIsVisible() && !buffsPanel_->getIsHidden())
        height -= buffsPanel_->getHeight();
    return height;
}

std::shared_ptr<GUIBuffFrame> GUITopPanel::getEffIcons(bool own) const {
    return buffsPanel_ ? buffsPanel_->getEffIcons(own) : nullptr;
}

// ---- Modes ----

void GUITopPanel::setFightMode(bool fight) {
    // Stored first, because resizeIndicators and refreshPointer below both read it.
    fightMode_ = fight;
    if (buffsPanel_) buffsPanel_->setFightMode(fight);
    if (wing_) wing_->setIsHidden(fight);
    if (persPanel_) persPanel_->setFightMode(fight);
    if (area_) area_->setFightMode(fight);
    if (rightBlock_) rightBlock_->setIsHidden(fight);
    resizeIndicators();
    refreshPointer();
}

void GUITopPanel::setSeaJourneyMode(bool on) {
    seaJourney_ = on;
    // The button has to know the mode before onUpdateShips runs, which sets the count only if the
    // button reports the sea journey mode.
    if (battleButton_) battleButton_->setSeaJourneyMode(on);
    auto* model = Model::sharedInstance().get();
    if (on) {
        for (int evt : {EvtShipsSeen, EvtShipsGone, EvtPlayerReset})
            model->addEventListener(Evt(evt), this);
        onUpdateShips();
    } else {
        // EvtPlayerReset is left registered, since setGoalHilight relies on the same event to end
        // a goal.
        for (int evt : {EvtShipsSeen, EvtShipsGone}) model->removeEventListener(Evt(evt), this);
    }
    // The pointer depends on the mode as well: an "enterToBattle" goal is not marked during a sea
    // journey.
    refreshPointer();
    refreshButtonsColor();
}

void GUITopPanel::setShipButtonsVisible(bool visible) {
    for (auto const& button : {ammoButton_, shipBuffButton_})
        if (button) button->setIsHidden(!visible);
}

// White leaves the button's picture as it is and grey dims it. During a sea journey it is white
// without asking the GUI, as the button then also leads to the ships in sight.
void GUITopPanel::refreshButtonsColor() {
    if (!battleButton_) return;
    auto gui = World::sharedInstance().gui();
    bool const available = seaJourney_ || (gui && gui->isInterfaceAvailable("battles", "", 0));
    battleButton_->setColor(available ? engine::Color3B{255, 255, 255}
                                      : engine::Color3B{128, 128, 128});
}

// In a fight the money block is hidden, so the bars may reach further right. With a width of 1200
// and a right panel of 300 they get 900 in normal play and 1100 in a fight.
void GUITopPanel::resizeIndicators() {
    if (indicators_)
        indicators_->resizeWidth(getWidth() - (fightMode_ ? rightPanelWidth_ / 3 : rightPanelWidth_));
}

// Does nothing outside the sea journey mode, so a player reset can call it at any time.
void GUITopPanel::onUpdateShips() {
    if (battleButton_ && battleButton_->getSeaJourneyMode())
        battleButton_->setShipsCount(int(shipsInSight()));
}

void GUITopPanel::setBattleHintVisible(bool visible) {
    if (battleButton_) battleButton_->setShowHint(visible);
}

void GUITopPanel::showArenaTimer() {
    if (battleButton_) battleButton_->showTimer();
}
void GUITopPanel::hideArenaTimer() {
    if (battleButton_) battleButton_->hideTimer();
}
void GUITopPanel::setArenaTimer(std::string const& text) {
    if (battleButton_) battleButton_->setTimer(text);
}
void GUITopPanel::setQueueLabel(std::string const& text) {
    if (battleButton_) battleButton_->setQueueLabel(text);
}

void GUITopPanel::addTextToButton(std::shared_ptr<GUIWidget> const& button,
                                  std::string const& text, std::string const& font,
                                  engine::Color3B const& color, int offset) {
    if (!button) return;
    // The label may use the button's width less 8 units, which leaves a little room at the sides.
    auto label = GUILabel::labelWithString(text, font, int(float(button->getWidth()) - XY(8)),
                                           1, false);
    label->setLineSpace(-8);
    label->setColor(color);
    // The offset moves the text up from the button's middle.
    label->setPosition(button->getWidth() / 2, offset + button->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    button->addChild(label, 1);
}

// ---- Goal pointer ----

void GUITopPanel::setGoalHilight(TargetObjectVO const& goal) {
    refreshButtonsColor();
    // The goal is stored before the pointer is refreshed, since pointerWanted_ and refreshPointer
    // read it from the member.
    goal_ = goal;
    refreshPointer();
    auto* model = Model::sharedInstance().get();
    // Each kind of goal listens to what can change its answer: queue changes and the arena window
    // for battles, the quick purchase window for the others.
    if (goal_.getSubType() == "enterToBattle")
        for (int evt : kQueueEvents) model->addEventListener(Evt(evt), this);
    else
        model->addEventListener(Evt(EvtQuickBuyWindow), this);
    model->addEventListener(Evt(EvtPlayerReset), this);
}

// Drops both sets of listeners without looking at the goal's kind, so it serves any goal. The
// empty goal is stored before refreshPointer, which then finds nothing to mark and hides the
// pointer.
void GUITopPanel::removeGoalHilight() {
    auto* model = Model::sharedInstance().get();
    for (int evt : kQueueEvents) model->removeEventListener(Evt(evt), this);
    model->removeEventListener(Evt(EvtQuickBuyWindow), this);
    goal_ = TargetObjectVO();
    refreshPointer();
}

// Decides from the goal and the current modes whether the pointer is shown, and changes nothing.
// Subtypes other than the two handled here get no pointer.
bool GUITopPanel::pointerWanted_() const {
    auto gui = World::sharedInstance().gui();
    std::string const& subType = goal_.getSubType();
    if (subType == "enterToBattle") {
        // There is nothing to point out when the battles window is already open, and during a
        // fight or a sea journey the goal is not marked.
        if (fightMode_ || seaJourney_ || (gui && gui->isModuleOpen("battles"))) return false;
        // A single id takes precedence, and the list is not looked at then.
        if (goal_.getId() != 0) return checkTarget(goal_.getId());
        // One queue still to be joined is enough. For the ids 3 and 7, with the player in 3 only,
        // the answer is true; with the player in both it is false, as it is for an empty list.
        for (int id : goal_.getIds())
            if (checkTarget(id)) return true;
        return false;
    }
    if (subType == "findInVipBuffs") return !(gui && gui->isModuleOpen("quickBuyEffect"));
    return false;
}

// Brings the pointer in line with the current state, so it can be called after any change and as
// often as needed. When it is not wanted, the animation is stopped as well as hidden.
void GUITopPanel::refreshPointer() {
    if (!pointer_) return;
    if (!pointerWanted_()) {
        pointer_->setIcon("");
        pointer_->stopAnim();
        pointer_->setIsHidden(true);
        return;
    }
    // An empty status falls back to "mouse", which gives
    // static/data/gui/follow/mouseActionIcon.png.
    std::string const& status = goal_.getStatus();
    std::string const icon =
        "static/data/gui/follow/" + (status.empty() ? std::string("mouse") : status) +
        "ActionIcon.png";
    // The status is quest data: it becomes a path only when it stays inside
    // the package.
    pointer_->setIcon(Utils::isSafeRelativePath(icon) ? icon : std::string());
    pointer_->playAnim();
    pointer_->setIsHidden(false);
    // The target is first found in world coordinates, as the battle button and the quick-buy
    // button sit in different parents.
    engine::Point world{0, 0};
    if (goal_.getSubType() == "enterToBattle" && battleButton_)
        world = battleButton_->convertToWorldSpace({float(battleButton_->getWidth() / 2), 0});
    else if (buffsPanel_)
        world = buffsPanel_->getQuickBuffButtonPos();
    // The pointer is a child of this panel, so the world point is converted into the panel's own
    // space before use.
    engine::Point const local = convertToNodeSpace(world);
    pointer_->setPosition(int(local.x), int(local.y), AnchorCenterX | AnchorTop);
}

// ---- Events and touches ----

void GUITopPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case EvtFightersArrived:
        if (area_) area_->refreshFightTitle();
        break;
    case EvtPlayerReset:
        // A reset ends the goal, since its queue ids refer to the player's former state; the ship
        // count is then read anew.
        removeGoalHilight();
        onUpdateShips();
        break;
    case EvtUserInfo:
        if (bankButton_) {
            UserMoneyBonus const* bonus = World::sharedInstance().user().getMoneyBonus();
            // The bank button is highlighted only while a bonus exists and its expiry lies after
            // the current network time. The check runs when this event arrives, not on a timer.
            bankButton_->setAnimHilight(bonus && bonus->getExpireTime() >
                                                     Morvik::Network::Default::getTime());
        }
        break;
    case EvtMoney:
        if (realMoney_) realMoney_->setValue(World::sharedInstance().user().getReal());
        if (money_) money_->setValue(World::sharedInstance().user().getMoney());
        // The money block's contents have just changed, so the bars beside it are laid out again.
        resizeIndicators();
        break;
    case EvtArea:
        if (area_) area_->refresh();
        break;
    case 198:
    case 199:
    case 200:
    case 201:
    case EvtArenaWindow:
    case EvtQuickBuyWindow:
        // Joining or leaving a queue, or a window opening or closing, can change the answer of
        // pointerWanted_, so the pointer is worked out afresh.
        refreshPointer();
        break;
    case EvtShipsSeen:
    case EvtShipsGone:
        onUpdateShips();
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUITopPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || !sender) return;
    // A push on the pointer counts as a push on the battle button, but only for a battle goal;
    // with another goal it matches no branch and does nothing here.
    bool const battle = sender == battleButton_.get() ||
                        (sender == pointer_.get() && goal_.getSubType() == "enterToBattle");
    if (battle) {
        // With no ship in sight the push goes on to the ordinary battles window below.
        if (seaJourney_ && sender == battleButton_.get() && shipsInSight() > 0) {
            scheduleOpenModule("detectShipsWindow", EventData());
            return;
        }
        auto gui = World::sharedInstance().gui();
        // The window is opened only if the GUI reports the interface as available, so a dimmed
        // button can still be pushed without opening it.
        if (gui && gui->isInterfaceAvailable("battles", Morvik::translate("Сражения"), 0))
            scheduleOpenModule("battles", EventData());
    } else if (sender == fightsButton_.get()) {
        scheduleOpenModule("areaFightsDialog", EventData());
    } else if (sender == ammoButton_.get()) {
        scheduleOpenModule("ammoPanel", EventData());
    } else if (sender == shipBuffButton_.get()) {
        // The ammunition panel is told to close before the effects window is opened, so that the
        // one replaces the other.
        scheduleCloseModule("ammoPanel");
        scheduleOpenModule("shipBuffsWindow", EventData());
    }
}
