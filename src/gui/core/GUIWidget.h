// GUIWidget: the base of every screen element of the game (labels, buttons,
// panels, windows, the main GUI). An engine node with an integer rectangle
// placed by anchor flags, a 32-bit flags word, skin tilesets by key, colour
// and opacity, module and alias names that windows are found by, a tutorial
// step, hint data, a delegate that receives its actions and a timed action
// queue that its per-frame hook runs.
//
// Widgets are made only through Morvik::create (gui/core/Create.h), owned by
// their parent frame through shared pointers; a widget keeps raw pointers to
// its parent frame and its delegate. A widget never calls its delegate: an
// action (Evt code and WidgetParam) goes into its own queue, and when that
// entry runs it plays the action's sound and effect and posts the action into
// the delegate's queue, which calls onWidgetAction. Parents update before
// their children, so an ancestor delegate sees a child's action one frame
// after the child's queue ran it; an action whose sender died is dropped.
// GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/core/Create.h"
#include "gui/core/Tileset.h"
#include "gui/core/WidgetParam.h"
#include "platform/base/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"
#include "platform/render/RenderTexture.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class GUIFrame;

// Widget action codes.
enum : int {
    EvtWidgetPress = 307,
    EvtWidgetPressMove = 308,
    EvtWidgetPush = 309,
    EvtWidgetDrag = 310,
    EvtWidgetRelease = 311,
    EvtWidgetHold = 312,
    EvtWidgetSecondaryPress = 313,
    EvtWidgetPinch = 314,
    EvtWidgetOpened = 315,
    EvtWidgetClosed = 316,
    EvtWidgetSizeChanged = 323,
    EvtWidgetSelection = 324,
    EvtWidgetMouseMove = 338,
    EvtWidgetWheel = 339,
    EvtWidgetForceTouch = 341,
    EvtWidgetOnTop = 342,
    EvtWidgetMouseOver = 391,
};

// Anchor flags of setPosition(x, y, anchor) and of frame layouts.
enum : int {
    AnchorCenterX = 1,
    AnchorCenterY = 2,
    AnchorLeft = 4,
    AnchorRight = 8,
    AnchorTop = 16,
    AnchorBottom = 32,
    AnchorDefault = 36,
};

class GUIWidget : public engine::Node {
public:
    // The flags word.
    enum Flag : std::uint32_t {
        FlagHidden = 0x1,
        FlagOpen = 0x2,
        FlagDelayedOpenAfterFight = 0x4,
        FlagSearchReverse = 0x8,
        FlagStayAlone = 0x10,
        FlagAutoClose = 0x20,
        FlagModal = 0x40,
        FlagForeground = 0x80,
        FlagSelected = 0x100,
        FlagEnabled = 0x200,
        FlagTransparent = 0x400,
        FlagMovableX = 0x800,
        FlagMovableY = 0x1000,
        FlagMoveTopSelected = 0x2000,
        FlagPined = 0x4000,
        FlagScrollable = 0x8000,
        FlagHoldEnabled = 0x10000,
        FlagHideKeyboard = 0x40000,
        FlagDrawnElsewhere = 0x80000,
        FlagDragged = 0x100000,
        FlagSecondFinger = 0x200000,
        FlagTouched = 0x400000,
        FlagHoldFired = 0x800000,
        FlagMouseOver = 0x1000000,
        FlagForceWheel = 0x2000000,
        FlagTouchMoveDisable = 0x4000000,
        FlagAltEnabled = 0x8000000,
        FlagAltFired = 0x10000000,
        FlagUseEffect = 0x20000000,
        // Hidden by the list it is an item of, for lying outside the view;
        // an item its owner hid lacks it, so the list never shows it again.
        FlagCulled = 0x40000000,
        FlagForceTouchEnabled = 0x80000000,
    };
    static constexpr std::uint32_t kInitialFlags = FlagOpen | FlagEnabled | FlagTransparent;
    static constexpr float kHoldTime = 0.5f;
    static constexpr float kDragThreshold = 10;

    using Action = std::function<void()>;
    using ActionQueue = std::list<std::pair<float, Action>>;

    static std::shared_ptr<GUIWidget> widget() { return Morvik::create<GUIWidget>(); }

    GUIWidget();
    ~GUIWidget() override;

    // Builds the children; runs once, right after the owner exists.
    virtual void init_construct() {}
    // Null before an owner exists.
    std::shared_ptr<GUIWidget> this_widget();

    // ---- Engine node overrides ----
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void setIsVisible(bool visible) override;
    void visit() override;
    bool hashContent(engine::ContentHash& hash) const override;
    bool drawsNothing() const override;
    void clientUpdate(float dt) override;
    using engine::Node::setPosition;
    engine::Point getPosition() const override;
    engine::Rect boundingBox() const override;
    engine::Size getContentSize() const override;

    // ---- Drawing ----
    virtual void drawTilesets();
    virtual void drawNodeContent();
    void contentToSurface(std::shared_ptr<engine::RenderTexture> const& texture,
                          engine::Rect const& rect);
    void refreshSurface();
    std::shared_ptr<engine::RenderTexture> const& getSurface() const { return surface_; }

    // ---- Geometry ----
    virtual bool isMoveArea(engine::Point const& point);
    virtual void setPosition(int x, int y, int anchor = AnchorDefault);
    virtual void setWidth(int width);
    virtual void setHeight(int height);
    virtual void setWidthAndHeight(int width, int height);
    virtual engine::Size getWidthAndHeight() const;
    virtual int getTotalWidgets() const { return 1; }
    int getX() const {
        settleLayouts_();
        return x_;
    }
    int getY() const {
        settleLayouts_();
        return y_;
    }
    int getAnchor() const { return anchor_; }
    int getWidth() const {
        settleLayouts_();
        return width_;
    }
    int getHeight() const {
        settleLayouts_();
        return height_;
    }
    int getLeft() const;
    int getBottom() const;
    int getRight() const;
    int getTop() const;
    engine::Point getGUICenter() const;
    engine::Point convertToGUISpace(engine::Point const& point) const;
    bool isIntersect(engine::Point const& worldPoint) const;
    bool isIntersectLocal(engine::Point const& parentPoint) const;
    bool isOutOfClipPlanes(engine::Rect const& rect) const;
    virtual engine::Rect getRoundRect(bool visibleOnly);
    bool clampPositionX(int align);
    bool clampPositionY(int align);
    int recalcAnchorPointX(int x, int from, int to) const;
    int recalcAnchorPointY(int y, int from, int to) const;

    // ---- Colour ----
    virtual std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    virtual engine::Color3B getColor() const { return color_; }
    virtual void setColor(engine::Color3B const& color) { color_ = color; }

    // ---- Names ----
    std::string const& getModuleName() const { return moduleName_; }
    void setModuleName(std::string name) { moduleName_ = std::move(name); }
    void setAliasName(std::string const& name);
    void addAliasName(std::string const& name) { aliasNames_.insert(name); }
    void clearAliasNames() { aliasNames_.clear(); }
    std::set<std::string> const& getAliasNames() const { return aliasNames_; }
    bool isAliasName(std::string const& name) const { return aliasNames_.count(name) != 0; }
    virtual GUIWidget* getModuleByName(std::string const& name, bool recursive, bool visibleOnly);
    virtual GUIWidget* getModuleByAlias(std::string const& name, bool recursive, bool visibleOnly);
    virtual GUIWidget* getModuleByNameOrAlias(std::string const& name, bool recursive,
                                              bool visibleOnly);

    // ---- Tutorial ----
    virtual void setTutorial(std::string const& text);
    virtual bool isReadyForTutorial();
    virtual void showTutorial();
    virtual std::string const& getTutorial() const { return tutorial_; }

    // ---- Parent, delegate ----
    GUIFrame* getParentFrame() const { return parentFrame_; }
    // Kept only when `frame` is null or no parent is stored yet.
    virtual void setParentFrame(GUIFrame* frame);
    virtual void setEvent(int id) { eventId_ = id; }
    int getEvent() const { return eventId_; }
    virtual void setDelegate(GUIWidget* delegate, int id);
    GUIWidget* getDelegate() const { return delegate_; }
    int getChildOrder() const { return childOrder_; }
    void setChildOrder(int order) { childOrder_ = order; }

    // ---- Flags ----
    std::uint32_t getFlags() const { return flags_; }
    void setBits(std::uint32_t mask) { flags_ |= mask; }
    void unsetBits(std::uint32_t mask) { flags_ &= ~mask; }
    bool isSetBits(std::uint32_t mask) const { return (flags_ & mask) != 0; }
    void clearBits() { flags_ = 0; }

    virtual bool isTouchContent(engine::Point const& point);
    bool getIsHidden() const { return isSetBits(FlagHidden); }
    virtual void setIsHidden(bool hidden);
    bool isOpen() const { return isSetBits(FlagOpen); }
    bool getDelaydOpenAfterFight() const { return isSetBits(FlagDelayedOpenAfterFight); }
    void setDelaydOpenAfterFight(bool on) { setFlag_(FlagDelayedOpenAfterFight, on); }
    bool isStayAlone() const { return isSetBits(FlagStayAlone); }
    void setIsStayAlone(bool on) { setFlag_(FlagStayAlone, on); }
    bool isAutoClose() const { return isSetBits(FlagAutoClose); }
    void setIsAutoClose(bool on) { setFlag_(FlagAutoClose, on); }
    bool getIsModal() const { return isSetBits(FlagModal); }
    virtual void setIsModal(bool on) { setFlag_(FlagModal, on); }
    bool getIsForeground() const { return isSetBits(FlagForeground); }
    virtual void setIsForeground(bool on) { setFlag_(FlagForeground, on); }
    bool getIsSelected() const { return isSetBits(FlagSelected); }
    virtual void setIsSelected(bool selected);
    bool getIsEnabled() const { return isSetBits(FlagEnabled); }
    virtual void setIsEnabled(bool enabled);
    bool getIsTransparent() const { return isSetBits(FlagTransparent); }
    virtual void setIsTransparent(bool on) { setFlag_(FlagTransparent, on); }
    bool getIsMovableX() const { return isSetBits(FlagMovableX); }
    virtual void setIsMovableX(bool on) { setFlag_(FlagMovableX, on); }
    bool getIsMovableY() const { return isSetBits(FlagMovableY); }
    virtual void setIsMovableY(bool on) { setFlag_(FlagMovableY, on); }
    bool getIsMovable() const { return isSetBits(FlagMovableX | FlagMovableY); }
    virtual void setIsMovable(bool on);
    bool getIsMoveTopSelected() const { return isSetBits(FlagMoveTopSelected); }
    virtual void setIsMoveTopSelected(bool on) { setFlag_(FlagMoveTopSelected, on); }
    bool getIsPined() const { return isSetBits(FlagPined); }
    virtual void setIsPined(bool on);
    bool getIsScrollable() const { return isSetBits(FlagScrollable); }
    virtual void setIsScrollable(bool on);
    virtual void scrollDown();
    bool getIsHoldEnabled() const { return isSetBits(FlagHoldEnabled); }
    void setIsHoldEnabled(bool on) { setFlag_(FlagHoldEnabled, on); }
    bool getIsHideKeyboard() const { return isSetBits(FlagHideKeyboard); }
    void setIsHideKeyboard(bool on) { setFlag_(FlagHideKeyboard, on); }
    bool getIsTouched() const { return isSetBits(FlagTouched); }
    virtual void setIsTouched(bool touched);
    bool getIsMouseOver() const { return isSetBits(FlagMouseOver); }
    virtual void setIsMouseOver(bool over);
    bool getIsForceWheel() const { return isSetBits(FlagForceWheel); }
    virtual void setIsForceWheel(bool on) { setFlag_(FlagForceWheel, on); }
    bool getIsTouchMoveDisable() const { return isSetBits(FlagTouchMoveDisable); }
    void setIsTouchMoveDisable(bool on) { setFlag_(FlagTouchMoveDisable, on); }
    bool getIsAltEnabled() const { return isSetBits(FlagAltEnabled); }
    void setIsAltEnabled(bool on) { setFlag_(FlagAltEnabled, on); }
    bool getIsAltFired() const { return isSetBits(FlagAltFired); }
    void setIsAltFired(bool on) { setFlag_(FlagAltFired, on); }
    bool getIsForceTouchEnabled() const { return isSetBits(FlagForceTouchEnabled); }
    void setIsForceTouchEnabled(bool on) { setFlag_(FlagForceTouchEnabled, on); }

    // ---- Open and close ----
    virtual bool open();
    virtual bool close();
    virtual void onOpen();
    virtual void onClose();

    // ---- Tilesets ----
    virtual std::shared_ptr<Tileset> addTileset(std::shared_ptr<Tileset> tileset);
    virtual void removeTileset(int key) { tilesets_.erase(key); }
    virtual void clearTilesets() { tilesets_.clear(); }
    std::shared_ptr<Tileset> getTileset(int key) const;
    virtual void showTileset(int key);
    virtual void hideTileset(int key);
    // Puts the tileset in place of the one under `key` (none for null),
    // shown or hidden.
    void replaceTileset(int key, std::shared_ptr<Tileset> const& tileset, bool shown);

    // ---- Actions ----
    void dispatchAction(int evt, WidgetParam param);
    // Posts an action to this widget (as a delegate). With a sender, it runs
    // only if the sender is still alive then.
    void addWidgetAction(std::shared_ptr<GUIWidget> const& sender, int eventId, int evt,
                         WidgetParam param);
    // Appends deferred work, run by the per-frame hook once `delay` seconds
    // have passed (0: the next update).
    void addAction(float delay, Action action) {
        actionQueue.emplace_back(delay, std::move(action));
    }
    virtual void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param);
    virtual void onParentClientSize(int, int) {}
    virtual void onUpdateEffect(float) {}

    // ---- Touches, mouse, wheel ----
    virtual bool touchesBegan(engine::TouchSet const& touches);
    virtual bool touchesMoved(engine::TouchSet const& touches);
    virtual bool touchesEnded(engine::TouchSet const& touches);
    virtual void resetTouches(bool keepMouseOver);
    virtual bool mouseMoved(std::shared_ptr<engine::Touch> const& pointer);
    virtual bool mouseWheel(std::shared_ptr<engine::Touch> const& pointer);
    void setHoverCursor(int cursor) { hoverCursor_ = cursor; }

    // ---- Hints ----
    EventData const& getAltData() const { return altData_; }
    void setAltData(EventData const& data) { altData_ = data; }
    void setTextAlt(std::string const& text, bool allowSmiles);
    virtual void showAlt();
    virtual void hideAlt(bool force);

    // ---- Sounds, effects, taptics ----
    void setSoundForAction(int evt, std::string const& file) { sounds_[evt] = file; }
    void setEffectForAction(int evt, std::string const& name) { effects_[evt] = name; }
    void setTapticForAction(int evt, std::string const& name) { taptics_[evt] = name; }
    void sndAction(int evt);
    void effectAction(int evt);
    void tapticAction(int evt);

    float getHoldTimer() const { return holdTimer_; }

    ActionQueue actionQueue;

protected:
    // The trimmed value after `key` in a tutorial text, up to the first ",",
    // "{", "}" or line end.
    static std::string tutorialValue(std::string const& text, std::string const& key);

    // A frame reads and counts the waiting state of its children.
    friend class GUIFrame;

    // How many frames wait to lay out the children added to them; while one
    // does, a read or change of its place or size, or of a child's, lays the
    // waiting frames out first (see GUIFrame::placeWidget_).
    static inline int pendingLayouts_ = 0;
    // Set while GUIFrame::layOutPending runs.
    static inline bool layingOutPending_ = false;
    void settleLayouts_() const {
        if (pendingLayouts_ != 0) settleLayoutsNow_();
    }
    void settleLayoutsNow_() const;
    // Adds n to the waiting frames counted in this widget and the frames
    // that hold it.
    void addWaitingInside_(int n);
    // Set on a frame while its layout waits.
    bool layoutPending_ = false;
    // How many waiting frames this widget is or holds, through its children:
    // a read tests it, and the waits of the frames above, with no lookup.
    int waitingInside_ = 0;

    void setFlag_(std::uint32_t bit, bool on) {
        if (on)
            setBits(bit);
        else
            unsetBits(bit);
    }
    static engine::Point toGL(engine::Touch const& touch);
    static WidgetParam touchParam(engine::Point const& glPoint, float value);
    // Clamps a coordinate of one axis; shared by clampPositionX and Y.
    bool clampAxis_(bool horizontal, int align);
    // Touch began, from step 3 on, and the drag-origin set-up a frame reuses.
    void startDrag_(engine::Point const& glPoint);

    int childOrder_ = 0;
    int eventId_ = 0;
    int x_ = 0, y_ = 0;
    int anchor_ = AnchorDefault;
    int width_ = 0, height_ = 0;
    int altId_ = 0;
    float holdTimer_ = 0;
    std::uint32_t flags_ = kInitialFlags;
    std::string moduleName_;
    std::set<std::string> aliasNames_;
    std::string tutorial_;
    GUIWidget* delegate_ = nullptr;
    GUIFrame* parentFrame_ = nullptr;
    std::map<int, std::shared_ptr<Tileset>> tilesets_;
    std::shared_ptr<engine::RenderTexture> surface_;
    std::map<int, std::string> sounds_;
    std::map<int, std::string> effects_;
    std::map<int, std::string> taptics_;
    engine::Point dragOrigin_;
    engine::Point lastMovePoint_;
    engine::Color3B color_{255, 255, 255};
    std::uint8_t opacity_ = 255;
    EventData altData_;
    int hoverCursor_ = 0;
    // Set while the widget draws itself into its own surface, so a frame in
    // its effect draws its content, never the surface into itself.
    bool drawingSurface_ = false;
};

// Places the widget at the centre of the main GUI.
void setPositionToWinCenter(GUIWidget* widget, int anchor);
