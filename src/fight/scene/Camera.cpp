/*
 * Turns one horizontal offset into separate shifts of the arena's nodes, and also zooms them and
 * jolts the arena node. Layers and standing objects are registered first with a rest position;
 * moveCam then computes each x from that rest, so repeated moves don't accumulate. initPositions
 * and scaleCam rewrite the rest positions of the backdrops and the base x of the players node, and
 * the next move builds on them. The shake is separate: shake saves the arena's position and update
 * displaces it until time runs out.
 */
#include "fight/scene/Camera.h"

#include "app/text/Utils.h"
#include "gui/main/MainGUI.h"
#include "world/World.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kShakeTime = 0.6f;

} // namespace

void Camera::initCamera(engine::Node* arena, std::shared_ptr<engine::Node> const& players) {
    arena_ = arena;
    players_ = players;
    // update divides by jitter_, whose initial value is 0; it returns early while arena_ is null,
    // and both are set here.
    jitter_ = 0.3989423f;
    reset();
}

// The arena, the players node and the size stay, so new layers can be registered without another
// initCamera.
void Camera::reset() {
    standing_.clear();
    restPositions_.clear();
    sky_.reset();
    bg1_.reset();
    bg2_.reset();
    floor_.reset();
    clouds_.reset();
    offset_ = 0;
}

void Camera::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    halfWidth_ = width / 2;
}

void Camera::holdLayer(std::weak_ptr<engine::Node>& slot,
                       std::shared_ptr<engine::Node> const& node) {
    // The old layer's record goes first. InitPos holds its node by shared_ptr, so a record left
    // behind would keep a replaced layer alive. A null node just empties the slot.
    if (auto const old = slot.lock()) removeInitPos(old);
    slot = node;
    setInitPos(node, {0, 0});
}

void Camera::setSky(std::shared_ptr<engine::Node> const& node) {
    holdLayer(sky_, node);
}

void Camera::setBg1(std::shared_ptr<engine::Node> const& node) {
    holdLayer(bg1_, node);
}

void Camera::setBg2(std::shared_ptr<engine::Node> const& node) {
    holdLayer(bg2_, node);
}

void Camera::setFloor(std::shared_ptr<engine::Node> const& node) {
    holdLayer(floor_, node);
    if (node) {
        engine::Size const size = node->getContentSize();
        // scaleCam centres by this width, so the floor has to be set before the first zoom.
        floorRect_ = engine::Rect(0, 0, size.width, size.height);
    }
}

void Camera::addClouds(std::shared_ptr<engine::Node> const& node) {
    clouds_ = node;
    auto const players = players_.lock();
    if (node && players) players->addChild(node, 0);
}

// Only records the rest position and doesn't place the node: moveCam later sets its x and leaves
// its own y alone.
void Camera::addLocObject(std::shared_ptr<engine::Node> const& node, float x, float y) {
    if (!node) return;
    standing_.push_back(node);
    setInitPos(node, {x, y});
}

void Camera::setInitPos(std::shared_ptr<engine::Node> const& node,
                        engine::Point const& position) {
    if (!node) return;
    // One record per node: a second call overwrites the first, so getInitPos finds the latest
    // position.
    for (auto const& rest : restPositions_) {
        if (rest->node == node) {
            rest->position = position;
            return;
        }
    }
    restPositions_.push_back(std::make_shared<InitPos>(InitPos{node, position}));
}

engine::Point Camera::getInitPos(std::shared_ptr<engine::Node> const& node) const {
    for (auto const& rest : restPositions_)
        if (rest->node == node) return rest->position;
    return {0, 0};
}

void Camera::removeInitPos(std::shared_ptr<engine::Node> const& node) {
    std::erase_if(restPositions_, [&](auto const& rest) { return rest->node == node; });
}

// Call it while the backdrops stand unshifted, because whatever x they have now becomes their
// rest. Without a screen size nothing is recorded.
void Camera::initPositions() {
    if (width_ == 0 || height_ == 0) return;
    auto const players = players_.lock();
    engine::Point const at = players ? players->getPosition() : engine::Point{};
    if (auto const clouds = clouds_.lock()) {
        clouds->setAnchorPoint({0, 1});
        // Clouds wider than the screen are centred: width 1000 and clouds of 1200 leave 200 spare,
        // so x starts at -100. The players node's x is taken off because the clouds are its child.
        float const spare = std::fabs(static_cast<float>(width_) - scaledWidth(*clouds));
        clouds->setPosition({-0.5f * spare - at.x, at.y + static_cast<float>(height_)});
    }
    floorRect_.origin = at;
    playersBaseX_ = at.x;
    for (auto* layer : {&bg1_, &bg2_, &sky_})
        if (auto const node = layer->lock()) setInitPos(node, node->getPosition());
}

void Camera::move(float offset) {
    offset_ = offset;
    moveCam(offset);
}

void Camera::moveCam(float offset) {
    // At offset 180 this is 10: the players and bg1 move by 10, bg2 by -6.67 and the sky by -5.
    float const a = offset / 18.0f;
    auto const floor = floor_.lock();
    // A floor of no height has no depth to shear along.
    float const depth = floor ? floor->getContentSize().height * floor->getScaleY() : 0.0f;
    // offset / depth is the shear as an angle in radians, turned into degrees for the node.
    if (floor && depth != 0.0f) floor->setSkewX(-offset * kDegreesPerRadian / depth);
    if (auto const players = players_.lock())
        players->setPosition({playersBaseX_ + a, players->getPosition().y});
    if (floor && depth != 0.0f) {
        float const floorY = floor->getPosition().y;
        for (auto const& weak : standing_) {
            auto const node = weak.lock();
            if (!node) continue;
            engine::Point const rest = getInitPos(node);
            // An object slides with the floor under it. With depth 300 and offset 180, one resting
            // 100 above the floor's y moves 60 to the left, and one level with it stays put.
            node->setPosition({rest.x - (offset / depth) * (rest.y - floorY), node->getPosition().y});
        }
    }
    auto const place = [&](std::weak_ptr<engine::Node> const& weak, float dx) {
        if (auto const node = weak.lock())
            node->setPosition({getInitPos(node).x + dx, node->getPosition().y});
    };
    place(bg1_, a);
    place(bg2_, -2.0f * a / 3.0f);
    place(sky_, -a / 2.0f);
}

void Camera::zoom(float scale) {
    scaleCam(scale);
}

void Camera::scaleCam(float scale) {
    auto const players = players_.lock();
    if (!players) return;
    players->setScale(scale);
    // Centres the scaled floor on the screen: half width 500 and floor width 1200 at scale 1 give
    // -100.
    playersBaseX_ = static_cast<float>(halfWidth_) - floorRect_.size.width * scale * 0.5f;
    players->setPosition({playersBaseX_, players->getPosition().y});
    auto const bg1 = bg1_.lock(), bg2 = bg2_.lock(), sky = sky_.lock();
    for (auto const& bg : {bg1, bg2}) {
        if (!bg) continue;
        bg->setScale(scale);
        bg->setPosition({bg->getPosition().x, players->getPosition().y + scaledHeight(*bg)});
    }
    // The sky takes a twentieth of the zoom: scale 1.5 gives it 1.025.
    if (sky) sky->setScale((scale - 1.0f) / 20.0f + 1.0f);
    // Has to follow the scaling, since centring reads the scaled width. It also makes the centred
    // x the new rest position.
    for (auto const& layer : {bg1, bg2, sky}) centralizeXDsp(layer);
}

void Camera::centralizeXDsp(std::shared_ptr<engine::Node> const& node) {
    if (!node) return;
    node->setPosition({static_cast<float>(halfWidth_) - scaledWidth(*node) * 0.5f,
                       node->getPosition().y});
    setInitPos(node, node->getPosition());
}

void Camera::shake() {
    if (!arena_) return;
    engine::Point const at = arena_->getPosition();
    savedX_ = at.x;
    savedY_ = at.y;
    shakeTime_ = kShakeTime;
}

void Camera::update(float dt) {
    if (shakeTime_ <= 0 || !arena_) return;
    shakeTime_ -= dt;
    if (shakeTime_ <= 0) {
        shakeTime_ = 0;
        // Ends exactly on the saved position, so no displacement is left over.
        arena_->setPosition({savedX_, savedY_});
        return;
    }
    // Narrows from about 0.4 to 0.2 as time runs out, which makes large bumps rarer.
    float const sigma = shakeTime_ / 3.0f + 0.2f;
    auto const bump = [&] {
        float const g = (static_cast<float>(Utils::getRandom(0, 1000)) - 1000.0f) / 1000.0f;
        // The peak, at g = 0, is 2 / 0.3989, about 5.01. The offsets below therefore keep x within
        // about 2.5 either side of the saved one and y between about 5 below it and level with it.
        return 2.0f * std::exp(-g * g / (2.0f * sigma * sigma)) / jitter_;
    };
    float const x = savedX_ + bump() - 2.5f;
    float y = savedY_ + bump() - 5.0f;
    // Kept as the arena has always done it: the shake never drops the arena
    // below the main GUI's height.
    if (auto const gui = World::sharedInstance().gui()) {
        float const guiHeight = gui->getHeight();
        if (y < guiHeight) y = guiHeight;
    }
    arena_->setPosition({x, y});
}

float Camera::scaledWidth(engine::Node const& node) {
    return node.getContentSize().width * node.getScaleX();
}

float Camera::scaledHeight(engine::Node const& node) {
    return node.getContentSize().height * node.getScaleY();
}
