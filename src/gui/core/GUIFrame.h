// GUIFrame: the container widget: every window, panel and compound control is
// one. It keeps its children in child order, passes colour and opacity on,
// lays its children out (none, column, row, block of wrapping rows, stretch
// row, and a grid), routes touches, the mouse and the wheel down to them with
// capture of the touching child, clips them to its client area, plays the
// 0.25 s zoom-and-fade effect when it opens or closes and finds windows by
// module name or alias. Layouts run synchronously whenever something that
// affects them changes and end by setting the frame's own size, which asks
// its parent to re-lay out. GL thread only.
#pragma once

#include "gui/core/GUIWidget.h"

#include <memory>
#include <string>
#include <vector>

class GUIFrame : public GUIWidget {
public:
    enum Layout {
        LayoutNone = 0,
        LayoutColumn = 1,
        LayoutRow = 2,
        LayoutBlock = 3,
        LayoutStretchRow = 4
    };
    static constexpr float kEffectTime = 0.25f;

    static std::shared_ptr<GUIFrame> frame() { return Morvik::create<GUIFrame>(); }
    static std::shared_ptr<GUIFrame> frame(int width, int height) {
        return Morvik::create<GUIFrame>(width, height);
    }
    static std::shared_ptr<GUIFrame> frame(engine::Size const& size) {
        return Morvik::create<GUIFrame>(size);
    }
    static std::shared_ptr<GUIFrame> frameAuto();

    GUIFrame() = default;
    GUIFrame(int width, int height);
    explicit GUIFrame(engine::Size const& size);
    ~GUIFrame() override;

    std::shared_ptr<GUIFrame> this_frame();

    // ---- Layouts ----
    virtual void layoutStretchRow();
    virtual void layoutColumn(int space);
    virtual void layoutRow(int space);
    virtual void layoutBlock(int space);
    virtual void layoutNone() {}
    void arrangeGrid(int columns, int rows, int cellWidth, int cellHeight, int gapX, int gapY);

    // ---- Effect and drawing ----
    virtual void updateEffect(float progress);
    virtual void superVisit();
    virtual void setUseEffect(bool on) { setFlag_(FlagUseEffect, on); }
    void captureSurface(bool opening);
    float getEffectTime() const { return effectTime_; }
    void visit() override;
    bool hashContent(engine::ContentHash& hash) const override;
    void onUpdateEffect(float dt) override;
    void onOpen() override;
    void onClose() override;

    // ---- Children ----
    virtual void captureWidget(std::shared_ptr<GUIWidget> const& child);
    std::shared_ptr<GUIWidget> const& getCapturedWidget() const { return captured_; }
    virtual std::shared_ptr<GUIWidget> getTopWidget();
    virtual int getWidgetCount() const {
        return static_cast<int>(children_.size() + frontAdds_.size());
    }
    virtual std::vector<std::shared_ptr<GUIWidget>> const& getWidgets() const { return kids_(); }
    virtual std::shared_ptr<GUIWidget> getWidget(int index) const;
    virtual std::shared_ptr<GUIWidget> getWidgetById(int id) const;
    virtual void moveWidgetOnTop(GUIWidget* child);
    virtual void addWidget(std::shared_ptr<GUIWidget> const& child, float z = 0, int order = 0);
    // What addWidget(child, z, order) does, for a caller that knows no child
    // has an order below `order`: the child goes last, found without a scan
    // (a frame filled a child at a time stays linear in its children).
    void appendWidget(std::shared_ptr<GUIWidget> const& child, float z, int order);
    virtual void removeWidget(std::shared_ptr<GUIWidget> const& child, bool cleanup = true);
    void removeWidget(GUIWidget* child, bool cleanup = true);
    virtual void removeAllWidgets(bool cleanup = true);
    virtual std::shared_ptr<GUIWidget> getSelectedWidget() const;
    virtual int selectWidget(GUIWidget* child);
    void closeAutoWidgetsExcept(GUIWidget* keep);
    void closeStayAloneWidgetsExcept(GUIWidget* keep);
    int getTotalWidgets() const override;

    // ---- Client area and layout settings ----
    virtual void setIsClipChildren(bool clipX, bool clipY);
    bool getIsClipX() const { return clipX_; }
    bool getIsClipY() const { return clipY_; }
    virtual void setIsAutoWidth(bool on);
    virtual void setIsAutoHeight(bool on);
    virtual bool getIsAutoWidth() const { return autoWidth_; }
    virtual bool getIsAutoHeight() const { return autoHeight_; }
    virtual void updateLayout();
    // True while children added since the last layout wait for it.
    bool hasPendingLayout() const { return layoutPending_; }
    // Lays out every frame whose layout waits.
    static void layOutPending();
    virtual int getClientLeft() const { return clientLeft_; }
    virtual int getClientRight() const { return clientRight_; }
    virtual int getClientTop() const { return clientTop_; }
    virtual int getClientBottom() const { return clientBottom_; }
    virtual int getClientWidth() const {
        settleLayouts_();
        return width_ - clientLeft_ - clientRight_;
    }
    virtual int getClientHeight() const {
        settleLayouts_();
        return height_ - clientBottom_ - clientTop_;
    }
    virtual void setClientMargin(int left, int bottom, int right, int top);
    virtual void setLayout(int kind, int space = 0);
    virtual void setLayoutAnchor(int anchor);
    virtual int getLayoutSpace() const { return layoutSpace_; }
    int getLayout() const { return layoutKind_; }
    int getLayoutAnchor() const { return layoutAnchor_; }

    // ---- Overrides ----
    void setWidthAndHeight(int width, int height) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(engine::Color3B const& color) override;
    GUIWidget* getModuleByName(std::string const& name, bool recursive, bool visibleOnly) override;
    GUIWidget* getModuleByAlias(std::string const& name, bool recursive, bool visibleOnly) override;
    GUIWidget* getModuleByNameOrAlias(std::string const& name, bool recursive,
                                      bool visibleOnly) override;
    bool isTouchContent(engine::Point const& point) override;
    engine::Rect getRoundRect(bool visibleOnly) override;
    void setIsMouseOver(bool over) override;
    void resetChildsMouseOver();
    bool touchesBegan(engine::TouchSet const& touches) override;
    bool touchesMoved(engine::TouchSet const& touches) override;
    bool touchesEnded(engine::TouchSet const& touches) override;
    void resetTouches(bool keepMouseOver) override;
    bool mouseMoved(std::shared_ptr<engine::Touch> const& pointer) override;
    bool mouseWheel(std::shared_ptr<engine::Touch> const& pointer) override;

private:
    friend class GUIWidget;

    bool acceptsInput_() const;
    // True when a clip flag refuses the GL point.
    bool clipRefuses_(engine::Point const& glPoint) const;
    template <class Match>
    GUIWidget* findModule_(std::string const& name, bool recursive, bool visibleOnly,
                           Match const& match,
                           GUIWidget* (GUIWidget::*recurse)(std::string const&, bool, bool));
    // The frames waiting in `top` (every waiting frame when null) laid out,
    // inner ones first (see GUIWidget::settleLayoutsNow_).
    static void layOutPendingIn_(GUIFrame* top);
    // From this frame down the children holding waiting frames, the first
    // whose children hold none.
    GUIFrame* innermostWaiting_();
    void markLayoutPending_();
    void dropPendingLayout_();
    // A child's size changed (see GUIWidget::setWidthAndHeight).
    void childResized_();
    // Ends a layout begun at `serial`: the frame takes the size its children
    // were placed for.
    void setPlacedSize_(int width, int height, unsigned serial);
    // Draws the surface of the effect and keeps the hash of what it shows.
    void drawSurface_();
    // The hash of the frame's content as its surface shows it; false when a
    // part of it cannot say.
    bool hashSurfaceContent_(std::uint64_t& value);

    bool clipX_ = false;
    bool clipY_ = false;
    int layoutKind_ = LayoutNone;
    int layoutAnchor_ = AnchorCenterX | AnchorCenterY;
    int layoutSpace_ = 0;
    bool autoWidth_ = false;
    bool autoHeight_ = false;
    int clientLeft_ = 0, clientBottom_ = 0, clientRight_ = 0, clientTop_ = 0;
    // Puts a child just taken into the children into the node and the layout.
    void placeWidget_(std::shared_ptr<GUIWidget> const& child, float z);
    // The children, with those added at the front since the last read in.
    std::vector<std::shared_ptr<GUIWidget>>& kids_() const {
        if (!frontAdds_.empty()) flushFrontAdds_();
        return children_;
    }
    void flushFrontAdds_() const;

    mutable std::vector<std::shared_ptr<GUIWidget>> children_;
    // Added at the front since the children were last read, the last added
    // last.
    mutable std::vector<std::shared_ptr<GUIWidget>> frontAdds_;
    // The neighbours in the list of waiting frames while the layout waits.
    GUIFrame* waitPrev_ = nullptr;
    GUIFrame* waitNext_ = nullptr;
    // While a layout ends with setPlacedSize_, the size it set.
    int placedWidth_ = -1, placedHeight_ = -1;
    // Counts the layouts begun and the children's resizes.
    unsigned layoutSerial_ = 0;
    std::shared_ptr<GUIWidget> captured_;
    float effectTime_ = 0;
    // What the effect's surface was drawn from; unknown forces the next draw.
    std::uint64_t surfaceHash_ = 0;
    bool surfaceKnown_ = false;
    // Set while the frame hashes its own content, which leaves its effect
    // out: the surface's zoom and fade are not what the surface shows.
    bool hashingSurface_ = false;
};

// Ask the main GUI, through Model's queue (the next frame), to open or close
// the window registered under a module name: Evt 318 {"module", "id"} or
// {"module", parameters...}, Evt 317 {"module"}.
void scheduleOpenModule(std::string const& name, int id);
void scheduleOpenModule(std::string const& name, EventData const& parameters);
void scheduleCloseModule(std::string const& name);
