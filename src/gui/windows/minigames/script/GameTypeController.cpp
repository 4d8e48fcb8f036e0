/*
 * Runs the hint cycle of a hidden-object game on a timer, a list of objects still to be found and
 * a single reusable marker. The constructor starts loading the marker's movie, and onGameInitiated
 * fills the list and starts the first wait. When the wait ends, showHint plays the marker near the
 * first listed object, and the end of that clip starts the next wait. The owner has to call update
 * regularly, since it drives the timer, the loader and the marker.
 */
#include "gui/windows/minigames/script/GameTypeController.h"

#include "gui/windows/minigames/script/MiniGameController.h"

#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "platform/swf/instance/SpriteInstance.h"
#include "world/AmfLoader.h"

#include <cmath>

HiddenController::HiddenController(std::shared_ptr<MiniGameController> const& controller, int hintInterval)
    : GameTypeController(controller), hintInterval_(hintInterval) {
    // Set before startLoad, which may hand over a movie already at hand before it returns.
    loader_.setOnLoadCompleteFunc([this] { onLoadSwf(); });
    loader_.startLoad(Detail::getSwfFilePathFromConfig(kHintMovie));
}

HiddenController::~HiddenController() {
    // The marker's clip may outlive this controller in a node tree.
    if (hintPlayer_)
        if (swf::SpriteInstance* clip = MiniGameVisualObject::clipOf(*hintPlayer_)) clip->setPastEndCallback(nullptr);
}

// The marker is created once and then reused; it stays hidden until showHint needs it.
void HiddenController::onLoadSwf() {
    if (hintPlayer_) return;
    hintPlayer_ = TSWFPlayer::swfPlayer(loader_.getDefinition(), "hiddenHint");
    if (!hintPlayer_) return;
    hintPlayer_->setIsVisible(false);
    if (auto controller = controller_.lock())
        if (engine::Node* node = controller->getGameNode()) node->addChild(hintPlayer_, 255);
}

void HiddenController::update() {
    hintTimer_.update();
    loader_.update();
    if (hintPlayer_) hintPlayer_->update(1.0f);
}

void HiddenController::onGameInitiated() {
    updateActiveList();
    waitForHint();
}

// The timer takes an end moment, so at server time 1000 an interval of 30 ends at 1030. Calling
// this during a wait starts the interval afresh.
void HiddenController::waitForHint() {
    hintTimer_.init(Morvik::ServerTime::now() + hintInterval_);
    hintTimer_.setOnCompleteTimerFunction([this] { showHint(); });
}

// The clicked name is not used: a find is recognised by the list getting shorter. Going from 5 to
// 4 restarts the wait, while a miss that leaves 5 lets it run on.
void HiddenController::onObjectClick(std::string const&) {
    std::size_t const before = activeList_.size();
    updateActiveList();
    if (!activeList_.empty() && activeList_.size() < before) waitForHint();
}

void HiddenController::updateActiveList() {
    activeList_.clear();
    auto controller = controller_.lock();
    if (!controller) return;
    // An object is still to be found if it is enabled, visible and has a click action; the
    // background never counts.
    for (auto const& [name, object] : controller->getObjects())
        if (object->getEnabled() && object->getPlayer() && object->getPlayer()->getIsVisible() && name != "bg" &&
            controller->getClickActions().count(name))
            activeList_.push_back(name);
}

void HiddenController::showHint() {
    auto controller = controller_.lock();
    if (!controller || !hintPlayer_ || activeList_.empty()) return;
    auto const found = controller->getObjects().find(activeList_.front());
    // The list dates from the last click or the start, so the object is looked up again and must
    // still hang in the node tree.
    if (found == controller->getObjects().end() || !found->second->getPlayer() ||
        !found->second->getPlayer()->getParent())
        return;
    hintPlayer_->setIsVisible(true);
    hintPlayer_->Play("", false, false);
    swf::Matrix const& placed = found->second->getGMatrix();
    // SWF matrices hold their translation in twips, 20 to a pixel: 2400 and 1000 give the point
    // (120, 50).
    setOptimalPosition({placed.m[0][2] / 20, placed.m[1][2] / 20});
    if (swf::SpriteInstance* clip = MiniGameVisualObject::clipOf(*hintPlayer_))
        clip->setPastEndCallback([this] {
            hintPlayer_->GetAnimation()->GoToBegining();
            hintPlayer_->setIsVisible(false);
            waitForHint();
        });
}

// Places the marker at random around the point, by up to a quarter of its size each way, so that
// it doesn't give the exact spot away. A marker 80 wide and a point at x = 300 give 280 to 320. A
// point closer to an edge than half the marker gets a fixed place instead: in a game 800 wide, x =
// 30 becomes 40 and x = 790 becomes 760.
void HiddenController::setOptimalPosition(engine::Point point) {
    if (!hintPlayer_) return;
    engine::Size const hint = hintPlayer_->GetSize();
    engine::Size game;
    if (auto controller = controller_.lock()) game = controller->getSize();
    int const a = static_cast<int>(hint.width * 0.25f), b = static_cast<int>(hint.height * 0.25f);
    auto draw = [](float centre, int spread) {
        return static_cast<float>(Utils::getRandom(static_cast<int>(std::trunc(centre - static_cast<float>(spread))),
                                                   static_cast<int>(std::trunc(centre + static_cast<float>(spread)))));
    };
    float x = draw(point.x, a), y = draw(point.y, b);
    if (point.x < hint.width / 2) x = hint.width / 2;
    else if (point.x > game.width - hint.width / 2) x = game.width - hint.width / 2;
    if (point.y < hint.height / 2) y = hint.height / 2;
    else if (point.y > game.height - hint.height / 2) y = game.height - hint.height / 2;
    hintPlayer_->setPosition({x, y});
}
