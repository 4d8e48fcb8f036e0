// GUIBgListPad. GL thread.
#include "gui/windows/arena/GUIBgListPad.h"

#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"

// Lays out a collapsible list whose height follows its content. A derived pad calls build_ once
// with its header widgets, then fills rows with addRow_ and empties them with clearRows_. Neither
// of these resizes anything, so checkContentSize has to follow a change of rows. The expansion
// flag links setExpand, onToggle_ and checkContentSize: it decides whether the extra rows show,
// whether the height is capped and which way the arrow points.
GUIBgListPad::GUIBgListPad() = default;
GUIBgListPad::~GUIBgListPad() = default;

void GUIBgListPad::build_(std::initializer_list<std::shared_ptr<GUIWidget>> headerChildren) {
    int const m = int(XY(8));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setLayout(LayoutColumn, m);
    setIsAutoHeight(true);
    setClientMargin(m, m, m, m);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/arealinks/loc_list_", 8)) {
        skin->setTile(2, "static/data/gui/tilesets/arealinks/loc_list_B2.png", true);
        addTileset(skin);
        // The pad takes its width from the skin, so this precedes every getClientWidth call below.
        setWidth(skin->getTilesetWidth());
    }
    arrow_ = GUISprite::spriteWithName("static/data/gui/arrowDown.png");
    // Pinned, so the column layout skips it; checkContentSize places it once the height is known.
    arrow_->setIsPined(true);
    arrow_->setDelegate(this, 0);
    addWidget(arrow_, 1);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), 0);
    int const width = list_->getListClientWidth();
    header_ = GUIFrame::frame(getClientWidth(), 0);
    header_->setLayout(LayoutRow, int(XY(12)));
    header_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    header_->setClientMargin(0, int(XY(16)), 0, int(XY(16)));
    header_->setIsAutoHeight(true);
    header_->setDelegate(this, 0);
    for (auto const& child : headerChildren) header_->addWidget(child);
    firstPlaces_ = GUIFrame::frame(width, 0);
    morePlaces_ = GUIFrame::frame(width, 0);
    for (auto const& frame : {firstPlaces_, morePlaces_}) {
        frame->setLayout(LayoutColumn, int(XY(16)));
        frame->setIsAutoHeight(true);
    }
    morePlaces_->setClientMargin(0, 0, 0, int(XY(16)));
    morePlaces_->setIsVisible(false);
    for (auto const& item : {header_, firstPlaces_, morePlaces_}) list_->addListItem(item);
    addWidget(list_);
}

// Rows 0 and 1 land in the always visible frame, row 2 and later in the expandable one.
void GUIBgListPad::addRow_(std::shared_ptr<GUIWidget> const& row, int index) {
    row->setDelegate(this, 0);
    // Columns stack upwards: each later row goes below the earlier ones.
    (index < 2 ? firstPlaces_ : morePlaces_)->addWidget(row, 0, -1);
}

void GUIBgListPad::clearRows_() {
    if (firstPlaces_) firstPlaces_->removeAllWidgets();
    if (morePlaces_) morePlaces_->removeAllWidgets();
}

void GUIBgListPad::setExpand(bool expand) {
    expanded_ = expand;
    if (morePlaces_) morePlaces_->setIsVisible(expand);
    checkContentSize();
}

// Measures the content first and caps it afterwards. With a screen height of 900 the cap is 300:
// an expanded list of 420 shrinks to 300, one of 250 keeps its height. A collapsed list is not
// capped. Before build_ there is no list and the call does nothing.
void GUIBgListPad::checkContentSize() {
    if (!list_) return;
    list_->refreshList();
    list_->resizeByContent(false, true);
    if (expanded_) {
        int const cap = WindowsScreenPort::currentOrNone()->getGuiHeight() / 3;
        if (list_->getHeight() > cap) list_->setWidthAndHeight(list_->getWidth(), cap);
    }
    int const m = int(XY(8));
    // Read after the list is resized, because the pad's automatic height depends on it.
    arrow_->setPosition(getWidth() - m, getHeight() - m, AnchorRight | AnchorTop);
    arrow_->setSpriteFlipY(expanded_);
}

void GUIBgListPad::placeUnderTopPanel_(int x, int edge) {
    auto const screen = WindowsScreenPort::currentOrNone();
    // Y grows upwards: with a screen of 900 and a panel of 60, the pad's top edge sits at 840.
    setPosition(x, screen->getGuiHeight() - screen->getTopPanelHeight(false), edge | AnchorTop);
}

// Any non-null sender flips the state, so the caller must pass on only the pushes meant as a
// toggle. True means the push was used.
bool GUIBgListPad::onToggle_(GUIWidget* sender) {
    if (!sender) return false;
    expanded_ = !expanded_;
    if (morePlaces_) morePlaces_->setIsVisible(expanded_);
    checkContentSize();
    return true;
}
