/*
 * Swaps the covered fighter control for a row of three buttons and turns their presses into fight
 * commands. Calls to dragonControl, exitFight and checkResurrection, along with item status events
 * from FightModel and death events of the dragon, all lead to the same state. checkResurrection
 * works out which buttons show from dragonMode_, dragon_ and the model, so those must be up to
 * date before it runs. clear() ends the ties to the control, the dragon and the model.
 */
#include "fight/gui/controls/GUIStateButtonsPad.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/controls/GUIFightBaseControl.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "world/World.h"

namespace {

FightModel& model() {
    return *FightModel::shared();
}

// A null user counts as not alive, so the result of a failed lookup can be passed straight in.
bool alive(std::shared_ptr<FightUserVO> const& user) {
    return user && user->getDead() == 0;
}

} // namespace

GUIStateButtonsPad::~GUIStateButtonsPad() {
    forgetDragon_();
}

void GUIStateButtonsPad::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setIsAutoHeight(true);
    row_ = GUIFrame::frame(getClientWidth(), 0);
    row_->setLayout(LayoutRow, 0);
    row_->setIsAutoHeight(true);
    int const width = getClientWidth();
    dragonButton_ = makeButton_("green", "управлять драконом", width);
    exitButton_ = makeButton_("red", "выйти из боя", width);
    resurrectButton_ = makeButton_("green", "воскреснуть", width);
    addWidget(row_);
    model().addEventListener(EvtFightItemsStatus, this);
    // makeButton_ hides each button too, so showing the row later reveals only those that were
    // switched on.
    setPadVisible(false);
}

std::shared_ptr<GUIFrameButton>
GUIStateButtonsPad::makeButton_(std::string const& colour, std::string const& text, int width) {
    // The wrap margin is smaller with TTF fonts. If xy() left numbers unscaled, a width of 400
    // would give a wrap of 390 with them and 370 without, and a button body of 320.
    int const wrap = width - (MorvikPlatforms::useTtfFonts() ? xy(10) : xy(30));
    auto label = GUILabel::labelWithString(Morvik::translate(text),
                                           "static/data/font/small_gradient.fnt", wrap, 1, false);
    label->setLineSpace(-6);
    auto button = GUIFrameButton::buttonEmpty();
    button->initWithWidgetAndBodyWidth("static/data/gui/tilesets/fight/btn_center_" + colour + "_",
                                       label, width - xy(80), xy(4));
    button->setIsVisible(false);
    button->setDelegate(this, 0);
    row_->addWidget(button);
    return button;
}

bool GUIStateButtonsPad::getPadVisible() const {
    return row_ && row_->getIsVisible();
}

void GUIStateButtonsPad::setPadVisible(bool visible) {
    row_->setIsVisible(visible);
    // control_ is weak, so the pad does not keep the control alive; once it is gone or reset, only
    // the row changes.
    if (auto control = control_.lock()) control->setIsVisible(!visible);
}

void GUIStateButtonsPad::setSuperPadVisible(bool visible) {
    row_->setIsVisible(visible);
}

void GUIStateButtonsPad::checkResurrection() {
    FightModel& fight = model();
    bool possible = false;
    if (fight.inFight() && !fight.getPrepareFinish())
        if (auto const& owner = fight.getOwnerInfo())
            if (ItemTpl const* tpl =
                    World::sharedInstance().getItemTplById(owner->getResurrectItemTplId()))
                possible = fight.useItem("", tpl, "personal", true);
    // While getNoUnbind is false, dragonMode_ leaves either the dragon button or exit. When it is
    // true, exit is hidden and a live dragon is offered in both modes.
    exitButton_->setIsVisible(!dragonMode_ && !fight.getNoUnbind());
    dragonButton_->setIsVisible(alive(dragon_) && (dragonMode_ || fight.getNoUnbind()));
    // This can open the pad but not close it: when resurrection is impossible the row keeps its
    // state, and the caller decides whether to show it.
    if (possible) setPadVisible(true);
    resurrectButton_->setIsVisible(possible);
}

void GUIStateButtonsPad::dragonControl(int dragonId) {
    // Drops the listener on the previous dragon first, so at most one dragon reports its death
    // here.
    forgetDragon_();
    dragon_ = model().getUsers().getUser(dragonId);
    if (!alive(dragon_)) return;
    dragonButton_->setIsVisible(true);
    exitButton_->setIsVisible(false);
    // Must be set before checkResurrection, which reads it and, with getNoUnbind false, would
    // otherwise offer exit instead of the dragon.
    dragonMode_ = true;
    checkResurrection();
    dragon_->addEventListener(EvtFighterDeathChanged, this);
    model().setWaitingSwitchedToDragon(false);
    setPadVisible(true);
}

void GUIStateButtonsPad::exitFight() {
    dragonButton_->setIsVisible(false);
    // Provisional: checkResurrection hides this button again when getNoUnbind is true.
    exitButton_->setIsVisible(true);
    dragonMode_ = false;
    checkResurrection();
    setPadVisible(true);
}

void GUIStateButtonsPad::clear() {
    // Once this is reset, later setPadVisible calls leave the former control alone.
    control_.reset();
    forgetDragon_();
    model().removeEventListener(EvtFightItemsStatus, this);
}

void GUIStateButtonsPad::forgetDragon_() {
    if (dragon_) dragon_->removeEventListener(EvtFighterDeathChanged, this);
    dragon_.reset();
}

void GUIStateButtonsPad::changeDragonAliveHandler_() {
    // With getNoUnbind true the buttons are just recomputed, so a dead dragon loses its button.
    // Otherwise its death leads to the exit offer, unless getSwitchedToDragon is set on it.
    if (model().getNoUnbind()) {
        checkResurrection();
    } else if (dragon_ && !dragon_->getSwitchedToDragon() && dragon_->getDead() != 0) {
        exitFight();
    }
}

void GUIStateButtonsPad::onItemStatusChange_() {
    FightModel& fight = model();
    if (!fight.inFight()) return;
    // A hidden row is opened only for a dead player while getNoUnbind is false; a row already
    // shown skips this test.
    if (!row_->getIsVisible()) {
        FightUserVO const* self = fight.getSelfInfo();
        if (!self || self->getDead() == 0 || fight.getNoUnbind()) return;
    }
    if (resurrectButton_->getIsVisible()) return;
    // Shows the row without touching the covered control; checkResurrection hides that control
    // only if resurrection turns out to be possible.
    row_->setIsVisible(true);
    checkResurrection();
}

void GUIStateButtonsPad::onDragonBtnMouseClick_() {
    FightModel& fight = model();
    if (!dragonMode_ || fight.getPrepareFinish()) return;
    // Set before the commands go out; dragonControl clears it when it finds the dragon alive.
    fight.setWaitingSwitchedToDragon(true);
    core::Amf urgent;
    urgent["urgent"] = true;
    auto& manager = *CommandsManager::shared();
    manager.addSyncCmd(ServCmd::createFightSetObserve(0), urgent, {});
    manager.addAsyncCmd(ServCmd::createFightSwitchToDragon(), CommandsQueue::FPAIR1);
    // Hides the row only, so the covered control does not come back while the switch is awaited.
    row_->setIsVisible(false);
}

void GUIStateButtonsPad::onExitBtnMouseClick_() {
    FightModel& fight = model();
    if (dragonMode_ || fight.getPrepareFinish() || fight.getNoUnbind()) return;
    auto const& self = fight.getSelfInfoShared();
    auto const dragon = self ? fight.getUsers().getUser(self->getSummonedDragonId()) : nullptr;
    // A missing own record gives a null dragon, which counts as not alive, so the unbind is sent.
    // A living dragon blocks the exit with an alert and no command.
    if (!alive(dragon)) {
        CommandsManager::shared()->addAsyncCmd(ServCmd::createFightUnbind(), CommandsQueue::FPAIR1);
    } else if (auto screen = ScreenPort::current()) {
        screen->showAlert(Morvik::translate("Бой"),
                          Morvik::translate("Невозможно оставить дракона в бою"), {}, false, true,
                          {});
    }
    row_->setIsVisible(false);
}

void GUIStateButtonsPad::onResurrectBtnMouseClick_() {
    FightModel& fight = model();
    if (fight.getPrepareFinish()) return;
    // Keeps the dragon's death from reopening the pad through exitFight once resurrection has been
    // chosen.
    if (dragon_) dragon_->removeEventListener(EvtFighterDeathChanged, this);
    World& world = World::sharedInstance();
    auto const& owner = fight.getOwnerInfo();
    CommandsManager::shared()->addAsyncCmd(
        ServCmd::createCastSpell(world.getFightConstValue("spellSrcType", "personal"),
                                 world.getFightConstValue("spellPersonalId", "resurrect"),
                                 owner ? owner->getId() : 0),
        CommandsQueue::FOREMOST);
    setPadVisible(false);
}

void GUIStateButtonsPad::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The sender is compared as well, so a death event from another fighter does not touch the
    // pad.
    if (evt == EvtFighterDeathChanged && dragon_ && sender == dragon_.get())
        changeDragonAliveHandler_();
    if (evt == EvtFightItemsStatus && sender == FightModel::shared().get()) onItemStatusChange_();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIStateButtonsPad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    // The three buttons share delegate tag 0, so they are told apart by pointer.
    if (sender == dragonButton_.get()) onDragonBtnMouseClick_();
    if (sender == exitButton_.get()) onExitBtnMouseClick_();
    if (sender == resurrectButton_.get()) onResurrectBtnMouseClick_();
}
