// GUIMiniGameWindow ("miniGameWindow"): the window mini-games are played in.
// An area link carrying a mini-game id opens it (MainGUI::openMiniGame):
// it takes the game's template, sizes itself to the movie at one and a half
// times its size, shows the title and the description below, loads the
// movie and hands it to its controller, then forwards taps and drives the
// game every frame. Closing forgets the game; the window and its controller
// stay for the next one. GL thread.
#pragma once

#include "animation/swf/TSWFAnimations.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class MiniGameController;

class GUIMiniGameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMiniGameWindow> miniGameWindow() {
        return Morvik::create<GUIMiniGameWindow>();
    }
    GUIMiniGameWindow();
    ~GUIMiniGameWindow() override;
    void init_construct() override;

    // Nothing (the window stays closed) for an unknown mini-game.
    void openWithData(int id);
    void setDescription(std::string const& text);
    // How far the title panel reaches above the window.
    int getTitleHeight() const;
    void onLoadSwf();
    // The movie's download failed: the loader goes, the window closes and
    // the player is told.
    void onLoadSwfFailed();
    // A tap at a point of the game node.
    void selectObject(engine::Point point);

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clientUpdate(float dt) override;
    void onClose() override;

    std::shared_ptr<MiniGameController> const& getController() const { return controller_; }
    std::shared_ptr<engine::Node> const& getGameNode() const { return gameNode_; }
    std::shared_ptr<GUIFrame> const& getDescriptionFrame() const { return descriptionFrame_; }
    engine::Size getGameSize() const { return size_; }

private:
    TSWFLoader loader_;
    std::shared_ptr<GUIFrame> descriptionFrame_;
    std::shared_ptr<MiniGameController> controller_;
    std::string clientData_;
    std::shared_ptr<engine::Node> gameNode_;
    engine::Size size_;
    int loads_ = 0;
};
