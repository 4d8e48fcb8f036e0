// The pieces of the sea battle scene. The battle movie's stage holds one
// named clip for every gun, target, shield, shield button, hole and wheel of
// both ships; each piece here plays its clip where the stage puts it, carries
// a goal marker (an ActionPointer in the scene frame) above it, answers the
// scene's hit tests and switches its clip between labelled states:
// - SeaFight::createPlayer: a plain player placed and scaled like its clip,
//   playing it once;
// - SelectableObject: the hit test of a piece, a circle of radius 30 around
//   the middle of the drawing or, for larger drawings, an alpha mask;
// - CommonSeaFightObject: the marker, the enabled flag and the state name;
// - ButtonSeaFightObject: targets (Evt 267), shield buttons (Evt 266) and the
//   object that opens the steering wheel (no event);
// - SimpleSeaFightObject: a clip whose "obj" plays the state's label (enemy
//   guns, the upper half of the player's guns);
// - PlayerGunObject: an upper SimpleSeaFightObject and a lower plain player
//   that change state together;
// - ShieldObject: a shield, "empty", "active" or "reflect", back to "active"
//   1.4 s after a reflection that did not destroy it.
//
// Stage placements (y growing downward) are applied to nodes as (x, −y). The
// pieces are engine nodes the scene visits itself, so their "world" space is
// the scene's own space, the one its touches are converted into. A clip the
// movie lacks leaves a piece without player and selectable: it keeps its
// marker and its state name, and is hit through its marker only. GL thread.
#pragma once

#include "app/timer/CustomTimer.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>

class ActionPointer;
class AlphaTestNode;
class GUIFrame;
class TSWFButtonPlayer;
class TSWFDefinition;
class TSWFPlayer;

namespace SeaFight {

// The clip placed at (origin.x, −origin.y) of its stage placement, scaled by
// the placement's scale and not looping; null when the movie lacks it.
std::shared_ptr<TSWFPlayer> createPlayer(std::shared_ptr<TSWFDefinition> const& definition,
                                         std::string const& clip);

// The marker pictures: "static/data/gui/follow/sea<type>Icon.png", and the
// one of a piece the captain recommended.
std::string iconPath(std::string const& type);
extern char const* const kRecommendedIcon;

} // namespace SeaFight

class SelectableObject : public engine::Node {
public:
    static constexpr float kRadius = 30;
    // Drawings below this on both sides (after the parent's scale) are
    // tested by radius.
    static constexpr float kSmallSide = 60;

    static std::shared_ptr<SelectableObject> selectableObject() {
        return std::make_shared<SelectableObject>();
    }
    ~SelectableObject() override;

    // Takes the player as its drawing (a child, or the alpha mask's child)
    // and measures the selector. Called once the selectable is in its parent.
    void setPlayer(std::shared_ptr<TSWFPlayer> player, bool forceRadius);
    // `point` in the scene's space.
    bool selectObject(engine::Point const& point) const;

    void forceSetSelectorCenter(engine::Point const& center) { center_ = center; }
    engine::Point getSelectorCenter() const { return center_; }
    bool getRadiusMode() const { return radiusMode_; }
    std::shared_ptr<TSWFPlayer> const& getPlayer() const { return player_; }
    std::shared_ptr<AlphaTestNode> const& getAlphaNode() const { return alphaNode_; }

private:
    std::shared_ptr<AlphaTestNode> alphaNode_;
    engine::Point center_;
    bool radiusMode_ = false;
    std::shared_ptr<TSWFPlayer> player_;
};

class CommonSeaFightObject : public engine::Node {
public:
    // The marker goes into `parentFrame` (the scene) when there is one.
    CommonSeaFightObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition);
    ~CommonSeaFightObject() override;

    // Whether the touch at `point` (scene space) picks this piece; base: on
    // its shown marker.
    virtual bool selectObject(engine::Point const& point);
    // Whether the player may pick it now; base: shows or hides the marker.
    virtual void setEnabled(bool enabled);
    // The label the piece shows; base: the name only.
    virtual void setState(std::string const& state, bool loop);

    void setTypeString(std::string const& type);
    void setRecommended();
    void unsetRecommend();
    void showMarker();
    void hideMarker();
    // The node's visibility; hiding also hides the marker, showing puts the
    // enabled flag back in force.
    void setVisible(bool visible);

    bool getEnabled() const { return enabled_; }
    std::string const& getState() const { return state_; }
    std::string const& getTypeString() const { return typeString_; }
    std::string const& getIconPath() const { return iconPath_; }
    std::shared_ptr<ActionPointer> const& getMarker() const { return marker_; }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return definition_; }

protected:
    GUIFrame* parentFrame() const;

    std::shared_ptr<TSWFDefinition> definition_;
    std::shared_ptr<ActionPointer> marker_;
    std::string iconPath_;
    bool enabled_ = false;
    std::string state_;
    std::string typeString_;

private:
    // The scene may go first; its markers then went with it.
    std::weak_ptr<engine::Node> parentFrame_;
    GUIFrame* parentFramePtr_ = nullptr;
};

enum class ButtonType { Target = 0, Shield = 1, Wheel = 2 };

class ButtonSeaFightObject : public CommonSeaFightObject {
public:
    static std::shared_ptr<ButtonSeaFightObject>
    buttonSeaFightObject(ButtonType type, GUIFrame* parentFrame,
                         std::shared_ptr<TSWFDefinition> definition, int id,
                         std::string const& clip, bool measurePressed, engine::Point position);

    ButtonSeaFightObject(ButtonType type, GUIFrame* parentFrame,
                         std::shared_ptr<TSWFDefinition> definition, int id);

    // A hit raises Evt 267 (targets) or 266 (shield buttons) with the id and
    // the button's place in world space.
    bool selectObject(engine::Point const& point) override;

    ButtonType getType() const { return type_; }
    int getObjectId() const { return id_; }
    std::shared_ptr<TSWFButtonPlayer> const& getPlayer() const { return player_; }
    std::shared_ptr<SelectableObject> const& getSelectable() const { return selectable_; }

private:
    void build_(std::string const& clip, bool measurePressed, engine::Point position);

    ButtonType type_;
    std::shared_ptr<TSWFButtonPlayer> player_;
    std::shared_ptr<SelectableObject> selectable_;
    int id_;
};

class SimpleSeaFightObject : public CommonSeaFightObject {
public:
    static std::shared_ptr<SimpleSeaFightObject>
    simpleSeaFightObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                         std::string const& clip, std::string const& initialLabel);

    SimpleSeaFightObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                         std::string clip, std::string const& initialLabel);

    // A hit shows "impact_1" once.
    bool selectObject(engine::Point const& point) override;
    void setState(std::string const& state, bool loop) override;

    // The clip of `player` at the label, its "obj" playing, looping or not.
    static void playState(TSWFPlayer& player, std::string const& clip, std::string const& state,
                          bool loop);

    std::string const& getClipName() const { return clipName_; }
    std::shared_ptr<TSWFPlayer> const& getPlayer() const { return player_; }
    std::shared_ptr<SelectableObject> const& getSelectable() const { return selectable_; }

private:
    std::string clipName_;
    std::shared_ptr<TSWFPlayer> player_;
    std::shared_ptr<SelectableObject> selectable_;
};

class PlayerGunObject : public CommonSeaFightObject {
public:
    // "Loc.bg.player_gun_<n>" above, "Loc.bg_bottom.player_gun_<n>" below.
    static std::shared_ptr<PlayerGunObject>
    playerGunObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition, int number);

    PlayerGunObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition, int number);

    bool selectObject(engine::Point const& point) override;
    void setState(std::string const& state, bool loop) override;

    std::shared_ptr<SimpleSeaFightObject> const& getUpper() const { return upper_; }
    std::shared_ptr<TSWFPlayer> const& getLower() const { return lower_; }

private:
    std::shared_ptr<SimpleSeaFightObject> upper_;
    std::shared_ptr<TSWFPlayer> lower_;
    std::string lowerClipName_;
};

class ShieldObject : public SimpleSeaFightObject {
public:
    static constexpr double kReflectSeconds = 1.4;

    static std::shared_ptr<ShieldObject> shieldObject(GUIFrame* parentFrame,
                                                      std::shared_ptr<TSWFDefinition> definition,
                                                      std::string const& clip);

    ShieldObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition,
                 std::string const& clip);

    void setEmpty();
    void setActive();
    // `destroyed`: the hit broke the shield, which then stays "reflect".
    void setReflect(bool destroyed);
    bool getActive() const { return active_; }

    void clientUpdate(float dt) override;

private:
    bool active_ = false;
    CustomTimer timer_;
};
