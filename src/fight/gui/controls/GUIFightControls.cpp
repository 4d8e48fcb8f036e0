/*
 * Builds the player's part of the fight screen and lets the model's events drive it. startFight
 * makes the widgets and registers on the model, and it has to run before selectControl, which
 * tells the layout by the list and takes the bars from the stands panel. selectControl swaps in
 * the control for the fighter's present form. From then on onEvent leads to checkNearFightMode,
 * onAttackNow or onOppWait, which show or hide that control and start or stop the round timer.
 */
#include "fight/gui/controls/GUIFightControls.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "fight/gui/GUIFightStands.h"
#include "fight/gui/controls/GUIDragonButtons.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/controls/GUIFightSpellsBar.h"
#include "fight/gui/controls/GUIFighterControls.h"
#include "fight/gui/controls/GUIRoundTime.h"
#include "fight/gui/controls/GUIStateButtonsPad.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The pair modes that checkNearFightMode acts on; under any other value it just hides the
// opponent's stand.
enum : int { ModeAttackWait = 26, ModeAttackNow = 27, ModeOppWait = 33 };

constexpr Evt EvtPairChangeDone = static_cast<Evt>(52);
constexpr Evt EvtOppWaits = static_cast<Evt>(53);
constexpr Evt EvtHideAttackControls = static_cast<Evt>(59);
constexpr Evt EvtStateButton = static_cast<Evt>(60);
constexpr Evt EvtStandsChanged = static_cast<Evt>(45);
constexpr Evt EvtFightResults = static_cast<Evt>(76);

FightModel& model() {
    return *FightModel::shared();
}

} // namespace

GUIFightControls::~GUIFightControls() = default;

bool GUIFightControls::isMobileFightUi() const {
    core::Amf const* on = World::sharedInstance().user().getGlobalSettings().find("mobileFightUi");
    // A missing setting counts as off.
    return on && static_cast<bool>(*on);
}

bool GUIFightControls::hintsHidden_() const {
    return World::sharedInstance().user().getHideFightHints();
}

// The order matters: the label takes its width from the switch and becomes its child, and the pad
// takes its space from the stands panel and is added to it. A widget that already exists is kept
// whatever the mobile setting says now, so a change of layout needs clear first.
void GUIFightControls::startFight() {
    bool const mobile = isMobileFightUi();
    if (!hintSwitch_) {
        hintSwitch_ = GUISpriteButton::buttonWithName("static/data/gui/fight/back_switch_hint.png");
        hintSwitch_->setIsPined(true);
        hintSwitch_->setDelegate(this, 0);
        hintSwitch_->setIsColored(true);
        hintSwitch_->setImageScaleY(1.5f);
        hintSwitch_->setImageScaleX(0.9f);
        addWidget(hintSwitch_);
    }
    if (!hintSwitchLabel_) {
        hintSwitchLabel_ = GUILabel::labelWithString("", Morvik::Fight::Controls::kSmallBoldFont,
                                                     hintSwitch_->getWidth() - xy(16), 1, true);
        hintSwitchLabel_->setColor(Gui::Default::Color("lightYellow"));
        hintSwitch_->addChild(hintSwitchLabel_, 1);
    }
    if (!stands_) {
        stands_ = GUIFightStands::fightStands();
        addWidget(stands_);
    }
    if (!pad_) {
        pad_ = GUIStateButtonsPad::stateButtonsPad(stands_->getStateButtonSpace());
        pad_->setIsPined(true);
        stands_->addWidget(pad_);
    }
    if (!leftBar_) {
        leftBar_ = GUIFightSpellsBar::fightSpellsBar();
        addWidget(leftBar_);
    }
    // The mobile layout has a single spells bar, because the control list takes the right edge.
    if (!rightBar_ && !mobile) {
        rightBar_ = GUIFightSpellsBar::fightSpellsBar();
        addWidget(rightBar_);
    }
    if (!roundTime_) {
        roundTime_ = GUIRoundTime::roundTime();
        roundTime_->checkFightClosed();
        roundTime_->fullDamageChangeHandler();
        addWidget(roundTime_);
    }
    if (!controlList_ && mobile) {
        controlList_ = GUIListPanel::listPanel(false, false);
        controlList_->setMinListAnchor(2);
        addWidget(controlList_);
    }
    // Runs once everything exists, so that the new widgets get their places.
    onResize(getWidth(), getHeight());
    for (Evt evt : {EvtFightNearPairMode, EvtHideAttackControls, EvtStandsChanged, EvtStateButton,
                    EvtPairChangeDone, EvtOppWaits, EvtFightResults})
        model().addEventListener(evt, this);
    setHintsVisible(!hintsHidden_());
}

// The y axis points up, so barTop is the height of the bars' upper edge. With xy leaving numbers
// as they are, a height of 1000 and client margins of 20 above and below, barTop is 800 and the
// bars are 780 high, ending at 20, right on the lower margin.
void GUIFightControls::onResize(int width, int height) {
    setWidthAndHeight(width, height);
    int const barTop = height - getClientTop() - xy(180);
    int const barHeight = getClientHeight() - xy(180);
    if (hintSwitch_) hintSwitch_->setPosition(width - xy(40), xy(8), AnchorRight | AnchorBottom);
    if (hintSwitchLabel_ && hintSwitch_)
        hintSwitchLabel_->setPosition(hintSwitch_->getWidth() / 2, hintSwitch_->getHeight() / 2,
                                      AnchorCenterX | AnchorCenterY);
    if (stands_) stands_->setPosition(width / 2, -xy(2), AnchorCenterX | AnchorBottom);
    placePad_();
    if (leftBar_) {
        leftBar_->setHeight(barHeight);
        leftBar_->setPosition(0, barTop, AnchorLeft | AnchorTop);
    }
    if (rightBar_) {
        rightBar_->setHeight(barHeight);
        rightBar_->setPosition(width, barTop, AnchorRight | AnchorTop);
    }
    if (roundTime_) roundTime_->setPosition(width / 2, height - xy(10), AnchorCenterX | AnchorTop);
    // In the mobile layout the list is placed and the control follows inside it; otherwise the
    // control itself gets a strip along the bottom.
    if (controlList_) {
        controlList_->setHeight(barHeight);
        controlList_->setPosition(width, barTop, AnchorRight | AnchorTop);
    } else if (control_) {
        control_->onResize(getClientWidth(), xy(260));
        control_->setPosition(getClientWidth() / 2, 0, AnchorCenterX | AnchorBottom);
    }
}

// The pad is a child of the stands panel, so its coordinates are the panel's own: its bottom edge
// rests on the panel's top edge, centred. The place comes from the panel's present size and must
// be set again when that changes.
void GUIFightControls::placePad_() {
    if (!pad_) return;
    if (stands_)
        pad_->setPosition(stands_->getWidth() / 2, stands_->getHeight(),
                          AnchorCenterX | AnchorBottom);
    else
        pad_->setPosition(0, 0, AnchorCenterX | AnchorBottom);
}

// Model events that still arrive afterwards find null members and do nothing to the screen. The
// control is not told to unfollow here; its destructor does that when the last reference goes.
void GUIFightControls::clear() {
    controlList_.reset();
    control_.reset();
    leftBar_.reset();
    rightBar_.reset();
    roundTime_.reset();
    stands_.reset();
    pad_.reset();
    hintSwitch_.reset();
    hintSwitchLabel_.reset();
    removeAllWidgets();
}

void GUIFightControls::setHintsVisible(bool visible) {
    // The label names what the next push will do, so it offers hiding while the hints are shown.
    if (hintSwitch_ && hintSwitchLabel_)
        hintSwitchLabel_->setString(
            Morvik::translate(visible ? "Скрыть подсказки" : "Показать подсказки"));
    if (control_) control_->setHintsVisible(visible);
    if (leftBar_) leftBar_->setHintsVisible(visible);
    if (rightBar_) rightBar_->setHintsVisible(visible);
}

void GUIFightControls::hideCurControl() {
    // Only makes the timer transparent; unlike onOppWait it does not stop it.
    if (roundTime_) roundTime_->setAlpha(0);
    if (control_) control_->hide();
}

// Replaces the control completely, even if the form is unchanged. Without a fighter of the
// player's own the old one is still removed and none takes its place.
void GUIFightControls::selectControl() {
    if (roundTime_) roundTime_->checkFightClosed();
    if (control_) {
        // The old control has to stop following before the new one starts, or both would write to
        // the same bars of the stands panel.
        control_->clear();
        if (pad_) pad_->setControl(nullptr);
        if (controlList_)
            controlList_->removeListItem(control_);
        else
            removeWidget(control_);
        control_.reset();
    }
    auto const& self = model().getSelfInfoShared();
    if (!self) return;
    // The list's presence decides, not the setting, because the list is where the control will go.
    // Sizes of 0 make the control compact.
    bool const mobile = controlList_ != nullptr;
    int const width = mobile ? 0 : getClientWidth();
    int const height = mobile ? 0 : xy(260);
    // The dragon form is tested first and wins when the fighter has also switched to the dragon.
    if (self->inDragonForm())
        control_ = GUIDragonformControl::dragonformControl(width, height);
    else if (self->getSwitchedToDragon())
        control_ = GUIFightDragonControl::fightDragonControl(width, height);
    else
        control_ = GUIFightPersControl::fightPersControl(width, height);
    if (stands_)
        control_->followUser(self, stands_->getMpBar(), stands_->getRageBar(),
                             stands_->getActionPointBar());
    else
        control_->followUser(self, nullptr, nullptr, nullptr);
    bool const hidden = hintsHidden_();
    // A new control starts with its buttons disabled; onAttackNow offers them through show.
    control_->setIsVisible(false);
    control_->setHintsVisible(!hidden);
    if (stands_) stands_->repositionControls();

    // The spells bars are filled only for a fighter the player owns and with a trend other than 0;
    // otherwise they are emptied.
    bool const owner = self->isOwner() && World::sharedInstance().user().getTrend() != 0;
    for (auto const& bar : {leftBar_, rightBar_}) {
        if (!bar) continue;
        if (!owner)
            bar->clear();
        else if (leftBar_ && rightBar_)
            bar->fill(bar == leftBar_ ? 1 : -1);
        else
            bar->fill(0);
        bar->setHintsVisible(!hidden);
    }
    if (pad_) {
        pad_->setControl(control_);
        pad_->setSuperPadVisible(false);
    }
    if (controlList_) {
        // Added before the resize, so that the list's new size takes the control into account.
        controlList_->addListItem(control_);
        controlList_->resizeByContent(true, false);
    } else {
        control_->setPosition(getClientWidth() / 2, 0, AnchorCenterX | AnchorBottom);
        addWidget(control_);
    }
    // The new control is still disabled at this point, so the current mode is applied again; after
    // a change of form in the middle of a round this offers the buttons anew.
    if (self->getDragonformVO() && control_->getDFSwitcher()) {
        control_->getDFSwitcher()->setData(self->getDragonformItemTplId());
        checkNearFightMode();
    }
    placePad_();
}

void GUIFightControls::checkNearFightMode() {
    FightModel& fight = model();
    if (fight.getFinished()) return;
    // Hidden first and shown again by the attack modes. If the mode is to attack now but the
    // player's fighter is inactive, onAttackNow returns early and the stand stays hidden.
    if (stands_) stands_->setOppStandVisible(false);
    switch (static_cast<int>(fight.getNearPairMode())) {
    case ModeAttackNow:
        onAttackNow();
        break;
    case ModeAttackWait:
        if (control_) control_->hide();
        if (stands_) stands_->setOppStandVisible(true);
        if (roundTime_) roundTime_->start(fight.getRoundTime(), 0.5f);
        break;
    case ModeOppWait:
        onOppWait();
        break;
    default:
        break;
    }
}

// Does nothing for an inactive fighter. Otherwise the control prepares its next stands before it
// is shown, and checkStands then passes on the current ones.
void GUIFightControls::onAttackNow() {
    FightUserVO const* self = model().getSelfInfo();
    if (!self || self->getActive() == 0) return;
    if (control_) {
        control_->setNextStands();
        control_->show();
    }
    // Showing may have swapped the attack buttons for the turn frame, so the list is laid out
    // again afterwards.
    if (controlList_) controlList_->refreshListLayout();
    checkStands();
    if (stands_) stands_->setOppStandVisible(true);
    if (roundTime_) roundTime_->start(model().getRoundTime(), 1.0f);
}

void GUIFightControls::onOppWait() {
    if (stands_) stands_->setOppStandVisible(false);
    if (control_) control_->hide();
    if (roundTime_) roundTime_->stop();
}

// The two sides are handled apart; a fighter without a current stand leaves the panel's last one
// in place.
void GUIFightControls::checkStands() {
    FightModel& fight = model();
    if (FightUserVO const* self = fight.getSelfInfo())
        if (FightStand const* stand = self->getCurStand()) {
            if (stands_) stands_->setMyStand(stand);
            if (control_) control_->setCurrentStand(stand);
        }
    if (auto enemy = fight.getEnemyInfo())
        if (FightStand const* stand = enemy->getCurStand())
            if (stands_) stands_->setOppStand(stand);
}

// The control is hidden for any type, even one that matches no branch below.
void GUIFightControls::onShowStateButton(EventData const& payload) {
    if (control_) control_->hide();
    if (!pad_) return;
    std::string const type = getEventData<std::string>(payload, "type", "");
    if (type == "dragonControl")
        pad_->dragonControl(getEventData<int>(payload, "dragon", 0));
    else if (type == "exitFight")
        pad_->exitFight();
    else if (type == "checkForResurrection")
        pad_->checkResurrection();
}

void GUIFightControls::onFightResults(EventData const&) {
    if (pad_) pad_->setSuperPadVisible(false);
}

// Takes events from the current model only, while the base class gets all of them. The end of a
// pair change goes straight to onAttackNow without looking at the pair's mode.
void GUIFightControls::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == FightModel::shared().get()) {
        if (evt == EvtFightNearPairMode)
            onNearFightMode(data);
        else if (evt == EvtStandsChanged)
            onCheckStands(data);
        else if (evt == EvtPairChangeDone)
            onAttackNow();
        else if (evt == EvtOppWaits)
            onOppWait();
        else if (evt == EvtHideAttackControls)
            onHideAttackControls(data);
        else if (evt == EvtStateButton)
            onShowStateButton(data);
        else if (evt == EvtFightResults)
            onFightResults(data);
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightControls::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !hintSwitch_ || sender != hintSwitch_.get()) return;
    UserVO& player = World::sharedInstance().user();
    // The old hidden flag is also the new visibility: if it was true, the hints are now shown and
    // false is stored, which the next startFight and selectControl read.
    bool const hidden = player.getHideFightHints();
    setHintsVisible(hidden);
    player.setHideFightHints(!hidden);
}
