// MiniGameVisualObject: one named object of a mini-game (a ball, a door, the
// background): the player of its movie symbol, placed under the window's
// game node where the movie draws its "obj" sub-clip, with the state the
// rules need (initial label, current frame and label, depth, whether taps
// reach it, what its animation's end does) and, once the script registers a
// click on it, an invisible selector player whose "sens" sub-clip is the tap
// area. The controller creates and keeps the objects; they hold it weakly
// and do nothing of their own once it is gone. GL thread.
#pragma once

#include "gui/windows/minigames/script/MiniGameBrick.h"

#include "platform/engine/Geometry.h"
#include "platform/swf/SwfTypes.h"

#include <memory>
#include <string>
#include <vector>

class MiniGameController;
class TSWFDefinition;
class TSWFPlayer;

namespace swf {
class DisplayObject;
class SpriteInstance;
} // namespace swf

class MiniGameVisualObject : public std::enable_shared_from_this<MiniGameVisualObject> {
public:
    MiniGameVisualObject(std::string name, std::shared_ptr<TSWFPlayer> player, int depth,
                         engine::Point initialPosition, std::weak_ptr<MiniGameController> controller);

    // Reads the clip's frame and label, places the object by its "obj"
    // sub-clip, arms the end of its animation and refreshes the selector;
    // true when the "obj" sub-clip was found.
    bool update();
    // Places the player's holder node where the movie draws the player's
    // clip; the game matrix (for taps) follows the named sub-clip. False when
    // the clip has no such sub-clip: the clip's own placement then stands.
    bool setPlayerSub(TSWFPlayer& player, std::string const& subName);
    // Stop on the last frame, and the end-of-animation callback.
    void setAnimProps();
    // Reads an "onAnimComplete" object: "stopNested", "actions", "init".
    void setOnAnimComplete(MiniGameBrick const& brick);
    void updateSelector(std::shared_ptr<TSWFDefinition> const& definition);
    // The selector when there is one, else the player.
    std::shared_ptr<TSWFPlayer> const& getSelector() const { return selector_ ? selector_ : player_; }
    bool hasSelector() const { return selector_ != nullptr; }
    // The clip a tap is tested against: the selector's "sens" (the player's
    // "obj") sub-clip, else the object's clip; null when that is no sprite.
    swf::DisplayObject* getTapClip() const;

    // The object's own clip in a player (the symbol it shows), or null.
    static swf::SpriteInstance* clipOf(TSWFPlayer const& player);

    bool getInited() const { return inited_; }
    void setInited(bool on) { inited_ = on; }
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    std::string const& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string const& getInitialState() const { return initialState_; }
    void setInitialState(std::string label) { initialState_ = std::move(label); }
    engine::Point getInitialPosition() const { return initialPosition_; }
    void setInitialPosition(engine::Point p) { initialPosition_ = p; }
    std::shared_ptr<TSWFPlayer> const& getPlayer() const { return player_; }
    void setPlayer(std::shared_ptr<TSWFPlayer> player) { player_ = std::move(player); }
    bool getStopNested() const { return stopNested_; }
    void setStopNested(bool on) { stopNested_ = on; }
    bool getInitAfterComplete() const { return initAfterComplete_; }
    void setInitAfterComplete(bool on) { initAfterComplete_ = on; }
    int getCurrentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame) { currentFrame_ = frame; }
    int getDepth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    std::string const& getCurrentLabel() const { return currentLabel_; }
    void setCurrentLabel(std::string label) { currentLabel_ = std::move(label); }
    std::vector<MiniGameBrick> const& getOnAnimCompleteActions() const { return onComplete_; }
    void setOnAnimCompleteActions(std::vector<MiniGameBrick> actions) { onComplete_ = std::move(actions); }
    // The object's placement in twips of the game node (y up); its linear
    // part is the movie's (y down).
    swf::Matrix const& getGMatrix() const { return gameMatrix_; }
    void setGMatrix(swf::Matrix const& m) { gameMatrix_ = m; }
    std::weak_ptr<MiniGameController> const& getController() const { return controller_; }
    void setController(std::weak_ptr<MiniGameController> controller) { controller_ = std::move(controller); }

private:
    void onAnimationEnd();

    bool inited_ = false;
    bool enabled_ = true;
    std::string name_;
    std::string initialState_;
    engine::Point initialPosition_;
    std::shared_ptr<TSWFPlayer> player_;
    bool stopNested_ = false;
    bool initAfterComplete_ = false;
    int currentFrame_ = 0;
    int depth_ = 0;
    std::string currentLabel_;
    std::vector<MiniGameBrick> onComplete_;
    swf::Matrix gameMatrix_;
    std::shared_ptr<TSWFPlayer> selector_;
    std::weak_ptr<MiniGameController> controller_;
};
