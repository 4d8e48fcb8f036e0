// ShipControl: the steering wheel the captain turns the ship with. The scene
// shows it over the player's ship when the wheel object (a
// ButtonSeaFightObject of type Wheel) is touched: the wheel picture and a
// left and a right button, the sub-objects "wheel", "button_left" and
// "button_right" of the battle movie's clip "Loc.bg.ship_control" (labels
// "idle", "left", "right"). A touch on a button turns the wheel once that
// way, disables the wheel object and raises Evt 268 {"way": 1 left, −1
// right}; the control hides itself when the turn has played. Without the
// clip there is no part: nothing turns, nothing hides by itself. Points are
// in the scene's space. GL thread.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>

class CommonSeaFightObject;
class SelectableObject;
class TSWFButtonPlayer;
class TSWFDefinition;

class ShipControl : public engine::Node {
public:
    static std::shared_ptr<ShipControl>
    shipControl(std::shared_ptr<CommonSeaFightObject> const& parent);

    explicit ShipControl(std::shared_ptr<CommonSeaFightObject> const& parent);

    void setParentObject(std::shared_ptr<CommonSeaFightObject> const& parent) { parent_ = parent; }
    // Builds the parts still missing.
    void setDefinition(std::shared_ptr<TSWFDefinition> definition);
    // One part of the control clip, at rest ("idle"); null without the clip.
    std::shared_ptr<TSWFButtonPlayer> createPlayer(std::string const& subObject);

    // A touch on the left (first) or the right button turns the wheel.
    bool selectObject(engine::Point const& point);
    bool isIntersectWheel(engine::Point const& point) const;
    // Shown at rest: the wheel stopped on its first frame, both buttons up.
    void myShow();
    // Hidden unless a turn is playing.
    void hide();

    void setIsVisible(bool visible) override;
    void clientUpdate(float dt) override;

    bool getTurning() const { return turning_; }
    engine::Size getSize() const { return size_; }
    std::shared_ptr<TSWFButtonPlayer> const& getWheelPlayer() const { return wheel_; }
    std::shared_ptr<TSWFButtonPlayer> const& getLeftButton() const { return left_; }
    std::shared_ptr<TSWFButtonPlayer> const& getRightButton() const { return right_; }

private:
    // The wheel turning once to the side of `label`.
    void turn_(std::string const& label);
    // A part under its own selectable at the control's top left.
    std::shared_ptr<SelectableObject> addPart_(std::shared_ptr<TSWFButtonPlayer> const& part,
                                               bool forceRadius);

    engine::Size size_;
    std::shared_ptr<TSWFDefinition> definition_;
    std::shared_ptr<TSWFButtonPlayer> wheel_, left_, right_;
    std::shared_ptr<SelectableObject> wheelSelectable_, leftSelectable_, rightSelectable_;
    std::weak_ptr<CommonSeaFightObject> parent_;
    bool turning_ = false;
};
