/*
 * Builds and runs the fight screen: a scaled arena between two team panels, with controls,
 * observed avatars and popups in the middle. Model events drive it through onEvent(): a loading
 * state empties the screen, a loaded one queues the arena and the figures, and the arena's ready
 * event fits the layout to its size. After that clientUpdate() moves the camera, times the music
 * and blinks the low health alert. fightStopped_ guards the start: startFight() sets a fight up
 * only while it is true, and stopFight() and onFightFinish() set it.
 */
#include "fight/gui/GUIFightWidgets.h"

#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/FightRequests.h"
#include "battle/commands/ItemStatusDispatchCmd.h"
#include "battle/commands/MountDieCmd.h"
#include "battle/commands/ServCmd.h"
#include "fight/commands/FightLifecycleCmds.h"
#include "fight/commands/FightSteps.h"
#include "fight/commands/FighterListCmds.h"
#include "fight/commands/FighterStateCmds.h"
#include "fight/commands/LoadArenaCmd.h"
#include "fight/gui/GUIFightPopups.h"
#include "fight/gui/GUIFightTeam.h"
#include "fight/gui/GUIObsAvatar.h"
#include "fight/gui/controls/GUIFightControls.h"
#include "fight/scene/Arena.h"
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "fight/scene/FlightSymbols.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "messages/records/SkillRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr Evt EvtTutorialBlockUI = static_cast<Evt>(379); // {"blockUI"} on Model

// The arena frame's size at scale 1; onArenaLoadComplete() divides the free width by this width to
// get the scale.
constexpr float kFrameWidth = 740;
constexpr float kFrameHeight = 430;
// In seconds, as counted by updateMusic(): the first track comes 5 after the start sound, and a
// track is started again every 120.
constexpr float kMusicStartDelay = 5;
constexpr float kMusicRepeat = 120;
// Once the camera is closer than this to its target, sliding() puts it exactly there instead of
// creeping on.
constexpr float kSnap = 0.05f;

FightModel& model() {
    return *FightModel::shared();
}

// The arena's own area wins; 0 means none is set, and the fight's area is used instead.
int fightAreaId() {
    return model().getArenaAreaId() != 0 ? model().getArenaAreaId() : model().getAreaId();
}

// Queues the load of a fighter's figure into an arena slot. A null fighter, or a slot that holds
// no Char, is skipped without a command.
void loadChar(std::shared_ptr<FightUserVO> const& fighter, std::shared_ptr<ArenaChar> const& slot) {
    auto figure = std::dynamic_pointer_cast<Char>(slot);
    if (!fighter || !figure) return;
    CommandsManager::shared()->addAsyncCmd(LoadCharacterCmd::create(fighter, figure), {});
}

} // namespace

GUIFightWidgets::GUIFightWidgets() : GUIFrame(0, 0) {}

// The listener base leaves every dispatcher.
GUIFightWidgets::~GUIFightWidgets() = default;

void GUIFightWidgets::init_construct() {
    GUIFrame::init_construct();
    setModuleName("fight");
    // The screen starts hidden and closed; onArenaLoadComplete() asks the main GUI for the fight
    // state when the arena is there.
    setIsVisible(false);
    unsetBits(FlagOpen);

    auto const gui = World::sharedInstance().gui();
    topPanelHeight_ = gui ? gui->getTopPanelHeight(false) : 0;
    int const bottom = gui ? gui->getBottomPanelHeight(false, false) : 0;
    int const chat = MorvikPlatforms::getFightChatHeight();
    int const guiW = gui ? gui->getWidth() : 0;
    int const guiH = gui ? gui->getHeight() : 0;
    // The screen fills what the top panel, bottom panel and chat leave: a GUI height of 768 with
    // 60, 80 and 100 taken gives 528. The maximum keeps a very low window from giving a negative
    // height.
    setWidthAndHeight(guiW, std::max(guiH - bottom - chat - topPanelHeight_, 0));
    setPosition(0, guiH - topPanelHeight_, AnchorLeft | AnchorTop);

    // Without its art (not delivered yet) the screen has no backdrop.
    background_ = Tileset::tilesetWithBody(0, "static/data/gui/fight/tile2.png", 8);
    if (background_) {
        background_->setContentSize({float(guiW), float(guiH)});
        background_->setAnchorPoint({0, 0});
        // The backdrop covers the whole GUI, not just this screen, so it starts lower by the
        // height of the bottom panel and the chat.
        background_->setPosition({0, float(-(bottom + chat))});
        addChild(background_, 0);
    }

    // Made before the pairs, which take the pad as an argument.
    obsAvatarsPad_ = GUIObsAvatarsPad::obsAvatarsPad();
    pairs_ = Pairs::pairs(obsAvatarsPad_);

    int const margin = int(XY(24));
    arenaFrame_ = GUIFrame::frame(int(kFrameWidth), int(kFrameHeight));
    arenaFrame_->addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/arealinks/locFrame", 8));
    arenaFrame_->setIsClipChildren(true, true);
    arenaFrame_->setClientMargin(margin, margin, margin, margin);
    arenaFrame_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(arenaFrame_, 1);

    // This node carries the scale and the arena sits inside it, so moving the arena or its camera
    // works in unscaled units.
    arenaNode_ = engine::Node::create();
    arenaNode_->setAnchorPoint({0.5f, 0});
    arenaNode_->setPosition(
        {float(arenaFrame_->getWidth()) / 2, float(arenaFrame_->getClientBottom())});
    arenaFrame_->addChild(arenaNode_);
    arena_ = Arena::createArena(pairs_->getNearPair(), pairs_->getDistantPair());
    arena_->setAnchorPoint({0, 0});
    arena_->setPosition({0, 0});
    arenaNode_->addChild(arena_);

    lowHpAlert_ = GUILazySprite::lazySprite("static/data/arena/lowHpAlert.png", 0);
    // updateLowHp() alone decides when it appears during a fight.
    lowHpAlert_->setIsVisible(false);
    arenaFrame_->addWidget(lowHpAlert_, 0);

    int const halfTop = topPanelHeight_ / 2;
    myTeam_ = GUIFightTeam::fightTeam("my", halfTop, halfTop, topPanelHeight_ + getHeight());
    // The panel begins half a top panel below the screen's bottom edge; onArenaLoadComplete() has
    // to use the same offset when it places the right one again.
    myTeam_->setPosition(0, -halfTop, AnchorLeft | AnchorBottom);
    addWidget(myTeam_, 3);
    oppTeam_ = GUIFightTeam::fightTeam("opp", halfTop, halfTop, topPanelHeight_ + getHeight());
    oppTeam_->setPosition(getWidth(), -halfTop, AnchorRight | AnchorBottom);
    addWidget(oppTeam_, 4);

    // A first size only: the loaded arena sets the widths of the panels and the middle anew.
    fightControls_ = GUIFightControls::fightControls(
        std::max(getClientWidth() - myTeam_->getWidth() - oppTeam_->getWidth(), 0), getHeight());
    fightPopups_ = GUIFightPopups::fightPopups();
    // Needs the controls, the avatars pad and the popups to exist, since it places all three.
    layoutPanels(fightControls_->getWidth());
    addWidget(fightControls_, 5);
    addWidget(obsAvatarsPad_, 6);
    addWidget(fightPopups_, 7);

    FlightSymbols::resetCounts();

    for (Evt evt :
         {EvtFightStateLoaded, EvtFightFinishShown, EvtFightInfoChanged, EvtFightSwitchedToDragon,
          EvtFightResurrected, EvtFightViewChanged, EvtFightPersList, EvtFightObserved,
          EvtFightStateLoading, EvtFightMountDied, EvtFightObserveStopped, EvtFightObsChanged,
          EvtFightDragonformChanged, EvtFightItemsStatus})
        model().addEventListener(evt, this);
    // These two come from the general Model, not from the fight model, and onEvent() handles them
    // ahead of its check for the fight model as sender.
    Model::sharedInstance()->addEventListener(EvtTutorialBlockUI, this);
    Model::sharedInstance()->addEventListener(EvtArenaReady, this);
}

// The controls, the avatars and the popups share the middle between the
// team panels.
void GUIFightWidgets::layoutPanels(int panelsWidth) {
    // The controls are only placed here; their size is set by the caller, through the factory or
    // onResize().
    fightControls_->setPosition(getWidth() / 2, 0, AnchorCenterX | AnchorBottom);
    obsAvatarsPad_->setWidth(panelsWidth);
    obsAvatarsPad_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorTop);
    fightPopups_->setWidthAndHeight(panelsWidth, getHeight());
    fightPopups_->setPosition(getWidth() / 2, 0, AnchorCenterX | AnchorBottom);
}

// Moves the death listener to the current self object. The old one is always left first, so the
// repeated calls from createMyChar() never add a second subscription, and the weak pointer copes
// with a self that is already gone.
void GUIFightWidgets::listenSelf(bool on) {
    if (auto self = selfListened_.lock()) self->removeEventListener(EvtFighterDeathChanged, this);
    selfListened_.reset();
    if (!on) return;
    if (auto const& self = model().getSelfInfoShared()) {
        self->addEventListener(EvtFighterDeathChanged, this);
        selfListened_ = self;
    }
}

void GUIFightWidgets::startFight() {
    audio_.resetSounds();
    // A state loaded again in the middle of a running fight must not queue the arena and the
    // figures a second time; only the sounds are reset.
    if (!fightStopped_) return;
    fightControls_->startFight();
    setIsEnabled(true);
    arenaLoaded_ = false;
    fightTutorial_.clear();
    fightTutorialStep_.clear();
    auto& commands = *CommandsManager::shared();
    commands.addAsyncCmd(LoadArenaCmd::create(arena_, false), {});
    // Must precede the figure loads: checkForCreateEnemy() gets the enemy's slot from the pair
    // stored in the model.
    model().setPairs(pairs_->getNearPair(), pairs_->getDistantPair());
    createMyChar();
    auto const& self = model().getSelfInfoShared();
    // The ready request goes out only for a player who is not marked ready yet, and not when the
    // fight is already preparing to finish.
    if ((self && self->getReady()) || model().getPrepareFinish()) {
        commands.addSyncCmd(ItemStatusDispatchCmd::create(), core::Amf{core::Amf::Map{}}, {});
    } else {
        commands.addAsyncCmd(ServCmd::createFightReady(), {});
        core::Amf flags{core::Amf::Map{}};
        flags["urgent"] = false;
        commands.addSyncCmd(ItemStatusDispatchCmd::create(), flags, {CommandsQueue::FPAIR1});
    }
    checkForCreateEnemy();
    checkObsState();
    // When joined this late, the fight goes straight to the waiting window with the controls
    // hidden.
    if (model().getPrepareFinish()) onFightFinish();
    fightStopped_ = false;
}

void GUIFightWidgets::stopFight() {
    // Comes first, so that a death change during the teardown cannot open the observe window
    // through onChangeSelfAlive().
    listenSelf(false);
    fightTutorial_.clear();
    fightTutorialStep_.clear();
    audio_.resetSounds();
    audio_.stopMusic(true);
    fightStopped_ = true;
    fightPopups_->hideWindow();
    arena_->unloadArena();
    fightControls_->clear();
    obsAvatarsPad_->clear();
    pairs_->getNearPair()->destroy();
    pairs_->getDistantPair()->destroy();
    // Runs after the arena is unloaded and both pairs are destroyed, as only then are their
    // skeletons and decorations out of use and can be dropped.
    SkeletonAnimationManager::sharedInstance()->removeUnusedAnimations();
    SkeletonDecorationManager::sharedInstance()->removeUnusedDecorators();
    // The next fight starts with a centred camera instead of sliding in from the last position.
    cameraX_ = cameraTargetX_ = arenaTargetX_ = cameraOffset_ = 0;
    arenaLoaded_ = false;
    lowHpAlert_->setIsVisible(false);
}

void GUIFightWidgets::onFightInfo() {
    // The event can come without a change of area; the arena is loaded again only if its area id
    // differs.
    if (!arena_ || fightAreaId() == arena_->getAreaId()) return;
    CommandsManager::shared()->addAsyncCmd(LoadArenaCmd::create(arena_, true), {});
}

// Also used after a resurrection, a dragon switch and a new fighter list. The last step renews the
// death listener, which onChangeSelfAlive() removed or which may hang on an older self object.
void GUIFightWidgets::createMyChar() {
    fightControls_->selectControl();
    fightControls_->checkStands();
    fightControls_->checkNearFightMode();
    fightPopups_->checkNearPairMode();
    loadChar(model().getSelfInfoShared(), pairs_->getNearPair()->getLeftChar());
    listenSelf(true);
}

// The player stands on the left of the near pair and the enemy on the right. Without an enemy or a
// pair nothing is loaded.
void GUIFightWidgets::checkForCreateEnemy() {
    auto const nearPair = model().getNearPair();
    if (auto const enemy = model().getEnemyInfo(); enemy && nearPair)
        loadChar(enemy, nearPair->getRightArenaChar());
}

void GUIFightWidgets::checkObsState() {
    auto const observed = model().getObsInfo();
    if (!observed) return;
    // The current enemy already has a figure in the near pair, so it is only flagged to enter and
    // nothing goes into the distant pair.
    if (observed->isCurEnemy()) {
        observed->setNeedEnter(true);
        return;
    }
    loadChar(observed, model().getDistantChar(*observed));
    // An observed fighter may have no opponent at the moment; then only the one figure is loaded.
    if (auto const opponent = model().getObsOppInfo())
        loadChar(opponent, model().getDistantChar(*opponent));
}

// Empties the figures but keeps the pair, so checkObsState() can fill the same slots again;
// stopFight() destroys the pair instead.
void GUIFightWidgets::deleteDistantPair() {
    obsAvatarsPad_->clear();
    pairs_->getDistantPair()->getLeftChar()->reset(false, false);
    pairs_->getDistantPair()->getRightChar()->reset(false, false);
}

void GUIFightWidgets::reloadCharacter(std::shared_ptr<FightUserVO> const& fighter,
                                      core::Amf const& options) {
    if (!fighter) return;
    // The load goes into the figure the fighter already has. A fighter without one is not on the
    // arena and is skipped.
    auto figure = std::dynamic_pointer_cast<Char>(fighter->getChar());
    if (!figure) return;
    // Both flags are set before the command is queued, so they hold by the time the load can run.
    fighter->setReady(true);
    fighter->setNeedEnter(false);
    CommandsManager::shared()->addSyncCmd(LoadCharacterCmd::create(fighter, figure), options, {});
}

void GUIFightWidgets::onResurect(EventData const& payload) {
    auto const* amf = findEventData<core::Amf>(payload, "amf");
    if (!amf) return;
    int const id = amf->isset("targetId") ? int((*amf)["targetId"]) : 0;
    // For the player the controls, the stands and the death listener must be renewed too, not just
    // the figure.
    if (model().isMyId(id)) {
        createMyChar();
        return;
    }
    auto const fighter = model().getUsers().getUser(id);
    // Other fighters are loaded again only if they are being watched.
    if (!fighter || !fighter->isObserved()) return;
    auto figure = std::dynamic_pointer_cast<Char>(fighter->getChar());
    if (!figure) return;
    core::Amf options{core::Amf::Map{}};
    options["urgent"] = true;
    CommandsManager::shared()->addSyncCmd(LoadCharacterCmd::create(fighter, figure), options, {});
}

void GUIFightWidgets::onDragonFormChange(EventData const& payload) {
    auto const* found = findEventData<core::Amf>(payload, "params");
    if (!found) return;
    // A copy, because the payload is const and the async option may be added below.
    core::Amf params = *found;
    int const id = params.isset("targetId") ? int(params["targetId"]) : 0;
    // Only a true "urgent" passes unchanged; a missing or false one gets async = true.
    if (!params.isset("urgent") || !bool(params["urgent"])) params["async"] = true;
    if (model().isMyId(id)) fightControls_->selectControl();
    reloadCharacter(model().getUsers().getUser(id), params);
}

void GUIFightWidgets::onChangeSelfAlive() {
    // One change is enough; createMyChar() subscribes again when the player comes back.
    listenSelf(false);
    if (!model().getEnemyInfo()) fightPopups_->showObsInfoWindow();
}

void GUIFightWidgets::onFightFinish() {
    // A zero delay switches updateMusic() off, so no new track starts after the end; one already
    // playing is not stopped here.
    musicElapsed_ = musicDelay_ = 0;
    fightStopped_ = true;
    fightPopups_->showWaitingResult();
    fightControls_->hideCurControl();
}

void GUIFightWidgets::onArenaLoadComplete(EventData const& payload) {
    arenaLoaded_ = true;
    bool const changeInFight = getEventData<bool>(payload, "changeInFight", false);
    auto const gui = World::sharedInstance().gui();
    // A change of arena during the fight finds the screen already shown, so only the first load
    // switches the GUI state.
    if (!changeInFight && gui) gui->setState(MainGUI::StateFight);

    int const chat = MorvikPlatforms::getFightChatHeight();
    int const bottom = gui ? gui->getBottomPanelHeight(false, false) : 0;
    int const top = gui ? gui->getTopPanelHeight(true) : 0;
    int const guiH = gui ? gui->getHeight() : getHeight();
    float const wa = XY(168) + getClientWidth() - myTeam_->getWidth() - oppTeam_->getWidth();
    float const ha = guiH - (chat + bottom + top) - XY(100);
    float const arenaH = arena_->getContentSize().height;
    // An arena without height (its package failed) is fitted by width only.
    float scale = wa / kFrameWidth;
    // The smaller scale wins so that both directions fit. With 792 free in width and 215 in
    // height, an arena 430 high gets min(1.07, 0.5) = 0.5, and the frame becomes 370 wide.
    if (arenaH > 0) scale = std::min(scale, ha / arenaH);
    // In a very small window the free space can be negative, which would mirror the arena.
    scale = std::max(scale, 0.0f);

    arenaFrame_->setWidthAndHeight(
        int(scale * kFrameWidth),
        int(scale * arenaH + arenaFrame_->getClientTop() + arenaFrame_->getClientBottom()));
    arenaFrame_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    // The node's anchor is the middle of its bottom edge, which centres the arena only if the node
    // has the arena's size.
    arenaNode_->setContentSize(arena_->getContentSize());
    arenaNode_->setScaleX(scale);
    arenaNode_->setScaleY(scale);
    arenaNode_->setPosition(
        {float(arenaFrame_->getWidth()) / 2, float(arenaFrame_->getClientBottom())});
    lowHpAlert_->setSpriteScaleX(float(arenaFrame_->getWidth()) / 736);
    lowHpAlert_->setSpriteScaleY(float(arenaFrame_->getHeight()) / 420);
    arena_->setPosition({0, 0});

    // The team panels share what the frame leaves: a client width of 1024 and a frame of 370 give
    // 327 each and a middle of 370. With a frame of 371 the halves round down to 326 and the
    // middle takes the odd pixel, 372.
    int const teamWidth = std::max((getClientWidth() - arenaFrame_->getWidth()) / 2, 0);
    myTeam_->setWidth(teamWidth);
    oppTeam_->setWidth(teamWidth);
    int const middle = std::max(getClientWidth() - 2 * teamWidth, 0);
    fightControls_->onResize(middle, getHeight());
    layoutPanels(middle);
    // The left panel stays at x = 0 whatever its width, so only the right one is placed again.
    oppTeam_->setPosition(getWidth(), -(topPanelHeight_ / 2), AnchorRight | AnchorBottom);

    if (!changeInFight && MusicPlayer::sharedInstance().isEffectsEnabled()) {
        audio_.playSoundByTitle("start_fight");
        // This arms the music timer, which idles while the delay is 0.
        musicDelay_ = kMusicStartDelay;
    }
    onArenaMove();
}

// Picks the view for three cases: no enemy, a watched fighter other than the enemy, where the side
// depends on whether it is a friend, and the plain duel in the centre. The arena gets its target
// here, while the camera approaches its own over the next frames in sliding().
void GUIFightWidgets::onArenaMove() {
    auto const observed = model().getObsInfo();
    if (!model().getEnemyInfo()) {
        cameraTargetX_ = -180;
        arenaTargetX_ = 100;
    } else if (observed && !observed->isCurEnemy()) {
        bool const isFriend = observed->isFriend();
        cameraTargetX_ = isFriend ? -190 : 190;
        arenaTargetX_ = isFriend ? 150 : -150;
    } else {
        cameraTargetX_ = arenaTargetX_ = 0;
    }
    arena_->moveArenaTo(arenaTargetX_);
}

// Each call covers about a tenth of the remaining way. From 0 towards -180 the first call gives
// about -18 and the second about -34, so the move starts fast and slows down near the target.
void GUIFightWidgets::sliding(float dt) {
    if (std::fabs(cameraTargetX_ - cameraX_) < kSnap) {
        cameraX_ = cameraTargetX_;
        return;
    }
    float const step = cameraTargetX_ > cameraX_ ? 0.1f * dt : -0.1f * dt;
    cameraX_ = 0.1f * cameraTargetX_ + 0.9f * (cameraX_ + step);
}

void GUIFightWidgets::updateCamera(float dt) {
    auto const& nearPair = pairs_->getNearPair();
    // Follows the fighters on top of the slide: centres at -100 and 60 give -160 * 0.5 * 1.25 =
    // -100, and equal centres give 0.
    cameraOffset_ = (nearPair->getLeftCenter().x - nearPair->getRightCenter().x) * 0.5f * 1.25f;
    sliding(dt);
    arena_->moveCameraTo(cameraX_ + cameraOffset_);
}

void GUIFightWidgets::updateMusic(float dt) {
    if (musicDelay_ <= 0) return;
    // Time adds up until the delay is reached and then starts from zero, whichever way the call
    // ends.
    musicElapsed_ += dt;
    if (musicElapsed_ < musicDelay_) return;
    musicElapsed_ = 0;
    if (!MusicPlayer::sharedInstance().isMusicEnabled()) {
        musicDelay_ = 1; // look again in a second
        return;
    }
    Area const* area = World::sharedInstance().getAreaById(fightAreaId());
    // An unknown area counts as one without a track, which leads to the common battle music.
    std::string const music = area ? area->get<"fightMusic">() : std::string();
    // The area's track is a path into the resources: nothing else is played.
    if (!music.empty() && Utils::isSafeRelativePath(music))
        audio_.playMusic(music, false);
    else
        audio_.playMusicByTitle("battle_bg", false);
    musicDelay_ = kMusicRepeat;
}

void GUIFightWidgets::updateLowHp(float dt) {
    if (!lowHpAlert_) return;
    core::Amf const& settings = World::sharedInstance().user().getGlobalSettings();
    core::Amf const* on = settings.find("showLowHpAlert");
    auto const& self = model().getSelfInfoShared();
    // A missing setting counts as switched off.
    if (!on || !bool(*on) || !self) {
        onLowHpAlert(false);
    } else if (self->getDead()) {
        onLowHpAlert(false);
    } else if (self->getMaxHp() > 0) {
        // In 64 bits: hp × 100 overflows an int from 21 474 837 hp.
        std::int64_t const percent = std::int64_t(self->getHp()) * 100 / self->getMaxHp();
        // The division rounds down and the comparison is strict: with a limit of 30, 299 of 1000
        // hp gives 29 and shows the alert, while 300 gives 30 and does not.
        onLowHpAlert(percent <
                     World::sharedInstance().getFightSettings().get<"percentLowHpAlert">());
    }
    if (lowHpAlert_->getIsVisible()) {
        lowHpBlinkTime_ += dt;
        // The absolute sine keeps the value between 0 and 255, and the alert pulses about once
        // every 1.6 seconds.
        lowHpAlert_->setOpacity(
            static_cast<std::uint8_t>(std::fabs(std::sin(2 * lowHpBlinkTime_)) * 255));
    }
}

void GUIFightWidgets::onLowHpAlert(bool show) {
    // Called each frame, so an unchanged state must return here; otherwise the blinking would
    // start over every time and the alert would stay dark.
    if (lowHpAlert_->getIsVisible() == show) return;
    lowHpAlert_->setIsVisible(show);
    if (show) {
        lowHpAlert_->setOpacity(0);
        lowHpBlinkTime_ = 0;
    }
}

void GUIFightWidgets::clientUpdate(float dt) {
    updateCamera(dt);
    updateMusic(dt);
    updateLowHp(dt);
    GUIFrame::clientUpdate(dt);
}

// A tutorial picked for this fight goes before the one set on the frame.
std::string const& GUIFightWidgets::getTutorial() const {
    return fightTutorial_.empty() ? GUIFrame::getTutorial() : fightTutorial_;
}

void GUIFightWidgets::showTutorial() {
    core::Amf const& vars = model().getVars();
    // Once picked, the tutorial stays until startFight() or stopFight() clears it, so later item
    // status events do not search again.
    if (fightTutorial_.empty() && !vars.empty()) {
        for (auto const& [id, tutorial] : World::sharedInstance().getTutorials()) {
            std::string const& code = tutorial.get<"code">();
            if (code.empty() || !vars.isset(code)) continue;
            // For the code "heal" this gives {type:showTutorial, module:fight, tutorialStep:heal}.
            // The bare code is stored as well, which saves tutorialStep() from parsing it back.
            fightTutorial_ = "{type:showTutorial, module:fight, tutorialStep:" + code + "}";
            fightTutorialStep_ = code;
            World::sharedInstance().user().setTutorialFlag(code, false);
        }
    }
    // Picking and showing are separate: if the screen is not ready yet, the choice is kept and the
    // next item status event tries again.
    if (getTutorial().empty() || !isReadyForTutorial()) return;
    if (auto const manager = TutorialPort::current()) manager->showTutorial(tutorialStep(), false);
}

std::string GUIFightWidgets::tutorialStep() const {
    return fightTutorial_.empty() ? tutorialValue(GUIFrame::getTutorial(), "tutorialStep:")
                                  : fightTutorialStep_;
}

// The arena must be loaded, the screen open and the fight running and not about to finish; the
// manager then has the last word on the step. Without a manager the answer is false.
bool GUIFightWidgets::isReadyForTutorial() {
    if (!arenaLoaded_ || !isOpen() || model().getPrepareFinish() || !model().inFight())
        return false;
    std::string const step = tutorialStep();
    if (step.empty()) return false;
    auto const manager = TutorialPort::current();
    return manager && !manager->isTutorialShowed(step) && manager->checkModulesCondition(step);
}

void GUIFightWidgets::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFighterDeathChanged) {
        // Only the fighter listened to now counts. The null check matters because an expired weak
        // pointer also gives null and would match a missing sender.
        if (sender && sender == selfListened_.lock().get()) onChangeSelfAlive();
        return;
    }
    if (evt == EvtArenaReady) {
        if (sender == Model::sharedInstance().get()) onArenaLoadComplete(data);
        return;
    }
    if (evt == EvtTutorialBlockUI) {
        // An event without the flag leaves the screen as it was.
        if (bool const* block = findEventData<bool>(data, "blockUI")) setIsEnabled(!*block);
        return;
    }
    // All events below are accepted from the fight model alone.
    if (sender != FightModel::shared().get()) return;
    if (evt == EvtFightStateLoaded) {
        startFight();
    } else if (evt == EvtFightFinishShown) {
        onFightFinish();
    } else if (evt == EvtFightInfoChanged) {
        onFightInfo();
    } else if (evt == EvtFightSwitchedToDragon) {
        // Both sides of the duel are loaded anew, since the enemy may be another one after the
        // switch.
        createMyChar();
        checkForCreateEnemy();
    } else if (evt == EvtFightResurrected) {
        onResurect(data);
    } else if (evt == EvtFightViewChanged) {
        if (auto const* amf = findEventData<core::Amf>(data, "amf")) {
            core::Amf options{core::Amf::Map{}};
            options["async"] = true;
            int const id = amf->isset("id") ? int((*amf)["id"]) : 0;
            reloadCharacter(model().getUsers().getUser(id), options);
        }
    } else if (evt == EvtFightPersList) {
        createMyChar();
    } else if (evt == EvtFightObserved) {
        // The old distant pair has to be emptied before the newly observed fighters are loaded
        // into the same slots.
        fightPopups_->hideWindow();
        deleteDistantPair();
        checkObsState();
    } else if (evt == EvtFightStateLoading) {
        stopFight();
    } else if (evt == EvtFightMountDied) {
        if (int const* id = findEventData<int>(data, "persId")) {
            core::Amf options{core::Amf::Map{}};
            options["urgent"] = true;
            reloadCharacter(model().getUsers().getUser(*id), options);
        }
    } else if (evt == EvtFightObserveStopped) {
        deleteDistantPair();
        // The window is offered only to a player with no duel of their own who is not waiting for
        // the dragon switch either.
        if (!model().getEnemyInfo() && !model().getWaitingSwitchedToDragon())
            fightPopups_->showObsInfoWindow();
    } else if (evt == EvtFightObsChanged) {
        onArenaMove();
    } else if (evt == EvtFightDragonformChanged) {
        onDragonFormChange(data);
    } else if (evt == EvtFightItemsStatus) {
        showTutorial();
    }
}
