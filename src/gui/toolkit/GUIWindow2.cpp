// The standard window: its parts by type, the placing of its title-bar
// controls, its default placement and its open / close announcements. GL
// thread only.
#include "gui/toolkit/GUIWindow2.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "platform/base/AndroidLog.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Builds a window from the parts its type asks for and lays out its title bar from right to left.
// init_construct creates the parts; setTitle, setIsCloseButton, addWindowButton and a real change
// of size then end in updateControlsPosition, which places the visible controls and gives the
// title panel the width that is left. Two placement methods size the window against the root
// frame. Opening and closing are announced through Model's queue.
constexpr char const* kSkin = "static/data/gui/tilesets/windows/general_";
constexpr char const* kBigSkin = "static/data/gui/tilesets/windows/big_general_";
constexpr char const* kSuperTitleSkin = "static/data/gui/tilesets/windows/super_title_";
constexpr char const* kTitleSkin = "static/data/gui/tilesets/windows/title_panel_";
constexpr char const* kSuperTitleFont = "static/data/font/normal_gradient.fnt";
constexpr char const* kTitleFont = "static/data/font/normal_bold.fnt";

int units(float length) {
    return int(XY(length));
}

// Null while there is no GUI root; the placement methods then leave the window as it is.
GUIFrame* mainFrame() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}

// A header label on one line at the given width, the width kept in `fitted`.
void fitHeaderLabel(GUILabel& label, std::string const& text, int width, int alignment,
                    int& fitted) {
    label.setStringWithAlign(text, width, alignment, true);
    // updateControlsPosition compares this width with the panel's current one and skips a new text
    // layout while they match.
    fitted = width;
}

// Where a header label laid out in `width` from `left` starts: a label is as
// wide as its text, so a centred (1) or right-aligned (2) one moves by the
// room its text leaves, as the alignment asks.
int headerLabelLeft(GUILabel const& label, int left, int width, int alignment) {
    // With a width of 200 and a label 120 wide the room is 80: a centred label starts 40 after
    // `left`, a right-aligned one 80 after. Text wider than the space gives 0 rather than a
    // negative shift, so it starts at `left`.
    int const room = std::max(0, width - label.getWidth());
    return left + (alignment == 1 ? room / 2 : alignment == 2 ? room : 0);
}

} // namespace

// The module name doubles as the first help tutorial step, until setHelpTutorialStep replaces it.
// The window starts invisible.
GUIWindow2::GUIWindow2(std::string const& name, Type type, int titleZOrder)
    : type_(type), titleZOrder_(titleZOrder), helpTutorialStep_(name) {
    setModuleName(name);
    engine::Node::setIsVisible(false);
}

GUIWindow2::~GUIWindow2() = default;

void GUIWindow2::init_construct() {
    // The first test ignores the lowest bit of the type and the second ignores the bit worth 2, so
    // each property is found whether or not the other is set. Both rely on the numeric values of
    // Type.
    bool const big = (type_ & ~1) == Big;
    bool const titled = (type_ | 2) == BigWithTitle;
    skin_ = Tileset::tilesetWithPattern(0, big ? kBigSkin : kSkin, big ? 256 : 192);
    if (skin_) {
        addTileset(skin_);
    } else {
        // Without the interface atlas the window has no skin and no borders.
        static bool logged = false;
        // The flag is static, so all windows share it and the warning is logged once per run, not
        // once per window.
        if (!logged)
            android::logWrite(android::LogWarn, "GUIWindow2",
                              "no window skin: the interface atlas is not loaded");
        logged = true;
    }
    // A missing skin counts as borders of zero, which lets the rest of the construction go on
    // without it.
    int const skinLeft = skin_ ? skin_->getTilesetLeft() : 0;
    int const skinRight = skin_ ? skin_->getTilesetRight() : 0;
    int const skinTop = skin_ ? skin_->getTilesetTop() : 0;
    int const skinBottom = skin_ ? skin_->getTilesetBottom() : 0;

    if (big) {
        auto superSkin = Tileset::tilesetWithPattern(0, kSuperTitleSkin, 8);
        int const superHeight = superSkin ? superSkin->getTilesetHeight() : 0;
        superTitleFrame_ = GUIFrame::frame(getWidth(), superHeight);
        if (superSkin) superTitleFrame_->addTileset(superSkin);
        superTitleFrame_->setIsPined(true);
        superTitleFrame_->setClientMargin(units(20), 0, units(20), 0);
        superTitleFrame_->setIsTransparent(false);
        superTitleLabel_ =
            GUILabel::labelWithString("", kSuperTitleFont, getClientWidth(), 0, false);
        superTitleLabel_->setIsPined(true);
        superTitleFrame_->addWidget(superTitleLabel_);
        addWidget(superTitleFrame_, -1);
        // The strip's bottom edge sits at the lower side of the top border, so this is the part
        // that rises above the window: a strip 60 high over a border of 24 sticks out by 36.
        // Placement and boundingBox both reserve this height.
        superTitleOverhang_ = superHeight - skinTop;
    }

    closeButton_ = GUISpriteButton::buttonWithName("static/data/gui/windows/close_button.png");
    // Pushes of the close button go to the root frame, not to this window's onWidgetAction. The
    // pointer is fetched once, so the root must exist before the window is built.
    closeButton_->setDelegate(mainFrame(), kCloseEventId);
    closeButton_->setIsPined(true);
    addWidget(closeButton_, kControlsZ);

    helpButton_ = GUISpriteButton::buttonWithName("static/data/gui/windows/help_button.png");
    helpButton_->setDelegate(this, kHelpEventId);
    helpButton_->setIsPined(true);
    // Stays hidden until checkHelpButton finds a tutorial for the current step.
    helpButton_->setIsVisible(false);
    addWidget(helpButton_, kControlsZ);

    windowButtons_ = GUIFrame::frame();
    windowButtons_->setLayout(LayoutRow, 0);
    windowButtons_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    windowButtons_->setIsAutoWidth(true);
    windowButtons_->setIsAutoHeight(true);
    windowButtons_->setIsPined(true);
    // Hidden while empty, so that the row is skipped when the title bar is laid out;
    // addWindowButton shows it.
    windowButtons_->setIsVisible(false);
    addWidget(windowButtons_, kControlsZ);

    // The margins go in the order left, bottom, right, top. Each is a little smaller than the
    // skin's border, so the client area reaches slightly under the frame's inner edge.
    setClientMargin(int(float(skinLeft) - XY(6)), int(float(skinBottom) - XY(6)),
                    int(float(skinRight) - XY(6)), int(float(skinTop) - XY(2)));

    if (titled) {
        auto titleSkin = Tileset::tilesetWithPattern(0, kTitleSkin, 8);
        int const titleHeight = titleSkin ? titleSkin->getTilesetHeight() : 0;
        titlePanel_ = GUIFrame::frame(getWidth(), titleHeight);
        titlePanel_->setClientMargin(units(20), 0, 0, 0);
        titlePanel_->setIsPined(true);
        if (titleSkin) titlePanel_->addTileset(titleSkin);
        addWidget(titlePanel_, float(titleZOrder_));
        titleLabel_ = GUILabel::labelWithString("", kTitleFont, getClientWidth(), 0, false);
        titleLabel_->setColor(Gui::Default::Color("standart"));
        titleLabel_->setIsPined(true);
        titlePanel_->addWidget(titleLabel_);
        // Reads back the margins set from the skin above, so it has to come after them. Just the
        // top one grows, by the height of the title panel, which keeps the content below the
        // title.
        setClientMargin(getClientLeft(), getClientBottom(), getClientRight(),
                        getClientTop() + titleHeight);
    }

    setUseEffect(true);
    setIsMovable(true);
    setIsMoveTopSelected(true);
    setIsTransparent(false);
    // Cleared at the end, so a window that has just been built does not count as open.
    unsetBits(FlagOpen);
}

void GUIWindow2::setIsCloseButton(bool show) {
    if (!closeButton_) return;
    closeButton_->setIsVisible(show);
    // Hidden controls take no room, so the other controls and the title panel shift to fill or
    // free the button's place.
    updateControlsPosition();
}

bool GUIWindow2::getIsCloseButton() const {
    return closeButton_ && closeButton_->getIsVisible();
}

void GUIWindow2::setIsHelpButton(bool enabled) {
    if (enabled == helpEnabled_) return;
    helpEnabled_ = enabled;
    checkHelpButton();
}

// Reports what is on screen, not the setting: with help enabled but no tutorial for the step it
// returns false.
bool GUIWindow2::getIsHelpButton() const {
    return helpButton_ && helpButton_->getIsVisible();
}

void GUIWindow2::setHelpTutorialStep(std::string const& step) {
    if (step == helpTutorialStep_) return;
    helpTutorialStep_ = step;
    checkHelpButton();
}

// The button needs the setting, a step name and a tutorial known to World under that name. The
// lookup happens when this method runs; placing the controls does not repeat it.
void GUIWindow2::checkHelpButton() {
    bool const show = helpEnabled_ && !helpTutorialStep_.empty() &&
                      World::sharedInstance().getTutorialByName(helpTutorialStep_) != nullptr;
    if (helpButton_) helpButton_->setIsVisible(show);
    updateControlsPosition();
}

void GUIWindow2::setTitleInnerFrame(std::shared_ptr<GUIWidget> const& widget) {
    if (!titlePanel_ || !widget) return;
    // The panel holds one inner widget at a time, so the old one leaves before the new one is
    // added.
    if (titleInnerFrame_) titlePanel_->removeWidget(titleInnerFrame_);
    titleInnerFrame_ = widget;
    widget->setIsPined(true);
    titlePanel_->addWidget(widget);
    // The inner widget and the title text share the same place. setTitle does the reverse: it
    // removes the widget and brings the text back.
    if (titleLabel_) titleLabel_->setString("");
    updateControlsPosition();
}

void GUIWindow2::setTitle(std::string const& text, int alignment) {
    if (!titlePanel_) return;
    if (titleInnerFrame_) {
        titlePanel_->removeWidget(titleInnerFrame_);
        titleInnerFrame_.reset();
    }
    // Kept because updateControlsPosition needs the alignment again when the panel's width
    // changes.
    titleAlignment_ = alignment;
    if (titleLabel_)
        fitHeaderLabel(*titleLabel_, Utils::to_upper_copy(text), titlePanel_->getClientWidth(),
                       alignment, titleFitWidth_);
    updateControlsPosition();
}

// Gives the text as the label holds it, after setTitle's upper-casing. It is empty without a title
// panel and after setTitleInnerFrame has blanked the label.
std::string GUIWindow2::getTitle() const {
    return titlePanel_ && titleLabel_ ? titleLabel_->getString() : std::string();
}

void GUIWindow2::setTitleColor(engine::Color3B const& color) {
    if (titleLabel_) titleLabel_->setColor(color);
}

// Does nothing for a type that is not big, since init_construct makes the super title for big ones
// alone.
void GUIWindow2::setSuperTitle(std::string const& text) {
    if (!superTitleFrame_ || !superTitleLabel_) return;
    fitHeaderLabel(*superTitleLabel_, Utils::to_upper_copy(text),
                   superTitleFrame_->getClientWidth(), 1, superTitleFitWidth_);
    updateControlsPosition();
}

// Returns the button's place in the row, 0 for the first, which getWindowButtonByIndex accepts.
// The row is created in init_construct, so buttons can be added only after it. Indices stop being
// valid after removeAllWindowButtons.
int GUIWindow2::addWindowButton(std::string const& caption, std::function<void()> callback) {
    auto button = Gui::Default::Button::createWindowGuiButtonFrame(caption, std::move(callback));
    windowButtons_->addWidget(button);
    windowButtons_->setIsVisible(true);
    updateControlsPosition();
    return windowButtons_->getWidgetCount() - 1;
}

std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>
GUIWindow2::getWindowButtonByIndex(int index) const {
    return std::dynamic_pointer_cast<Gui::Default::Button::Detail::ButtonWithTextImplFrame>(
        windowButtons_->getWidget(index));
}

void GUIWindow2::removeAllWindowButtons() {
    windowButtons_->removeAllWidgets();
    windowButtons_->setIsVisible(false);
}

// Adds the widths of the visible controls without the gap at the window's edge: a close button of
// 40 and a row of 120 with help hidden give 160.
int GUIWindow2::getRightButtonsWidth() const {
    int sum = 0;
    for (GUIWidget const* w : {static_cast<GUIWidget const*>(closeButton_.get()),
                               static_cast<GUIWidget const*>(helpButton_.get()),
                               static_cast<GUIWidget const*>(windowButtons_.get())})
        if (w && w->getIsVisible()) sum += w->getWidth();
    return sum;
}

// The label is placed for this window's current height but not added to it; the caller has to do
// that.
std::shared_ptr<GUIMoneyLabel> GUIWindow2::makeTitleMoneyLabel() const {
    auto label = GUIMoneyLabel::create(true, true);
    setMoneyLabelToDefaultPosition(*label, getHeight(), getSkin().get(),
                                   getSuperTitleFrame() ? getSuperTitleFrame()->getHeight() : 0);
    return label;
}

int GUIWindow2::getWindowHeaderHeight() const {
    return (superTitleFrame_ ? superTitleFrame_->getClientHeight() : 0) +
           (titlePanel_ ? titlePanel_->getClientHeight() : 0);
}

// `used` is the width taken so far from the right. With a window 800 wide, a left border of 24
// (half = 12), a close button of 40 and a help button of 30, the close button's right edge is at
// 776 and the help button's at 736. `used` is then 70, and the title panel gets 800 - (70 + 24) =
// 706, starting at 12.
void GUIWindow2::updateControlsPosition() {
    int const w = getWidth(), h = getHeight();
    int const half = (skin_ ? skin_->getTilesetLeft() : 0) / 2;
    int const top = skin_ ? skin_->getTilesetTop() : 0;
    int used = 0;
    if (closeButton_ && closeButton_->getIsVisible()) {
        closeButton_->setPosition(w - 2 * half, h - top, AnchorRight | AnchorTop);
        used = closeButton_->getWidth();
    }
    for (GUIWidget* control : {static_cast<GUIWidget*>(helpButton_.get()),
                               static_cast<GUIWidget*>(windowButtons_.get())})
        if (control && control->getIsVisible()) {
            control->setPosition(w - (used + 2 * half), h - top, AnchorRight | AnchorTop);
            used += control->getWidth();
        }
    if (titlePanel_) {
        // Comes after the loop, when `used` is complete, and before the label is fitted, because
        // the label's width is the panel's new client width.
        titlePanel_->setWidthAndHeight(w - (used + 2 * half), titlePanel_->getHeight());
        titlePanel_->setPosition(half, h - top, AnchorLeft | AnchorTop);
        if (titleLabel_) {
            if (titlePanel_->getClientWidth() != titleFitWidth_)
                fitHeaderLabel(*titleLabel_, titleLabel_->getString(),
                               titlePanel_->getClientWidth(), titleAlignment_, titleFitWidth_);
            // Anchored by its left edge for every alignment, because headerLabelLeft has already
            // added the shift for centred or right-aligned text.
            titleLabel_->setPosition(headerLabelLeft(*titleLabel_, titlePanel_->getClientLeft(),
                                                     titlePanel_->getClientWidth(),
                                                     titleAlignment_),
                                     titlePanel_->getHeight() / 2, AnchorLeft | AnchorCenterY);
        }
        if (titleInnerFrame_)
            titleInnerFrame_->setPosition(titlePanel_->getClientLeft(),
                                          titlePanel_->getHeight() / 2, AnchorLeft | AnchorCenterY);
    }
    if (superTitleFrame_) {
        superTitleFrame_->setWidthAndHeight(w, superTitleFrame_->getHeight());
        // The bottom anchor at the lower side of the top border makes the strip cover that border
        // and stand out above the window.
        superTitleFrame_->setPosition(w / 2, h - top, AnchorCenterX | AnchorBottom);
        if (superTitleLabel_) {
            if (superTitleFrame_->getClientWidth() != superTitleFitWidth_)
                fitHeaderLabel(*superTitleLabel_, superTitleLabel_->getString(),
                               superTitleFrame_->getClientWidth(), 1, superTitleFitWidth_);
            superTitleLabel_->setPosition(
                headerLabelLeft(*superTitleLabel_, superTitleFrame_->getClientLeft(),
                                superTitleFrame_->getClientWidth(), 1),
                int(float(superTitleFrame_->getHeight() / 2) - XY(4)), AnchorLeft | AnchorCenterY);
        }
    }
}

// The height comes first and the width follows as height times `factor`, capped to leave 120 units
// on each side. If units() left lengths unchanged, a 1200 by 1000 root with c = 0 and a factor of
// 1.5 would give h = 852 and w = min(960, 1278) = 960. The window hangs from the top, so the 148
// units stay free below it.
void GUIWindow2::setDefaultSizeAndPlace(float factor) {
    GUIFrame* main = mainFrame();
    if (!main) return;
    int const gw = main->getWidth(), gh = main->getHeight();
    int c = superTitleOverhang_;
    if ((type_ & ~1) == Big) c += Gui::Default::Geometry::BigWindow::topOffset();
    int const h = gh - c - units(148);
    int const w = std::min(gw - units(120) - units(120), int(float(h) * factor));
    setWidthAndHeight(w, h);
    setPosition(gw / 2, gh - c, AnchorCenterX | AnchorTop);
}

// Fills the root frame, lowering the top edge so that the super title still fits: with a root 720
// high and an overhang of 36 the window spans 0 to 684 and the strip ends at 720.
void GUIWindow2::setMaxSizeAndPlace() {
    GUIFrame* main = mainFrame();
    if (!main) return;
    int const gw = main->getWidth(), gh = main->getHeight();
    setWidthAndHeight(gw, gh - superTitleOverhang_);
    setPosition(gw / 2, gh - superTitleOverhang_, AnchorCenterX | AnchorTop);
}

void GUIWindow2::setWidthAndHeight(int width, int height) {
    // Compared before the base call, which overwrites the old size. An unchanged size then costs
    // no new layout.
    bool const changed = width != getWidth() || height != getHeight();
    GUIFrame::setWidthAndHeight(width, height);
    if (changed) updateControlsPosition();
}

engine::Rect GUIWindow2::boundingBox() const {
    engine::Rect box = GUIFrame::boundingBox();
    // The super title lies outside the frame's own height. The overhang is in unscaled window
    // units, so it is scaled to match the box: 36 at a scale of 0.5 adds 18.
    box.size.height += float(superTitleOverhang_) * getScaleY();
    return box;
}

// A drag can start on the super title or the title panel; a window with neither has no move area.
bool GUIWindow2::isMoveArea(engine::Point const& point) {
    return (superTitleFrame_ && superTitleFrame_->isIntersect(point)) ||
           (titlePanel_ && titlePanel_->isIntersect(point));
}

// The event is queued, not delivered here, so the module name and id are copied into the payload
// now and listeners need not reach the window for them.
void GUIWindow2::announce_(int evt) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(evt),
                                           {{"module", getModuleName()}, {"id", getId()}});
}

void GUIWindow2::onOpen() {
    GUIFrame::onOpen();
    announce_(EvtWidgetOpened);
}

void GUIWindow2::onClose() {
    GUIFrame::onClose();
    announce_(EvtWidgetClosed);
}

void GUIWindow2::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    // All three must match: a push, the help event id and this window's own help button, so
    // actions from other widgets that use this window as delegate are ignored.
    if (evt != EvtWidgetPush || eventId != kHelpEventId || sender != helpButton_.get()) return;
    if (helpTutorialStep_.empty()) return;
    if (auto tutorial = TutorialPort::current()) tutorial->showTutorial(helpTutorialStep_, true);
}
