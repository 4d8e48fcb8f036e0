// A sprite on stage: its timeline's current frame, the display list that
// frame has built (by depth), play state and the end of the clip. Frames
// count from 0. Stepping past the last frame runs the one-shot past-end
// callback once; then a looping sprite starts again at frame 0 unless it is
// told to stay on its last frame, and a sprite that does not loop (or stays)
// holds the last frame and is marked finished. Going back to an earlier frame
// rebuilds the display list from frame 0. GL thread.
#pragma once

#include "platform/swf/instance/DisplayObject.h"

namespace swf {

class SpriteInstance : public DisplayObject {
public:
    SpriteInstance(MovieDefinition* movie, SpriteDef* def, int level);

    SpriteDef* getSpriteDef() const { return static_cast<SpriteDef*>(def_.get()); }
    int getFrameCount() const { return getSpriteDef()->getFrameCount(); }
    int getCurrentFrame() const { return frame_; }
    // The first label of the last labelled frame at or before the current
    // frame; empty when none. Looked up, not searched.
    std::string const& getCurrentFrameLabel() const;
    std::vector<std::string> getLabels() const;

    // To the frame (past the end: the last) and stop.
    void goToFrame(int frame);
    // To the frame carrying the label; false (nothing moves) when none does.
    bool goToLabel(std::string const& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    bool isFinished() const { return finished_; }
    void setFinished(bool on) { finished_ = on; }
    void setStayOnLastFrame(bool on) { stayOnLast_ = on; }
    bool getStayOnLastFrame() const { return stayOnLast_; }
    // Runs the first time the sprite steps past its last frame, then is gone.
    void setPastEndCallback(std::function<void()> callback) { pastEnd_ = std::move(callback); }

    // Places a character at a depth; a taken depth is kept (null) unless
    // `replace`. Null when the character does not exist or the tree would be
    // too deep. What is placed this way stays when frames rebuild the list.
    DisplayObject* placeObject(int characterId, std::string const& name, int depth,
                               Matrix const& matrix, CxForm const& cxform, int ratio, int clipDepth,
                               int blendMode, bool replace);
    void removeObject(int depth);
    std::vector<Ref<DisplayObject>> const& getDisplayList() const { return list_; }
    DisplayObject* getChildByName(std::string const& name) const;
    DisplayObject* getChildAtDepth(int depth) const;

    Rect getLocalBounds() const override;
    void advanceFrame(bool loop) override;
    void display(DisplayContext& context, Matrix const& matrix,
                 CxForm const& cxform) const override;
    bool hitTestLocal(Point p) const override;

private:
    void applyFrame(int frame);
    void apply(PlaceCommand const& command);
    void insert(Ref<DisplayObject> object);
    void moveTo(int frame);

    std::vector<Ref<DisplayObject>> list_; // by depth
    int frame_ = 0;
    bool playing_ = true;
    bool finished_ = false;
    bool stayOnLast_ = false;
    std::function<void()> pastEnd_;
};

// A button on stage: the characters of its current mouse state (0 up,
// 1 down, 2 over). Its bounds and hits follow the state.
class ButtonInstance : public DisplayObject {
public:
    ButtonInstance(MovieDefinition* movie, ButtonDef* def, int level);

    int getMouseState() const { return state_; }
    void setMouseState(int state);
    std::vector<Ref<DisplayObject>> const& getCharacters() const { return children_; }

    Rect getLocalBounds() const override;
    void advanceFrame(bool loop) override;
    void display(DisplayContext& context, Matrix const& matrix,
                 CxForm const& cxform) const override;
    bool hitTestLocal(Point p) const override;

private:
    std::vector<Ref<DisplayObject>> children_;
    int state_ = -1;
};

} // namespace swf
