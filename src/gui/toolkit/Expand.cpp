// The expandable list: header and item buttons, groups, titles and the list.
// GL thread only.
#include "gui/toolkit/Expand.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"

namespace Gui::Expand {

namespace {

// Drawn beside an entry that has another below it. The group's constructor also measures this
// picture to size the connector column.
constexpr char const* kConnector = "static/data/gui/auction/auction_connecter.png";
// Closes the branch: it goes to the entry added first, since later entries stack above that one.
constexpr char const* kConnectorEnd = "static/data/gui/auction/auction_connecter_end.png";

} // namespace

// ---- Detail::Button::Frame -------------------------------------------------

namespace Detail::Button {

// The pattern getters are static, so they can be called here while the base is still being
// initialised. The width is captured by value, so the setup callback does not depend on the
// constructor's arguments staying alive.
Frame::Frame(int width, Action action)
    : Base(std::move(action), getNormalTilesetPatternName(),
           Gui::Button::ButtonWithTilesets::PressedLook(getPressedTilesetPatternName()),
           [width](GUIFrame* frame) { setupWidgets(width, frame); }) {}

void Frame::setupWidgets(int width, GUIFrame* frame) {
    frame->setWidth(width);
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorLeft);
}

// The function-local static lets the reference stay valid after the call, for callers that keep
// it.
std::string const& Frame::getNormalTilesetPatternName() {
    static std::string const name = "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_";
    return name;
}

std::string const& Frame::getPressedTilesetPatternName() {
    static std::string const name = "static/data/gui/tilesets/general/buttons/btn_light_green_";
    return name;
}

// A height for callers to build their widgets to; the code here does not clamp a widget to it.
int Frame::getInnerWidgetMaxHeight() {
    return xy(140);
}

} // namespace Detail::Button

// ---- Item::Frame -----------------------------------------------------------

namespace Item {

// The action captures a raw this, which is valid because the row itself holds the action. The
// observer is a raw pointer as well and has to outlive any call to select().
Frame::Frame(Observer* observer, std::shared_ptr<GUIWidget> inner, int width)
    : Detail::Button::Frame(width, [this] { select(); }), observer_(observer),
      inner_(std::move(inner)) {
    if (!inner_) return;
    inner_->setWidthAndHeight(getClientWidth(), getClientHeight());
    addWidget(inner_, 0, 0);
}

void Frame::select() {
    if (!observer_) return;
    // Passes an owning pointer to itself, so the row must already be held by a shared_ptr. The
    // observer, normally the group, then changes the looks of the old and the new row.
    observer_->onExpandItemFrameSetIsSelected(std::static_pointer_cast<Frame>(this_widget()));
}

} // namespace Item

// ---- GroupItem::Frame ------------------------------------------------------

namespace GroupItem {

// Builds the fixed tree: the header holding the caller's widget, and a body row with the connector
// column beside the items column. Entries come later through addItem and addGroup.
Frame::Frame(GroupItem::Observer* observer, int width, std::shared_ptr<GUIWidget> inner)
    : observer_(observer), inner_(std::move(inner)) {
    setWidth(width);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoHeight(true);
    int const c = getClientWidth();

    header_ = Morvik::create<Detail::Button::Frame>(c, [this] { switchExpand(); });
    if (inner_) inner_->setWidthAndHeight(header_->getClientWidth(), header_->getClientHeight());

    body_ = GUIFrame::frame();
    body_->setWidth(c);
    body_->setLayout(LayoutRow, 0);
    body_->setLayoutAnchor(AnchorTop | AnchorLeft);
    body_->setIsAutoHeight(true);
    // A group starts collapsed. The body's visibility is the expanded state itself, with no
    // separate flag to keep in step.
    body_->setIsVisible(false);

    connectors_ = GUIFrame::frame();
    connectors_->setClientMargin(xy(16), 0, 0, 0);
    connectors_->setWidth(getClientLeft() + GUISprite::spriteWithName(kConnector)->getWidth());
    connectors_->setLayout(LayoutColumn, 0);
    connectors_->setLayoutAnchor(AnchorTop | AnchorLeft);
    connectors_->setIsAutoHeight(true);

    items_ = GUIFrame::frame();
    items_->setLayout(LayoutColumn, 0);
    items_->setLayoutAnchor(AnchorTop | AnchorLeft);
    items_->setIsAutoHeight(true);

    body_->addWidget(connectors_, 0, 0);
    body_->addWidget(items_, 0, 0);
    if (inner_) header_->addWidget(inner_, 0, 0);
    // The body goes in before the header, because the widget added later stands higher in the
    // column. Swapping the two calls would put the entries above their header.
    addWidget(body_, 0, 0);
    addWidget(header_, 0, 0);
    // Done last, once items_ stands in the body beside the sized connector column. addItem reads
    // the resulting client width for its rows.
    Gui::Layout::setWidgetWidthToMax(items_.get());
}

// Must run before the entry joins items_, since an empty column is how the first entry is
// recognised. With three items, the first gets the end picture and the other two the plain one.
int Frame::addConnector_() {
    char const* picture = kConnector;
    if (items_->getWidgetCount() == 0) {
        // The vertical padding arrives with the first entry, so a body without entries has none.
        body_->setClientMargin(0, xy(4), 0, xy(4));
        picture = kConnectorEnd;
    }
    auto connector = GUISprite::spriteWithName(picture);
    connectors_->addWidget(connector, 0, 0);
    return connector->getHeight();
}

std::shared_ptr<Item::Frame> Frame::addItem(std::shared_ptr<GUIWidget> const& widget) {
    int const h = addConnector_();
    auto row = Morvik::create<Item::Frame>(this, widget, items_->getClientWidth());
    // The row takes its connector's height, which keeps the two separate columns level. Auto
    // height goes off first, or the content would decide the height again.
    if (h != 0) {
        row->setIsAutoHeight(false);
        row->setHeight(h);
    }
    items_->addWidget(row, 0, 0);
    return row;
}

void Frame::addGroup(std::shared_ptr<GUIWidget> const& widget) {
    if (!widget) return;
    // A nested list grows with its content, so no single picture could match its height. Another
    // widget is added without an Item::Frame around it, so a click on it does not select it
    // through this group.
    if (!std::dynamic_pointer_cast<List::Frame>(widget)) {
        int const h = addConnector_();
        if (h != 0) widget->setHeight(h);
    }
    items_->addWidget(widget, 0, 0);
}

bool Frame::getIsExpanded() const {
    return body_->getIsVisible();
}

void Frame::setIsExpanded(bool expanded) {
    body_->setIsVisible(expanded);
    // The column lays out its visible children only.
    updateLayout();
    // The header's selected look marks an open group.
    if (body_->getIsVisible()) {
        header_->setIsSelected(true);
        return;
    }
    header_->setIsSelected(false);
    // Collapsing forgets the selection without telling the observer, so a group reopened later
    // shows no selected item.
    if (selected_) {
        selected_->setIsSelected(false);
        selected_.reset();
    }
}

void Frame::switchExpand() {
    // The state changes before the observer is told, so getIsExpanded already gives the new value
    // inside the callback.
    setIsExpanded(!body_->getIsVisible());
    if (observer_)
        observer_->onExpandGroupItemFrameSetIsExpanded(
            std::static_pointer_cast<Frame>(this_widget()));
}

void Frame::onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) {
    // The old row goes off before the new one goes on. That order also covers picking the same row
    // twice: it ends up selected, and the observer is told again.
    if (selected_) selected_->setIsSelected(false);
    selected_ = std::move(item);
    // A null item just clears the selection, and the observer hears nothing.
    if (!selected_) return;
    selected_->setIsSelected(true);
    if (observer_) observer_->onExpandItemFrameSetIsSelected(selected_);
}

// Counts the nested lists and plain widgets along with the item rows, so a loop over this count
// has to expect null from getExpandableItem.
int Frame::getExpandableItemsCount() const {
    return items_ ? items_->getWidgetCount() : 0;
}

bool Frame::getIsItemFrameRangeEmpty() const {
    return !items_ || items_->getWidgetCount() == 0;
}

std::shared_ptr<Item::Frame> Frame::getExpandableItem(int index) const {
    if (!items_) return nullptr;
    return std::dynamic_pointer_cast<Item::Frame>(items_->getWidget(index));
}

// Null unless the entry is a nested list; a plain widget added by addGroup is not returned here.
std::shared_ptr<GUIFrame> Frame::getExpandableGroup(int index) const {
    if (!items_) return nullptr;
    return std::dynamic_pointer_cast<List::Frame>(items_->getWidget(index));
}

int Frame::getItemInnerWidgetMaxWidth() const {
    return items_->getClientWidth();
}

int Frame::getItemInnerWidgetMaxHeight() {
    return xy(140);
}

int Frame::getInnerWidgetMaxHeight() {
    return xy(140);
}

} // namespace GroupItem

// ---- TitleItem::Frame ------------------------------------------------------

namespace TitleItem {

namespace {
std::string const& titleFont() {
    static std::string const font = "static/data/font/large_bold.fnt";
    return font;
}
} // namespace

Frame::Frame(int width, std::string const& text) {
    setWidth(width);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setIsAutoHeight(true);
    setClientMargin(xy(20), xy(20), xy(20), xy(20));
    // Read after the margins are set, so the label wraps inside them: at a width of 400 with
    // margins of 20, it gets 360.
    auto label = GUILabel::labelWithString(text, titleFont(), getClientWidth(), 1, false);
    label->setColor(Gui::Default::Color("standart"));
    addWidget(label, 0, 0);
}

} // namespace TitleItem

// ---- List::Frame -----------------------------------------------------------

namespace List {

Frame::Frame(List::Observer* observer, int width, int height, bool autoHeight)
    : observer_(observer) {
    // listPanel_ is still null here, and the null check in setWidthAndHeight lets this early call
    // through.
    setWidthAndHeight(width, height);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    // A null listPanel_ marks the growing kind of list from here on; the other methods choose
    // their branch by it.
    if (autoHeight) {
        setIsAutoHeight(true);
        return;
    }
    listPanel_ = GUIListPanel::listPanel(false, false);
    listPanel_->setWidthAndHeight(getClientWidth(), getClientHeight());
    addWidget(listPanel_, 0, 0);
}

void Frame::setWidthAndHeight(int width, int height) {
    // The base goes first, because the panel is sized from the client area that results.
    GUIFrame::setWidthAndHeight(width, height);
    if (listPanel_) listPanel_->setWidthAndHeight(getClientWidth(), getClientHeight());
}

void Frame::addRow_(std::shared_ptr<GUIWidget> const& row) {
    if (listPanel_)
        listPanel_->addListItem(row);
    else
        addWidget(row, 0, getWidgetCount());
}

int Frame::getGroupItemInnerWidgetMaxWidth() const {
    return listPanel_ ? listPanel_->getListClientWidth() : getClientWidth();
}

std::shared_ptr<GroupItem::Frame> Frame::addGroupItem(std::shared_ptr<GUIWidget> const& widget) {
    auto row = Morvik::create<GroupItem::Frame>(this, getGroupItemInnerWidgetMaxWidth(), widget);
    addRow_(row);
    return row;
}

std::shared_ptr<TitleItem::Frame> Frame::addTitleItem(std::string const& text) {
    auto row = Morvik::create<TitleItem::Frame>(getGroupItemInnerWidgetMaxWidth(), text);
    addRow_(row);
    return row;
}

std::shared_ptr<GroupItem::Frame> Frame::getGroupItem(int index) const {
    return std::dynamic_pointer_cast<GroupItem::Frame>(listPanel_ ? listPanel_->getListItem(index)
                                                                  : getWidget(index));
}

// Title rows count too, so a loop up to this number must skip the nulls that getGroupItem returns
// for them.
int Frame::getGroupItemFrameRange() const {
    return listPanel_ ? listPanel_->getListSize() : getWidgetCount();
}

void Frame::expand(std::shared_ptr<GroupItem::Frame> const& group) {
    if (!group) return;
    group->expand();
    // expand() on the group is silent, so the handler is called by hand to close the other group,
    // refresh the panel and tell the owner.
    onExpandGroupItemFrameSetIsExpanded(group);
}

void Frame::clearItems() {
    // Otherwise the removed group would stay alive here, and the next expansion would collapse it
    // and report it to the owner.
    expanded_.reset();
    if (listPanel_)
        listPanel_->clearList();
    else
        removeAllWidgets(false);
}

void Frame::setListPanelListMargin(int left, int bottom, int right, int top) {
    if (listPanel_)
        listPanel_->setListMargin(left, bottom, right, top);
    else
        setClientMargin(left, bottom, right, top);
}

void Frame::disableListPanelTopShadow() {
    if (listPanel_) listPanel_->setLowShadow(nullptr, nullptr);
}

int Frame::getListPanelScrollPosition() const {
    return listPanel_ ? listPanel_->getScrollPosition() : 0;
}

void Frame::setListPanelScrollPosition(int position) {
    if (listPanel_) listPanel_->setScrollPosition(position);
}

void Frame::setListPanelScrollPositionToWidget(std::shared_ptr<GUIWidget> const& widget) {
    if (listPanel_) listPanel_->setScrollPositionToWidget(widget);
}

int Frame::getGroupItemInnerWidgetMaxHeight() {
    return xy(140);
}

// Keeps at most one group open. If A is open and the user opens B, A is closed and reported first,
// then B is stored, the panel refreshed and B reported.
void Frame::onExpandGroupItemFrameSetIsExpanded(std::shared_ptr<GroupItem::Frame> group) {
    if (!group) return;
    if (group->getIsExpanded()) {
        if (expanded_ && expanded_ != group) {
            // The copy keeps the group alive through the callback, even if the observer clears the
            // list. During that call expanded_ still names the group being closed.
            std::shared_ptr<GroupItem::Frame> const other = expanded_;
            other->unexpand();
            if (observer_) observer_->onExpandGroupItemFrameSetIsExpanded(other);
        }
        expanded_ = group;
    } else {
        expanded_.reset();
    }
    // The group changed height: the rows below it move.
    if (listPanel_) listPanel_->refreshList();
    // Comes after the refresh, so an owner that scrolls to the group works with the new row
    // positions.
    if (observer_) observer_->onExpandGroupItemFrameSetIsExpanded(group);
}

void Frame::onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) {
    if (observer_) observer_->onExpandItemFrameSetIsSelected(std::move(item));
}

} // namespace List

} // namespace Gui::Expand
