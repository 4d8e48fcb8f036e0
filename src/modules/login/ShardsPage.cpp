/*
 * Lets the player pick the shard for a new character from a list of rows and gives the choice to
 * the controller. updateWidgets drops the page's content and builds it again from the shard list
 * in use. A press on a row only moves the selection; the controller learns of it when the forward
 * button runs okButtonAction. The page refers to the selected row weakly, so a row that is gone
 * cannot be confirmed. A row shows its state by switching between two background layers.
 */
#include "modules/login/ShardsPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/PageKit.h"

namespace Modules::Login::Page::Shards {

namespace {

// Names and descriptions come from the shard list: plain labels, no mark-up.
std::shared_ptr<GUILabel> label(std::string const& text, char const* font, char const* colour,
                                int width = 0) {
    auto made = GUILabel::labelWithString(text, font, width, 0, false);
    made->setColor(Gui::Default::Color(colour));
    return made;
}

} // namespace

// ---- A shard's row ----

ItemFrame::ItemFrame(Morvik::Shard::Description const& description, int width)
    : description_(description), width_(width) {}

// The constructor only keeps its arguments; the widgets are made here, once the base is ready. The
// description is emptied last, because setupWidgets reads it by reference, and only shardCode_ is
// needed afterwards.
void ItemFrame::init_construct() {
    Gui::Button::ActionAdapter::Widget<GUIFrame>::init_construct();
    setupWidgets(description_, width_);
    description_ = {};
}

void ItemFrame::setupWidgets(Morvik::Shard::Description const& description, int width) {
    using D = Morvik::Shard::Description;
    shardCode_ = description.get<D::Code>();
    // updateSelection looks the two backgrounds up as 0 and 1, so the numbers here and there must
    // agree.
    auto normal = ::Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h74_", 8);
    auto pressed = ::Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h74_", 8);
    if (normal) addTileset(normal);
    if (pressed) addTileset(pressed);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    // The row is as tall as its normal background, or 0 when that tileset is missing.
    setWidthAndHeight(width, normal ? normal->getTilesetHeight() : 0);
    setClientMargin(xy(20), xy(10), xy(20), xy(10));

    auto title = GUIFrame::frame();
    title->setLayout(LayoutRow, xy(10));
    title->setLayoutAnchor(AnchorTop | AnchorLeft);
    title->setIsAutoHeight(true);
    title->setWidth(getClientWidth());
    auto spacer = GUIFrame::frame();
    auto flags = Page::Detail::createLangsFrame(description);
    flags->setClientMargin(0, 0, 0, xy(10));
    title->addWidget(label(description.get<D::Nick>(), Gui::Default::Font::largeBold(), "red"));
    title->addWidget(label("(" + description.get<D::Title>() + ")", Gui::Default::Font::largeFont(),
                           "standart"));
    title->addWidget(spacer);
    title->addWidget(flags);
    // Added before the title because the column stacks from the bottom, which puts the description
    // under the name.
    addWidget(label(description.get<D::Text>(), Gui::Default::Font::normalFont(), "standart",
                    getClientWidth()));
    addWidget(title);
    // Done once the title has its width and its other parts, since the spacer takes what they
    // leave and so pushes the flags to the right.
    Gui::Layout::setWidgetWidthToMax(spacer.get());
    updateSelection();
}

// The base stores the flag first, because updateSelection reads it back.
void ItemFrame::setIsSelected(bool selected) {
    Gui::Button::ActionAdapter::Widget<GUIFrame>::setIsSelected(selected);
    updateSelection();
}

void ItemFrame::setIsTouched(bool touched) {
    Gui::Button::ActionAdapter::Widget<GUIFrame>::setIsTouched(touched);
    updateSelection();
}

// A selected row stays green when the touch ends: selected true with touched false still shows
// layer 1 and hides layer 0. With both false layer 0 shows. A missing tileset is skipped.
void ItemFrame::updateSelection() {
    bool const green = getIsSelected() || getIsTouched();
    if (getTileset(0)) green ? hideTileset(0) : showTileset(0);
    if (getTileset(1)) green ? showTileset(1) : hideTileset(1);
}

// ---- The page ----

std::string Frame::getTitleText() {
    return Morvik::translate("Выберите сервер");
}

Frame::Frame(Modules::Login::Frame* controller) : PageBase(controller, getTitleText()) {}

// Starts from nothing each time, so a second call does not double the rows. Without a controller
// the page stays empty and list_ stays null, which the other methods test for.
void Frame::updateWidgets() {
    removeAllWidgets(false);
    list_.reset();
    selected_.reset();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    auto* base = getLoginFrameBase();
    if (!base) return;
    int const width = getClientWidth();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setListSpace(xy(20));
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    auto [bar, back, next] = Page::Detail::createButtonsFrame(
        width, Page::Detail::backButton(base),
        std::make_tuple(Morvik::translate("Далее"),
                        Page::Detail::onPage<Frame>(weakSelf, &Frame::okButtonAction), false),
        false);
    addWidget(bar);
    addWidget(Page::Detail::createSeparator(width));
    addWidget(list_);
    Gui::Layout::setWidgetWidthAndHeightToMax(list_.get());

    // Inserted from the highest code down, the current shard in an order of
    // its own: on screen it stands first, then the others in ascending code.
    std::string const& current = base->getRegistrationShardCode();
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    for (auto it = shards.rbegin(); it != shards.rend(); ++it) {
        auto row = Morvik::create<ItemFrame>(it->second, width);
        std::weak_ptr<ItemFrame> weakRow = row;
        // The row owns this action, so it refers to itself weakly; a shared pointer would keep the
        // row alive through its own action.
        row->setAction([this, weakRow] {
            if (auto chosen = weakRow.lock()) selectItemFrame(chosen);
        });
        bool const isCurrent = it->second.get<Morvik::Shard::Description::Code>() == current;
        list_->insertListItem(row, isCurrent ? 0 : 1);
        // If no shard has the current code, nothing is selected and the forward button does
        // nothing until a row is pressed.
        if (isCurrent) selectItemFrame(row);
    }
}

void Frame::selectItemFrame(std::shared_ptr<ItemFrame> const& row) {
    selected_ = row;
    if (list_) list_->selectListItem(row);
}

void Frame::okButtonAction() {
    auto row = selected_.lock();
    auto* base = getLoginFrameBase();
    if (!row || !base) return;
    // Stored before the pages change, so the character page built below can start from the new
    // code.
    base->setRegistrationShardCode(row->getShardCode());
    // The first step back leaves this page, the second the old character page, which is then
    // opened anew. From start, character, shards the path goes to start, character, then start,
    // then start, character.
    base->setToPreviousPage();
    base->setToPreviousPage();
    base->setToCreateUserPage();
}

void Frame::onResize() {
    PageBase::onResize();
    if (list_) Gui::Layout::setWidgetWidthAndHeightToMax(list_.get());
}

} // namespace Modules::Login::Page::Shards
