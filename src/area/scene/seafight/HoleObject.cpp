/*
 * Shows one hole in a ship's hull or sail during a sea fight and reports when it is chosen. The
 * first setState builds the hole's clip and, through createAnim, the fire over it; later calls
 * move the fire to another label. The state and the enabled flag together decide whether the
 * repair hint is seen, so setState and setEnabled both refresh it. A successful selectObject sends
 * the hole's number through the model. Positions read from the SWF have y pointing down and are
 * negated for the nodes.
 */
#include "area/scene/seafight/HoleObject.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "gui/toolkit/ActionPointer.h"
#include "platform/swf/instance/SpriteInstance.h"

namespace {

constexpr Evt kEvtHoleChosen = static_cast<Evt>(265);
// A hole clip whose named child is called this gets the hull fire; with another name, or none, it
// gets the sail fire.
constexpr char kHullMarker[] = "dummy1";
constexpr char kHullFire[] = "Loc.bg.fire_ship";
constexpr char kSailFire[] = "Loc.bg.fire_parus";
constexpr char kRepairHint[] = "Loc.bg.repair_hint";

} // namespace

// ---- HoleState ----

std::string const HoleState::Damp = "damp";
std::string const HoleState::Small = "small";
std::string const HoleState::Medium = "medium";
std::string const HoleState::Large = "large";
std::string const HoleState::Empty = "empty";

// Gives the order used by operator<, from small up to damp. A name outside the five gives -1.
int HoleState::getRank() const {
    if (name_ == Small) return 0;
    if (name_ == Medium) return 1;
    if (name_ == Large) return 2;
    if (name_ == Empty) return 3;
    if (name_ == Damp) return 4;
    return -1;
}

bool HoleState::operator<(HoleState const& other) const {
    int const mine = getRank();
    // Unknown names sort after the known ones and are equal among themselves, which keeps the
    // order strict: small is less than an unknown name, never the reverse. Comparing the bare
    // ranks would put -1 first.
    if (mine < 0) return false;
    int const theirs = other.getRank();
    return theirs < 0 || mine < theirs;
}

// ---- HoleObject ----

HoleObject::HoleObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                       int number, bool playerShip)
    : CommonSeaFightObject(parentFrame, std::move(definition)), number_(number),
      playerShip_(playerShip) {
    setScaleX(-1);
    container_ = engine::Node::create();
    addChild(container_, 1);
    // Hole 3 gives "Loc.bg.player_hole_3" on the player's ship and "Loc.bg_bottom.enemy_hole_3" on
    // the other.
    holeClipName_ =
        Morvik::format("Loc.%s_hole_%d", playerShip ? "bg.player" : "bg_bottom.enemy", number);
}

std::shared_ptr<HoleObject> HoleObject::holeObject(GUIFrame* parentFrame,
                                                   std::shared_ptr<TSWFDefinition> definition,
                                                   int number, bool playerShip) {
    return std::make_shared<HoleObject>(parentFrame, std::move(definition), number, playerShip);
}

bool HoleObject::showsHint_() const {
    return state_ != HoleState::Damp && state_ != HoleState::Empty;
}

bool HoleObject::fireAtState_(TSWFPlayer& player, std::string const& subObject) const {
    // The order matters: the clip is chosen first, then the label of the state in it, then the
    // part under that label. The first step to fail ends the chain and gives false.
    auto const& animation = player.GetAnimation();
    return animation->SetCharacter(fireClipName_) && animation->JumpToObjectLabel(state_) &&
           animation->SetSubObject(subObject, true);
}

void HoleObject::setState(std::string const& state, bool) {
    // Stored before anything is built, because createAnim starts the fire at state_. The names
    // double as labels in the SWF, so they must match the ones there.
    state_ = state;
    if (firePlayer_) fireAtState_(*firePlayer_, "obj");
    // Building is tried again on later calls as long as neither player exists, and not once either
    // does.
    if (!holePlayer_ && !firePlayer_) {
        holePlayer_ = TSWFPlayer::swfPlayer(definition_, holeClipName_);
        if (holePlayer_) {
            auto const animation = holePlayer_->GetAnimation();
            engine::Point const origin = animation->GetAbsoluteOrigin();
            // Set before createAnim, which places the marker by this position.
            setPosition({origin.x, -origin.y});
            createAnim(animation);
            // A clip without this state's label is dropped again; a fire that createAnim has made
            // stays.
            if (animation->JumpToObjectLabel(state) && animation->SetSubObject("", true)) {
                animation->SetPlayState();
                holePlayer_->SetPlayState();
                holePlayer_->setPosition({0, 0});
                addChild(holePlayer_, 0);
            } else {
                holePlayer_.reset();
            }
        }
    }
    if (repairHint_) repairHint_->setIsVisible(enabled_ && showsHint_());
}

void HoleObject::createAnim(std::shared_ptr<TSWFAnimation> const& holeAnimation) {
    std::string name;
    engine::Point position{0, 0}, scale{1, 1};
    // The placement is read before setState moves the hole's clip to the label of its state.
    if (!getSwfHoleInfo(holeAnimation, name, position, scale)) return;
    // Kept for createRepairHint, which may run much later: 40, 20 at a scale of 0.5 becomes 20,
    // 10, and the hint is placed at 20, -10.
    hintPosition_ = {position.x * scale.x, position.y * scale.y};
    fireClipName_ = name == kHullMarker ? kHullFire : kSailFire;
    firePlayer_ = TSWFPlayer::swfPlayer(definition_, fireClipName_);
    if (firePlayer_ && fireAtState_(*firePlayer_, "obj")) {
        firePlayer_->GetAnimation()->SetPlayState();
        firePlayer_->SetPlayState();
        container_->addChild(firePlayer_, 0);
        container_->setScaleX(scale.x);
        container_->setScaleY(scale.y);
        container_->setPosition({position.x, -position.y});
    }
    // Holes of the other ship get no touch shape, so selectObject has just the base class's test
    // for them.
    if (!playerShip_) return;
    selectable_ = SelectableObject::selectableObject();
    container_->addChild(selectable_, 0);
    // The touch area is the shape of the fire's "selector", never drawn.
    auto selector = TSWFPlayer::swfPlayer(definition_, fireClipName_);
    // The fire shows "obj" and this shape is "selector" of the same clip, so a second player is
    // needed to hold both at once.
    if (selector && fireAtState_(*selector, "selector")) {
        selector->GetAnimation()->SetPlayState();
        selector->SetPlayState();
        selectable_->setPlayer(selector, false);
        selector->setIsVisible(false);
    }
    engine::Point const at = getPosition();
    marker_->setPosition(int(at.x), int(at.y), AnchorCenterX | AnchorBottom);
}

// Takes the first child that has a name. If none has one the result is still true, with an empty
// name and the caller's position and scale left alone; false means there is no sprite to look
// into.
bool HoleObject::getSwfHoleInfo(std::shared_ptr<TSWFAnimation> const& animation, std::string& name,
                                engine::Point& position, engine::Point& scale) {
    swf::DisplayObject* shown = animation ? animation->GetObject() : nullptr;
    swf::SpriteInstance* clip = shown ? shown->asSprite() : nullptr;
    if (!clip) return false;
    for (auto const& child : clip->getDisplayList()) {
        if (!child || child->getName().empty()) continue;
        swf::Matrix const& m = child->getMatrix();
        name = child->getName();
        // SWF translations are in twentieths of a pixel, so 400 becomes 20.
        position = {m.m[0][2] / 20, m.m[1][2] / 20};
        scale = {m.getXScale(), m.getYScale()};
        return true;
    }
    name.clear();
    return true;
}

// Made when the hole is first enabled. If the definition has no such clip, the pointer stays null
// and the next enabling tries again.
void HoleObject::createRepairHint() {
    repairHint_ = TSWFPlayer::swfPlayer(definition_, kRepairHint);
    if (!repairHint_) return;
    repairHint_->setPosition({hintPosition_.x, -hintPosition_.y});
    addChild(repairHint_, 1);
    auto const& animation = repairHint_->GetAnimation();
    animation->SetPlayState();
    // Hints of neighbouring holes do not blink in step.
    animation->SetRandomFrame();
    repairHint_->SetPlayState();
}

void HoleObject::setEnabled(bool enabled) {
    CommonSeaFightObject::setEnabled(enabled);
    hideMarker();
    if (enabled) {
        if (!repairHint_) createRepairHint();
        // A hint just created may have to be hidden at once, since a damp or empty hole shows
        // none.
        if (repairHint_) repairHint_->setIsVisible(showsHint_());
    } else if (repairHint_) {
        repairHint_->setIsVisible(false);
    }
}

bool HoleObject::selectObject(engine::Point const& point) {
    if (state_ == HoleState::Damp) return false;
    // Either test is enough: the base class's own, or the touch shape where there is one. A damp
    // hole has been refused before this.
    if (!CommonSeaFightObject::selectObject(point) &&
        !(selectable_ && selectable_->selectObject(point)))
        return false;
    // Listeners get the hole by its number and not as an object.
    Model::sharedInstance()->scheduleEvent(kEvtHoleChosen, {{"holeId", number_}});
    return true;
}
