/*
 * Builds the battle backdrop and sets the fighter pairs into it. loadArena picks the location and
 * either asks the resource manager for its package, with fileRead taking the answer from Model's
 * event, or goes straight to graphicsLoaded. That step turns layout_ into sprites, hands them to
 * the two container nodes and the camera, and announces the arena. The reload_ flag lasts from
 * loadArena to the end of graphicsLoaded and decides how much unloadArena throws away. After that,
 * clientUpdate drives the slide and the delayed sign sound.
 */
#include "fight/scene/Arena.h"

#include "animation/MagicEmitter.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/screen/ScreenPort.h"
#include "battle/FightModel.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "templates/AreaTemplates.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <cmath>

int Arena::NEAR_PAIRS_Y = 0;
int Arena::DISTANTS_PAIRS_Y = 0;

namespace {

constexpr float kDefaultWidth = 1060;
constexpr float kDefaultHeight = 374;
constexpr float kPairsX = 530;
constexpr float kCameraLimit = 180;

// Null both when the key is missing and when the value has another type, so callers need a single
// check.
template <class T> T const* payload(EventData const& data, char const* key) {
    auto const it = data.find(key);
    return it == data.end() ? nullptr : boost::any_cast<T>(&it->second);
}

std::shared_ptr<MagicEmitter> emitter(float z, engine::Node& arena) {
    auto node = std::make_shared<MagicEmitter>("");
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(0.5f);
    arena.addChild(node, z);
    return node;
}

} // namespace

std::shared_ptr<Arena> Arena::createArena(std::shared_ptr<engine::Node> const& foreground,
                                          std::shared_ptr<engine::Node> const& background) {
    return std::make_shared<Arena>(foreground, background);
}

Arena::Arena(std::shared_ptr<engine::Node> foreground, std::shared_ptr<engine::Node> background)
    : foreground_(std::move(foreground)), background_(std::move(background)),
      layers_(engine::Node::create()), players_(engine::Node::create()) {
    layers_->setAnchorPoint({0, 0});
    players_->setAnchorPoint({0, 0});
    addChild(layers_, 1);
    addChild(players_, 2);
    camera_.initCamera(this, players_);
    // Depths 10 and 9 put these two above the players node, which sits at 2.
    signEmitter_ = emitter(10, *this);
    secondEmitter_ = emitter(9, *this);
    thirdEmitter_ = emitter(2, *this);
    // Comes last because setSize also centres the three emitters, which have to exist by then.
    setSize(kDefaultWidth, kDefaultHeight);
}

Arena::~Arena() {
    // With the flag down, unloadArena takes its full path and releases the atlas too.
    reload_ = false;
    unloadArena();
}

void Arena::loadArena(bool reload) {
    reload_ = reload;
    FightModel const& fight = *FightModel::shared();
    // The fight's own arena area wins when it has one: arena area 0 with area 12 loads 12.
    areaId_ = fight.getArenaAreaId() != 0 ? fight.getArenaAreaId() : fight.getAreaId();
    Area const* area = World::sharedInstance().getAreaById(areaId_);
    auto const& path = area ? area->get<"arenaAndroid">() : boost::none;
    // The location template names a file of the resource cache, nothing
    // outside it.
    if (path && Utils::isSafeRelativePath(*path)) {
        loadFromTar(*path);
        return;
    }
    graphicsLoaded();
}

void Arena::loadFromTar(std::string const& path) {
    if (auto const screen = ScreenPort::current()) screen->showLoader("");
    // The name and the listener are in place before the read starts, so even an answer given
    // within the call is taken.
    pendingTar_ = path;
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
    ResourceManager::sharedInstance().readFile(path);
}

void Arena::onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) {
    if (evt == EvtResourceData) fileRead(data);
    engine::Node::onEvent(evt, sender, data);
}

void Arena::fileRead(EventData const& data) {
    auto const* url = payload<std::string>(data, "url");
    // The event reports other files as well; only the answer for the file being waited for counts.
    if (pendingTar_.empty() || !url || *url != pendingTar_) return;
    bool const* success = payload<bool>(data, "success");
    auto const* bytes = payload<std::shared_ptr<engine::Data>>(data, "data");
    ArenaPackage package;
    if (success && *success && bytes && readArenaPackage(*bytes, package)) {
        // The archive's extension gives way to the atlas name: "a/b.tar" becomes
        // "a/b/arena.c4bpp.pvr.ccz", so each package has its own texture key.
        std::string const key =
            pendingTar_.substr(0, pendingTar_.rfind('.')) + "/arena.c4bpp.pvr.ccz";
        auto const texture = Image::createTexture(key, package.atlas, false);
        if (texture) {
            // Must run before textureKey_ changes, since it finds the old texture by that key, and
            // before the new frames are added, or an unchanged key would take them out again.
            dropAtlas();
            textureKey_ = key;
            engine::SpriteFrameCache::shared().addSpriteFramesWithDictionary(package.frames,
                                                                             texture);
            layout_ = std::move(package.layout);
        }
    }
    // Runs after a failed read too, so the loader is hidden and the arena still opens: at the
    // default size on a first load, with the former layout on a reload.
    graphicsLoaded();
}

void Arena::dropAtlas() {
    if (textureKey_.empty()) return;
    if (auto const texture = Image::getTexture(textureKey_))
        engine::SpriteFrameCache::shared().removeSpriteFramesFromTexture(texture);
    Image::purge();
}

void Arena::graphicsLoaded() {
    // By now fileRead has stored the new layout and key. While reload_ is set, unloadArena spares
    // them and removes only the old sprites, pairs and camera state.
    if (reload_) unloadArena();
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
    if (auto const screen = ScreenPort::current()) screen->hideLoader();
    pendingTar_.clear();
    objects_.clear();
    setSize(layout_.width != 0 ? layout_.width : kDefaultWidth,
            layout_.height != 0 ? layout_.height : kDefaultHeight);

    for (ArenaLayer const& layer : layout_.layers) {
        auto const frame = engine::SpriteFrameCache::shared().spriteFrameByName(layer.file);
        if (!frame) continue;
        auto const sprite = engine::Sprite::createWithSpriteFrame(frame);
        engine::Size const size = sprite->getContentSize();
        // The anchor below divides by both sides, so an empty picture is left out.
        if (size.width <= 0 || size.height <= 0) continue;
        // The layout gives anchors in pixels, the node wants fractions. Offsets 0, 0 give (0, 1),
        // the top left corner; -50, -100 on a 200 x 200 picture give (0.25, 0.5).
        sprite->setAnchorPoint(
            {-layer.anchorX / size.width, (layer.anchorY + size.height) / size.height});
        // Turns the layout's downward y into upward y: 100 in an arena 374 high becomes 274.
        // setSize has to come first, as it sets height_.
        engine::Point const at{layer.x, height_ - layer.y};
        sprite->setPosition(at);
        objects_.push_back(std::make_shared<LibObject>(LibObject{layer.file, layer.type, at.x, at.y, sprite}));
    }

    attachLayers();
    // Everything here enters the players node at depth 0, so the order of these calls sets back to
    // front: distant objects, distant pair, near pair, near objects.
    attachObjects(DISTANT_OBJ);
    attachPlayers(background_, kPairsX, static_cast<float>(DISTANTS_PAIRS_Y));
    attachPlayers(foreground_, kPairsX, static_cast<float>(NEAR_PAIRS_Y));
    attachObjects(NEAR_OBJ);
    if (!reload_) playSign("fight_2150ms", 2, 0, "morvik_level_up");

    // Takes the flag's value before it is cleared below, so listeners can tell a reload from a
    // first load.
    EventData const ready{{"changeInFight", reload_}};
    dispatchEvent(EvtArenaReady, ready);
    Model::sharedInstance()->scheduleEvent(EvtArenaReady, ready);
    reload_ = false;
}

void Arena::setSize(float width, float height) {
    width_ = width;
    height_ = height;
    NEAR_PAIRS_Y = static_cast<int>(height - 374);
    DISTANTS_PAIRS_Y = static_cast<int>(height - 294);
    for (engine::Node* node : {static_cast<engine::Node*>(this), layers_.get(), players_.get()})
        node->setContentSize({width, height});
    camera_.setSize(static_cast<int>(width), static_cast<int>(height));
    for (auto const& node : {signEmitter_, secondEmitter_, thirdEmitter_})
        if (node) node->setPosition({width / 2, height / 2});
}

// Sends the backdrop pictures to their nodes and the camera. Entries of type "objects" are left
// for attachObjects.
void Arena::attachLayers() {
    for (auto const& object : objects_) {
        std::string const& type = object->type;
        if (type == "floor") {
            camera_.setFloor(object->sprite);
            players_->addChild(object->sprite, 0);
        } else if (type == "bg1" || type == "bg2" || type == "sky") {
            if (type == "bg1") camera_.setBg1(object->sprite);
            if (type == "bg2") camera_.setBg2(object->sprite);
            if (type == "sky") camera_.setSky(object->sprite);
            layers_->addChild(object->sprite, 0);
        }
    }
}

void Arena::attachObjects(std::string const& pass) {
    bool const distant = pass == DISTANT_OBJ;
    for (auto const& object : objects_) {
        if (object->type != "objects") continue;
        bool const take = distant ? object->y > static_cast<float>(DISTANTS_PAIRS_Y)
                                  : object->y < static_cast<float>(NEAR_PAIRS_Y);
        if (!take) continue;
        players_->addChild(object->sprite, 0);
        camera_.addLocObject(object->sprite, object->x, object->y);
    }
}

void Arena::attachPlayers(std::shared_ptr<engine::Node> const& pair, float x, float y) {
    if (!pair) return;
    // Anchored at the bottom centre, so y is the floor line the pair stands on.
    pair->setAnchorPoint({0.5f, 0});
    pair->setPosition({x, y});
    players_->addChild(pair, 0);
    camera_.addLocObject(pair, x, y);
}

void Arena::unloadArena() {
    // A reload keeps the atlas, layout and area id, which already belong to the arena about to be
    // shown.
    if (!reload_) {
        dropAtlas();
        layout_ = ArenaLayout{};
        textureKey_.clear();
        areaId_ = 0;
    }
    pendingTar_.clear();
    layers_->removeAllChildren(true);
    players_->removeAllChildren(true);
    objects_.clear();
    targetX_ = currentX_ = 0;
    camera_.reset();
    for (auto const& node : {signEmitter_, secondEmitter_, thirdEmitter_})
        if (node) node->resetEmitter();
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
}

std::shared_ptr<engine::Node> Arena::getPairByName(std::string const& name) const {
    if (name == "foreground") return foreground_;
    if (name == "background") return background_;
    return nullptr;
}

// Limits a camera offset to 180 either way: 250 becomes 180, -300 becomes -180.
float Arena::checkDelta(float offset) {
    return std::fmax(-kCameraLimit, std::fmin(kCameraLimit, offset));
}

void Arena::moveCameraTo(float offset) {
    if (!touching_) camera_.move(checkDelta(offset));
}

void Arena::playSign(std::string const& effectName, float /*signTime*/, float soundDelay,
                     std::string const& soundName) {
    soundDelay_ = soundDelay;
    // A sound still waiting from an earlier sign is dropped, even if this one has none.
    signSound_.clear();
    signEmitter_->setName(effectName, "");
    signEmitter_->checkEmitter();
    signEmitter_->setState(MagicEmitter::Playing, false);
    if (!MusicPlayer::sharedInstance().isEffectsEnabled() || soundName.empty()) return;
    if (soundDelay != 0)
        signSound_ = soundName;
    else
        MusicPlayer::sharedInstance().playStaticEffect(soundName);
}

void Arena::clientUpdate(float dt) {
    // The slide rests once both values are equal, which the snap in sliding brings about.
    if (targetX_ != currentX_) sliding(dt);
    if (soundDelay_ > 0) {
        soundDelay_ -= dt;
        // A delay that lands exactly on 0 plays too.
        if (soundDelay_ <= 0) {
            soundDelay_ = 0;
            if (!signSound_.empty()) MusicPlayer::sharedInstance().playStaticEffect(signSound_);
            signSound_.clear();
        }
    }
    engine::Node::clientUpdate(dt);
}

// Each call takes a small step scaled by dt, then closes a tenth of the remaining gap whatever dt
// is. From 0 to a target of 100 with dt 1: 0.1, then 10 + 0.09 = 10.09. Under 0.05 it snaps, as
// the blend alone would only creep closer.
void Arena::sliding(float dt) {
    if (std::fabs(targetX_ - currentX_) < 0.05f) {
        currentX_ = targetX_;
    } else {
        currentX_ += (targetX_ > currentX_ ? 0.1f : -0.1f) * dt;
        currentX_ = 0.1f * targetX_ + 0.9f * currentX_;
    }
    setPosition({currentX_, getPosition().y});
}

void Arena::ccTouchesBegan(engine::TouchSet const& touches) {
    auto const touch = touches.first();
    if (!touch) return;
    touching_ = true;
    touchStartX_ = engine::Director::shared().convertToGL(touch->getLocationInView()).x;
}

void Arena::ccTouchesMoved(engine::TouchSet const& touches) {
    auto const touch = touches.first();
    if (!touching_ || !touch) return;
    float const x = engine::Director::shared().convertToGL(touch->getLocationInView()).x;
    // The offset is measured from where the touch began, not from the last move: a drag from 300
    // to 550 asks for 250 and gets 180.
    camera_.move(checkDelta(x - touchStartX_));
}

void Arena::ccTouchesEnded(engine::TouchSet const&) {
    touching_ = false;
    // Letting go sends the camera back to the middle, and moveCameraTo works again.
    camera_.move(0);
}
