#include "platform/engine/Director.h"

#include "platform/engine/GLView.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/TransformStack.h"

namespace engine {

Director& Director::shared() {
    static Director director;
    return director;
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    s_.running = scene;
    if (s_.firstSceneRun) return;
    s_.firstSceneRun = true;
    s_.receiver = scene;
    // A copy: the handler may install another one while it runs.
    if (FirstSceneHandler handler = s_.handler) handler(std::move(scene));
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!s_.firstSceneRun) return runWithScene(std::move(scene));
    if (scene) s_.running = std::move(scene);
}

Size Director::getWinSize() const {
    return s_.view ? s_.view->getDesignSize() : Size{};
}

void Director::setSafeZone(float left, float top, float right, float bottom) {
    s_.safeLeft = left;
    s_.safeTop = top;
    s_.safeRight = right;
    s_.safeBottom = bottom;
}

Point Director::convertToGL(Point const& viewPoint) const {
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Point Director::convertToUI(Point const& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

void Director::mainLoop(float dt) {
    if (s_.paused || !s_.animating) return;
    if (s_.view) s_.view->advance(dt);
    // Held for the frame: the scene's own hook may replace it.
    auto scene = s_.running;
    if (!scene) return;
    scene->update(dt);
    RenderBackend* backend = RenderBackend::installed();
    if (backend) backend->beginFrame();
    TransformStack::reset();
    if (backend && s_.view) s_.view->drawIntro();
    scene->visit();
    if (backend) backend->endFrame();
}

void Director::restoreGLDefaults() {
    ++s_.glDefaultsRestored;
    if (RenderBackend* backend = RenderBackend::installed()) backend->restoreDefaults();
}

void Director::handleTouchesBegan(TouchSet const& touches) {
    if (auto scene = s_.receiver.lock()) scene->ccTouchesBegan(touches);
}

void Director::handleTouchesMoved(TouchSet const& touches) {
    if (auto scene = s_.receiver.lock()) scene->ccTouchesMoved(touches);
}

void Director::handleTouchesEnded(TouchSet const& touches) {
    if (auto scene = s_.receiver.lock()) scene->ccTouchesEnded(touches);
}

void Director::handleTouchesCancelled(TouchSet const& touches) {
    if (auto scene = s_.receiver.lock()) scene->ccTouchesCancelled(touches);
}

void Director::handleKeyBackClicked() {
    if (auto scene = s_.receiver.lock()) scene->keyBackClicked();
}

void Director::handleMouseMoved(std::shared_ptr<Touch> const& pointer) {
    if (!pointer) return;
    if (auto scene = s_.receiver.lock()) scene->mouseMoved(pointer);
}

void Director::handleMouseWheel(std::shared_ptr<Touch> const& pointer) {
    if (!pointer) return;
    if (auto scene = s_.receiver.lock()) scene->mouseWheel(pointer);
}

void Director::end() {
    // Destroy the old scenes after the director is clean: their destructors
    // may ask it things.
    State old = std::move(s_);
    s_ = State{};
}

} // namespace engine
