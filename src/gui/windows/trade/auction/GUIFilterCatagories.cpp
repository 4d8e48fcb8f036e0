/*
 * Builds a tree of categories and kinds from the World tables and tracks which branch is chosen. A
 * push on a kind goes to its category, which records the kind id; a push on a category goes to the
 * list, which closes every branch before opening one. Clicks and setKind end in the same state,
 * openedCategory_ plus that button's kind id, and the getters read it on demand. Children point
 * back to their parents with raw pointers, so a parent must outlive the pushes its children
 * receive.
 */
#include "gui/windows/trade/auction/GUIFilterCatagories.h"

#include "app/platform/XY.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "world/World.h"

namespace {

int fcXy(float length) {
    return int(XY(length));
}

char const* const fcFont = "static/data/font/normal_bold.fnt";

} // namespace

// ---- GUIFilterCatagories ----

GUIFilterCatagories::GUIFilterCatagories(int width) : GUIListPanel(false, false), width_(width) {}

GUIFilterCatagories::~GUIFilterCatagories() = default;

void GUIFilterCatagories::init_construct() {
    GUIListPanel::init_construct();
    // The height of 0 is a placeholder; the search page sets the real one when it loads. Width and
    // margins must be set before the rows are added, because each row takes the client width as
    // its own.
    setWidthAndHeight(width_, 0);
    // A divider along the tree's right edge.
    if (auto skin = Tileset::tilesetWithRow(0, "", "", "static/data/gui/panels/defaultR.png", 8))
        addTileset(skin);
    setClientMargin(fcXy(8), 0, fcXy(16), 0);
    for (auto const& [id, category] : World::sharedInstance().getItemCategories())
        addListItem(GUICategoryButton::categoryButton(this, category, getClientWidth()));
}

// Walks the rows in order and skips any that are not category buttons, which the cast turns into
// null.
std::shared_ptr<GUICategoryButton> GUIFilterCatagories::categoryById(int id) const {
    for (int i = 0; i < getListSize(); ++i)
        if (auto button = std::dynamic_pointer_cast<GUICategoryButton>(getListItem(i)))
            if (button->getCategoryId() == id) return button;
    return nullptr;
}

// Closing first also clears the kind selected in the category about to open, so a category opened
// by hand starts without a kind.
void GUIFilterCatagories::openCategory(std::shared_ptr<GUICategoryButton> const& category) {
    closeAllCategories();
    if (!category) return;
    category->setIsOpened(true);
    openedCategory_ = category;
}

// Goes over every row instead of trusting openedCategory_, then drops that pointer, after which
// getCategory and getKind both give 0.
void GUIFilterCatagories::closeAllCategories() {
    for (int i = 0; i < getListSize(); ++i)
        if (auto button = std::dynamic_pointer_cast<GUICategoryButton>(getListItem(i)))
            button->setIsOpened(false);
    openedCategory_.reset();
}

// At most one of the two getters is non-zero. With category 3 open and no kind, getCategory gives
// 3 and getKind 0; once kind 12 is selected in it, they give 0 and 12.
int GUIFilterCatagories::getCategory() const {
    if (!openedCategory_ || openedCategory_->getKindId() != 0) return 0;
    return openedCategory_->getCategoryId();
}

int GUIFilterCatagories::getKind() const {
    return openedCategory_ ? openedCategory_->getKindId() : 0;
}

// The lookup comes before the closing, so an unknown id leaves the current choice alone. A known
// kind whose category has no row still closes everything and leaves nothing open.
void GUIFilterCatagories::setKind(int kindId) {
    ItemKind const* kind = World::sharedInstance().getItemKindById(kindId);
    if (!kind) return;
    closeAllCategories();
    auto category = categoryById(kind->get<"categoryId">());
    if (!category) return;
    category->setIsOpened(true);
    openedCategory_ = category;
    // Has to follow setIsOpened, which clears the selected kind.
    category->selectKindById(kindId);
    setScrollPositionToWidget(category);
}

// ---- GUICategoryButton ----

GUICategoryButton::GUICategoryButton(GUIFilterCatagories* filter, ItemCategory category, int width)
    : GUIFrame(width, 0), filter_(filter), category_(std::move(category)) {}

GUICategoryButton::~GUICategoryButton() = default;

void GUICategoryButton::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, fcXy(4));
    setIsAutoHeight(true);
    // The kinds frame is added before the category's button because a column stacks from the
    // bottom: this puts the kinds under the button. It must also exist before the loop below,
    // which fills it through addKindButton.
    kindsFrame_ = GUIFrame::frame(getClientWidth(), 0);
    kindsFrame_->setIsAutoHeight(true);
    kindsFrame_->setLayout(LayoutColumn, 0);
    kindsFrame_->setIsVisible(false);
    addWidget(kindsFrame_);
    button_ = GUIAuctionButton::buttonWithIcon(getClientWidth(), category_.getPicture(),
                                               category_.getTitle(), fcXy(120), fcFont, "", "");
    button_->setDelegate(this, 0);
    addWidget(button_);
    // Scans the whole kind table and keeps the entries that name this category.
    for (auto const& [id, kind] : World::sharedInstance().getItemKinds())
        if (kind.get<"categoryId">() == category_.getId()) addKindButton(kind);
}

// The count is read after the button is added, so 1 means it is the first. Later kinds stack above
// it, and no earlier button needs its connector changed.
void GUICategoryButton::addKindButton(ItemKind const& kind) {
    auto button = GUIKindButton::kindButton(this, kindsFrame_->getClientWidth(), kind);
    kindsFrame_->addWidget(button);
    // The first kind, laid out lowest, ends the tree line.
    button->setIsLast(kindsFrame_->getWidgetCount() == 1);
}

// Drops the selected kind on opening as well as on closing, so a caller that wants one selected
// must do it afterwards.
void GUICategoryButton::setIsOpened(bool opened) {
    isOpened_ = opened;
    button_->setIsPressed(opened);
    kindsFrame_->setIsVisible(opened);
    unselectAllKinds();
}

std::shared_ptr<GUIKindButton> GUICategoryButton::kindById(int id) const {
    for (auto const& child : kindsFrame_->getWidgets())
        if (auto kind = std::dynamic_pointer_cast<GUIKindButton>(child))
            if (kind->getKindId() == id) return kind;
    return nullptr;
}

// Unselecting first keeps a single kind pressed; a null button therefore just clears the
// selection.
void GUICategoryButton::selectKind(std::shared_ptr<GUIKindButton> const& kindButton) {
    unselectAllKinds();
    if (!kindButton) return;
    kindId_ = kindButton->getKindId();
    kindButton->setIsPressed(true);
}

// A kindId_ of 0 stands for no kind, and the list's getters rely on it.
void GUICategoryButton::unselectAllKinds() {
    for (auto const& child : kindsFrame_->getWidgets())
        if (auto kind = std::dynamic_pointer_cast<GUIKindButton>(child)) kind->setIsPressed(false);
    kindId_ = 0;
}

// An id that is not under this category leaves it with no kind selected.
void GUICategoryButton::selectKindById(int id) {
    unselectAllKinds();
    if (auto kind = kindById(id)) selectKind(kind);
}

// Works as a toggle: a push on the open category closes it. this_widget() supplies a shared
// pointer because the list keeps it as openedCategory_.
void GUICategoryButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || sender != button_.get() || !filter_) return;
    if (isOpened_)
        filter_->openCategory(nullptr);
    else
        filter_->openCategory(std::static_pointer_cast<GUICategoryButton>(this_widget()));
}

// ---- GUIKindButton ----

GUIKindButton::GUIKindButton(GUICategoryButton* categoryButton, int width, ItemKind kind)
    : GUIFrame(width, 0), categoryButton_(categoryButton), kind_(std::move(kind)) {}

GUIKindButton::~GUIKindButton() = default;

void GUIKindButton::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutRow, fcXy(8));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(fcXy(16), 0, fcXy(16), 0);
    connectorEnd_ = GUISprite::spriteWithName("static/data/gui/auction/auction_connecter_end.png");
    addWidget(connectorEnd_);
    connector_ = GUISprite::spriteWithName("static/data/gui/auction/auction_connecter.png");
    connector_->setIsVisible(false);
    addWidget(connector_);
    // The button gets what the connector and the row gap leave, so the connector sprite must be
    // made first. If XY left lengths unchanged, a client width of 368 and a connector 20 wide
    // would give 368 - 8 - 20 = 340.
    int const width = getClientWidth() - fcXy(8) - connector_->getWidth();
    button_ =
        GUIAuctionButton::buttonWithIcon(width, "", kind_.get<"title">(), fcXy(40), fcFont, "", "");
    button_->setDelegate(this, 0);
    addWidget(button_);
}

void GUIKindButton::setIsPressed(bool pressed) {
    button_->setIsPressed(pressed);
}

bool GUIKindButton::getIsPressed() const {
    return button_->getIsPressed();
}

// Shows exactly one of the two connector pieces; getIsLast reads the answer back from which one is
// visible, with no separate flag.
void GUIKindButton::setIsLast(bool last) {
    connectorEnd_->setIsVisible(last);
    connector_->setIsVisible(!last);
}

bool GUIKindButton::getIsLast() const {
    return connectorEnd_->getIsVisible();
}

// The pressed look doubles as the selection state, so a push on the selected kind unselects it.
// The change goes through the category, which must update kindId_ and release the other kinds.
void GUIKindButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || sender != button_.get() || !categoryButton_) return;
    if (button_->getIsPressed())
        categoryButton_->selectKind(nullptr);
    else
        categoryButton_->selectKind(std::static_pointer_cast<GUIKindButton>(this_widget()));
}
