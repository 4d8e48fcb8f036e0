// GameTypeController: what a kind of mini-game adds to the controller's
// game. HiddenController, the hidden-object kind: whenever the player has
// found nothing for the hint interval, a hint marker plays near the first
// object (in name order) still to be found; after the marker's animation the
// next hint waits another interval, and finding an object restarts the wait.
// Held by the controller, which it holds weakly. GL thread.
#pragma once

#include "animation/swf/TSWFAnimations.h"
#include "app/timer/CustomTimer.h"

#include <memory>
#include <string>
#include <vector>

class MiniGameController;

class GameTypeController {
public:
    explicit GameTypeController(std::weak_ptr<MiniGameController> controller)
        : controller_(std::move(controller)) {}
    virtual ~GameTypeController() = default;
    GameTypeController(GameTypeController const&) = delete;
    GameTypeController& operator=(GameTypeController const&) = delete;

    virtual void update() = 0;
    virtual void onGameInitiated() = 0;
    virtual void onObjectClick(std::string const& name) = 0;

protected:
    std::weak_ptr<MiniGameController> controller_;
};

class HiddenController : public GameTypeController {
public:
    static constexpr char const* kHintMovie = "modules/graphics/minigames_graphics.swf";

    // Starts loading the hint movie.
    HiddenController(std::shared_ptr<MiniGameController> const& controller, int hintInterval);
    ~HiddenController() override;
    HiddenController(HiddenController const&) = delete;
    HiddenController& operator=(HiddenController const&) = delete;

    void update() override;
    void onGameInitiated() override;
    void onObjectClick(std::string const& name) override;

    void onLoadSwf();
    void updateActiveList();
    void showHint();
    void setOptimalPosition(engine::Point point);

    int getHintInterval() const { return hintInterval_; }
    std::vector<std::string> const& getActiveList() const { return activeList_; }
    CustomTimer const& getHintTimer() const { return hintTimer_; }
    std::shared_ptr<TSWFPlayer> const& getHintPlayer() const { return hintPlayer_; }

private:
    void waitForHint();

    int hintInterval_;
    std::vector<std::string> activeList_;
    CustomTimer hintTimer_;
    TSWFLoader loader_;
    std::shared_ptr<TSWFPlayer> hintPlayer_;
};
