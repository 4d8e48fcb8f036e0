// GUIWebView: the native-side handle of the platform web view that the Java
// activity lays over the game's drawing. It places, sizes, shows, hides and
// navigates that view through static methods of the activity; a method the
// Java side lacks is skipped silently. Not a widget: the web window
// (GUIWebWindow) owns one while it is open and gives positions in its own
// node space. Pages reach it only through openUrl of the base, which lets
// only https addresses on the game's hosts through. GL thread only.
#pragma once

#include "gui/toolkit/GUIWebViewBase.h"
#include "platform/engine/Geometry.h"

#include <string>

namespace engine {
class Node;
}

class GUIWebView : public Detail::GUIWebViewBase {
public:
    // `position` is in `parent`'s space (a global point without a parent).
    // The native view is placed and sized but not shown.
    GUIWebView(engine::Size const& size, engine::Point const& position, engine::Node* parent,
               bool needCookies);
    // Hides the native view.
    ~GUIWebView() override;

    GUIWebView(GUIWebView const&) = delete;
    GUIWebView& operator=(GUIWebView const&) = delete;

    void setIsNeedCookies(bool need) override;

    // A point of the parent's space in the screen's UI coordinates (origin
    // at the top left).
    engine::Point positionToScreen(engine::Point const& point) const;
    void setPosition(engine::Point const& point);
    // UI coordinates, truncated to whole points.
    void setAbsolutePosition(engine::Point const& point);
    void setContentSize(engine::Size const& size);

    void show();
    void hide() override;
    // The one native view's cache; needs no open view.
    static void clearCache();
    void goBackward();
    // Forward navigation and local files are not offered: they do nothing.
    void goForward() {}
    void loadLocalRequest(std::string const& /*path*/) {}

    engine::Node* getParentNode() const { return parent_; }

protected:
    // Asks the native view for the page, then shows it. Reached through
    // openUrl, after the address has passed the game-host check.
    void loadRequest(std::string const& address, bool corrected) override;

private:
    engine::Node* parent_;
};
