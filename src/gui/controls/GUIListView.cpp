// The list view frame, its header, columns and label cells. GL thread only.
#include "gui/controls/GUIListView.h"

#include "app/platform/XY.h"

// ---- GUIListViewColumn ----

GUIListViewColumn::GUIListViewColumn() : width_(int(XY(100))) {}

GUIListViewColumn::GUIListViewColumn(std::string const& title, int width,
                                     std::shared_ptr<IListViewItemFactory> factory)
    : title_(title) {
    // While the constructor runs, these virtual setters resolve to this class's own versions, so a
    // derived column's override is not called here.
    setWidth(width);
    // A column made through this constructor therefore has a factory, whereas the default
    // constructor leaves it null.
    if (!factory)
        factory = std::make_shared<ListViewLabelFactory>("", "static/data/font/small.fnt");
    setFactory(std::move(factory));
}

// ---- GUIListViewHeader ----

GUIListViewHeader::GUIListViewHeader() : viewHeight_(int(XY(60))) {}

// An index equal to the count is a valid insert position. With three columns, 0 to 3 insert, while
// -1 or 4 falls through to the append.
void GUIListViewHeader::addColumn(std::shared_ptr<GUIListViewColumn> column, int index) {
    if (index >= 0 && index <= columnsCount())
        columns_.insert(columns_.begin() + index, std::move(column));
    else
        columns_.push_back(std::move(column));
}

// An index out of range is ignored. The strip keeps the removed column's frame until refresh()
// runs.
void GUIListViewHeader::removeColumn(int index) {
    if (index < 0 || index >= columnsCount()) return;
    columns_.erase(columns_.begin() + index);
}

// Gives null for an index out of range. The test comes before the cast because a negative int
// would become a huge size_t.
std::shared_ptr<GUIListViewColumn> GUIListViewHeader::getColumn(int index) const {
    if (index < 0 || index >= columnsCount()) return nullptr;
    return columns_[std::size_t(index)];
}

void GUIListViewHeader::setViewHeight(int height) {
    viewHeight_ = height;
    refresh();
}

// The frames are made anew on each call, so a pointer to an earlier strip frame no longer refers
// to a shown one. A null column still gets a frame, of width 0, which keeps frame order and column
// index in step.
void GUIListViewHeader::refresh() {
    removeAllWidgets(false);
    for (auto const& column : columns_)
        addWidget(GUIFrame::frame(column ? column->getWidth() : 0, viewHeight_), 0, 0);
    setLayout(LayoutRow, 0);
}

// ---- GUIListViewBase ----

GUIListViewBase::GUIListViewBase(engine::Size const& size) : size_(size) {}

void GUIListViewBase::init_construct() {
    GUIFrame::init_construct();
    header_ = Morvik::create<GUIListViewHeader>();
    body_ = GUIFrame::frame();
    content_ = GUIFrame::frame();
    // The frame's own size, without the inner layout.
    GUIFrame::setWidthAndHeight(int(size_.width), int(size_.height));
    body_->setIsTransparent(false);
    // The content sits inside the body and is cut at its edges; the header is the body's sibling,
    // so this clipping does not touch it.
    body_->setIsClipChildren(true, true);
    content_->setIsTransparent(true);
    content_->setIsEnabled(true);
    body_->addWidget(content_, 0, 0);
    addWidget(header_, 0, 0);
    addWidget(body_, 0, 0);
}

void GUIListViewBase::setWidth(int width) {
    GUIFrame::setWidth(width);
    updateInternalLayout();
}

void GUIListViewBase::setHeight(int height) {
    GUIFrame::setHeight(height);
    updateInternalLayout();
}

void GUIListViewBase::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    updateInternalLayout();
}

// Puts the header on top and gives the body the rest: with a client height of 300 and a header of
// 40, the body is 260 high and the header's bottom edge is at 260. The header's height is read at
// the time of the call, so call this again after changing it.
void GUIListViewBase::updateInternalLayout() {
    // Both are null until init_construct() has made them; a size setter that runs earlier sets
    // only the frame's own size.
    if (!header_ || !body_) return;
    int const h = header_->getHeight();
    body_->setWidthAndHeight(getClientWidth(), getClientHeight() - h);
    header_->setPosition(0, getClientHeight() - h, AnchorLeft | AnchorBottom);
}

// Needs init_construct() to have run, since header_ is used unchecked. The column joins the
// header's list only; refresh the header to see it in the strip.
void GUIListViewBase::addColumn(std::shared_ptr<GUIListViewColumn> column, int index) {
    header_->addColumn(std::move(column), index);
}

void GUIListViewBase::setScrollAnchor(int flags) {
    body_->setLayoutAnchor(flags);
}

// ---- ListViewLabel ----

ListViewLabel::ListViewLabel(GUIListViewBase* view, std::string const& text,
                             TextDecoration const& decoration)
    : view_(view) {
    label_ = GUILabel::labelWithString(text, decoration.fontFace, 0, 0, false);
    // An align of 1 means right and 2 means centre; any other value falls back to left. The
    // vertical anchor is the centre in all three cases.
    int const anchor = decoration.align == 1   ? AnchorRight | AnchorCenterY
                       : decoration.align == 2 ? AnchorCenterX | AnchorCenterY
                                                             : AnchorLeft | AnchorCenterY;
    setLayout(LayoutRow, 0);
    setLayoutAnchor(anchor);
    addWidget(label_, 0, 0);
}

// The item is read during the call and not kept, so a later change to it shows only after another
// call.
void ListViewLabel::setItemData(std::shared_ptr<IListViewItemData const> const& data) {
    if (!label_ || !data) return;
    label_->setString(data->getText());
    label_->setColor(data->getColor());
}

// ---- ListViewLabelFactory ----

ListViewLabelFactory::ListViewLabelFactory(std::string const& text, std::string const& fontFace)
    : text_(text) {
    decoration_.setFontFace(fontFace);
}

ListViewLabelFactory::ListViewLabelFactory(std::string const& text,
                                           TextDecoration const& decoration)
    : decoration_(decoration), text_(text) {}

// Each call makes a separate cell that shows the factory's text until setItemData() replaces it.
// The cell holds the view as a plain pointer and does not own it.
std::shared_ptr<IListViewItem> ListViewLabelFactory::createNew(GUIListViewBase* view) {
    return Morvik::create<ListViewLabel>(view, text_, decoration_);
}
