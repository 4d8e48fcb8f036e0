// GUIMainAreaFrame: the viewport of the location screen, over the part of
// the main GUI above the bottom panel. It owns the one GUIMainArea, reloads
// the location when the player's area, links or farm points change, and
// every frame moves the screen toward its camera target: by a jump after a
// location had to be loaded, else sliding at 200 units a second; once the
// player has moved or zoomed the screen, only within bounds. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIMainArea;

class GUIMainAreaFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIMainAreaFrame> mainAreaFrame() {
        return Morvik::create<GUIMainAreaFrame>();
    }
    GUIMainAreaFrame();
    ~GUIMainAreaFrame() override;
    void init_construct() override;

    std::shared_ptr<GUIMainArea> const& getMainAreaPtr() const { return mainArea_; }
    void refreshSize();
    void onUserArea();
    void onUserAreaLinks();
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    bool getJump() const { return jump_; }
    void setJump(bool jump) { jump_ = jump; }

private:
    void moveCamera_(float dt);
    void refreshMargin_();

    std::shared_ptr<GUIMainArea> mainArea_;
    bool jump_ = true;
    float cameraSpeed_ = 200;
    float carryX_ = 0, carryY_ = 0;
};
