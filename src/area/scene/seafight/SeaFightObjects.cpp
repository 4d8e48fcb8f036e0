/*
 * Builds the touchable pieces of the battle stage from movie clips and switches them between
 * labelled states. A piece reads its placement from the animation, positions and scales its own
 * node, and then adds a SelectableObject, which measures the hit area through its parents; that
 * order matters. A touch is tried on the marker first and on the selectable second, and a hit
 * schedules an event or plays an impact state, depending on the piece. The marker is a widget of
 * the parent frame and not a child of the piece, so the base class shows, hides and removes it
 * explicitly.
 */
#include "area/scene/seafight/SeaFightObjects.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/timer/ServerTime.h"
#include "area/map/SwfObject2.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/AlphaTestNode.h"

#include <climits>
#include <cmath>

namespace {

constexpr Evt kEvtShieldChosen = static_cast<Evt>(266);
constexpr Evt kEvtTargetChosen = static_cast<Evt>(267);

// A coordinate as a payload integer, truncated toward zero; a value beyond
// int (or NaN) cannot become an undefined conversion.
int truncated(float v) {
    // As a float, INT_MAX rounds up to 2147483648, which no int holds, so the strict comparison
    // must turn that value away too. The negated form also catches NaN, which fails both sign
    // tests and ends as 0; 3e9 ends as INT_MAX.
    if (!(v > float(INT_MIN)) || !(v < float(INT_MAX)))
        return v > 0 ? INT_MAX : v < 0 ? INT_MIN : 0;
    return static_cast<int>(v);
}

// Whole mask cells for a drawn length, at most what a texture takes.
int wholeCells(float v) {
    // The comparison sends NaN, zero and negative lengths to 0. Fractions are dropped: 100.7 gives
    // 100 cells, and 5000 gives 4096.
    return v > 0 ? int(std::fmin(v, 4096.0f)) : 0;
}

} // namespace

// ---- SeaFight ----

namespace SeaFight {

char const* const kRecommendedIcon = "static/data/gui/follow/seaRecommentIcon.png";

std::string iconPath(std::string const& type) {
    return Morvik::format("static/data/gui/follow/sea%sIcon.png", type);
}

std::shared_ptr<TSWFPlayer> createPlayer(std::shared_ptr<TSWFDefinition> const& definition,
                                         std::string const& clip) {
    auto player = TSWFPlayer::swfPlayer(definition, clip);
    if (!player) return nullptr;
    auto const& animation = player->GetAnimation();
    engine::Point const scale = animation->GetScale();
    // Multiplies the scale the player already has instead of replacing it, so both stay in effect.
    player->setScaleX(player->getScaleX() * scale.x);
    player->setScaleY(player->getScaleY() * scale.y);
    player->SetLoop(false);
    engine::Point const origin = animation->GetAbsoluteOrigin();
    player->setPosition({origin.x, -origin.y});
    return player;
}

} // namespace SeaFight

// ---- SelectableObject ----

SelectableObject::~SelectableObject() = default;

// A null player leaves the centre and the mode untouched; on a new selectable the hit test then
// misses, as there is neither a circle nor a mask.
void SelectableObject::setPlayer(std::shared_ptr<TSWFPlayer> player, bool forceRadius) {
    player_ = std::move(player);
    if (!player_) return;
    auto const& animation = player_->GetAnimation();
    engine::Point const origin = animation->GetOrigin();
    engine::Size const size = animation->GetSize();
    // The drawing's size is in unscaled units, so the direct parent's scale is applied before the
    // comparison with kSmallSide. The absolute value is needed because a mirrored parent has a
    // negative scale: a width of 80 under −0.5 counts as 40.
    engine::Node const* parent = getParent();
    float const sx = parent ? std::fabs(parent->getScaleX()) : 1.0f;
    float const sy = parent ? std::fabs(parent->getScaleY()) : 1.0f;
    // The middle of the drawing, which spans (origin.x, −origin.y) to the
    // right and downward from this node, through every ancestor's placement
    // (a mirrored hole included).
    center_ = convertToWorldSpace({origin.x + size.width * 0.5f, -origin.y - size.height * 0.5f});
    // Both sides must be small: 40 by 50 gets the circle, 40 by 100 the mask. forceRadius picks
    // the circle at any size.
    if (forceRadius || (size.width * sx < kSmallSide && size.height * sy < kSmallSide)) {
        radiusMode_ = true;
        addChild(player_, 0);
        return;
    }
    // The mask is sized from the unscaled drawing, unlike the test above, since it sits below the
    // same scaled parent.
    alphaNode_ = AlphaTestNode::alphaTestNode({wholeCells(size.width), wholeCells(size.height)});
    addChild(alphaNode_, 0);
    player_->setIsVisible(true);
    SwfObject2::placeInHolder(*alphaNode_, player_, origin, size);
}

bool SelectableObject::selectObject(engine::Point const& point) const {
    if (radiusMode_) {
        // Compares squared distances, so no root is needed. The bound is exclusive: offsets 18 and
        // 24 give 900 and miss, 18 and 23 give 853 and hit. center_ is a stored value, so moving
        // the piece after setPlayer does not move the circle.
        double const dx = double(point.x) - double(center_.x);
        double const dy = double(point.y) - double(center_.y);
        return dx * dx + dy * dy < double(kRadius) * double(kRadius);
    }
    return alphaNode_ && alphaNode_->testPoint(point);
}

// ---- CommonSeaFightObject ----

CommonSeaFightObject::CommonSeaFightObject(GUIFrame* parentFrame,
                                           std::shared_ptr<TSWFDefinition> definition)
    : definition_(std::move(definition)), parentFramePtr_(parentFrame) {
    // The weak reference serves as a check that the frame is alive, while the raw pointer keeps
    // its GUIFrame type. The frame must already be owned by a shared_ptr here, or the reference
    // stays empty and parentFrame() returns null.
    if (parentFrame) parentFrame_ = parentFrame->weak_from_this();
    marker_ = ActionPointer::actionPointer(2, 1.0f);
    marker_->setIsPined(true);
    marker_->setDelegate(parentFrame, 0);
    if (parentFrame) parentFrame->addWidget(marker_, 0);
    // The marker starts hidden to agree with enabled_, which starts false. iconPath_ is still
    // unset here, so the type or the recommendation has to come before the first showMarker().
    marker_->setIsEnabled(false);
    marker_->stopAnim();
    marker_->setIsVisible(false);
}

CommonSeaFightObject::~CommonSeaFightObject() {
    // The frame holds the marker, so it would stay in the scene after its piece unless removed
    // here.
    if (GUIFrame* frame = parentFrame()) frame->removeWidget(marker_, true);
}

GUIFrame* CommonSeaFightObject::parentFrame() const {
    return parentFrame_.expired() ? nullptr : parentFramePtr_;
}

bool CommonSeaFightObject::selectObject(engine::Point const& point) {
    // A hidden marker is also disabled, so it cannot catch touches.
    return marker_->getIsEnabled() && marker_->isIntersectLocal(point);
}

void CommonSeaFightObject::setEnabled(bool enabled) {
    // The flag is stored apart from the marker's own, so that setVisible() can hide the marker and
    // later restore it.
    enabled_ = enabled;
    if (enabled)
        showMarker();
    else
        hideMarker();
}

void CommonSeaFightObject::setState(std::string const& state, bool) {
    state_ = state;
}

void CommonSeaFightObject::setTypeString(std::string const& type) {
    typeString_ = type;
    // Only the path changes here; a marker already on screen keeps its picture until the next
    // showMarker().
    iconPath_ = SeaFight::iconPath(type);
}

void CommonSeaFightObject::setRecommended() {
    // typeString_ is left alone, which lets unsetRecommend() rebuild the ordinary path. A disabled
    // piece shows the new picture when it is next enabled.
    iconPath_ = SeaFight::kRecommendedIcon;
    if (enabled_) showMarker();
}

void CommonSeaFightObject::unsetRecommend() {
    iconPath_ = SeaFight::iconPath(typeString_);
    if (enabled_) showMarker();
}

void CommonSeaFightObject::showMarker() {
    marker_->setIcon(iconPath_);
    marker_->setIsEnabled(true);
    marker_->playAnim();
    marker_->setIsVisible(true);
}

void CommonSeaFightObject::hideMarker() {
    marker_->setIsEnabled(false);
    marker_->stopAnim();
    marker_->setIsVisible(false);
}

// Hiding leaves enabled_ as it was, so an enabled piece gets its marker back when shown. The call
// to setEnabled() is virtual, so a derived piece applies its own rule on showing.
void CommonSeaFightObject::setVisible(bool visible) {
    setIsVisible(visible);
    if (visible)
        setEnabled(enabled_);
    else
        hideMarker();
}

// ---- ButtonSeaFightObject ----

ButtonSeaFightObject::ButtonSeaFightObject(ButtonType type, GUIFrame* parentFrame,
                                           std::shared_ptr<TSWFDefinition> definition, int id)
    : CommonSeaFightObject(parentFrame, std::move(definition)), type_(type), id_(id) {}

// The constructor stores only the type and the id; build_() adds the picture, the selectable and
// the marker's place, so buttons are to be made through this function.
std::shared_ptr<ButtonSeaFightObject> ButtonSeaFightObject::buttonSeaFightObject(
    ButtonType type, GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition, int id,
    std::string const& clip, bool measurePressed, engine::Point position) {
    auto object =
        std::make_shared<ButtonSeaFightObject>(type, parentFrame, std::move(definition), id);
    object->build_(clip, measurePressed, position);
    return object;
}

void ButtonSeaFightObject::build_(std::string const& clip, bool measurePressed,
                                  engine::Point position) {
    player_ = TSWFButtonPlayer::swfButtonPlayer(definition_, clip);
    // No clip: no picture, hit through the marker only.
    if (!player_) return;
    auto const& animation = player_->GetAnimation();
    engine::Point const scale = animation->GetScale();
    setScaleX(scale.x);
    setScaleY(scale.y);
    animation->SetPlayState();
    player_->SetPlayState();
    // A position of exactly (0, 0) means "where the stage puts the clip". Any other value replaces
    // the place but not the clip's scale.
    engine::Point const place =
        position.x == 0 && position.y == 0 ? animation->GetAbsoluteOrigin() : position;
    setPosition({place.x, -place.y});
    selectable_ = SelectableObject::selectableObject();
    // The selectable must be in the placed and scaled button before setPlayer(), which converts
    // its centre to world space.
    addChild(selectable_, 0);
    // The marker's height and the hit centre are measured in button state 1; state 0 is put back
    // at the end.
    if (measurePressed) player_->SetButtonState(1);
    // The marker lives in the frame, so it takes the stage place and not an offset from the
    // button. With place.y 300 and height 80 its y is −260, 40 above the button at −300.
    marker_->setPosition(int(place.x), int(player_->GetSize().height * 0.5f - place.y),
                         AnchorCenterX | AnchorBottom);
    player_->setIsVisible(true);
    selectable_->setPlayer(player_, true);
    if (measurePressed) player_->SetButtonState(0);
}

bool ButtonSeaFightObject::selectObject(engine::Point const& point) {
    // The enabled flag gates the marker only; the circle answers regardless, so a caller that
    // cares has to check getEnabled().
    if (!CommonSeaFightObject::selectObject(point) &&
        !(selectable_ && selectable_->selectObject(point)))
        return false;
    GUIFrame* frame = parentFrame();
    // The wheel, or a button whose frame is gone, still reports the hit but schedules nothing.
    if (frame && (type_ == ButtonType::Target || type_ == ButtonType::Shield)) {
        engine::Point const at = frame->convertToWorldSpace(getPosition());
        bool const target = type_ == ButtonType::Target;
        Model::sharedInstance()->scheduleEvent(target ? kEvtTargetChosen : kEvtShieldChosen,
                                               {{target ? "targetId" : "shieldId", id_},
                                                {"x", truncated(at.x)},
                                                {"y", truncated(at.y)}});
    }
    return true;
}

// ---- SimpleSeaFightObject ----

SimpleSeaFightObject::SimpleSeaFightObject(GUIFrame* parentFrame,
                                           std::shared_ptr<TSWFDefinition> definition,
                                           std::string clip, std::string const& initialLabel)
    : CommonSeaFightObject(parentFrame, std::move(definition)), clipName_(std::move(clip)) {
    player_ = TSWFPlayer::swfPlayer(definition_, clipName_);
    if (!player_) return;
    auto const& animation = player_->GetAnimation();
    // The label comes first because it decides which "obj" is found. When either is lacking, the
    // piece keeps its player but gets no selectable.
    if (!animation->JumpToObjectLabel(initialLabel)) return;
    engine::Point const clipOrigin = animation->GetAbsoluteOrigin();
    if (!animation->SetSubObject("obj", true)) return;
    engine::Point const scale = animation->GetScale();
    engine::Point const objOrigin = animation->GetAbsoluteOrigin();
    // The place of "obj" is relative to the clip, so both are added before y is flipped: clip
    // (100, 200) and obj (10, −30) give (110, −170).
    setPosition({clipOrigin.x + objOrigin.x, -clipOrigin.y - objOrigin.y});
    setScaleX(scale.x);
    setScaleY(scale.y);
    animation->SetPlayState();
    player_->SetPlayState();
    // The node itself now carries the placement; an offset left on the player would shift the
    // drawing a second time.
    player_->setPosition({0, 0});
    selectable_ = SelectableObject::selectableObject();
    addChild(selectable_, 0);
    selectable_->setPlayer(player_, true);
    engine::Point const center = selectable_->getSelectorCenter();
    marker_->setPosition(int(center.x), int(center.y + animation->GetSize().height * 0.5f),
                         AnchorCenterX | AnchorBottom);
}

std::shared_ptr<SimpleSeaFightObject> SimpleSeaFightObject::simpleSeaFightObject(
    GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition, std::string const& clip,
    std::string const& initialLabel) {
    return std::make_shared<SimpleSeaFightObject>(parentFrame, std::move(definition), clip,
                                                  initialLabel);
}

void SimpleSeaFightObject::playState(TSWFPlayer& player, std::string const& clip,
                                     std::string const& state, bool loop) {
    auto const& animation = player.GetAnimation();
    // SetSubObject() leaves the animation inside "obj", so each change starts again from the clip.
    // The steps stop at the first failure, before looping and playing are touched.
    if (!animation->SetCharacter(clip) || !animation->JumpToObjectLabel(state) ||
        !animation->SetSubObject("obj", true))
        return;
    player.SetLoop(loop);
    animation->SetPlayState();
    player.SetPlayState();
}

void SimpleSeaFightObject::setState(std::string const& state, bool loop) {
    state_ = state;
    if (player_) playState(*player_, clipName_, state, loop);
}

bool SimpleSeaFightObject::selectObject(engine::Point const& point) {
    if (!CommonSeaFightObject::selectObject(point) &&
        !(selectable_ && selectable_->selectObject(point)))
        return false;
    // This also overwrites state_, so getState() returns "impact_1" until the next change.
    setState("impact_1", false);
    return true;
}

// ---- PlayerGunObject ----

PlayerGunObject::PlayerGunObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                                 int number)
    : CommonSeaFightObject(parentFrame, std::move(definition)) {
    upper_ = SimpleSeaFightObject::simpleSeaFightObject(
        parentFrame, definition_, Morvik::format("Loc.bg.player_gun_%d", number), "idle");
    // Never null: made without a player when the movie lacks the clip.
    if (upper_) addChild(upper_, 1);
    lowerClipName_ = Morvik::format("Loc.bg_bottom.player_gun_%d", number);
    lower_ = SeaFight::createPlayer(definition_, lowerClipName_);
    if (lower_) addChild(lower_, 1);
}

std::shared_ptr<PlayerGunObject>
PlayerGunObject::playerGunObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                                 int number) {
    return std::make_shared<PlayerGunObject>(parentFrame, std::move(definition), number);
}

bool PlayerGunObject::selectObject(engine::Point const& point) {
    // The upper half alone is tested and plays the impact; the lower half and this object's state_
    // stay as they are.
    return upper_ && upper_->selectObject(point);
}

void PlayerGunObject::setState(std::string const& state, bool loop) {
    state_ = state;
    if (upper_) upper_->setState(state, loop);
    if (lower_) SimpleSeaFightObject::playState(*lower_, lowerClipName_, state, loop);
}

// ---- ShieldObject ----

ShieldObject::ShieldObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                           std::string const& clip)
    : SimpleSeaFightObject(parentFrame, std::move(definition), clip, "active") {
    // The base is built at "active" so that the place and the hit centre are measured on that
    // drawing; only then is the shield emptied.
    setState("empty", false);
}

std::shared_ptr<ShieldObject> ShieldObject::shieldObject(GUIFrame* parentFrame,
                                                         std::shared_ptr<TSWFDefinition> definition,
                                                         std::string const& clip) {
    return std::make_shared<ShieldObject>(parentFrame, std::move(definition), clip);
}

void ShieldObject::setEmpty() {
    active_ = false;
    setState("empty", false);
}

void ShieldObject::setActive() {
    active_ = true;
    setState("active", false);
}

void ShieldObject::setReflect(bool destroyed) {
    setState("reflect", false);
    // Reflecting does not change active_. A shield that was destroyed or not active gets no timer
    // here.
    if (destroyed || !active_) return;
    // The timer takes an end time, not a duration: at 1000.0 it is set to 1001.4.
    timer_.init(Morvik::ServerTime::now() + kReflectSeconds);
    timer_.setOnCompleteTimerFunction([this] { setActive(); });
}

void ShieldObject::clientUpdate(float dt) {
    // The return to "active" relies on this call, so clientUpdate() has to keep running during a
    // reflection.
    timer_.update();
    SimpleSeaFightObject::clientUpdate(dt);
}
