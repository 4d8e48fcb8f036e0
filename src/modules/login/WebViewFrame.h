// Modules::Login::Detail::WebViewFrame: the login screen's web window, laid
// over every page of the login frame and closed until an information button
// asks for a page of the game's portal. It is the toolkit's web window
// (through it the platform web view) under the portal's title. GL thread only.
#pragma once

#include "app/text/Translate.h"
#include "gui/toolkit/GUIWebWindow.h"

#include <memory>

namespace Modules::Login::Detail {

class WebViewFrame : public GUIWebWindow {
public:
    static std::shared_ptr<WebViewFrame> webViewFrame() { return Morvik::create<WebViewFrame>(); }
    WebViewFrame() : GUIWebWindow(Morvik::translate("Портал")) {}
};

} // namespace Modules::Login::Detail
