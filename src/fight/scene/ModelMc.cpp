/*
 * Shows a fighter through two skeleton sprites, the real figure and a ghost standing in for it,
 * which are handed one drawing surface. mode_ decides which of them getModel returns, and so which
 * one is played, asked for key frames and listened to. loadModelForUser starts the loading; onLoad
 * and onLoop replace the ghost once the real figure has arrived. Actions run from gotoLabel,
 * through an optional delay in clientUpdate, to doAnimation, which also starts the video prepared
 * by setEffect. Contacts, centre moves and loops of the current sprite go out again as events.
 */
#include "fight/scene/ModelMc.h"

#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "animation/video/VideoSprite.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "battle/FightModel.h"
#include "battle/FightMountVO.h"
#include "messages/records/MountRecords.h"
#include "platform/engine/Director.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "templates/BotTpl.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <cctype>
#include <cstdlib>

namespace {

constexpr char kGhostPrefix[] = "static/data/arena/ghost_";
constexpr engine::BlendFunc kAlphaBlend{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
constexpr int kEffectFlag = 32;

// "#rrggbb" or "rrggbb"; black for anything else.
engine::Color3B htmlColor(std::string text) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6) return {0, 0, 0};
    // Checked digit by digit because strtol would accept a sign or a leading space and stop
    // quietly at a bad character. "#ff8000" passes and becomes 255, 128, 0.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {0, 0, 0};
    auto const part = [&](int at) {
        return static_cast<std::uint8_t>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16));
    };
    return {part(0), part(2), part(4)};
}

// The placeholder kinds there are; a template naming anything else keeps
// the bare prefix (no such pack), so no template text reaches a file name.
std::string ghostKind(std::string const& preloader) {
    if (preloader == "female") return "woman";
    if (preloader == "male") return "man";
    if (preloader == "mount") return "man_mount";
    if (preloader == "man" || preloader == "woman" || preloader == "man_mount" ||
        preloader == "dragonform")
        return preloader;
    return {};
}

} // namespace

// The delegate needs a shared pointer to the finished model, which a constructor cannot supply.
// Models have to be made here: one built directly gets no delegate, and so no onLoad, onLoop or
// onContact through it.
std::shared_ptr<ModelMc> ModelMc::modelMc() {
    auto model = std::make_shared<ModelMc>();
    for (auto const& sprite : {model->mainSprite_, model->ghostSprite_})
        sprite->setDelegate(std::static_pointer_cast<BattleSpriteDelegate>(model));
    return model;
}

ModelMc::ModelMc()
    : mainSprite_(BattleSprite::battleSprite()), ghostSprite_(BattleSprite::battleSprite()) {
    for (auto const& sprite : {mainSprite_, ghostSprite_}) {
        sprite->setAnchorPoint({0.5f, 0});
        sprite->setPosition({0, 0});
        addChild(sprite, 1);
    }
    setModelMode(Cleared);
    // Model is a shared instance that does not belong to this object, so the destructor has to
    // take the listener off again.
    Model::sharedInstance()->addEventListener(EvtVideoEnded, this);
}

ModelMc::~ModelMc() {
    Model::sharedInstance()->removeEventListener(EvtVideoEnded, this);
}

std::shared_ptr<BattleSprite> const& ModelMc::getModel() const {
    // Cleared falls to the ghost as well, so a caller who means the sprite in use must ask before
    // changing the mode.
    return mode_ == RealLoading || mode_ == RealShown ? mainSprite_ : ghostSprite_;
}

void ModelMc::createSurface() {
    // On such a device surface_ stays null, which is why every use of it is guarded.
    if (!engine::Director::shared().isDeviceSupported()) return;
    // An existing surface is only wiped, so one is kept from fighter to fighter until clear(true)
    // removes it.
    if (surface_) {
        clearSurface();
        return;
    }
    surface_ = engine::RenderTexture::create("BattleSprite", 1024, 512);
    if (!surface_) return;
    surface_->setAnchorPoint({0.5f, 0});
    surface_->setContentSize({1024, 512});
    surface_->setPosition({-64, -64});
    if (auto const& sprite = surface_->getSprite()) {
        // GL keeps the drawing's bottom row first: shown flipped, the figure
        // stands upright.
        sprite->setFlipY(true);
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition({512, 256});
        // blendFunc_ and opacity_ may have been set while there was no surface, so the stored
        // values are applied to the new one.
        sprite->setBlendFunc(blendFunc_);
        sprite->setOpacity(static_cast<std::uint8_t>(opacity_));
    }
    // Hidden until setModelMode shows it together with a sprite.
    surface_->setIsVisible(false);
    addChild(surface_, 0);
}

void ModelMc::clearSurface() {
    // end() belongs to a successful begin, so it is skipped when beginning fails.
    if (surface_ && surface_->beginWithClear(0, 0, 0, 0)) surface_->end();
}

// Prepares the figure for a fighter and returns true only if something can be seen at once. False
// covers an unknown user, who leaves the model cleared, and a real or ghost figure still loading,
// which onLoad shows later.
bool ModelMc::loadModelForUser(int fightUserId) {
    clear(false);
    createSurface();
    // Set after clear, which zeroes it; gotoLabel uses the id to look the user up again.
    fightUserId_ = fightUserId;
    auto const user = FightModel::shared()->getUsers().getUser(fightUserId);
    if (!user) return false;

    World& world = World::sharedInstance();
    std::string ghostName = kGhostPrefix;
    std::string botFile = "shared/data/botTpls_fightSwf/";
    ghost_ = false;
    int const male = world.getEnum("gender", "male");
    int classValue = 0;
    bool const inForm = user->inDragonForm();
    if (BotTpl const* bot = user->getBotArticle()) {
        ghostName += ghostKind(bot->get<"fightPreloader">());
        ghost_ = bot->get<"ghost">();
        outlineColor_ = htmlColor(bot->get<"ghostTint">());
        hasTint_ = !bot->get<"tint">().empty();
        tintColor_ = hasTint_ ? htmlColor(bot->get<"tint">()) : engine::Color3B{255, 255, 255};
        // classValue feeds only the humanoid build below and botFile only the plain one, so a bot
        // fills just the one it needs.
        if (user->getHumanoid())
            classValue = bot->get<"gender">();
        else
            botFile = bot->get<"fightSwfMobile">();
    } else {
        if (!inForm) ghostName += user->getGender() == male ? "man" : "woman";
        classValue = user->getGender();
    }

    // Stays 2 when a dragon form has no known template, which leads to the ghost branch below.
    int code = 2;
    if (user->getHumanoid() && !inForm) {
        std::string mountSkeleton;
        auto const& mount = user->getMountVO();
        // A dead mount counts as none. A living one without an article still selects the mounted
        // ghost but leaves the skeleton name empty.
        if (mount && mount->getDead() == 0) {
            ghostName = std::string(kGhostPrefix) + "man_mount";
            if (MountTpl const* tpl = mount->getArticle())
                mountSkeleton = user->getGender() == male ? tpl->getMaleFightSwfMobile()
                                                          : tpl->getFemaleFightSwfMobile();
        }
        code = mainSprite_->initFromSkeletonName(classValue, user->getOutward(),
                                                 AmfLongMap<int>(user->getParts()), mountSkeleton,
                                                 surface_);
    } else if (inForm) {
        ghostName = std::string(kGhostPrefix) + "dragonform";
        auto const& form = user->getDragonformVO();
        int const formTpl = form ? form->getBotTplId() : 0;
        if (world.getBotTplById(formTpl) && form)
            code = mainSprite_->initFromSkeletonName(formTpl, AmfLongMap<int>(form->getParts()),
                                                     surface_);
    } else {
        code = mainSprite_->initFromSkeletonName(botFile, surface_);
    }

    bool shown = false;
    // 0 shows the real figure now, 1 waits for it with nothing on screen, and any other code turns
    // to the ghost.
    if (code == 0) {
        realShown_ = realLoaded_ = true;
        ghostSprite_->clear();
        setModelMode(RealShown);
        shown = true;
    } else if (code == 1) {
        realShown_ = realLoaded_ = false;
        ghostSprite_->clear();
        setModelMode(RealLoading);
    } else {
        realShown_ = realLoaded_ = false;
        // For a male player on foot the name is static/data/arena/ghost_man.tar. 0 again means
        // ready; otherwise onLoad moves the mode on to GhostShown.
        if (ghostSprite_->initFromSkeletonName(ghostName + ".tar", surface_) == 0) {
            setModelMode(GhostShown);
            shown = true;
        } else {
            setModelMode(GhostLoading);
        }
    }
    // Comes after the sprites have been given their new skeletons, so that a pack the old and new
    // figures share is in use again by now.
    dropUnusedPacks();
    return shown;
}

void ModelMc::dropUnusedPacks() {
    SkeletonAnimationManager::sharedInstance()->removeUnusedAnimations();
    SkeletonDecorationManager::sharedInstance()->removeUnusedDecorators();
}

void ModelMc::setModelMode(ModelMode mode) {
    mode_ = mode;
    std::shared_ptr<engine::Sprite> const sprite = surface_ ? surface_->getSprite() : nullptr;
    if (sprite) {
        // The surface outlives a fighter, so tint and shader of the last one are removed before
        // the mode sets its own.
        sprite->setColor({255, 255, 255});
        sprite->setShaderName("");
        sprite->setShaderUniforms({});
    }
    auto const show = [&](bool surface, bool ghost, bool real) {
        if (surface_) surface_->setIsVisible(surface);
        ghostSprite_->setIsVisible(ghost);
        mainSprite_->setIsVisible(real);
    };
    switch (mode) {
    case GhostShown:
        show(true, true, false);
        blendFunc_ = kAlphaBlend;
        setOpacity(128);
        if (sprite) sprite->setBlendFunc(blendFunc_);
        break;
    case RealShown:
        show(true, false, true);
        blendFunc_ = kAlphaBlend;
        if (sprite) sprite->setBlendFunc(blendFunc_);
        if (ghost_) {
            if (sprite) {
                engine::Size const size = sprite->getContentSize();
                // The width is 1.5 pixels as a share of the sprite's size, about 0.0015 for a
                // width of 1024. An empty size gives 0 instead of dividing by zero.
                float const w = size.width > 0 ? 1.5f / size.width : 0;
                float const h = size.height > 0 ? 1.5f / size.height : 0;
                engine::ShaderUniform colour{4,
                                             {outlineColor_.r / 255.0f, outlineColor_.g / 255.0f,
                                              outlineColor_.b / 255.0f, 1}};
                engine::ShaderUniform width{2, {w, h, 0, 0}};
                sprite->setShaderName("ghostoutline");
                sprite->setShaderUniforms({{"outlineColor", colour}, {"outlineWidth", width}});
            }
            setOpacity(128);
        } else {
            setOpacity(255);
            if (hasTint_) setColor(tintColor_);
        }
        break;
    case Cleared:
    case GhostLoading:
    case RealLoading:
        show(false, false, false);
        break;
    }
}

// Unlike opacity and blend function the colour is not stored, so without a surface the call has no
// effect.
void ModelMc::setColor(engine::Color3B const& color) {
    if (surface_ && surface_->getSprite()) surface_->getSprite()->setColor(color);
}

void ModelMc::setOpacity(int opacity) {
    opacity_ = opacity;
    if (surface_ && surface_->getSprite())
        surface_->getSprite()->setOpacity(static_cast<std::uint8_t>(opacity));
}

void ModelMc::setSurfaceBlendFunc(engine::BlendFunc const& blend) {
    blendFunc_ = blend;
    if (surface_ && surface_->getSprite()) surface_->getSprite()->setBlendFunc(blend);
}

void ModelMc::onAnimFail(std::string const&) {
    // Wipes the surface so that the last frame drawn does not stay on screen.
    clearSurface();
}

void ModelMc::getMountEffectOffset(std::string const& label, int gender, int& x, int& y) {
    if (MountEffectOffset const* offset =
            World::sharedInstance().getMountEffectOffset(label, gender)) {
        x = offset->getDx();
        y = offset->getDy();
        return;
    }
    // x and y are filled on both paths, so callers need no check for a label without an entry.
    x = -103;
    y = 0;
}

void ModelMc::getDragonformEffectOffset(std::string const& label, int& x, int& y) {
    if (DragonformEffectOffset const* offset =
            World::sharedInstance().getDragonformEffectOffset(label)) {
        x = offset->getDx();
        y = offset->getDy();
        return;
    }
    x = y = 0;
}

// Starts an action now or after delayFrames frames and returns that wait, in the unit of
// frameTime_. A wait is held in timeout_ and counted down by clientUpdate. An empty loopLabel
// keeps the loop chosen earlier.
float ModelMc::gotoLabel(std::string const& label, int delayFrames, std::string const& loopLabel) {
    // Cleared first, so a fighter without mount or dragon form plays effects at no offset.
    effectOffsetX_ = effectOffsetY_ = 0;
    if (auto const user = FightModel::shared()->getUsers().getUser(fightUserId_)) {
        if (user->aliveMount())
            getMountEffectOffset(label, user->getGender() != 0 ? user->getGender() : 1,
                                 effectOffsetX_, effectOffsetY_);
        else if (user->inDragonForm())
            getDragonformEffectOffset(label, effectOffsetX_, effectOffsetY_);
    }
    playLabel_ = label;
    if (!loopLabel.empty()) loopLabel_ = loopLabel;
    float const wait = frameTime_ * static_cast<float>(delayFrames);
    timeout_ = wait;
    if (delayFrames == 0) doAnimation();
    return wait;
}

void ModelMc::doAnimation() {
    std::string name = playLabel_;
    // With no action set the loop is played from its start, and any requested first frame or skip
    // is discarded.
    if (name.empty()) {
        name = loopLabel_;
        firstFrame_ = skipFramesCnt_ = 0;
    }
    getModel()->playAnim(name, firstFrame_, skipFramesCnt_);
    // Start frame and skip count for one playback only.
    firstFrame_ = skipFramesCnt_ = 0;
    // Zeroed before the event goes out, so a listener that calls gotoLabel with a delay keeps its
    // new wait.
    timeout_ = 0;
    if (MusicPlayer::sharedInstance().isEffectsEnabled())
        dispatchEvent(EvtModelAnimStart, {{"animation", playLabel_}});
    playEffect();
}

void ModelMc::clientUpdate(float dt) {
    if (timeout_ > 0) {
        timeout_ -= dt;
        if (timeout_ <= 0) {
            timeout_ = 0;
            doAnimation();
        }
    }
    engine::Node::clientUpdate(dt);
}

void ModelMc::stopAnim(std::string const& label) {
    // Both labels are replaced, so a later onLoop works with this label and not with the former
    // loop.
    playLabel_ = loopLabel_ = label;
    getModel()->stopAnim(label);
    freeEffects();
    chargeName_.clear();
}

void ModelMc::clear(bool full) {
    playLabel_.clear();
    loopLabel_.clear();
    // Has to precede setModelMode: once the mode is Cleared, getModel returns the ghost and a
    // playing real figure would not be stopped.
    getModel()->stopAnim("");
    setModelMode(Cleared);
    setOpacity(255);
    setSurfaceBlendFunc(kAlphaBlend);
    realShown_ = realLoaded_ = false;
    effectView_.clear();
    chargeName_.clear();
    firstFrame_ = skipFramesCnt_ = fightUserId_ = 0;
    mainSprite_->resetCharge();
    ghostSprite_->resetCharge();
    effectOffsetX_ = effectOffsetY_ = 0;
    timeout_ = 0;
    // loadModelForUser stops here, keeping the surface and videos already running. The full form
    // gives up videos, skeletons and surface too.
    if (!full) return;
    freeEffects();
    mainSprite_->clear();
    ghostSprite_->clear();
    dropUnusedPacks();
    if (surface_) {
        removeChild(surface_, true);
        surface_.reset();
    }
}

bool ModelMc::getFrameLabelByName(std::string const& label) const {
    return getModel()->isAnimationExist(label);
}

int ModelMc::getFramesToKey(int flags, std::string const& label) const {
    return getModel()->getKeyFrame(flags, label);
}

float ModelMc::getTimeToEffect(std::string const& label) const {
    int const frame = getModel()->getKeyFrame(kEffectFlag, label);
    // Without an effect frame the effect starts with the label, not before.
    return frame < 0 ? 0.0f : frameTime_ * static_cast<float>(frame);
}

void ModelMc::setEffect(std::string const& view) {
    // A charge is only remembered by name for playCharge; no video is made for it.
    if (view.find("charge") != std::string::npos) {
        chargeName_ = view;
        return;
    }
    // One view can wait at a time, and further ones are ignored until playEffect or a clear
    // empties it. That is what lets playEffect take the last video in effects_ as the one
    // belonging to the view.
    if (!effectView_.empty()) return;
    effectView_ = view;
    auto video = VideoSprite::videoSprite();
    // Order 2 puts the video above the sprites at 1 and the surface at 0.
    addChild(video, 2);
    effects_.push_back(video);
    if (view.find("magicShield") != std::string::npos)
        video->loadVideoExt("static/data/arena/magic_shield_flv.tar", false);
    else if (view.find("reflect") != std::string::npos)
        video->loadVideoExt("static/data/arena/reflect_spell_green_flv.tar", false);
    else if (Utils::isSafeRelativePath(view))
        // A spell's view names a pack of the resource cache, nothing outside it.
        video->loadVideoExt(view, false);
}

void ModelMc::playEffect() {
    if (effectView_.empty() || effects_.empty()) return;
    auto const& video = effects_.back();
    video->setFrameRate(26);
    video->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    video->setAnchorPoint({0, 1});
    video->setScale(1);
    video->setOriginPosition(
        {static_cast<float>(effectOffsetX_), static_cast<float>(-effectOffsetY_)});
    // Passes the time from the start of the label to its effect frame, so playLabel_ must already
    // be the new action; doAnimation sees to that.
    video->playVideo(false, getTimeToEffect(playLabel_));
    // Emptied so that the next action does not start the same video again and setEffect takes a
    // new view.
    effectView_.clear();
}

void ModelMc::playCharge(bool mountOrForm) {
    // Cuts six letters off the front, so "charge" has to open the name: "chargeFire" becomes
    // static/data/arena/charges/pers_fire_flv.tar, or mount_fire_flv.tar with mountOrForm. A bare
    // "charge" plays nothing.
    if (chargeName_.size() > 6) {
        std::string name = chargeName_.substr(6);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string const file = std::string("static/data/arena/charges/") +
                                 (mountOrForm ? "mount" : "pers") + "_" + name + "_flv.tar";
        if (mainSprite_->getIsVisible() && Utils::isSafeRelativePath(file))
            mainSprite_->playCharge(file, {255, 255, 255}, false);
    }
    // Dropped even if nothing was played, so a charge does not carry over to a later action.
    chargeName_.clear();
}

void ModelMc::freeEffects() {
    for (auto const& video : effects_) removeChild(video, true);
    effects_.clear();
    effectView_.clear();
}

void ModelMc::endEffect(std::shared_ptr<VideoSprite> const& sprite) {
    auto const it = std::find(effects_.begin(), effects_.end(), sprite);
    // The end of a video is announced through the shared Model, so a model also hears of videos
    // belonging to others and passes over them here.
    if (it == effects_.end()) return;
    removeChild(sprite, true);
    effects_.erase(it);
}

void ModelMc::dispatchContact() {
    dispatchEvent(EvtModelContact, {{"animation", playLabel_}});
}

void ModelMc::onContact(std::shared_ptr<BattleSprite> sprite) {
    // Only the sprite of the current mode may report a contact, so the other one cannot set off a
    // second reaction.
    if (sprite == getModel()) dispatchContact();
}

void ModelMc::onEffect(std::shared_ptr<BattleSprite>) {}

void ModelMc::onCenterMove(std::shared_ptr<BattleSprite> sprite, engine::Point point) {
    if (sprite == getModel()) dispatchEvent(EvtModelCenter, {{"centerPoint", point}});
}

void ModelMc::playOrShow(BattleSprite& sprite, std::string const& name) {
    readyAction const* action = sprite.getActionByName(name);
    if (!action) {
        // An action the skeleton does not have leaves an empty surface instead of the previous
        // pose.
        clearSurface();
        return;
    }
    sprite.playAnim(name, 0, 0);
    // With a single step there is nothing to animate, so the sprite is stopped again at once.
    if (sprite.getStepCount() <= 1) sprite.stopAnim(name);
}

void ModelMc::onLoad(std::shared_ptr<BattleSprite> sprite, bool success) {
    // After the real figure has arrived no further load matters, and a late ghost can no longer
    // take the screen back.
    if (realLoaded_) return;
    if (sprite == ghostSprite_) {
        if (success && mode_ == GhostLoading) setModelMode(GhostShown);
        // A ghost that fails leaves the mode as it is, and the real figure can still replace it.
        return;
    }
    if (sprite != mainSprite_ || !success) return;
    realLoaded_ = true;
    // The placeholder finishes its loop first: the switch waits for onLoop.
    if (ghostSprite_->getIsVisible() && !ghostSprite_->isAnimationEnded()) return;
    realShown_ = true;
    // The real figure takes up the action the ghost was meant to show, or else the loop, from its
    // first frame.
    std::string action = playLabel_.empty() ? loopLabel_ : playLabel_;
    setModelMode(RealShown);
    ghostSprite_->stopAnim("");
    if (!action.empty()) playOrShow(*mainSprite_, action);
}

void ModelMc::onLoop(std::shared_ptr<BattleSprite> sprite) {
    // Loops of the sprite not in use are ignored, except for a ghost whose end the loaded real
    // figure is waiting for.
    if (sprite != getModel() && !(realLoaded_ && !realShown_ && sprite == ghostSprite_)) return;
    if (realLoaded_ && !realShown_) {
        realShown_ = true;
        ghostSprite_->stopAnim("");
        setModelMode(RealShown);
    }
    // getModel is asked again here, because the switch above may have changed the answer; the loop
    // then starts on the real figure.
    playOrShow(*getModel(), loopLabel_);
    if (!playLabel_.empty()) {
        std::string const ended = playLabel_;
        // Label and wait are cleared before the event, and the loop is already running, so a
        // listener may call gotoLabel from it and its new action stands.
        playLabel_.clear();
        timeout_ = 0;
        dispatchEvent(EvtModelLabelEnded, {{"animation", ended}});
    }
    // Sent on every accepted loop, whereas the event above goes out only when an action label was
    // set.
    dispatchEvent(EvtModelLoop, {});
}

void ModelMc::onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) {
    if (evt == EvtVideoEnded) {
        auto const it = data.find("sender");
        if (it != data.end())
            if (auto const* video = boost::any_cast<std::shared_ptr<VideoSprite>>(&it->second))
                endEffect(*video);
    }
    engine::Node::onEvent(evt, sender, data);
}
