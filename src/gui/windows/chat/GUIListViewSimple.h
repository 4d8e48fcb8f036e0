// GUIListViewSimple: a clipped, vertically scrolling column of loadable
// frames (player lines among them) with a scroll bar at its right edge and
// shadows at the top and bottom that show while there is more to scroll.
// A frame is loaded when it is added and unloaded when it is removed;
// clearing drops the frames without unloading them. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILoadableFrame;
class GUIScroll;
class GUISprite;

class GUIListViewSimple : public GUIFrame {
public:
    static std::shared_ptr<GUIListViewSimple> listView(engine::Size const& size) {
        return Morvik::create<GUIListViewSimple>(size);
    }
    explicit GUIListViewSimple(engine::Size const& size);
    ~GUIListViewSimple() override;
    void init_construct() override;

    virtual void addItem(std::shared_ptr<GUILoadableFrame> const& frame);
    virtual void removeItem(std::shared_ptr<GUILoadableFrame> const& frame);
    virtual void clear();
    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUIScroll> const& getScroll() const { return scroll_; }
    std::shared_ptr<GUISprite> const& getTopShadow() const { return topShadow_; }
    std::shared_ptr<GUISprite> const& getBottomShadow() const { return bottomShadow_; }

private:
    void placeParts_();
    void updateShadows_();

    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIScroll> scroll_;
    std::shared_ptr<GUISprite> topShadow_;
    std::shared_ptr<GUISprite> bottomShadow_;
};
