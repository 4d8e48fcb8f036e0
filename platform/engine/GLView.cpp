#include "platform/engine/GLView.h"

#include "platform/engine/RenderBackend.h"

#include <sstream>

namespace engine {

namespace {

template <class... Args> std::string line(Args const&... parts) {
    std::ostringstream out;
    char const* sep = "";
    ((out << sep << parts, sep = " "), ...);
    return out.str();
}

} // namespace

GLView& GLView::shared() {
    static GLView view;
    return view;
}

void GLView::setFrameSize(float width, float height) {
    s_.frameSize = {width, height};
    s_.calls.push_back(line("frameSize", width, height));
}

void GLView::setDesignSize(Size const& size) {
    s_.designSize = size;
    s_.hasDesignSize = true;
    s_.calls.push_back(line("designSize", size.width, size.height));
}

Size GLView::getDesignSize() const {
    return s_.hasDesignSize ? s_.designSize : s_.frameSize;
}

void GLView::setScissorInPoints(float x, float y, float width, float height) {
    s_.scissor = {x, y, width, height};
    s_.calls.push_back(line("scissor", x, y, width, height));
    if (RenderBackend* backend = RenderBackend::installed()) backend->applyScissor(s_.scissor);
}

void GLView::setIMEKeyboardState(bool shown, std::string const& text) {
    s_.keyboardShown = shown;
    s_.keyboardText = text;
    s_.calls.push_back(text.empty() ? line("keyboard", shown ? "on" : "off")
                                    : line("keyboard", shown ? "on" : "off", text));
}

void GLView::setKeyboardType(int type) {
    s_.keyboardType = type;
    s_.calls.push_back(line("keyboardType", type));
}

void GLView::setReturnKeyType(int type) {
    s_.returnKeyType = type;
    s_.calls.push_back(line("returnKeyType", type));
}

void GLView::startLogo() {
    s_.logoPlaying = true;
    s_.logoTime = 0;
    s_.calls.push_back("startLogo");
}

void GLView::stopLogo() {
    s_.logoPlaying = false;
    s_.calls.push_back("stopLogo");
}

void GLView::prepareIntro(std::string const& path, bool flag) {
    s_.introPath = path;
    s_.calls.push_back(line("prepareIntro", path, flag));
}

void GLView::playIntro(bool first, bool second) {
    s_.introPlaying = true;
    s_.introShown = true;
    s_.introTime = 0;
    s_.calls.push_back(line("playIntro", first, second));
}

void GLView::stopIntro() {
    s_.introPlaying = false;
    s_.introShown = false;
    s_.calls.push_back("stopIntro");
}

void GLView::advance(float dt) {
    if (s_.videoLength < 0) return;
    if (s_.logoPlaying && (s_.logoTime += dt) > s_.videoLength) s_.logoPlaying = false;
    if (s_.introPlaying && (s_.introTime += dt) > s_.videoLength) s_.introPlaying = false;
}

void GLView::drawIntro() {
    if (s_.introShown && introSurface_ != nullptr) introSurface_->draw(getDesignSize());
}

void GLView::reset() {
    s_ = State{};
}

} // namespace engine
