/*
 * Ties the buttons of one fighter to the fight model and turns pushes into server commands.
 * followUser takes the fighter and the bars, registers for events and fills the bars once; after
 * that onEvent hands each change to its handler. Pushes arrive in onWidgetAction and end in
 * turnHandler or sendAttackCommand, both of which hide the control before they queue a command.
 * What the children show is worked out anew from the fighter's stun each time the control is
 * shown. unfollow_ takes the registrations back and runs from both clear and the destructor.
 */
#include "fight/gui/controls/GUIFightBaseControl.h"

#include "amf/Amf.h"
#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "fight/gui/GUIFightStands.h"
#include "fight/gui/controls/GUIDragonButtons.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "gui/controls/GUIProgressBar.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Evt EvtDragonformChanged = static_cast<Evt>(72);

// Dereferences the shared model unchecked, so callers need a live one; unfollow_ goes through the
// weak pointer instead.
FightModel& model() {
    return *FightModel::shared();
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

} // namespace

// Both sizes must be zero for the compact form; a zero width with a height of 260 still gives the
// row.
GUIFightBaseControl::GUIFightBaseControl(int width, int height)
    : GUIFrame(width, height), width_0_(width), height_0_(height),
      compact_(width == 0 && height == 0) {}

GUIFightBaseControl::~GUIFightBaseControl() {
    unfollow_();
}

void GUIFightBaseControl::init_construct() {
    GUIFrame::init_construct();
    if (!compact_) {
        setLayout(LayoutRow, xy(60));
        setLayoutAnchor(AnchorCenterX | AnchorTop);
        setClientMargin(xy(10), xy(10), xy(10), xy(10));
    } else {
        // The compact control is made with size 0 by 0, so it has to grow with its content.
        setLayout(LayoutColumn, 0);
        setIsAutoWidth(true);
        setIsAutoHeight(true);
    }
    turnFrame_ = GUIFrame::frameAuto();
    turnFrame_->setLayout(LayoutColumn, 0);
    turnFrame_->setClientMargin(0, xy(40), 0, 0);
    turnButton_ = GUIFightTurnButton::fightTurnButton(compact_ ? GUIFightAttackButton::HintLeft
                                                               : GUIFightAttackButton::HintTop);
    turnButton_->setDelegate(this, 0);
    turnFrame_->addWidget(turnButton_);
    turnFrame_->setIsVisible(false);
    addWidget(turnFrame_, 0, 0);
}

// The first three buttons are also remembered in attackButtons_. A fourth would still be added and
// deliver its pushes here, but setCompleteTurnButtonVisible would not reach it.
std::shared_ptr<GUIFightAttackButton>
GUIFightBaseControl::getButton(std::shared_ptr<GUIFightAttackButton> button) {
    button->setDelegate(this, 0);
    addWidget(button, 0, 1);
    if (attackCount_ < 3) attackButtons_[attackCount_++] = button;
    return button;
}

void GUIFightBaseControl::setHintsVisible(bool visible) {
    for (auto const& child : getWidgets())
        if (auto* button = dynamic_cast<GUIFightAttackButton*>(child.get()))
            button->setHintsVisible(visible);
    // The turn button sits inside turnFrame_ and is no direct child, so the loop above misses it.
    if (turnButton_) turnButton_->setHintsVisible(visible);
}

void GUIFightBaseControl::setCompleteTurnButtonVisible(bool visible) {
    if (turnFrame_) turnFrame_->setIsVisible(visible);
    for (auto const& button : attackButtons_)
        if (button) button->setIsVisible(!visible);
}

void GUIFightBaseControl::checkActionPointsVisible() {
    if (user_ && actionPointsBar_) actionPointsBar_->setIsVisible(user_->inDragonForm());
}

// Multiplies the base cost by the fighter's factor for each group of the spell that has one, and
// rounds once at the end. A base of 40 in two groups with factors 0.5 and 1.5 goes to 20 and then
// to 30. Without a fighter of the player's own the base cost stands.
int GUIFightBaseControl::manaCostByItem(ItemTpl const* spell) {
    if (!spell) return -1;
    double cost = spell->get<"spellManaCost">();
    auto const& self = model().getSelfInfoShared();
    if (self) {
        auto const& costs = self->getSpellCosts();
        for (auto const& entry : spell->get<"spellGroup">())
            if (auto factor = costs.find(entry.first); factor != costs.end())
                cost *= factor->second;
    }
    // std::round takes halves away from zero: 2.5 costs 3.
    return Utils::toIntClamped(std::round(cost));
}

void GUIFightBaseControl::onResize(int width, int height) {
    // A zero in either size is ignored, which leaves an automatically sized control alone.
    if (width != 0 && height != 0) setWidthAndHeight(width, height);
}

void GUIFightBaseControl::show() {
    if (!user_) return;
    // shown_ records that the control is on offer; changeStunHandler reads it to decide whether a
    // stun may swap the buttons now.
    shown_ = true;
    setIsVisible(true);
}

void GUIFightBaseControl::hide() {
    if (!user_) return;
    shown_ = false;
    setIsVisible(false);
}

// Hiding only disables the attack buttons, which stay on screen, but takes the turn frame away.
// Showing lets the stun decide: a stunned fighter gets the turn frame alone, any other the enabled
// buttons.
void GUIFightBaseControl::setIsVisible(bool visible) {
    if (visible && !user_) return;
    visible_ = visible;
    // The test of visible comes first because user_ may be null when hiding.
    bool const stunned = visible && user_->getStun() != 0;
    for (auto const& child : getWidgets()) {
        GUIWidget* widget = child.get();
        if (widget == dfSwitcher_.get() || widget == dragonButton_.get()) continue;
        if (widget == turnFrame_.get()) {
            widget->setIsVisible(stunned);
        } else if (!visible) {
            widget->setIsEnabled(false);
        } else {
            widget->setIsVisible(!stunned);
            widget->setIsEnabled(!stunned);
        }
    }
    // Judged by the player's own fighter and not by the visible argument, so it is worked out
    // again on hiding too.
    if (dragonButton_) {
        auto const& self = model().getSelfInfoShared();
        dragonButton_->setIsVisible(!model().getFinished() && self && self->getDead() == 0 &&
                                    self->getHaveDragon() && self->getSummonedDragonId() == 0);
    }
}

void GUIFightBaseControl::clear() {
    unfollow_();
}

// A second run, such as the destructor after clear, finds both pointers empty and removes nothing.
void GUIFightBaseControl::unfollow_() {
    if (user_) {
        user_->removeEventListener(EvtFighterChanged, this);
        user_->removeEventListener(EvtFighterDeathChanged, this);
    }
    // The listeners come off the model they were added to, even if the shared one has since been
    // replaced; if it is already gone there is nothing to remove.
    if (auto const followed = followedModel_.lock()) {
        followed->removeEventListener(EvtFightOwnStun, this);
        followed->removeEventListener(EvtDragonformChanged, this);
    }
    followedModel_.reset();
    user_.reset();
    manaBar_.reset();
    lastMana_ = 0;
    lastRage_ = 0;
}

// Earlier registrations are not taken back here, so a control that already follows a fighter needs
// clear first.
void GUIFightBaseControl::followUser(std::shared_ptr<FightUserVO> const& user,
                                     std::shared_ptr<GUIProgressBar> const& manaBar,
                                     std::shared_ptr<GUIProgressBar> const& rageBar,
                                     std::shared_ptr<GUIActionPointsBar> const& actionPointsBar) {
    user_ = user;
    manaBar_ = manaBar;
    rageBar_ = rageBar;
    actionPointsBar_ = actionPointsBar;
    if (rageBar_ && user_) rageBar_->setIsVisible(user_->getDragonformVO() != nullptr);
    checkActionPointsVisible();
    if (manaBar_) manaBar_->setProgress(0);
    if (!user_) return;
    user_->addEventListener(EvtFighterChanged, this);
    user_->addEventListener(EvtFighterDeathChanged, this);
    followedModel_ = FightModel::shared();
    model().addEventListener(EvtFightOwnStun, this);
    model().addEventListener(EvtDragonformChanged, this);
    // Events report only later changes, so the first fill is made by hand. The empty payload is
    // enough because the base handler reads the fighter itself.
    updateFightUserHandler({});
}

void GUIFightBaseControl::updateFightUserHandler(EventData const&) {
    if (!user_) return;
    int const mana = user_->getMp();
    int const maxMana = user_->getMaxMp();
    // A maximum of 0 would divide by zero. The division truncates: 33 of 120 gives 27.
    if (maxMana != 0 && manaBar_) {
        // In 64 bits: a mana above 21,474,836 times 100 leaves the int range.
        manaBar_->setProgress(clampToInt(static_cast<long long>(mana) * 100 / maxMana));
        manaBar_->setProgressText(Morvik::format("%i/%i", mana, maxMana));
        // From 40 to 55 the gain is 15. A loss sends no event but still moves lastMana_, so the
        // next gain is counted from the lower value.
        int const gain = clampToInt(static_cast<long long>(mana) - lastMana_);
        if (gain >= 1 && !model().getPrepareFinish())
            model().dispatchEvent(EvtFightManaGained, {{"mp", gain}});
        lastMana_ = mana;
    }
    auto const& form = user_->getDragonformVO();
    if (!form) return;
    Level const* level = World::sharedInstance().getLevelByLevel(user_->getLevel());
    if (!level) return;
    // A form with a bot template shows action points in place of rage, and the return leaves
    // lastRage_ untouched.
    if (form->getBotTplId() != 0) {
        if (actionPointsBar_)
            actionPointsBar_->setProgress(form->getActionPoints(),
                                          level->get<"dragonformActionPoints">());
        return;
    }
    int const rage = form->getRage();
    int const price = level->get<"dragonformPrice">();
    if (rageBar_) {
        // A price of 0 (missing data) would make the share infinite.
        rageBar_->setProgress(price > 0 ? Utils::toIntClamped(rage * 100.0 / price) : 0);
        rageBar_->setProgressText(Morvik::format("%i/%i", rage, price));
    }
    // Counted even without a rage bar and, unlike mana, without asking getPrepareFinish.
    int const gain = clampToInt(static_cast<long long>(rage) - lastRage_);
    if (gain >= 1) model().dispatchEvent(EvtFightRageGained, {{"rage", gain}});
    lastRage_ = rage;
}

// Reacts to death only; a fighter whose dead flag returns to 0 is not shown again from here.
void GUIFightBaseControl::changeFightUserAlive(EventData const&) {
    if (user_ && user_->getDead() != 0) hide();
}

// A stun that comes while the control is hidden needs no work here, since the next show reads it
// in setIsVisible.
void GUIFightBaseControl::changeStunHandler(EventData const&) {
    if (shown_ && user_) setCompleteTurnButtonVisible(user_->getStun() != 0);
}

void GUIFightBaseControl::turnHandler() {
    // Hiding first takes the turn button away before the command is queued, so one turn is not
    // completed by two pushes.
    hide();
    CommandsManager::shared()->addAsyncCmd(ServCmd::createCompleteTurn(), CommandsQueue::FOREMOST);
}

void GUIFightBaseControl::attackHandler(int srcId) {
    if (model().inFight()) sendAttackCommand(srcId);
}

// The control is hidden before the checks, so it goes away even when the fighter is inactive or
// there is no enemy and nothing is sent.
void GUIFightBaseControl::sendAttackCommand(int srcId) {
    hide();
    FightModel& fight = model();
    FightUserVO const* self = fight.getSelfInfo();
    auto const enemy = fight.getEnemyInfo();
    if (!fight.inFight() || !self || self->getActive() == 0 || !enemy) return;
    int const srcType = World::sharedInstance().getFightConstValue("spellSrcType", "personal");
    // A source id of 0 is sent as 1; any other goes out unchanged.
    CommandsManager::shared()->addAsyncCmd(
        ServCmd::createCastSpell(srcType, srcId == 0 ? 1 : srcId, enemy->getId()),
        CommandsQueue::FOREMOST);
}

void GUIFightBaseControl::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    // The turn button is recognised by its pointer ahead of the id test, so its own id plays no
    // part.
    if (sender == turnButton_.get()) {
        turnHandler();
        return;
    }
    if (sender->getId() < 0) return;
    if (auto* button = dynamic_cast<GUIFightAttackButton*>(sender)) {
        button->showPointer(false);
        attackHandler(button->getSrcId());
    }
}

void GUIFightBaseControl::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (user_ && sender == user_.get()) {
        if (evt == EvtFighterChanged) updateFightUserHandler(data);
        if (evt == EvtFighterDeathChanged) changeFightUserAlive(data);
    } else if (sender == FightModel::shared().get()) {
        if (evt == EvtFightOwnStun) changeStunHandler(data);
        if (evt == EvtDragonformChanged && user_) {
            // The event names its fighter in targetId; one for another fighter, or without the
            // field, changes nothing.
            core::Amf const params = getEventData<core::Amf>(data, "params", core::Amf());
            core::Amf const* target = params.find("targetId");
            if (target && static_cast<int>(*target) == user_->getId()) checkActionPointsVisible();
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}
