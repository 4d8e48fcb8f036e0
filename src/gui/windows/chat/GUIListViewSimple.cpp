/*
 * Shows a column of frames through a clipped view and keeps a scroll bar and two edge shadows in
 * step with it. The list is the delegate of its content frame: a size change there sets the scroll
 * length, a drag sets the scroll position, and the shadows are then worked out from both. The
 * parts are created in init_construct, so items can be added, removed or cleared only after it has
 * run.
 */
#include "gui/windows/chat/GUIListViewSimple.h"

#include "gui/controls/GUILoadableFrame.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"

GUIListViewSimple::GUIListViewSimple(engine::Size const& size)
    : GUIFrame(int(size.width), int(size.height)) {}

GUIListViewSimple::~GUIListViewSimple() = default;

void GUIListViewSimple::init_construct() {
    GUIFrame::init_construct();
    content_ = GUIFrame::frame();
    content_->setLayout(LayoutColumn, 0);
    content_->setIsAutoWidth(true);
    content_->setIsAutoHeight(true);
    content_->setIsScrollable(true);
    content_->setDelegate(this, 0);
    addWidget(content_, 0);
    scroll_ = GUIScroll::createScroll(true, false, 255);
    scroll_->setIsPined(true);
    scroll_->setScrollMode(GUIScroll::ModeWhileScrolling);
    addWidget(scroll_, 1.0f);
    topShadow_ = GUISprite::spriteWithName("static/data/gui/listpanel/shadow_top.png");
    bottomShadow_ = GUISprite::spriteWithName("static/data/gui/listpanel/shadow_bottom.png");
    for (auto const& shadow : {topShadow_, bottomShadow_}) {
        shadow->setIsVisible(false);
        addChild(shadow, 2.0f);
    }
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setIsClipChildren(true, true);
    // The first real placement: a call of setWidthAndHeight before the parts existed would have
    // returned from placeParts_ at once.
    placeParts_();
}

void GUIListViewSimple::addItem(std::shared_ptr<GUILoadableFrame> const& frame) {
    if (!frame) return;
    content_->addWidget(frame);
    // Loading comes after the frame has joined the column; removeItem goes the other way round and
    // unloads before it detaches.
    frame->onLoad();
}

void GUIListViewSimple::removeItem(std::shared_ptr<GUILoadableFrame> const& frame) {
    if (!frame) return;
    frame->onUnload();
    content_->removeWidget(frame, false);
}

void GUIListViewSimple::clear() {
    content_->removeAllWidgets(false);
}

void GUIListViewSimple::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // Runs after the base call, because placeParts_ reads the new size back through getWidth and
    // getHeight.
    placeParts_();
}

void GUIListViewSimple::placeParts_() {
    if (!scroll_) return;
    int const width = getWidth(), height = getHeight();
    scroll_->setHeight(height);
    scroll_->setPosition(width, 0, AnchorRight | AnchorBottom);
    topShadow_->setPosition(0, height, AnchorTop | AnchorLeft);
    // A shadow picture that is missing has no width: it is not stretched.
    for (auto const& shadow : {topShadow_, bottomShadow_}) {
        float const pictureWidth = shadow->getSpriteWidth();
        // A view 300 wide with a picture 60 wide gives a scale of 5.
        if (pictureWidth > 0) shadow->setScaleX(float(width) / pictureWidth);
    }
}

void GUIListViewSimple::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                       WidgetParam param) {
    if (!scroll_ || sender != content_.get())
        return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    int const viewHeight = getHeight();
    if (evt == EvtWidgetSizeChanged) {
        // The part of the content that does not fit: 500 of content in a view of 300 gives 200. At
        // 0 or below there is nothing to scroll and the bar is hidden.
        int const length = content_->getHeight() - viewHeight;
        if (length < 1) {
            scroll_->setIsVisible(false);
        } else {
            scroll_->setIsVisible(true);
            // Only a changed length moves the position back to 0; a size event with the same
            // length keeps the place reached.
            if (length != scroll_->getScrollLength()) {
                scroll_->setScrollLength(length);
                scroll_->setScrollPosition(0);
            }
        }
    } else if (evt == EvtWidgetDrag) {
        // The top edge of the content, brought into this view's coordinates. With a view height of
        // 300 and the edge at 340, the scroll position is 40.
        engine::Point const corner =
            convertToNodeSpace(content_->convertToWorldSpace({0, float(content_->getHeight())}));
        // While the content's top edge is below the view's top, the last position stands, so it is
        // not set negative here.
        if (corner.y >= float(viewHeight)) scroll_->setScrollPosition(int(corner.y) - viewHeight);
    } else {
        // Other events of the content end here: they touch no shadow and do not reach the base
        // class.
        return;
    }
    updateShadows_();
}

void GUIListViewSimple::updateShadows_() {
    int const position = scroll_->getScrollPosition();
    if (content_->getHeight() > getClientHeight()) {
        topShadow_->setIsVisible(position > 0);
        // With a length of 200 the shadow shows up to position 198 and goes at 199. The test for 0
        // matters at a length of 1, where 0 < 0 alone would hide it.
        bottomShadow_->setIsVisible(position == 0 || position < scroll_->getScrollLength() - 1);
    } else {
        topShadow_->setIsVisible(false);
        bottomShadow_->setIsVisible(false);
    }
}
