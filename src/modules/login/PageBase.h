// Modules::Login::Page::PageBase: the frame every login page is, kept in the
// controller's page stack. A page is a column stacking its children from the
// bottom; it sizes itself to the controller's page area, and refits its
// widgets in onResize when the controller lays itself out. The page holds the
// controller as its FrameBase (not owned; null for the loading screen).
// BuiltPage is the page that builds its widgets once, as it is made.
// GL thread.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "modules/login/FrameBase.h"

#include <string>

namespace Modules::Login {
class Frame;
}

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

// A page titled Page::getTitleText() whose widgets setupWidgets builds right
// after it is made, when this_widget() already works. Pages that build on an
// update or an event derive from PageBase itself.
template <class Page> class BuiltPage : public PageBase {
public:
    explicit BuiltPage(Modules::Login::Frame* controller)
        : PageBase(controller, Page::getTitleText()) {}

    void init_construct() override {
        PageBase::init_construct();
        setupWidgets();
    }

protected:
    virtual void setupWidgets() = 0;
};

} // namespace Modules::Login::Page
