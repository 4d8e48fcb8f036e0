// GUIVirtualizedListPanel: the list of long, data-driven lists (chat users,
// clan rosters, ledgers, the log viewer). It never holds a widget per item:
// it asks its window's ItemsProvider, through the embedded page cache, for
// the rows near the view only, drops rows that scrolled far away, moves the
// item frame rather than the rows, and rebuilds what it shows on the next
// frame when the provider reports a change. Rows are placed by their own
// size along the scroll axis and carry their item index as their node id.
// The scroll length and the scroll bar (which counts in items) add up the
// rows' lengths as measured when shown; a row not shown yet counts at the
// item size (the first row's).
// Touch scrolling, coasting and the wheel are its own.
//
// Made by windows through create; the provider is shared with the window and
// usually outlives the panel, whose cache then detaches from it. GL thread
// only: provider reports only set marks that the next frame acts on.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/ItemsProvider.h"
#include "gui/core/GUIFrame.h"

#include <deque>
#include <memory>
#include <vector>

class GUIVirtualizedListPanel : public GUIFrame, public CollectionChangesListener<int> {
public:
    using Provider = ItemsProvider<int, std::shared_ptr<GUIWidget>>;
    using Cache = VirtualizedVector<std::shared_ptr<GUIWidget>>;
    // The page cache of the panel: every row gets its item index as node id
    // as soon as its page is built, so a selection report reaches rows that
    // are cached but not shown yet by their own index (an unshown row would
    // otherwise carry id 0 and come up selected with row 0).
    class RowCache : public Cache {
    public:
        using Cache::Cache;

    protected:
        void populatePage(int page, std::vector<std::shared_ptr<GUIWidget>> const& items) override;
    };
    static constexpr float kSampleInterval = 0.05f;
    static constexpr std::size_t kMaxSamples = 10;
    static constexpr int kDragThreshold = 5;

    static std::shared_ptr<GUIVirtualizedListPanel>
    create(std::shared_ptr<Provider> const& provider, int itemSize, int pageSize, int cachedPages,
           bool horizontal = false, bool scrollAtLeft = false);
    // Throws std::runtime_error when the item size is below 1.
    GUIVirtualizedListPanel(std::shared_ptr<Provider> const& provider, int itemSize, int pageSize,
                            int cachedPages, bool horizontal, bool scrollAtLeft);
    ~GUIVirtualizedListPanel() override;

    virtual int getScrollPosition() const { return scrollPosition_; }
    virtual int getScrollLength() const;
    virtual void setScrollPosition(int position);
    void onCollectionChanged(ChangeType type, std::vector<int> const& ids) override;

    void refresh();
    void clear();
    void setListItemsAnchor(int flags);

    int getItemSize() const { return itemSize_; }
    int getVisibleCount() const { return visibleCount_; }
    float getVelocity() const { return velocity_; }
    int getInertiaState() const { return inertiaState_; }
    bool getIsDragging() const { return dragging_; }
    Cache const& getCache() const { return cache_; }
    std::shared_ptr<GUIFrame> const& getItemFrame() const { return itemFrame_; }
    std::shared_ptr<GUIScroll> const& getScroll() const { return scroll_; }
    std::shared_ptr<GUISprite> const& getStartShadow() const { return startShadow_; }
    std::shared_ptr<GUISprite> const& getEndShadow() const { return endShadow_; }

    void clientUpdate(float dt) override;
    void drawNodeContent() override;
    void setWidthAndHeight(int width, int height) override;
    bool touchesEnded(engine::TouchSet const& touches) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    engine::Rect loadRect_() const;
    void updateVisibleItems_();
    void prune_(engine::Rect const& rect);
    void load_(engine::Rect const& rect);
    bool addBack_(int index);
    bool addFront_(int index);
    void updateItemSize_();
    void refreshList_();
    void updateScrollBar_();
    void refreshShadows_();
    void updateShadowPositions_();
    void stopInertia_();
    void move_(int delta);
    void release_();
    void moveFrame_(int delta);
    int rowSize_(GUIWidget const& row) const;
    void measureRow_(int index, GUIWidget const& row);
    int rowLength_(int index) const;
    // The summed lengths of the rows before `index`.
    int rowOffset_(int index) const;
    // The row whose span holds `offset`, at most the last of `count`.
    int rowAtOffset_(int offset, int count) const;
    int rowsBeyondView_(int count) const;

    engine::Rect lastLoadRect_{0, 0, 0, 0};
    bool visiblePending_ = true;
    bool refreshPending_ = false;
    RowCache cache_;
    int minListAnchor_;
    std::shared_ptr<GUIFrame> itemFrame_;
    std::shared_ptr<GUIScroll> scroll_;
    std::shared_ptr<GUISprite> endShadow_;
    std::shared_ptr<GUISprite> endShadowAlt_;
    std::shared_ptr<GUISprite> startShadow_;
    std::shared_ptr<GUISprite> startShadowAlt_;
    bool horizontal_;
    bool scrollAtLeft_;
    bool dragging_ = false;
    std::deque<float> samples_;
    int inertiaState_ = 0;
    int lastTouch_ = 0;
    float positionBeforeMove_ = 0;
    float sampleTimer_ = 0;
    float sampleInterval_ = kSampleInterval;
    float deceleration_ = 200;
    float velocity_ = 0;
    int visibleCount_ = 0;
    float maxVelocity_ = 400;
    int itemSize_;
    // Measured lengths by row index; 0 where a row was not shown yet.
    std::vector<int> rowLengths_;
    int scrollPosition_ = 0;
};
