// GUIPropertyPage: one page of a property sheet or a page switcher, the base
// of the windows' pages. A page builds or refreshes its content in onLoad when
// it becomes the shown page and lets go of it in onUnload; it starts closed
// and hidden until its sheet or switcher opens it. Its icon name and title go
// on its tab or option item; the icon sprite is only kept for subclasses.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUISprite;

class GUIPropertyPage : public GUIFrame {
public:
    GUIPropertyPage(std::string iconName, std::string title,
                    std::shared_ptr<GUISprite> iconSprite = nullptr);
    ~GUIPropertyPage() override;

    virtual std::string const& getIconName() const { return iconName_; }
    virtual void setIconName(std::string const& name) { iconName_ = name; }
    // A window hands the page a new height; pages with scrolling content
    // resize themselves and their content.
    virtual void refreshHeight(int) {}
    virtual void onLoad() {}
    virtual void onUnload() {}

    void load() { onLoad(); }
    void unload() { onUnload(); }
    void setTitle(std::string const& title) { title_ = title; }
    std::string const& getTitle() const { return title_; }
    std::shared_ptr<GUISprite> const& getIconSprite() const { return iconSprite_; }

private:
    std::string iconName_;
    std::string title_;
    std::shared_ptr<GUISprite> iconSprite_;
};
