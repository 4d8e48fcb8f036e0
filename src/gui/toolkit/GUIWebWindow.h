// GUIWebWindow: the standard window (module "webWindow") whose client area is
// the hole the native web view is laid over. It makes the view (GUIWebView)
// when it opens, keeps it glued to the client area when it moves or is
// resized (one frame later, through Evt 369 and 368 on Model's queue) and
// drops it when it closes, turning the soft keyboard off. The main GUI keeps
// one (MainGUI::showWebWindow); the login screen keeps another with a page
// load callback. A busy gear turns in the hole while no page covers it; the
// title bar's "Назад" button steps the page back. GL thread only.
#pragma once

#include "gui/controls/GUISmallFrames.h"
#include "gui/toolkit/GUIWebView.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIWebWindow : public GUIWindow2 {
public:
    // Scheduled on Model with an empty payload by a resize and a move.
    static constexpr int kEvtResized = 368;
    static constexpr int kEvtMoved = 369;
    static constexpr char const* kModuleName = "webWindow";

    static std::shared_ptr<GUIWebWindow> webWindow(std::string const& superTitle) {
        return Morvik::create<GUIWebWindow>(superTitle);
    }

    explicit GUIWebWindow(std::string superTitle);
    ~GUIWebWindow() override;
    void init_construct() override;

    // While open: the title (left-aligned) and the page, through the view's
    // openUrl (only https on a game host loads). Closed, it does nothing, so
    // callers open the window first.
    void openUrl(std::string const& title, std::string const& address, bool needCookies,
                 bool correctUrl);
    // The view's callback; an empty function while closed.
    Detail::GUIWebViewBase::LoadRequestCallback getLoadRequestCallBackFunction() const;
    // Handed to the view while open; ignored while closed. A reopened window
    // has none until it is set again.
    void
    setLoadRequestCallBackFunction(Detail::GUIWebViewBase::LoadRequestCallback const& callback);
    void goForward();
    void goBackward();

    // The view while the window is open, else null.
    GUIWebView* getWebView() const { return webView_.get(); }
    std::shared_ptr<GUISimpleGear> const& getGear() const { return gear_; }

    using GUIWindow2::setPosition;
    void setPosition(int x, int y, int anchor = AnchorDefault) override;
    void setWidthAndHeight(int width, int height) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

private:
    // The client area's top-left corner in the window's space.
    engine::Point clientTopLeft_() const;

    std::string superTitle_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::unique_ptr<GUIWebView> webView_;
};
