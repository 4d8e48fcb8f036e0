/*
 * Runs two battle buttons, each turning a push into its own server command. The summon button
 * receives its portrait's pushes, tests the summon condition and either queues the command and
 * hides itself or shows an alert. The dragon-form button is its own delegate: setData() gives it
 * an item and subscribes it to the fight model, and from then on each items-status event
 * recomputes its cooldown label and enabled state. clear() hides it and ends the subscription.
 * Both read the shared fight model and world, and init_construct() must run before anything else,
 * as it creates the child widgets.
 */
#include "fight/gui/controls/GUIDragonButtons.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/pages/GUIDragonAvatar.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/BotTpl.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <utility>

namespace {

FightModel& model() {
    return *FightModel::shared();
}

} // namespace

// ---- The summon button ----

GUIDragonButton::~GUIDragonButton() = default;

void GUIDragonButton::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    portrait_ = GUIDragonAvatar::dragonAvatar(false);
    portrait_->setDelegate(this, 0);
    portrait_->setTextAlt(Morvik::translate("Дракон"), true);
    addWidget(portrait_);
    // Without a dragon or its template the portrait is still there and takes pushes; it is just
    // not filled from a template.
    if (DragonVO const* dragon = std::as_const(World::sharedInstance().user()).getDragonVO())
        if (BotTpl const* tpl = dragon->getArticle()) portrait_->initWithBotTpl(*tpl, true);
}

bool GUIDragonButton::trySummonDragon() {
    if (model().getPrepareFinish()) return false;
    UserVO& player = World::sharedInstance().user();
    ExpressionContext context(&player, &player, nullptr);
    // The condition is a formula over the player that yields a number: 0 refuses, any other value
    // allows.
    double const allowed =
        World::sharedInstance().getDragonSettings().get<"summonCond">().apply(context);
    if (allowed == 0.0) {
        // The reason is read from the same context the formula ran with, so it must come after
        // apply(). An empty reason falls back to a general text.
        std::string message = context.getCondErr();
        if (message.empty()) message = Morvik::translate("Невозможно призвать дракона");
        if (auto screen = ScreenPort::current())
            screen->showAlert(Morvik::translate("Дракон"), message,
                              {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)},
                              false, true, {});
        return false;
    }
    core::Amf urgent;
    urgent["urgent"] = true;
    CommandsManager::shared()->addSyncCmd(ServCmd::createSummonDragon(), urgent,
                                          CommandsQueue::FIGHT);
    return true;
}

void GUIDragonButton::onSummonDragonBtnClick() {
    // The button hides as soon as the command is queued, without waiting for an answer. After a
    // refusal it stays, so the player can try again.
    if (trySummonDragon()) setIsVisible(false);
}

void GUIDragonButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt == EvtWidgetPush && sender == portrait_.get()) onSummonDragonBtnClick();
}

// ---- The dragon-form switch ----

GUIDragonformButton::~GUIDragonformButton() {
    // setData() registers this button with the shared model, which can outlive it, and clear()
    // need not have been called before destruction.
    unsubscribeAllDispatchers();
}

void GUIDragonformButton::init_construct() {
    GUIFightAttackButton::init_construct();
    setModuleName("pers_dragonform");
    loadImage("static/data/gui/fight/buttons/btn_nefelim.png", 0);
    std::string const title = Morvik::translate("Нефилим");
    setHintText(title, "");
    // setHintText() has just set the long-press text to the title plus a line break and an empty
    // second line; this replaces it with the title alone, so it must come second.
    setTextAlt(title, true);
    setDelegate(this, 0);
    // Hidden and unusable until the panel hands it its item.
    setIsVisible(false);
    // The base init_construct() enables the button, so this has to follow it. checkStatus() is
    // what enables it later.
    setIsEnabled(false);
    cooldownLabel_ =
        GUILabel::labelWithString("", "static/data/font/large_outlined.fnt", 0, 0, true);
    cooldownLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    cooldownLabel_->setColor({255, 255, 255});
    cooldownLabel_->setIsPined(true);
    addChild(cooldownLabel_, 3);
}

void GUIDragonformButton::setData(int itemTplId) {
    itemTplId_ = itemTplId;
    // Nothing is checked at this point: the label and the enabled state change with the next
    // event. With id 0 the button shows but no subscription is added.
    if (itemTplId_ != 0) model().addEventListener(EvtFightItemsStatus, this);
    setIsVisible(true);
}

void GUIDragonformButton::clear() {
    setIsVisible(false);
    itemTplId_ = 0;
    model().removeEventListener(EvtFightItemsStatus, this);
}

ItemTpl const* GUIDragonformButton::getArticle() const {
    return World::sharedInstance().getItemTplById(itemTplId_);
}

// This is a round number of the battle, not a count of rounds left; checkStatus() subtracts the
// current round from it.
int GUIDragonformButton::getCooldownRound() const {
    return Morvik::Fight::Controls::spellGroupsCooldown(getArticle());
}

void GUIDragonformButton::showCooldown(int rounds) {
    cooldownLabel_->setString(std::to_string(rounds));
    cooldownLabel_->setIsVisible(true);
}

void GUIDragonformButton::hideCooldown() {
    cooldownLabel_->setString("");
    cooldownLabel_->setIsVisible(false);
}

void GUIDragonformButton::checkStatus() {
    ItemTpl const* tpl = getArticle();
    // Outside a fight or without a template the label and the enabled state stay as they were.
    if (!model().inFight() || !tpl) return;
    auto const& self = model().getSelfInfoShared();
    int const cooldown = getCooldownRound();
    int const round = self ? self->getRound() : 0;
    bool ready = true;
    // Locked until round 7 in round 5, the label shows 2; in round 7 the label goes and the form
    // is ready. Without the player's fighter the round counts as 0.
    if (round < cooldown) {
        showCooldown(cooldown - round);
        ready = false;
    } else {
        hideCooldown();
    }
    World& world = World::sharedInstance();
    bool allowed = ready;
    // The rage price comes from the record of the player's level. If there is no such record, the
    // cooldown alone decides; if there is one, a missing form counts as not allowed.
    if (Level const* level = world.getLevelByLevel(world.user().getLevel())) {
        auto const form = self ? self->getDragonformVO() : nullptr;
        allowed = ready && form && form->getRage() >= level->get<"dragonformPrice">();
    }
    bool answer = false;
    // The model is asked only when cooldown and rage allow it and the template is not already
    // marked usable.
    if (allowed) answer = tpl->get<"usable">() || model().useItem("", tpl, "dragonform", true);
    setIsEnabled(answer);
}

// The form is requested as a personal spell: both codes come from the fight constants and the item
// id is not sent. Without the player's fighter nothing goes out.
void GUIDragonformButton::clickHandler() {
    auto const& self = model().getSelfInfoShared();
    if (!self) return;
    World& world = World::sharedInstance();
    CommandsManager::shared()->addAsyncCmd(
        ServCmd::createCastSpell(world.getFightConstValue("spellSrcType", "personal"),
                                 world.getFightConstValue("spellPersonalId", "dragonform"),
                                 self->getId()),
        CommandsQueue::FOREMOST);
}

void GUIDragonformButton::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightItemsStatus) checkStatus();
    GUIFightAttackButton::onEvent(evt, sender, data);
}

void GUIDragonformButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt == EvtWidgetPush && sender == this) clickHandler();
}
