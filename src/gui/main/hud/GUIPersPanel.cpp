// GUIPersPanel. GL thread only.
#include "gui/main/hud/GUIPersPanel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/hud/GUIArcBar.h"
#include "gui/toolkit/GUIAvatarCircle.h"
#include "gui/main/hud/GUIMountPanel.h"
#include "gui/main/hud/GUITopPanel.h"
#include "gui/main/hud/HudReads.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/toolkit/LoadBars.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "templates/LookTemplates.h"
#include "templates/Settings.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Shows the player's own values from one of two sources: the user data out of a fight, the
// player's own fighter in FightModel during one. fightMode_ is the panel's copy of that state and
// decides which source the per-frame update reads. Events reach onEvent, which repaints from the
// user, attaches the own fighter or re-reads its values; out of a fight, HP is polled each frame
// instead. When both sources are applied, the user's data must be painted first and the fighter's
// over it. The dragon bar and the goal pointer come and go at run time, so the methods test them
// before use.
constexpr Evt EvtUserInfo = static_cast<Evt>(102);
constexpr Evt EvtDragonInfo = static_cast<Evt>(125);
constexpr Evt EvtPersWindow = static_cast<Evt>(344);
constexpr Evt EvtMountDied = static_cast<Evt>(43);
// These names serve only the subscriptions in init_construct; onEvent switches on the bare
// numbers, so a value changed here must be changed there too.
constexpr Evt EvtFightState = static_cast<Evt>(73);
constexpr Evt EvtFightFinish = static_cast<Evt>(75);
constexpr Evt EvtSelfDragon = static_cast<Evt>(82);
constexpr Evt EvtResurrect = static_cast<Evt>(83);

// Goals with these sub types point at the dragon bar; "findInBag" is the one other sub type for
// which setGoalHilight shows a pointer.
bool isDragonGoal(std::string const& subType) {
    return subType == "selectDragon" || subType == "dragonTraining" || subType == "dragonTalents";
}

} // namespace

GUIPersPanel::GUIPersPanel() = default;
GUIPersPanel::~GUIPersPanel() = default;

void GUIPersPanel::init_construct() {
    GUIFrame::init_construct();
    setModuleName("my_panel");
    auto background = GUISprite::spriteWithName("static/data/gui/toppanel/bar_left.png");
    // The panel takes its size from the background picture, and the positions that use w and h
    // follow from it.
    setWidthAndHeight(background->getWidth(), background->getHeight());
    background->setPosition(0, 0, AnchorDefault);
    addWidget(background, 0);
    int const w = getWidth(), h = getHeight();
    int const a = avatarSize_ = int(XY(144));

    // shownNick_ is still empty here. The text arrives with the refreshContent call at the end of
    // this method, as soon as the user's nick differs from it.
    nameLabel_ = GUILabel::labelWithString(shownNick_, Gui::Default::Font::normalBold(),
                                           int(float(w - a) - XY(15)), 1, false);
    nameLabel_->setColor(Gui::Default::Color("lightYellow"));
    nameLabel_->setPosition(a, int(float(h / 2) + XY(4)), AnchorLeft | AnchorBottom);
    addWidget(nameLabel_, 1);

    avatar_ = GUIAvatarCircle::avatarCircle(
        GUISprite::spriteWithName("static/data/gui/toppanel/avatarCircle.png"),
        GUIAvatarCircle::Plain);
    // The main GUI hears the portrait's actions under the id -5. setGoalHilight gives the pointer
    // for a bag goal the same id, so the two must stay equal.
    if (auto gui = World::sharedInstance().gui()) avatar_->setDelegate(gui.get(), -5);
    avatar_->setModuleName("button_bag");
    EventData alt;
    alt["type"] = std::string("userIcon");
    avatar_->setAltData(alt);
    avatar_->setIsAltEnabled(true);
    int const cy = int(float(h - a / 2) + XY(2));
    avatar_->setPosition(a / 2, cy, AnchorCenterX | AnchorCenterY);

    // The disc shares its centre with the portrait and goes one layer below it. It stays at 100 in
    // this panel: only its colour carries meaning, while HP is shown by the bar.
    arcBar_ = GUIArcBar::arcBar();
    arcBar_->setPosition(a / 2, cy, AnchorCenterX | AnchorCenterY);
    arcBar_->setProgress(100);
    addWidget(arcBar_, 1);
    addWidget(avatar_, 2);

    hpBar_ = GUIProgressBar::progressBar(float(w - a) + XY(44),
                                         "static/data/gui/tilesets/toppanel2/back_health_left_",
                                         "static/data/gui/tilesets/toppanel2/fill_health_left_",
                                         "static/data/font/small_bold.fnt");
    hpBar_->setPosition(int(float(a) - XY(14)), int(XY(86)), AnchorLeft | AnchorTop);
    hpBar_->setProgressTextColor({255, 255, 255});
    addWidget(hpBar_, 3);

    // The mount bar is built once and starts hidden, unlike the dragon bar, which setDragonMode
    // creates and removes.
    mountPanel_ = Morvik::create<GUIMountPanel>(false);
    mountPanel_->setPosition(int(XY(0)), int(XY(16)), AnchorLeft | AnchorTop);
    mountPanel_->setIsHidden(true);
    addWidget(mountPanel_, 6);

    // User events come from Model and fight events from FightModel; both end in the same onEvent.
    for (Evt evt : {EvtUserInfo, EvtDragonInfo, EvtPersWindow})
        Model::sharedInstance()->addEventListener(evt, this);
    for (Evt evt : {EvtResurrect, EvtSelfDragon, EvtMountDied, EvtFightFinish, EvtFightState})
        FightModel::shared()->addEventListener(evt, this);
    // The panel can be built in the middle of a fight, so the mode is read from the model instead
    // of waiting for an event. setFightMode also does the first full repaint, after which
    // userInfoHandler puts the fighter's values on top.
    setFightMode(FightModel::shared()->inFight());
    userInfoHandler();
}

void GUIPersPanel::userInfoHandler() {
    if (FightModel::shared()->inFight()) setFightUser(FightModel::shared()->getSelfInfoShared());
}

// ---- Modes and values ----

void GUIPersPanel::setFightMode(bool fight) {
    // Must be set before refreshContent, whose checkForTraining reads it to hide the training
    // marker in a fight.
    fightMode_ = fight;
    // Out of a fight the mount bar is put back to full.
    if (!fight && mountPanel_) mountPanel_->setHp(mountPanel_->getMaxHp());
    refreshContent();
}

// Limits HP to the known maximum, so the maximum has to be set first: with maxHp_ at 500,
// setHP(600) stores 500, and with maxHp_ still 0, setHP(300) stores 0. There is no lower limit.
void GUIPersPanel::setHP(int h) {
    hp_ = std::min(h, maxHp_);
    updateHp();
}

// Lowers the current HP with the maximum but never raises it: 800/1000 becomes 600/600 after
// setMaxHP(600), and a later setMaxHP(1000) gives 600/1000 until a new HP value arrives.
void GUIPersPanel::setMaxHP(int m) {
    hp_ = std::min(hp_, m);
    maxHp_ = m;
    updateHp();
}

void GUIPersPanel::setMountHp(int h) {
    if (mountPanel_) mountPanel_->setHp(h);
}

void GUIPersPanel::setMountMaxHp(int m) {
    if (mountPanel_) mountPanel_->setMaxHp(m);
}

int GUIPersPanel::getMountHP() const { return mountPanel_ ? mountPanel_->getHp() : 0; }
int GUIPersPanel::getMountMaxHP() const { return mountPanel_ ? mountPanel_->getMaxHp() : 0; }
int GUIPersPanel::getDragonHP() const { return dragonPanel_ ? dragonPanel_->getHp() : 0; }
int GUIPersPanel::getDragonMaxHP() const { return dragonPanel_ ? dragonPanel_->getMaxHp() : 0; }

std::shared_ptr<engine::Texture> GUIPersPanel::getAvatarTexture() {
    return avatar_ ? avatar_->getContentTexture() : nullptr;
}

// The icons belong to the top panel and are looked up on each call through the GUI slots. The
// result is null while there is no GUI or no top panel in its slot, so callers that use the icons
// must check.
std::shared_ptr<GUIBuffFrame> GUIPersPanel::getEffIcons() const {
    auto gui = World::sharedInstance().gui();
    if (!gui || !gui->getSlots().topPanel) return nullptr;
    return gui->getSlots().topPanel->getEffIcons(true);
}

void GUIPersPanel::setBotAvatar(std::string const& picture, int level, int rank, int ringIndex,
                                bool unscaled) {
    if (avatar_) avatar_->setBotAvatar(picture, level, rank, ringIndex, unscaled);
}

void GUIPersPanel::setUserAvatar(UserLooks const& looks, int level, int rank, int gender,
                                 int kind) {
    if (avatar_) avatar_->setUserAvatar(looks, level, rank, gender, kind);
}

// Empties the icons and forgets the followed id; the effects list and the values on display stay
// as they are.
void GUIPersPanel::clearPanel() {
    if (auto icons = getEffIcons()) icons->clearBuffs();
    followedId_ = 0;
}

void GUIPersPanel::setDisableDragonPanel(float seconds) {
    if (!dragonPanel_) return;
    dragonPanel_->setIsEnabled(false);
    // The dragon bar may be removed while the delay runs, so the action tests it again instead of
    // holding on to the old one. A bar created in the meantime is the one that gets enabled.
    addAction(seconds, [this] {
        if (dragonPanel_) dragonPanel_->setIsEnabled(true);
    });
}

void GUIPersPanel::updateHp() {
    // With a maximum below 1 there is no meaningful share to show, so the bar and its text keep
    // their last state. Otherwise 250 of 1000 reads "250/1000".
    if (maxHp_ < 1 || !hpBar_) return;
    hpBar_->setProgress(LoadBars::percent(hp_, maxHp_), false);
    hpBar_->setProgressText(Morvik::format("%i/%i", hp_, maxHp_));
}

void GUIPersPanel::updateDragonHp(int hp, int maxHp) {
    if (!dragonPanel_) return;
    dragonPanel_->setMaxHp(maxHp);
    dragonPanel_->setHp(hp);
}

// Repaints from the user's data, even in a fight. A caller that runs it during one has to follow
// with setFightUser, or the portrait and maximum would remain the user's instead of the fighter's.
void GUIPersPanel::refreshContent() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    int const w = getWidth();
    // shownNick_ remembers the text on the label, which is laid out again only when the nick
    // really changes.
    if (user.getNick() != shownNick_) {
        shownNick_ = user.getNick();
        if (nameLabel_)
            nameLabel_->setStringWithAlign(shownNick_, int(float(w) - XY(50)) - avatarSize_, 1,
                                           true);
    }
    if (arcBar_)
        arcBar_->setFillColor(user.getKind() == world.getEnum("kind", "sadar")
                                  ? engine::Color3B{164, 0, 1}
                                  : engine::Color3B{56, 93, 131});
    // The first match wins: invisibility, then a bot template, then fashion, then the user's own
    // looks. An invisible player wearing fashion thus gets the invisibility picture. If the chosen
    // template is not found, the previous portrait stays; there is no fall to the next case.
    if (avatar_) {
        int const level = user.getLevel(), rank = user.getRank();
        int const ring = user.getLooks().getRingIndex();
        auto const botAvatar = [&](int botTplId) {
            if (BotTpl const* tpl = world.getBotTplById(botTplId))
                avatar_->setBotAvatar(tpl->get<"avatar">(), level, rank, ring, false);
        };
        if (user.getInvis()) {
            botAvatar(world.getSettings().get<"invisBotTplId">());
        } else if (user.getBotTplId() != 0) {
            botAvatar(user.getBotTplId());
        } else if (user.getFashionId() != 0) {
            if (FashionTpl const* tpl = world.getFashionTplById(user.getFashionId()))
                avatar_->setBotAvatar(tpl->get<"avatar">(), level, rank, ring, false);
        } else {
            avatar_->setUserAvatar(user.getLooks(), level, rank, user.getGender(), user.getKind());
        }
    }
    // Only the maximum is set here; out of a fight the current HP comes from clientUpdate.
    setMaxHP(user.getMaxHp());
    checkForTraining();
}

void GUIPersPanel::checkForTraining() {
    if (!dragonPanel_) return;
    DragonVO const* dragon = World::sharedInstance().user().getDragonVO();
    dragonPanel_->setIsTrainingVisible(dragon && dragon->canTrain() && !fightMode_);
}

// Can be repeated with the same value: the bar is created only if missing and removed only if
// present.
void GUIPersPanel::setDragonMode(bool on) {
    if (on && !dragonPanel_) {
        dragonPanel_ = Morvik::create<GUIMountPanel>(true);
        dragonPanel_->setPosition(int(float(avatarSize_ / 2) - XY(8)), int(XY(78)),
                                  AnchorLeft | AnchorTop);
        addWidget(dragonPanel_, 5);
    } else if (!on && dragonPanel_) {
        removeWidget(dragonPanel_, false);
        dragonPanel_.reset();
    }
    // The pointer's place depends on whether the dragon bar exists, so the goal is applied again
    // after each call. A copy is passed because setGoalHilight assigns its argument to goal_, and
    // a reference to goal_ itself would alias it.
    setGoalHilight(TargetObjectVO(goal_));
}

// ---- Per frame ----

void GUIPersPanel::clientUpdate(float dt) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    // In a fight hp_ is left to onFightUserUpdate; polling the user here would overwrite the
    // fighter's HP every frame.
    if (!fightMode_) {
        hp_ = user.getHp();
        updateHp();
    }
    FightModel const& fight = *FightModel::shared();
    FightUserVO const* self = fight.getSelfInfo();
    // In fight mode without an own fighter the dragon bar is left alone. The empty branch keeps
    // such a frame from reaching the user's dragon below and guards the next condition against a
    // null self.
    if (fightMode_ && !self) {
    } else if (fightMode_ && self->getSummonedDragonId() != 0) {
        // A summoned dragon is a fighter of its own, found by id. If it is not found or has no
        // maximum, the bar keeps its last values; the user's dragon is used only when no dragon is
        // summoned.
        auto dragon = fight.getUsers().getUser(self->getSummonedDragonId());
        if (dragon && dragon->getMaxHp() >= 1) updateDragonHp(dragon->getHp(), dragon->getMaxHp());
    } else if (DragonVO const* dragon = user.getDragonVO()) {
        // The dragon's HP is a function of the network time, so it is computed anew each frame and
        // clamped to int for the bar.
        int const maxHp = dragon->getSkill("maxHp");
        if (maxHp >= 1)
            updateDragonHp(Utils::toIntClamped(dragon->getHp(Morvik::Network::Default::getTime())),
                           maxHp);
    }
    GUIFrame::clientUpdate(dt);
}

// ---- Following the own fighter ----

void GUIPersPanel::setFightUser(std::shared_ptr<FightUserVO> const& fighter) {
    // The effects list is made once, with the first real fighter, and is then reused for later
    // ones.
    if (!effectsList_ && fighter)
        effectsList_ = BattleScreenPort::makeEffectsList(getEffIcons());
    // followFighter takes the id followed so far and returns the one to remember for the next
    // change. The update after it shows the new values at once instead of waiting for the next
    // event.
    followedId_ = Morvik::Hud::followFighter(this, followedId_, effectsList_, fighter);
    onFightUserUpdate();
}

void GUIPersPanel::onFightUserUpdate() {
    FightModel const& fight = *FightModel::shared();
    // Once the fight is finishing or over, the last values stay on display. The fighter is read
    // afresh from FightModel, not taken from setFightUser's argument.
    if (fight.getPrepareFinish() || !fight.inFight()) return;
    FightUserVO const* self = fight.getSelfInfo();
    if (!self) return;
    // Only a living mount is copied; onMountDrop sets the bar to 0 when the mount is lost.
    if (self->isMe() && self->aliveMount() && mountPanel_) {
        auto const& mount = self->getMountVO();
        mountPanel_->setMaxHp(mount->getMaxHp());
        mountPanel_->setHp(mount->getHp());
    }
    // The maximum goes first because setHP limits to it. From 0/0 with a fighter at 900/1000, the
    // reverse order would store 0 and end at 0/1000.
    setMaxHP(self->getMaxHp());
    setHP(self->getDead() ? 0 : self->getHp());
    if (!avatar_) return;
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    int const level = user.getLevel(), rank = user.getRank();
    int const ring = self->getOutward().getRingIndex();
    // Same idea as in refreshContent, with the fighter's form first: dragon form, then its bot
    // article, then the user's fashion, then the fighter's own outward looks. Level and rank come
    // from the user in each case, the ring from the fighter.
    BotTpl const* bot = nullptr;
    if (self->inDragonForm()) {
        if (auto const& form = self->getDragonformVO())
            if ((bot = world.getBotTplById(form->getBotTplId())))
                avatar_->setBotAvatar(bot->get<"avatar">(), level, rank, ring, false);
    } else if ((bot = self->getBotArticle())) {
        avatar_->setBotAvatar(bot->get<"avatar">(), level, rank, ring, false);
    } else if (user.getFashionId() != 0) {
        if (FashionTpl const* tpl = world.getFashionTplById(user.getFashionId()))
            avatar_->setBotAvatar(tpl->get<"avatar">(), level, rank, ring, false);
    } else {
        avatar_->setUserAvatar(self->getOutward(), level, rank, self->getGender(),
                               self->getKind());
    }
}

void GUIPersPanel::fightStateEventHandler() {
    // The mode goes first: its repaint uses the user's data, which setFightUser then covers with
    // the fighter's.
    setFightMode(FightModel::shared()->inFight());
    setFightUser(FightModel::shared()->getSelfInfoShared());
}

void GUIPersPanel::persDragonInfoHandler() {
    setFightUser(FightModel::shared()->getSelfInfoShared());
    fightStateEventHandler();
}

// Ignores a payload without "persId", a player without a mount and the loss of another fighter's
// mount.
void GUIPersPanel::onMountDrop(EventData const& payload) {
    int const id = getEventData<int>(payload, "persId", 0);
    if (id == 0 || World::sharedInstance().user().getMountTplId() == 0) return;
    auto fighter = FightModel::shared()->getUsers().getUser(id);
    if (!fighter || !fighter->isMe() || !mountPanel_) return;
    mountPanel_->setHp(0);
}

void GUIPersPanel::fightFinishEventHandler() {
    setMaxHP(World::sharedInstance().user().getMaxHp());
    // The model is asked for the mode, not assumed to have left the fight.
    setFightMode(FightModel::shared()->inFight());
    if (auto icons = getEffIcons()) icons->clearBuffs();
}

// ---- Events ----

void GUIPersPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Events 102, 125 and 344 are skipped in a fight, where the fighter is the source. Each event,
    // handled or not, still goes on to GUIFrame at the end.
    bool const inFight = FightModel::shared()->inFight();
    switch (int(evt)) {
    // Not among the subscriptions made in init_construct; it re-reads the own fighter's values.
    case 39:
        onFightUserUpdate();
        break;
    case 43:
        onMountDrop(data);
        break;
    case 73:
        fightStateEventHandler();
        break;
    case 75:
        fightFinishEventHandler();
        break;
    case 82:
        persDragonInfoHandler();
        break;
    case 83: {
        // A payload without "amf" yields an empty object, which has no "targetId", so it is
        // ignored like the resurrection of someone else.
        core::Amf const amf = getEventData<core::Amf>(data, "amf", core::Amf());
        if (amf.isset("targetId") && FightModel::shared()->isMyId(int(amf["targetId"])))
            persDragonInfoHandler();
        break;
    }
    case 102:
        if (inFight) break;
        refreshContent();
        setDragonMode(World::sharedInstance().user().getDragon() != 0);
        break;
    case 125:
        if (inFight) break;
        // The bar must exist before checkForTraining, which returns at once without it.
        setDragonMode(true);
        checkForTraining();
        break;
    case 344:
        if (!inFight) checkPointerVisible();
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- Goal pointer ----

void GUIPersPanel::setGoalHilight(TargetObjectVO const& goal) {
    // Stored before the sub type is checked, so getGoalHilight returns the last goal even if this
    // panel shows no pointer for it.
    goal_ = goal;
    std::string const& subType = goal_.getSubType();
    bool const bag = subType == "findInBag";
    if (!bag && !isDragonGoal(subType)) return;
    if (!pointer_) {
        pointer_ = ActionPointer::actionPointer(3, XY(2));
        pointer_->setIsPined(true);
        if (auto gui = World::sharedInstance().gui()) pointer_->setDelegate(gui.get(), bag ? -5 : -39);
        // An empty status gives "static/data/gui/follow/mouseActionIcon.png"; another status
        // replaces "mouse" in that name.
        std::string const& status = goal_.getStatus();
        std::string const icon = status.empty() ? std::string("mouse") : status;
        // The status is quest data: it becomes a path only when it stays
        // inside the package.
        std::string const path = "static/data/gui/follow/" + icon + "ActionIcon.png";
        pointer_->setIcon(Utils::isSafeRelativePath(path) ? path : std::string());
        pointer_->playAnim();
        addWidget(pointer_, 10);
    }
    // A dragon goal points at the middle of the dragon bar's right edge. Without that bar it
    // points beside the portrait, as a bag goal does, and moves over when setDragonMode creates
    // the bar and applies the goal again.
    if (dragonPanel_ && !bag)
        pointer_->setPosition(dragonPanel_->getRight(),
                              dragonPanel_->getBottom() + dragonPanel_->getHeight() / 2,
                              AnchorLeft | AnchorCenterY);
    else
        pointer_->setPosition(avatarSize_, getHeight() / 2, AnchorLeft | AnchorCenterY);
    checkPointerVisible();
}

void GUIPersPanel::removeGoalHilight() {
    // The goal is blanked along with the pointer, because setDragonMode replays goal_ and would
    // otherwise bring the old pointer back.
    goal_ = TargetObjectVO();
    if (pointer_) {
        removeWidget(pointer_, false);
        pointer_.reset();
    }
}

// Hides the pointer while the character window is open. With no GUI or no window in the slot, the
// window counts as closed and the pointer is shown.
void GUIPersPanel::checkPointerVisible() {
    if (!pointer_) return;
    bool open = false;
    if (auto gui = World::sharedInstance().gui())
        if (auto const& window = gui->getSlots().persWindow) open = window->isOpen();
    pointer_->setIsVisible(!open);
}
