/*
 * Keeps one mini-game object's movie clip, scene node and tap data in step. update() reads the
 * player's frame and label, places the holder through setPlayerSub() and, if "obj" exists, arms
 * the end of the animation through setAnimProps(). When the clip runs past its end,
 * onAnimationEnd() hands the stored actions to the controller and may ask it for the initial
 * state. updateSelector() adds a second, invisible player, which update() then holds on the same
 * frame as the visible one.
 */
#include "gui/windows/minigames/script/MiniGameVisualObject.h"

#include "gui/windows/minigames/script/MiniGameController.h"

#include "animation/swf/TSWFAnimations.h"
#include "gui/core/GUIFrame.h"
#include "platform/engine/Node.h"
#include "platform/swf/instance/SpriteInstance.h"

#include <cmath>
#include <limits>

namespace {

// Twips of a pixel value, 0 where they leave the range of a float.
float miniGameTwips(float pixels) {
    // The product is formed in double, so the range test sees the true value: 12.5 gives 250,
    // while 1e38 gives 2e39, above the float maximum, and becomes 0, as NaN does.
    double const t = static_cast<double>(pixels) * 20;
    return std::isfinite(t) && std::fabs(t) <= std::numeric_limits<float>::max() ? static_cast<float>(t) : 0.0f;
}

} // namespace

MiniGameVisualObject::MiniGameVisualObject(std::string name, std::shared_ptr<TSWFPlayer> player, int depth,
                                           engine::Point initialPosition,
                                           std::weak_ptr<MiniGameController> controller)
    : name_(std::move(name)), initialPosition_(initialPosition), player_(std::move(player)), depth_(depth),
      controller_(std::move(controller)) {}

swf::SpriteInstance* MiniGameVisualObject::clipOf(TSWFPlayer const& player) {
    swf::DisplayObject* object = player.GetAnimation() ? player.GetAnimation()->GetObject() : nullptr;
    return object ? object->asSprite() : nullptr;
}

// Dereferences getSelector(), so a player or a selector must be set. A named child that is no
// sprite is passed over for the whole clip.
swf::DisplayObject* MiniGameVisualObject::getTapClip() const {
    swf::SpriteInstance* clip = clipOf(*getSelector());
    if (!clip) return nullptr;
    swf::DisplayObject* sub = clip->getChildByName(selector_ ? "sens" : "obj");
    if (sub && sub->asSprite()) return sub;
    return clip;
}

bool MiniGameVisualObject::update() {
    if (!player_) return false;
    swf::SpriteInstance* clip = clipOf(*player_);
    currentFrame_ = player_->GetAnimation()->getFrame();
    if (clip) currentLabel_ = clip->getCurrentFrameLabel();
    bool const found = setPlayerSub(*player_, "obj");
    if (found) setAnimProps();
    // Runs after currentFrame_ is read, because the selector is stopped on that very frame to
    // match the visible picture.
    if (selector_ && !controller_.expired()) {
        if (swf::SpriteInstance* selectorClip = clipOf(*selector_)) {
            selectorClip->goToFrame(currentFrame_);
            selectorClip->stop();
            setPlayerSub(*selector_, "sens");
        }
    }
    depth_ = player_->GetAnimation()->GetDepth();
    return found;
}

// Without a controller the shifts stay 0 and y is not flipped.
bool MiniGameVisualObject::setPlayerSub(TSWFPlayer& player, std::string const& subName) {
    float left = 0, top = 0, scale = 1, height = 0;
    auto const controller = controller_.lock();
    if (controller) {
        if (GUIFrame* window = controller->getWindow()) {
            left = static_cast<float>(window->getClientLeft());
            top = static_cast<float>(window->getClientTop());
        }
        if (engine::Node* node = controller->getGameNode()) scale = node->getScale();
        height = controller->getSize().height;
    }
    if (scale == 0) scale = 1;
    // The window's offset is divided by the node's scale to get node units: left 100 at scale 2
    // shifts by 50.
    float const shiftX = std::round(left / scale), shiftY = std::round(top / scale);
    // Movie pixels (y down) to the game node (y up).
    auto place = [&](float x, float y) -> engine::Point {
        // With height 600 and shiftY 10, a movie y of 30 becomes 600 - (30 - 10) = 580.
        return {x + shiftX, controller ? height - (y - shiftY) : y};
    };

    swf::Matrix const m0 = player.GetAnimation()->GetMatrix();
    swf::SpriteInstance* clip = clipOf(player);
    swf::DisplayObject* sub = clip ? clip->getChildByName(subName) : nullptr;
    swf::Matrix const m = sub ? m0 * sub->getMatrix() : m0;

    // The holder shows the whole clip, so it takes the clip's own placement;
    // the sub-clip then appears where the movie draws it.
    engine::Point const origin = place(m0.m[0][2] / 20, m0.m[1][2] / 20);
    if (engine::Node* holder = player.getParent())
        holder->setTransform({m0.m[0][0], -m0.m[1][0], -m0.m[0][1], m0.m[1][1], origin.x, origin.y});

    // Once a selector exists gameMatrix_ keeps its last value, so placing "sens" cannot overwrite
    // it.
    if (!selector_) {
        engine::Point const at = place(m.m[0][2] / 20, m.m[1][2] / 20);
        swf::Matrix candidate = m;
        candidate.m[0][2] = miniGameTwips(at.x);
        candidate.m[1][2] = miniGameTwips(at.y);
        gameMatrix_ = candidate;
    }
    return sub != nullptr;
}

void MiniGameVisualObject::setAnimProps() {
    swf::SpriteInstance* clip = player_ ? clipOf(*player_) : nullptr;
    if (!clip) return;
    if (stopNested_) clip->setStayOnLastFrame(true);
    // With actions the callback is set at every call; with only the return to the initial state it
    // is set once, until inited_ is cleared.
    if (onComplete_.empty() && (!initAfterComplete_ || inited_)) return;
    if (controller_.expired()) return;
    // The clip stores the callback, so a strong pointer here could keep the object alive through
    // its own player.
    std::weak_ptr<MiniGameVisualObject> self = weak_from_this();
    clip->setPastEndCallback([self] {
        if (auto object = self.lock()) object->onAnimationEnd();
    });
    inited_ = true;
}

void MiniGameVisualObject::onAnimationEnd() {
    // Holds the object to the end of the method, even if the actions make its owner let go of it.
    auto const keep = shared_from_this();
    if (!onComplete_.empty())
        if (auto controller = controller_.lock()) controller->parseActions(name_, onComplete_);
    if (initAfterComplete_)
        if (auto controller = controller_.lock()) controller->gotoInitialState(*this);
}

// Keys that are absent leave the earlier settings. "stopNested" is on for 1 and off for other
// numbers; "init" counts by its presence, whatever its number.
void MiniGameVisualObject::setOnAnimComplete(MiniGameBrick const& brick) {
    if (auto const stop = brick.getObjectValue<int>("stopNested")) stopNested_ = *stop == 1;
    if (MiniGameBrick const* actions = brick.getObjectBrick("actions")) onComplete_ = actions->getArray();
    if (brick.getObjectValue<int>("init")) initAfterComplete_ = true;
}

void MiniGameVisualObject::updateSelector(std::shared_ptr<TSWFDefinition> const& definition) {
    auto const controller = controller_.lock();
    if (!controller) return;
    // Path "game" and name "ball" ask for the symbol "game.ball". A null result also clears the
    // old selector, so getSelector() falls back to the player.
    selector_ = TSWFPlayer::swfPlayer(definition, controller->getLinkagePath() + "." + name_);
    if (!selector_) return;
    auto holder = engine::Node::create();
    holder->setAnchorPoint({0, 1});
    holder->addChild(selector_, 255);
    if (engine::Node* node = controller->getGameNode()) node->addChild(holder, 255);
    selector_->Play("", true, false);
    selector_->setIsVisible(false);
    // Lines the tap area up with the current frame at once, without waiting for the next update().
    if (swf::SpriteInstance* clip = clipOf(*selector_)) {
        clip->goToFrame(currentFrame_);
        clip->stop();
        setPlayerSub(*selector_, "sens");
    }
}
