// The web window: the native view follows the client area. GL thread only.
#include "gui/toolkit/GUIWebWindow.h"

#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"

#include <utility>

// Lays a native web view over the client area of a modal window that fills the screen. The view
// lives from onOpen to onClose, so the page and callback methods test webView_ before using it. A
// move or resize does not touch the view directly: it schedules an event on Model, and onEvent
// then measures the client area and passes the result to the view.
GUIWebWindow::GUIWebWindow(std::string superTitle)
    : GUIWindow2(kModuleName, WithTitle, 0), superTitle_(std::move(superTitle)) {}

GUIWebWindow::~GUIWebWindow() = default;

void GUIWebWindow::init_construct() {
    GUIWindow2::init_construct();
    setIsModal(true);
    setIsForeground(true);
    setIsMovable(false);
    setUseEffect(false);
    setSuperTitle(superTitle_);
    setMaxSizeAndPlace();
    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    gear_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(gear_);
    addWindowButton(Morvik::translate("Назад"), [this] { goBackward(); });
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kEvtMoved), this);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kEvtResized), this);
}

// The y axis points up here, so the top edge is the bottom plus the height: a client area with
// bottom 10 and height 300 gives y = 310.
engine::Point GUIWebWindow::clientTopLeft_() const {
    return {static_cast<float>(getClientLeft()),
            static_cast<float>(getClientBottom() + getClientHeight())};
}

void GUIWebWindow::openUrl(std::string const& title, std::string const& address, bool needCookies,
                           bool correctUrl) {
    // Returning before setTitle means that a closed window keeps its old title as well as loading
    // nothing.
    if (!webView_) return;
    setTitle(title, 0);
    webView_->openUrl(address, needCookies, correctUrl);
}

Detail::GUIWebViewBase::LoadRequestCallback GUIWebWindow::getLoadRequestCallBackFunction() const {
    return webView_ ? webView_->getLoadRequestCallBackFunction()
                    : Detail::GUIWebViewBase::LoadRequestCallback{};
}

void GUIWebWindow::setLoadRequestCallBackFunction(
    Detail::GUIWebViewBase::LoadRequestCallback const& callback) {
    if (webView_) webView_->setLoadRequestCallBackFunction(callback);
}

void GUIWebWindow::goForward() {
    if (webView_) webView_->goForward();
}

void GUIWebWindow::goBackward() {
    if (webView_) webView_->goBackward();
}

void GUIWebWindow::setWidthAndHeight(int width, int height) {
    GUIWindow2::setWidthAndHeight(width, height);
    // The event carries no size. onEvent reads the client area on arrival, so several resizes in a
    // row end with the latest size.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(kEvtResized), {});
}

void GUIWebWindow::setPosition(int x, int y, int anchor) {
    GUIWindow2::setPosition(x, y, anchor);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(kEvtMoved), {});
}

void GUIWebWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // A queued event can arrive before the first opening or after a close, when there is no view
    // to adjust. The base still gets the event.
    if (webView_) {
        if (evt == static_cast<Evt>(kEvtResized))
            webView_->setContentSize(
                {static_cast<float>(getClientWidth()), static_cast<float>(getClientHeight())});
        else if (evt == static_cast<Evt>(kEvtMoved))
            webView_->setPosition(clientTopLeft_());
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIWebWindow::onOpen() {
    // A fresh view for every opening: no cookies and no callback yet.
    webView_ = std::make_unique<GUIWebView>(
        engine::Size{static_cast<float>(getClientWidth()), static_cast<float>(getClientHeight())},
        clientTopLeft_(), this, false);
    // The base announces the opening, so the view is made first and is ready for openUrl by then.
    GUIWindow2::onOpen();
}

void GUIWebWindow::onClose() {
    // Destroying the view hides the native page through its destructor, before the base announces
    // the close.
    webView_.reset();
    if (engine::GLView* view = engine::Director::shared().getOpenGLView())
        view->setIMEKeyboardState(false, "");
    GUIWindow2::onClose();
}
