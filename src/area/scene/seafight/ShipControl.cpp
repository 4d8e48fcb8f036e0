/*
 * Builds the parts of the steering wheel from one movie clip, puts each under its own selectable
 * child and answers a touch with a single turn. Touches miss until setDefinition has built the
 * parts. selectObject sets turning_, which makes hide() do nothing; clientUpdate then waits for
 * the wheel's animation to finish and hides the node, and setIsVisible(false) clears the flag for
 * the next showing.
 */
#include "area/scene/seafight/ShipControl.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "area/scene/seafight/SeaFightObjects.h"

namespace {

constexpr Evt kEvtWheelTurned = static_cast<Evt>(268);
constexpr char kControlClip[] = "Loc.bg.ship_control";

} // namespace

ShipControl::ShipControl(std::shared_ptr<CommonSeaFightObject> const& parent) : parent_(parent) {}

std::shared_ptr<ShipControl>
ShipControl::shipControl(std::shared_ptr<CommonSeaFightObject> const& parent) {
    return std::make_shared<ShipControl>(parent);
}

// The size is read after the jump to "idle" and before the sub-object is chosen; without that
// label the player comes back unstarted and size_ keeps its old value.
std::shared_ptr<TSWFButtonPlayer> ShipControl::createPlayer(std::string const& subObject) {
    auto player = TSWFButtonPlayer::swfButtonPlayer(definition_, kControlClip);
    if (!player) return nullptr;
    auto const& animation = player->GetAnimation();
    if (!animation->JumpToObjectLabel("idle")) return player;
    size_ = player->GetSize();
    if (animation->SetSubObject(subObject, true)) {
        animation->SetPlayState();
        player->SetPlayState();
    }
    return player;
}

std::shared_ptr<SelectableObject>
ShipControl::addPart_(std::shared_ptr<TSWFButtonPlayer> const& part, bool forceRadius) {
    auto selectable = SelectableObject::selectableObject();
    addChild(selectable, 0);
    // Uses the size createPlayer has just stored, so a height of 120 puts the part at (3, 123).
    selectable->setPosition({3, size_.height + 3});
    selectable->setPlayer(part, forceRadius);
    return selectable;
}

void ShipControl::setDefinition(std::shared_ptr<TSWFDefinition> definition) {
    definition_ = std::move(definition);
    // Each part has its own guard: a second definition leaves built parts alone and only retries
    // those that came back null.
    if (!wheel_) {
        wheel_ = createPlayer("wheel");
        if (wheel_) {
            setContentSize(size_);
            wheelSelectable_ = addPart_(wheel_, false);
        }
    }
    if (!left_) {
        left_ = createPlayer("button_left");
        if (left_) leftSelectable_ = addPart_(left_, true);
    }
    if (!right_) {
        right_ = createPlayer("button_right");
        if (right_) rightSelectable_ = addPart_(right_, true);
    }
}

void ShipControl::turn_(std::string const& label) {
    if (!wheel_) return;
    auto const& animation = wheel_->GetAnimation();
    if (animation->SetCharacter(kControlClip) && animation->JumpToObjectLabel(label) &&
        animation->SetSubObject("wheel", true)) {
        // clientUpdate hides the control on IsFinished(), so the turn must play once and not loop.
        wheel_->SetLoop(false);
        animation->GoToBegining();
    }
}

bool ShipControl::selectObject(engine::Point const& point) {
    int way = 0;
    // The left button wins where both are hit; a miss on both releases them and leaves turning_ as
    // it was.
    if (leftSelectable_ && leftSelectable_->selectObject(point)) {
        if (left_) left_->SetButtonState(1);
        turn_("left");
        if (right_) right_->SetButtonState(0);
        way = 1;
    } else {
        if (left_) left_->SetButtonState(0);
        if (!rightSelectable_ || !rightSelectable_->selectObject(point)) {
            if (right_) right_->SetButtonState(0);
            return false;
        }
        if (right_) right_->SetButtonState(1);
        turn_("right");
        way = -1;
    }
    turning_ = true;
    if (wheel_) wheel_->SetPlayState();
    // The parent is held weakly: if it is gone, the turn and the event still go ahead.
    if (auto parent = parent_.lock()) parent->setEnabled(false);
    Model::sharedInstance()->scheduleEvent(kEvtWheelTurned, {{"way", way}});
    return true;
}

bool ShipControl::isIntersectWheel(engine::Point const& point) const {
    return wheelSelectable_ && wheelSelectable_->selectObject(point);
}

void ShipControl::myShow() {
    setIsVisible(true);
    if (wheel_) {
        auto const& animation = wheel_->GetAnimation();
        animation->GoToBegining();
        animation->SetStopState();
    }
    if (left_) left_->SetButtonState(0);
    if (right_) right_->SetButtonState(0);
}

void ShipControl::hide() {
    if (getIsVisible() && !turning_) setIsVisible(false);
}

void ShipControl::setIsVisible(bool visible) {
    engine::Node::setIsVisible(visible);
    if (!visible) turning_ = false;
}

void ShipControl::clientUpdate(float dt) {
    if (getIsVisible() && wheel_ && wheel_->GetAnimation()->IsFinished()) setIsVisible(false);
    engine::Node::clientUpdate(dt);
}
