// Modules::Login::Page::PageBase: the frame every login page is, kept in the
// controller's page stack. A page is a column stacking its children from the
// bottom; it sizes itself to the controller's page area, and refits its
// widgets in onResize when the controller lays itself out. The page holds the
// controller as its FrameBase (not owned; null for the loading screen).
// GL thread.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "modules/login/FrameBase.h"

#include <string>

namespace Modules::Login::Page {

class PageBase : public GUIFrame {
public:
    PageBase(Modules::Login::Detail::FrameBase* frameBase, std::string title);

    std::string const& getTitleText() const { return title_; }
    Modules::Login::Detail::FrameBase* getLoginFrameBase() const { return frameBase_; }

    // Takes the page area's client size again.
    virtual void onResize();

private:
    // The column layout and the page area's size; not virtual, so it runs
    // whole during construction.
    void setupWidgets();

    Modules::Login::Detail::FrameBase* frameBase_;
    std::string title_;
};

} // namespace Modules::Login::Page
