/*
 * Turns an object string into a placed, scaled and touchable movie on the map.
 * initWithAreaString() fills the fields, reloadResources() finds or requests the movie, onEvent()
 * registers the arriving bytes as definition_, and clientUpdate() prepares the textures and calls
 * CreatePlayers() for the picture and the touch shape. suspend() drops players and definition, and
 * resume() starts the same path again. While movieFile_ is set and no player exists, the movie
 * counts as awaited; CreatePlayers() clears the name once the body is made.
 */
#include "area/map/SwfObject2.h"

#include "animation/video/VideoSprite.h"
#include "animation/swf/TSWFAnimations.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Markup.h"
#include "area/map/AreaMap.h"
#include "area/map/MapStrings.h"
#include "area/scene/GUIMainArea.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/AlphaTestNode.h"
#include "platform/base/FileUtils.h"
#include "resources/io/ResourceManager.h"
#include "templates/AreaTemplates.h"
#include "world/World.h"

#include <cmath>

namespace {

constexpr char kClip[] = "object";
constexpr char kBody[] = "obj";
constexpr char kSelector[] = "selector";

} // namespace

std::shared_ptr<SwfObject2> SwfObject2::swfObject2(AreaMap* map) {
    auto object = std::make_shared<SwfObject2>(map);
    object->addChild(object->view_, 1);
    object->addChild(object->fightIcon_, 2);
    return object;
}

SwfObject2::SwfObject2(AreaMap* map) : MapObject(MapObjectsType::Swf, map) {
    view_ = engine::Node::create();
    fightIcon_ = GUISprite::spriteWithName("");
    fightIcon_->setSpriteScale(1.0f);
}

SwfObject2::~SwfObject2() {
    if (listening_) Model::sharedInstance()->removeEventListener(EvtResourceData, this);
}

void SwfObject2::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Only a successful answer for the awaited file counts; a failed one leaves the listener in
    // place. No players are made here: clientUpdate() does that once the definition reports itself
    // loaded.
    if (evt == EvtResourceData && !definition_ && !movieFile_.empty() &&
        getEventData<std::string>(data, "url", {}) == movieFile_ &&
        getEventData<bool>(data, "success", false)) {
        auto bytes = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
        std::vector<char> copy;
        if (bytes) copy.assign(bytes->bytes(), bytes->bytes() + bytes->size());
        definition_ =
            TAnimationsManager::GetSharedInstance().addDefinition(std::move(copy), movieFile_);
        Model::sharedInstance()->removeEventListener(EvtResourceData, this);
        listening_ = false;
    }
    MapObject::onEvent(evt, sender, data);
}

void SwfObject2::visit() {
    if (hidden_) return;
    MapObject::visit();
}

bool SwfObject2::initWithAreaLink(int linkId, std::string const& text) {
    if (!World::sharedInstance().getAreaLinkById(linkId)) return false;
    MapObject::initWithAreaLink(linkId, text);
    if (ring_) {
        ring_->setPosition(0, -6, 3);
        ring_->setSpriteScale(scale_);
    }
    return true;
}

void SwfObject2::initWithAreaString(std::string const& text) {
    using namespace MapStrings;
    MapObject::initWithAreaString(text);
    // The string counts y downwards and the node upwards, so x:340,y:510 is placed at (340, -510).
    setPosition({float(toInt(value(text, "x:"))), -float(toInt(value(text, "y:")))});
    // Beyond the place, the picture's source and its mirror and scale, a key
    // the string lacks leaves what an earlier string set.
    if (hasKey(text, "status:")) setDefaultHilight(trimmedValue(text, "status:"));
    if (hasKey(text, "label:")) label_ = trimmedValue(text, "label:");
    if (hasKey(text, "underBots:")) underBots_ = trimmedValue(text, "underBots:") == "1";
    areaObjectId_ = toInt(value(text, "src:"));
    // In milliseconds. clientUpdate() runs delayCountdown_ down, while animDelay_ keeps the
    // configured value.
    if (std::string v = trimmedValue(text, "animDelay:"); !v.empty())
        animDelay_ = delayCountdown_ = toInt(v);
    if (std::string v = trimmedValue(text, "enabled:"); !v.empty()) enabled_ = toInt(v) == 1;
    if (std::string v = trimmedValue(text, "noFog:"); !v.empty()) noFog_ = toInt(v) == 1;
    // Mirroring goes into the x scale alone: mirror:-1,scale:0.5 gives -0.5 across and 0.5 up.
    // With a scale that is 0, not a number or not finite, the view is drawn at its natural size.
    float const mirror = toInt(value(text, "mirror:")) < 0 ? -1.0f : 1.0f;
    float const scale = toFloat(value(text, "scale:")).value_or(0);
    if (scale != 0) {
        scale_ = scale;
        view_->setScaleX(mirror * scale_);
        view_->setScaleY(scale_);
    } else {
        view_->setScaleX(mirror);
        view_->setScaleY(1);
    }
    if (float const rotate = toFloat(value(text, "rotate:")).value_or(0); rotate != 0)
        view_->setRotation(rotate);
    if (std::string v = trimmedValue(text, "magic:"); !v.empty()) magic_ = toInt(v);
    std::string const fx = trimmedValue(text, "focusPointX:");
    std::string const fy = trimmedValue(text, "focusPointY:");
    if (!fx.empty() && !fy.empty()) focusPoint_ = std::make_pair(toInt(fx), toInt(fy));
    // Any non-zero number sets these flags, so fight:2 is true, whereas enabled: and noFog: above
    // accept only 1.
    auto flag = [&](char const* key, bool& field) {
        if (std::string v = trimmedValue(text, key); !v.empty()) field = toInt(v) != 0;
    };
    flag("oppTeamUser:", oppTeamUser_);
    flag("oppTeamFlagman:", oppTeamFlagman_);
    flag("fight:", fight_);
    flag("flagFight:", flagFight_);
    if (std::string v = trimmedValue(text, "kind:"); !v.empty()) kind_ = toInt(v);
}

// The status is judged by its enumeration name. For inFight the status number, as text, serves as
// the fight id, which only has to be non-empty for the icon to show. Any other name clears the
// fight an earlier status set, and the talk hilight is handled the same way.
void SwfObject2::setStatus(int status) {
    std::string const name = World::sharedInstance().getEnum("questStatus", status);
    if (name == "inFight")
        setFightStatus(std::to_string(status));
    else if (!fightId_.empty())
        setFightStatus({});
    if (name == "availableTalk")
        setDialogueHilight("talk");
    else if (!dialogueHilight_.empty())
        setDialogueHilight({});
}

void SwfObject2::setFightStatus(std::string const& fightId) {
    fightId_ = fightId;
    fightIcon_->setSprite(fightId.empty() ? std::string() : std::string(kFightIcon), false);
    fightIcon_->setPosition(0, 0, 33);
}

// The player is taken out of its holder and the holder out of the view, whichever of the two kinds
// is in use. Afterwards isIntersect() answers false until recreateSelector() has made a new shape.
void SwfObject2::takeDownSelector_() {
    if (!selector_) return;
    for (auto* holder : {static_cast<engine::Node*>(smallHolder_.get()),
                         static_cast<engine::Node*>(alphaHolder_.get())}) {
        if (!holder) continue;
        holder->removeChild(selector_, true);
        view_->removeChild(holder->shared_from_this(), true);
    }
    smallHolder_.reset();
    alphaHolder_.reset();
    selector_.reset();
    circleHit_ = false;
}

// The two positions cancel out: for an origin of (-30, -50) the holder stands at (-30, 50) and the
// player inside it at (30, -50), which brings the player back to the view's own origin.
void SwfObject2::placeInHolder(AlphaTestNode& holder, std::shared_ptr<engine::Node> const& player,
                               engine::Point origin, engine::Size size) {
    holder.setContentSize(size);
    holder.setPosition({origin.x, -origin.y});
    player->setContentSize({1, 1});
    player->setPosition({-origin.x, origin.y});
    holder.addChild(player, 0.5f);
}

void SwfObject2::recreateSelector(std::string const& label) {
    takeDownSelector_();
    selector_ = TSWFPlayer::swfPlayer(definition_, kClip, kSelector, label_);
    if (!selector_) return;
    selector_->Play(label, false, false);
    engine::Point const origin = selector_->GetAnimation()->GetOrigin();
    engine::Size const size = selector_->GetAnimation()->GetSize();
    // Both sides must be under 80: 79 by 79 gets the circle, 80 by 20 the pixel mask. For the
    // circle isIntersect() reads only the holder's box, so the hidden player in it needs no
    // offset.
    if (size.width < 80 && size.height < 80) {
        circleHit_ = true;
        smallHolder_ = engine::Node::create();
        smallHolder_->setAnchorPoint({0, 1});
        smallHolder_->setPosition({origin.x, -origin.y});
        smallHolder_->setContentSize(size);
        view_->addChild(smallHolder_, 0);
        smallHolder_->addChild(selector_, 0);
    } else {
        // Whole units: the mask's resolution, clamped to what a texture takes.
        auto whole = [](float v) { return v > 0 ? int(std::fmin(v, 4096.0f)) : 0; };
        // Fractions are cut and sides that are not above 0 become 0: 120.7 by 5000 makes a mask of
        // 120 by 4096. The holder still gets the exact size below.
        alphaHolder_ = AlphaTestNode::alphaTestNode({whole(size.width), whole(size.height)});
        view_->addChild(alphaHolder_, 0);
        placeInHolder(*alphaHolder_, selector_, origin, size);
    }
    selector_->setIsVisible(false);
}

// There are three ways on: a prepared definition gets its players at once, one known but not yet
// prepared is left to clientUpdate(), and an unknown one is requested. Without a template nothing
// happens, the magic effect included.
void SwfObject2::reloadResources() {
    World& world = World::sharedInstance();
    AreaObject const* tpl = world.getAreaObjectById(areaObjectId_);
    if (!tpl) return;
    if (!body_ && !selector_) {
        auto const& mobile = tpl->get<"swfMobile">();
        movieFile_ = mobile ? *mobile : tpl->get<"swf">();
        definition_ = TAnimationsManager::GetSharedInstance().getDefinitionByName(movieFile_);
        if (!definition_) {
            // The listener is added before the read, so that an answer given at once would be
            // heard too, and listening_ keeps a repeated call from adding it twice.
            if (!listening_) Model::sharedInstance()->addEventListener(EvtResourceData, this);
            listening_ = true;
            ResourceManager::sharedInstance().readFile(movieFile_);
        } else if (definition_->IsPrepared()) {
            CreatePlayers();
        }
    }
    if (magic_ != 0) createVideoEffect(magic_);
}

void SwfObject2::CreatePlayers() {
    suspended_ = false;
    if (!definition_ || !definition_->IsPrepared()) return;
    if (!selector_) {
        recreateSelector({});
        updateMarkerPosition();
    }
    if (!body_) {
        body_ = TSWFPlayer::swfPlayer(definition_, kClip, kBody, label_);
        if (body_) {
            view_->addChild(body_, -1);
            body_->setPosition({0, 0});
            body_->Play(label_, true, animDelay_ == 0);
            movieSize_ = body_->GetAnimation()->GetSize();
            // Clearing the name ends the wait: the loading parts of onEvent() and clientUpdate()
            // act only while it is set.
            movieFile_.clear();
        }
    }
    refreshFogState();
}

void SwfObject2::clientUpdate(float dt) {
    if (definition_ && !body_ && !selector_ && !movieFile_.empty() && definition_->IsLoaded()) {
        // CreatePlayers() turns back unless the definition is prepared, so the textures come
        // first.
        definition_->PrepareTextures();
        CreatePlayers();
    }
    if (delayCountdown_ > 0) {
        // dt is in seconds: a countdown of 500 and a frame of 0.25 leave 250. Fractions are cut,
        // so a rest of less than one millisecond ends the delay.
        double const left = double(delayCountdown_) - double(dt) * 1000.0;
        delayCountdown_ = left > 0 ? int(left) : 0;
    }
    if (body_) body_->setTimeScale(float(animSpeed_));
    MapObject::clientUpdate(dt);
}

void SwfObject2::resume() {
    if (!suspended_) return;
    reloadResources();
    decInvisibilityLevel();
}

void SwfObject2::suspend() {
    // An object already suspended is not hidden a second time, as resume() lowers the level only
    // once.
    if (!suspended_) incInvisibilityLevel();
    MapObject::suspend();
    if (body_) {
        view_->removeChild(body_, true);
        body_.reset();
    }
    takeDownSelector_();
    definition_.reset();
    // A listener may still be registered at this point. With the name empty a late answer is
    // ignored, and reloadResources() goes on using the same registration.
    movieFile_.clear();
}

void SwfObject2::refreshFogState() {
    if (!body_) return;
    auto const& c = tint_;
    if (!noFog_ && !isOnCurrentArea())
        body_->SetColorForMultiplication(kFogShade, kFogShade, kFogShade, 1.0f);
    else
        body_->SetColorForMultiplication(c[0], c[1], c[2], c[3]);
}

void SwfObject2::updateMarkerPosition() {
    engine::Point offset = iconOffset_;
    if (!taskHilight_.empty() && (taskOffset_.x != 0 || taskOffset_.y != 0)) offset = taskOffset_;
    float base = getPosition().y;
    // In a sub-area the parent's height is added: y:100 is held as -100, and in a parent 600 high
    // the marker's base becomes 500.
    if (subAreaId_ != 0) {
        if (GUIFrame* parent = getMyParentArea()) base += float(parent->getHeight());
    }
    marker_->setPosition(int(getPosition().x + offset.x), int(offset.y + base), 33);
}

void SwfObject2::setFollow(bool follow) {
    MapObject::setFollow(follow);
    if (!follow) return;
    auto gui = World::sharedInstance().gui();
    if (auto* area = dynamic_cast<GUIMainArea*>(gui ? gui->getMainArea().get() : nullptr))
        area->followCameraToPosition(getPosition());
}

void SwfObject2::setIsSelected(bool selected) {
    if (selected) {
        if (body_) body_->GetAnimation()->SetPlayState();
        selected_ = true;
        if (video_) video_->playVideo(false, 0);
    } else {
        selected_ = false;
    }
}

bool SwfObject2::isIntersect(engine::Point const& point) {
    if (frozen_ || !enabled_ || hidden_ || delayCountdown_ > 0) return false;
    if (circleHit_ && smallHolder_) {
        engine::Size const s = smallHolder_->getContentSize();
        // The smaller corner is taken because a mirrored view swaps them: with corners at x 300
        // and 240 and a width of 60 the centre is 270. 1600 is the square of the radius, and a
        // point exactly 40 away misses.
        engine::Point const a = smallHolder_->convertToWorldSpace({0, 0});
        engine::Point const b = smallHolder_->convertToWorldSpace({s.width, s.height});
        float const cx = std::fmin(a.x, b.x) + s.width * 0.5f;
        float const cy = std::fmin(a.y, b.y) + s.height * 0.5f;
        float const dx = point.x - cx, dy = point.y - cy;
        return dx * dx + dy * dy < 1600;
    }
    return alphaHolder_ && alphaHolder_->testPoint(point);
}

void SwfObject2::setIsHidden(bool hidden) {
    // visit() and isIntersect() both test this flag, but clientUpdate() does not, so loading and
    // the delay go on while hidden.
    hidden_ = hidden;
}

void SwfObject2::setCtfFightUser(BaseUser const& user) {
    ctfUser_ = user;
    // The hint lays its text out as mark-up: a nick is the player's own text.
    setTextAlt(Utils::escapeMarkup(user.getNick()));
}
