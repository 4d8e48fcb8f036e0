// GUITab and GUITabPanel. GL thread only.
#include "gui/toolkit/GUITabPanel.h"

#include "app/platform/XY.h"
#include "gui/core/Tileset.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr std::size_t kSkinCapacity = 8;

char const* const kBigUnselected = "static/data/gui/tilesets/tabpanel/big_unselect_";
char const* const kBigSelected = "static/data/gui/tilesets/tabpanel/big_select_";
char const* const kSmallUnselected = "static/data/gui/tilesets/tabpanel/small_unselect_";
char const* const kSmallSelected = "static/data/gui/tilesets/tabpanel/small_select_";
char const* const kBigMapCaptionPanel = "static/data/gui/tilesets/tabpanel/big_tab_title";
char const* const kBigCaptionPanel = "static/data/gui/tilesets/tabpanel/big_caption_panel";
char const* const kBigScrollLeft = "static/data/gui/tabpanel/big_button_scroll_left.png";
char const* const kBigScrollLeftActive =
    "static/data/gui/tabpanel/big_button_scroll_left_active.png";
char const* const kSmallScrollLeft = "static/data/gui/tabpanel/small_button_scroll_left.png";
char const* const kSmallScrollLeftActive =
    "static/data/gui/tabpanel/small_button_scroll_left_active.png";
char const* const kPointerIcon = "static/data/gui/follow/mouseActionIcon.png";

// There are no right-pointing pictures: the right buttons are the left ones
// mirrored.
GUITabPanel::Button mirroredButton(std::string const& picture) {
    auto button = GUISpriteButton::buttonWithName(picture);
    button->setSpriteFlipX(true);
    return button;
}

// Each call makes four separate buttons from two pictures, since each look is a widget of its own
// in the panel. The order passed on is left, right, left active, right active.
std::shared_ptr<GUITabPanel> panelWithButtons(char const* unselected, char const* selected,
                                              int width, char const* left, char const* leftActive) {
    return GUITabPanel::tabPanel(unselected, selected, width, GUISpriteButton::buttonWithName(left),
                                 mirroredButton(left), GUISpriteButton::buttonWithName(leftActive),
                                 mirroredButton(leftActive));
}

void setVisible(GUITabPanel::Button const& button, bool visible) {
    if (button) button->setIsVisible(visible);
}

// Holds the tab row's layout while many tabs change visibility, and lays it
// out once when it ends: otherwise every change lays the whole row out again
// (and resizes it, and the panel around it). `held` keeps the row's own
// layout kind while it is held; holds nest.
class LayoutHold {
public:
    // A negative `held` means that the row is free. Only then does this object save the layout
    // kind and switch the layout off. A hold made while `held` is 0 or more does nothing at either
    // end, so the row is laid out when the outermost hold ends.
    LayoutHold(GUIFrame& row, int& held) : row_(row), held_(held), outer_(held < 0) {
        if (!outer_) return;
        held_ = row_.getLayout();
        // The spacing is passed on unchanged because the destructor and the width measuring read
        // it back from the row while it is held.
        row_.setLayout(GUIFrame::LayoutNone, row_.getLayoutSpace());
    }
    ~LayoutHold() {
        if (!outer_) return;
        // The kind is copied out so that `held_` can be cleared before the relayout; code reached
        // from that relayout then finds the row free and may take a hold of its own.
        int const kind = held_;
        held_ = -1;
        row_.setLayout(kind, row_.getLayoutSpace());
    }
    // A copy would restore the layout a second time, with the -1 left by the first restore as the
    // kind.
    LayoutHold(LayoutHold const&) = delete;
    LayoutHold& operator=(LayoutHold const&) = delete;

private:
    GUIFrame& row_;
    int& held_;
    bool outer_;
};

} // namespace

// ---- GUITab -----------------------------------------------------------------

GUITab::GUITab(std::shared_ptr<GUIWidget> body) : initialBody_(std::move(body)) {}

GUITab::~GUITab() = default;

void GUITab::init_construct() {
    setIsMoveTopSelected(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setClientMargin(static_cast<int>(XY(4)), static_cast<int>(XY(2)), static_cast<int>(XY(4)),
                    static_cast<int>(XY(2)));
    setIsAutoWidth(true);
    // No tab is narrower than this spacer plus its margins.
    auto spacer = GUIWidget::widget();
    // The spacer has no height, so it lends the tab width only. It stays in place when setBody
    // swaps the body.
    spacer->setWidthAndHeight(static_cast<int>(XY(100)), 0);
    addWidget(spacer, 0, 0);
    setBody(std::move(initialBody_));
}

// A null body is allowed and leaves just the spacer. The old body is detached first, so a tab
// holds at most one body.
void GUITab::setBody(std::shared_ptr<GUIWidget> body) {
    if (body_) removeWidget(body_, false);
    body_ = std::move(body);
    if (body_) addWidget(body_, 0, 0);
}

void GUITab::setTilesets(std::string const& unselected, std::string const& selected, float delay) {
    if (delay == 0) {
        buildTilesets_(unselected, selected);
        return;
    }
    // The patterns are copied into the action because the caller's strings may be gone when it
    // runs. Until then the tab has no skins from this call, and the size and margins it had before
    // stay in force.
    addAction(delay, [this, unselected, selected] { buildTilesets_(unselected, selected); });
}

void GUITab::buildTilesets_(std::string const& unselected, std::string const& selected) {
    // Clearing first lets a second call replace the skins under keys 0 and 1.
    clearTilesets();
    auto normal = Tileset::tilesetWithPattern(0, unselected, kSkinCapacity);
    auto chosen = Tileset::tilesetWithPattern(1, selected, kSkinCapacity);
    // The unselected skin alone decides height and side margins, so selecting a tab does not
    // resize it. If that skin is missing, the earlier size and margins stay.
    if (normal) {
        setHeight(static_cast<int>(XY(4) + float(normal->getTilesetHeight())));
        setClientMargin(normal->getTilesetLeft(), static_cast<int>(XY(2)),
                        normal->getTilesetRight(), static_cast<int>(XY(2)));
    }
    addTileset(normal);
    addTileset(chosen);
    // Both setters act on the skins, so their current values are applied again to the new ones. A
    // tab selected while a delayed build was waiting, for example, gets its selected look here.
    setIsSelected(getIsSelected());
    setIsEnabled(getIsEnabled());
}

void GUITab::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    // The look follows the state that the base class kept, read back after the call, not the
    // argument.
    if (getIsSelected()) {
        hideTileset(0);
        showTileset(1);
    } else {
        showTileset(0);
        hideTileset(1);
    }
}

void GUITab::setIsEnabled(bool enabled) {
    GUIFrame::setIsEnabled(enabled);
    engine::Color3B const tint =
        getIsEnabled() ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128};
    // A missing skin is skipped, so a tab can be disabled before its skins exist; buildTilesets_
    // repeats the call once they do.
    for (int key : {0, 1})
        if (auto skin = getTileset(key)) skin->setColor(tint);
}

// ---- GUITabPanel: creation --------------------------------------------------

std::shared_ptr<GUITabPanel> GUITabPanel::tabPanel(std::string const& unselected,
                                                   std::string const& selected, int width,
                                                   Button left, Button right, Button leftActive,
                                                   Button rightActive) {
    return Morvik::create<GUITabPanel>(unselected, selected, width, std::move(left),
                                       std::move(right), std::move(leftActive),
                                       std::move(rightActive));
}

std::shared_ptr<GUITabPanel> GUITabPanel::tabPanelDefault(int width) {
    return panelWithButtons(kBigUnselected, kBigSelected, width, kBigScrollLeft,
                            kBigScrollLeftActive);
}

std::shared_ptr<GUITabPanel> GUITabPanel::tabPanelSmall(int width, bool withScrollButtons) {
    if (withScrollButtons)
        return panelWithButtons(kSmallUnselected, kSmallSelected, width, kSmallScrollLeft,
                                kSmallScrollLeftActive);
    // Without scroll buttons init_construct chooses an automatic width, so `width` has no effect
    // on this kind of panel.
    return tabPanel(kSmallUnselected, kSmallSelected, width, nullptr, nullptr, nullptr, nullptr);
}

std::shared_ptr<GUIFrame> GUITabPanel::tabPanelCaptionFrameDefault(int width, bool map) {
    auto skin =
        Tileset::tilesetWithPattern(0, map ? kBigMapCaptionPanel : kBigCaptionPanel, kSkinCapacity);
    // If the skin is missing, the frame is still made, with a height of 0.
    auto frame = GUIFrame::frame(width, skin ? skin->getTilesetHeight() : 0);
    frame->addTileset(skin);
    return frame;
}

GUITabPanel::GUITabPanel(std::string unselected, std::string selected, int width, Button left,
                         Button right, Button leftActive, Button rightActive)
    : unselectedPattern_(std::move(unselected)), selectedPattern_(std::move(selected)),
      left_(std::move(left)), right_(std::move(right)), leftActive_(std::move(leftActive)),
      rightActive_(std::move(rightActive)), requestedWidth_(width) {}

GUITabPanel::~GUITabPanel() = default;

// The tab row must exist before the panel gets its size, because setWidthAndHeight goes on to
// updateScrollButtons, which measures the row. A fixed width needs a requested width of 0 or more
// and both plain scroll buttons; otherwise the panel sizes itself to its content.
void GUITabPanel::init_construct() {
    tabRow_ = GUIFrame::frame();
    tabRow_->setLayout(LayoutRow, 0);
    tabRow_->setLayoutAnchor(AnchorLeft | AnchorBottom);
    tabRow_->setIsAutoWidth(true);
    tabRow_->setIsAutoHeight(true);

    // A button and its active look come in pairs; a missing one is skipped.
    for (Button const* b : {&left_, &leftActive_, &right_, &rightActive_}) {
        // Buttons start hidden and updateScrollButtons shows them when needed. With the panel as
        // their delegate, their pushes arrive in onWidgetAction.
        if (!*b) continue;
        (*b)->setIsVisible(false);
        (*b)->setDelegate(this, 0);
    }
    // An active look without its plain button is dropped, so the button tests elsewhere need to
    // check only `left_` and `right_`.
    if (!left_) leftActive_.reset();
    if (!right_) rightActive_.reset();

    // The negative spacing makes neighbours overlap. It is used twice: between the tabs in the
    // row, and between the row and the buttons in the panel.
    int const overlap = -static_cast<int>(XY(40));
    setLayout(LayoutRow, overlap);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    // This skin is built just to read the tab height and is not added to the panel.
    auto const measure = Tileset::tilesetWithPattern(0, unselectedPattern_, kSkinCapacity);
    int const height = measure ? measure->getTilesetHeight() : 0;
    if (requestedWidth_ >= 0 && left_ && right_) {
        setWidthAndHeight(requestedWidth_, height);
    } else {
        // Automatic width is switched on before the size is set, so the updateScrollButtons call
        // inside returns at once.
        setIsAutoWidth(true);
        setWidthAndHeight(0, height);
    }
    tabRow_->setLayout(LayoutRow, overlap);
    positionPointer();

    // The z values stack the parts: buttons at 1, the tab row at 999 over them, and the goal
    // pointer at 9999 over both.
    addWidget(left_, 1, 0);
    addWidget(leftActive_, 1, 0);
    addWidget(tabRow_, 999, 0);
    addWidget(right_, 1, 0);
    addWidget(rightActive_, 1, 0);
}

// ---- Tabs ----

// The id that replaces 0 is the count before the addition, unless a tab
// still holds that id after a removal; then the next id above all of them,
// so no two tabs share an id.
int GUITabPanel::freeIdFor_(int id) const {
    // A nonzero id is taken as given, without a check for duplicates. For 0, take tabs 0, 1 and 2
    // with tab 1 removed: the count is 2, id 2 is still held, so the new tab gets 3.
    if (id != 0) return id;
    int const count = getTabCount();
    if (!getTabById(count)) return count;
    int highest = count;
    for (auto const& tab : tabs_) highest = std::max(highest, tab->getId());
    return highest + 1;
}

void GUITabPanel::addTab(std::shared_ptr<GUITab> const& tab, int id, bool atFront, float delay) {
    if (!tab) return;
    tab->setTilesets(unselectedPattern_, selectedPattern_, delay);
    if (tabs_.empty()) {
        // The first tab becomes the selected one whatever its own flag says; a later tab takes
        // over only if it arrives already selected.
        selected_ = tab;
    } else if (tab->getIsSelected()) {
        for (auto const& t : tabs_) t->setIsSelected(false);
        selected_ = tab;
    }
    // The id is settled before the tab joins `tabs_`, so the count covers just the other tabs and
    // the first tab gets 0.
    id = freeIdFor_(id);
    if (atFront) {
        tabs_.insert(tabs_.begin(), tab);
        tabRow_->addWidget(tab, 0, -1);
    } else {
        tabs_.push_back(tab);
        tabRow_->addWidget(tab, 0, 0);
    }
    tab->setId(id);
    tab->setDelegate(this, 0);
    renumberZ_();
    if (selected_) selected_->setIsSelected(true);
    // This applies the current window to the longer list; with a count of 0 it shows every tab. On
    // a fixed-width panel updateScrollButtons then works out the window afresh.
    setVisibleTabs(firstVisible_, visibleCount_);
    updateScrollButtons();
}

void GUITabPanel::addTabWithBody(std::shared_ptr<GUIWidget> const& body, int id, bool atFront,
                                 float delay) {
    addTab(Morvik::create<GUITab>(body), id, atFront, delay);
    positionPointer();
}

// Removing the selected tab leaves nothing selected; no neighbour takes its place, so the caller
// has to pick one. The remaining z values may have a gap but keep their order, so they need no
// renumbering.
void GUITabPanel::removeTab(std::shared_ptr<GUITab> const& tab) {
    if (tab && tab == selected_) selected_.reset();
    tabRow_->removeWidget(tab, false);
    auto it = std::find(tabs_.begin(), tabs_.end(), tab);
    if (it != tabs_.end()) tabs_.erase(it);
    updateScrollButtons();
}

void GUITabPanel::removeAllTabs() {
    selected_.reset();
    for (auto const& tab : tabs_) tabRow_->removeWidget(tab, false);
    tabs_.clear();
    setVisibleTabs(0, 0);
}

// The search runs in tab order, so if two tabs share an id the earlier one is found.
std::shared_ptr<GUITab> GUITabPanel::getTabById(int id) const {
    for (auto const& tab : tabs_)
        if (tab->getId() == id) return tab;
    return nullptr;
}

int GUITabPanel::getTabIndexById(int id) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i]->getId() == id) return static_cast<int>(i);
    return -1;
}

bool GUITabPanel::isTabExist(std::shared_ptr<GUITab> const& tab) const {
    return std::find(tabs_.begin(), tabs_.end(), tab) != tabs_.end();
}

void GUITabPanel::renumberZ_() {
    int const n = getTabCount();
    // With three tabs the z values are 2, 1 and 0 from left to right.
    for (int i = 0; i < n; ++i) tabRow_->reorderChild(tabs_[i], static_cast<float>(n - 1 - i));
}

// ---- Selection ----

bool GUITabPanel::selectTabById(int id, bool keepPosition) {
    auto const tab = getTabById(id);
    if (!tab) return false;
    if (!tab->getIsEnabled()) return true;
    selected_ = tab;
    int index = 0;
    int k = 0;
    // The loop runs from the last tab so that `k` gives the same z order as renumberZ_, while it
    // also clears the other selections and finds the tab's index.
    for (int i = getTabCount() - 1; i >= 0; --i, ++k) {
        auto const& t = tabs_[i];
        if (t != tab)
            t->setIsSelected(false);
        else
            index = i;
        tabRow_->reorderChild(t, static_cast<float>(k));
    }
    tab->setIsSelected(true);
    if (!keepPosition && !tab->getIsVisible()) {
        // The window starts at the chosen tab, or earlier if it would run past the end. With 10
        // tabs and a window of 4, index 8 gives min(6, 8) = 6, so tabs 6 to 9 are meant to show.
        firstVisible_ = std::min(getTabCount() - visibleCount_, index);
        updateScrollButtons();
    }
    positionPointer();
    return true;
}

std::shared_ptr<GUITab> GUITabPanel::selectFirstTab() {
    if (tabs_.empty()) return nullptr;
    auto const first = tabs_.front();
    selectTabById(first->getId(), false);
    return first;
}

void GUITabPanel::setTabsEnabled(bool enabled) {
    for (auto const& tab : tabs_) tab->setIsEnabled(enabled);
    updateScrollButtons();
}

void GUITabPanel::setTabTextAlt(int id, std::string const& text) {
    if (auto tab = getTabById(id)) tab->setTextAlt(text, true);
}

// ---- Window of shown tabs ----

void GUITabPanel::setVisibleTabs(int first, int count) {
    int const n = getTabCount();
    visibleCount_ = std::clamp(count, 0, n);
    firstVisible_ = std::clamp(first, 0, n - visibleCount_ + 1);
    if (count == 0)
        showOnly_(0, n);
    else
        showOnly_(first, count);
    positionPointer();
}

void GUITabPanel::setTabsIsVisible(int from, int to, bool visible) {
    int const end = std::min(to, getTabCount());
    {
        // The range is half open and cut to the existing tabs. The inner block ends the hold
        // before the pointer is placed, so unless an outer hold is active the tabs are already in
        // their final positions. The stored window is not changed.
        LayoutHold const hold(*tabRow_, heldRowLayout_);
        for (int i = std::max(from, 0); i < end; ++i) tabs_[i]->setIsVisible(visible);
    }
    positionPointer();
}

void GUITabPanel::scrollTabs(int delta) {
    int const f = firstVisible_ + delta;
    // A step that would leave the range is refused whole, not shortened. With 10 tabs and a window
    // of 4, the last allowed first tab is 6, since 7 + 4 exceeds 10.
    if (f < 0 || f + visibleCount_ > getTabCount()) return;
    setVisibleTabs(f, visibleCount_);
}

// The row's width with only its first `count` tabs shown, worked out as its
// row layout would lay them out, without showing or laying out anything.
// The tab row holds only the tabs.
int GUITabPanel::rowWidthWithFirst_(int count) const {
    int const space = tabRow_->getLayoutSpace();
    int sum = 0;
    for (int i = 0; i < count; ++i)
        if (!tabs_[i]->getIsPined()) sum += space + tabs_[i]->getWidth();
    return rowWidthOf_(sum);
}

int GUITabPanel::rowWidthOf_(int sum) const {
    int const margins = tabRow_->getClientLeft() + tabRow_->getClientRight();
    int const content = std::max(0, sum > 0 ? sum - tabRow_->getLayoutSpace() : sum);
    return std::max({0, margins + content, margins});
}

bool GUITabPanel::rowIsMeasurable_() const {
    // While a hold is active the row itself reports no layout, so the kind saved by the hold is
    // tested instead.
    int const layout = heldRowLayout_ >= 0 ? heldRowLayout_ : tabRow_->getLayout();
    return layout == LayoutRow && tabRow_->getIsAutoWidth();
}

void GUITabPanel::showOnly_(int first, int count) {
    LayoutHold const hold(*tabRow_, heldRowLayout_);
    int const n = getTabCount();
    for (int i = 0; i < n; ++i) tabs_[i]->setIsVisible(first <= i && i < first + count);
}

// The most tabs from the first that fit in `available`: grown one tab at a
// time, each step adding that tab's share to the row's width, as showing the
// first k tabs for k = 0, 1, … and measuring the row would find.
int GUITabPanel::getMaxTotalTabs(int available) {
    // The result is -1 when even the empty row is too wide. The call also changes what is shown:
    // every tab if all fit, otherwise none, so the caller must set the window afterwards. With
    // tabs of 100, a spacing of -40 and no margins, the widths run 0, 100, 160, 220, 280, so 230
    // holds 3 tabs.
    int const n = getTabCount();
    if (!rowIsMeasurable_()) {
        // Another layout is measured the slow way, laying the row out per try.
        for (int k = 0; k <= n; ++k) {
            for (int i = 0; i < n; ++i) tabs_[i]->setIsVisible(i < k);
            if (tabRow_->getWidth() > available) {
                showOnly_(0, 0);
                return k - 1;
            }
        }
        return n;
    }
    int const space = tabRow_->getLayoutSpace();
    int sum = 0;
    int k = 0;
    for (; k <= n; ++k) {
        if (k > 0 && !tabs_[k - 1]->getIsPined()) sum += space + tabs_[k - 1]->getWidth();
        if (rowWidthOf_(sum) > available) break;
    }
    // Every tab ends up hidden once, as the first try (no tab) hid them all.
    showOnly_(0, 0);
    // After a break `k` is the first count that did not fit, so one less is the answer. If no
    // count failed, the loop ends with `k` at n + 1.
    if (k <= n) return k - 1;
    showOnly_(0, n);
    return n;
}

void GUITabPanel::updateScrollButtons(engine::Size const&) {
    // Only a fixed-width panel with both plain buttons can scroll. The size argument is not used;
    // the width is read from the panel itself.
    if (!left_ || !right_ || !tabRow_ || getIsAutoWidth()) return;
    // A layout inside the update can resize the panel; that must not start
    // the update again.
    if (updatingButtons_) return;
    updatingButtons_ = true;
    for (Button const* b : {&left_, &leftActive_, &right_, &rightActive_}) setVisible(*b, false);
    int const clientWidth = getClientWidth();
    int const wl = left_->getWidth(), wr = right_->getWidth();
    int const n = getTabCount();
    bool const measurable = rowIsMeasurable_();
    {
        std::optional<LayoutHold> hold;
        // The hold is taken only if the width can be calculated. Otherwise the row must really be
        // laid out, because its width is read back after each change.
        if (measurable) hold.emplace(*tabRow_, heldRowLayout_);
        for (auto const& tab : tabs_) tab->setIsVisible(true);
        int const rowWidth = measurable ? rowWidthWithFirst_(n) : tabRow_->getWidth();
        // If all tabs fit, nothing more happens here: the tabs stay shown and the buttons hidden.
        if (clientWidth < rowWidth) {
            if (firstVisible_ < 1)
                setVisible(left_, true);
            else
                setVisible(leftActive_, true);
            if (firstVisible_ < n - visibleCount_)
                setVisible(rightActive_, true);
            else
                setVisible(right_, true);
            // The buttons cost less than their widths because each overlaps the tab row by 40
            // units. If a unit were one pixel, two buttons of 60 would take 120 - 80 = 40, leaving
            // 460 of a client width of 500 for tabs.
            int const buttons = static_cast<int>(float(wl + wr) - 2 * XY(40));
            int const m = getMaxTotalTabs(clientWidth - buttons);
            // A negative result means that not even the empty row fits; the window then covers all
            // tabs.
            setVisibleTabs(firstVisible_, m < 0 ? n : std::min(n, m));
        }
    }
    if (selected_) selected_->setIsSelected(true);
    // The pointer was last placed while the row may have been held, so it is placed again now that
    // the tabs have their final positions.
    positionPointer();
    updatingButtons_ = false;
}

// ---- Layout ----

void GUITabPanel::setButtonOffset(int left, int right) {
    setClientMargin(left, getClientBottom(), right, getClientTop());
    positionPointer();
}

void GUITabPanel::setTabAligment(int kind, int spacing) {
    // With any kind other than LayoutRow the row width can't be calculated, and getMaxTotalTabs
    // falls back to laying the row out for each try.
    tabRow_->setLayout(kind, spacing);
    positionPointer();
}

void GUITabPanel::setWidthAndHeight(int width, int height) {
    // The panel's own layout sets its size again after every change of its
    // row; only a real change asks for new scroll buttons.
    if (busy_ || (std::max(width, 0) == getWidth() && std::max(height, 0) == getHeight())) return;
    busy_ = true;
    GUIFrame::setWidthAndHeight(width, height);
    updateScrollButtons();
    busy_ = false;
}

// ---- Goal pointer ----

void GUITabPanel::showTabPointer(int id, bool mirrored) {
    // A later call moves the existing pointer to another tab but keeps its side, because
    // `mirrored` counts only when the pointer is created. To change sides, call removeTabPointer
    // first.
    pointerTabId_ = id;
    if (!pointer_) {
        pointer_ = ActionPointer::actionPointer(
            mirrored ? ActionPointer::Left : ActionPointer::Right, XY(2));
        // A pined widget takes no room in a row layout, so the pointer does not push the tabs or
        // buttons aside and positionPointer can place it freely.
        pointer_->setIsPined(true);
        pointer_->setIcon(kPointerIcon);
        pointer_->playAnim();
        addWidget(pointer_, 9999, 0);
    }
    positionPointer();
}

void GUITabPanel::removeTabPointer() {
    pointerTabId_ = 0;
    if (!pointer_) return;
    removeWidget(pointer_, false);
    pointer_.reset();
}

void GUITabPanel::positionPointer() {
    if (pointerTabId_ == 0 || !pointer_) return;
    // Hiding comes first so that the early returns below leave no pointer beside a tab that is
    // gone or already selected.
    pointer_->setIsVisible(false);
    int const index = getTabIndexById(pointerTabId_);
    if (index < 0) return;
    auto const& tab = tabs_[index];
    if (tab->getIsSelected()) return;
    pointer_->setIsVisible(true);
    if (visibleCount_ != 0 && (index < firstVisible_ || index >= firstVisible_ + visibleCount_))
        return;
    // The target is the middle of the tab's right edge; a tab of 120 by 50 gives the point (120,
    // 25). It goes through world space because the tab is a child of the tab row, while the
    // pointer is a child of the panel.
    engine::Point const world =
        tab->convertToWorldSpace({float(tab->getWidth()), float(tab->getHeight() / 2)});
    engine::Point const local = convertToNodeSpace(world);
    pointer_->setPosition(static_cast<int>(local.x), static_cast<int>(local.y),
                          AnchorLeft | AnchorCenterY);
}

// ---- Actions ----

void GUITabPanel::onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) {
    if (evt == EvtWidgetPress) {
        auto it = std::find_if(tabs_.begin(), tabs_.end(),
                               [sender](auto const& t) { return t.get() == sender; });
        if (it != tabs_.end()) {
            // The old selection is kept because selectTabById overwrites `selected_`. The delegate
            // is told after the change, so it already sees the new selection.
            auto const before = selected_;
            int const tabId = (*it)->getId();
            if (selectTabById(tabId, false))
                dispatchAction(selected_ == before ? EvtWidgetSameSelected : EvtWidgetOtherSelected,
                               {0, 0, static_cast<float>(tabId)});
        }
    } else if (evt == EvtWidgetPush) {
        // The null test on `sender` matters because a missing button is also a null pointer and
        // would otherwise match.
        if (sender && (sender == left_.get() || sender == leftActive_.get()))
            scrollTabs(-1);
        else if (sender && (sender == right_.get() || sender == rightActive_.get()))
            scrollTabs(1);
    } else if (evt == EvtWidgetSizeChanged) {
        // Selecting the same tab again after a size change brings it back into the window if it
        // was hidden, unless the panel was told to keep its position.
        if (selected_) selectTabById(selected_->getId(), keepTabsPosition_);
    }
    // The base class receives every event, including those handled above.
    GUIFrame::onWidgetAction(sender, id, evt, param);
}
