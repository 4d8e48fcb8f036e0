/*
 * Runs the root scene: splash, background skin, fading pictures, and the passing of touches to
 * World and of the back key to Model. Each frame goes through clientUpdate, which fades first,
 * then updates World, then the node tree. The splash is laid out from the scene's content size, so
 * that size has to be set before the splash is placed.
 */
#include "shell/MainLayer.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "world/World.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr float kBackZOrder = 10000;

// The splash is decoded once and kept in the texture cache under its name.
// No picture (or no GL context) gives no sprite.
std::shared_ptr<engine::Sprite> loadSprite(std::string const& picture) {
    auto& cache = engine::TextureCache::shared();
    // A picture already cached skips both the file read and the JPEG decoding.
    auto texture = cache.textureForKey(picture);
    if (!texture) {
        engine::Data data = engine::FileUtils::shared().getFileData(picture);
        engine::RasterImage image;
        if (data.empty() ||
            !image.initWithImageData(data.bytes(), data.size(), engine::RasterImage::Format::JPEG))
            return nullptr;
        texture = cache.addImage(image, picture);
    }
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

} // namespace

float Detail::coverScale(engine::Size const& area, engine::Size const& picture) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    // The larger ratio wins, so neither side falls short. For an area of 800 x 600 and a picture
    // of 400 x 400 the ratios are 2 and 1.5; scale 2 gives 800 x 800, and 200 units of height fall
    // outside.
    return std::max(area.width / picture.width, area.height / picture.height);
}

std::shared_ptr<MainLayer> MainLayer::scene() {
    // Token is private, so outside code cannot name it, yet make_shared can still call the public
    // constructor.
    return std::make_shared<MainLayer>(Token{});
}

bool MainLayer::init() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The layer's own set-up: it covers the window.
    setContentSize(engine::Director::shared().getWinSize());
    back_.reset();
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    showBack();
    return true;
}

void MainLayer::showBack() {
    // The old splash goes first, so a picture that fails to load leaves none.
    removeBack();
    std::string const picture =
        "static/data/login/screen" + std::to_string(MorvikPlatforms::getSplashIndex()) + ".jpg";
    back_ = loadSprite(picture);
    if (!back_) return;
    placeBack_();
    addChild(back_, kBackZOrder);
}

void MainLayer::removeBack() {
    if (!back_) return;
    removeChild(back_, false);
    back_.reset();
}

void MainLayer::addBgTileset() {
    removeBgTileset();
    if (bgTileset_) return;
    auto tileset = Tileset::tilesetWithBody(0, "static/data/gui/fight/tile2.png", 8);
    if (!tileset) return;
    bgTileset_ = GUIWidget::widget();
    engine::Size const size = getContentSize();
    bgTileset_->setWidthAndHeight(static_cast<int>(size.width), static_cast<int>(size.height));
    bgTileset_->addTileset(tileset);
    addChild(bgTileset_, -1);
}

void MainLayer::removeBgTileset() {
    if (!bgTileset_) return;
    removeChild(bgTileset_, true);
    bgTileset_.reset();
}

void MainLayer::resize() {
    // placeBack_ reads the content size, so the new one must be in place before it runs.
    setContentSize(engine::Director::shared().getWinSize());
    placeBack_();
}

void MainLayer::placeBack_() {
    if (!back_) return;
    engine::Size const size = getContentSize();
    back_->setPosition({size.width / 2, size.height / 2});
    back_->setScale(Detail::coverScale(size, back_->getContentSize()));
}

void MainLayer::ccTouchesBegan(engine::TouchSet const& touches) {
    World::sharedInstance().onTouchesBegan(touches);
}

void MainLayer::ccTouchesMoved(engine::TouchSet const& touches) {
    World::sharedInstance().onTouchesMoved(touches);
}

void MainLayer::ccTouchesEnded(engine::TouchSet const& touches) {
    World::sharedInstance().onTouchesEnded(touches);
}

void MainLayer::keyBackClicked() {
    Model::sharedInstance()->dispatchEvent(EvtBackKey, EventData{});
}

void MainLayer::clientUpdate(float dt) {
    // Fading comes before World::update, so a picture appended during that update loses its first
    // opacity in the next frame.
    if (!fadeList.empty()) fade_(dt);
    World::sharedInstance().update(dt);
    engine::Scene::clientUpdate(dt);
}

void MainLayer::fade_(float dt) {
    // Only the front is tested: a sprite at 0 behind one still visible stays in the scene, unseen,
    // until it reaches the front.
    while (!fadeList.empty() && fadeList.front()->getOpacity() == 0) {
        removeChild(fadeList.front(), false);
        fadeList.pop_front();
    }
    for (auto const& sprite : fadeList) {
        // With dt 0.5 a sprite at 255 goes to 0.5, stored as 127; the next frame gives a negative
        // value, clamped to 0, and the frame after that removes it if it is at the front.
        float left = static_cast<float>(sprite->getOpacity()) / 255.0f - dt;
        // Kept in 0..1 whatever dt is, so the cast back stays in range.
        left = left > 0 ? std::min(left, 1.0f) : 0.0f;
        sprite->setOpacity(static_cast<std::uint8_t>(left * 255));
    }
}
