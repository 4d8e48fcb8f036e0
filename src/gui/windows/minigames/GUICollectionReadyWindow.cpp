/*
 * Builds its content anew for each opening and drops it on closing, so nothing of one collection
 * is left for the next. onCollectionReady() stores the id and opens the window; onOpen() then
 * clears, looks the collection up by that id and assembles the column. The close button reports
 * back through onWidgetAction(), which starts the closing that ends in clear().
 */
#include "gui/windows/minigames/GUICollectionReadyWindow.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "templates/AchievementTemplates.h"
#include "world/Locale.h"
#include "world/World.h"

namespace {

int readyXy(float length) {
    return static_cast<int>(XY(length));
}

std::shared_ptr<GUILabel> largeLine(std::string const& text, engine::Color3B const& colour) {
    auto label = GUILabel::labelWithString(text, "static/data/font/large.fnt", 0, 0, true);
    label->setColor(colour);
    return label;
}

} // namespace

GUICollectionReadyWindow::GUICollectionReadyWindow()
    : GUIWindow2("collectionReadyWindow", WithTitle, 0) {}

GUICollectionReadyWindow::~GUICollectionReadyWindow() = default;

void GUICollectionReadyWindow::init_construct() {
    GUIWindow2::init_construct();
    setTitle(Morvik::translate("Коллекция собрана"), 0);
    setSoundForAction(EvtWindowOpened, "morvik_collections");
}

// The id must be stored before open(), because setupWidgets() reads it from the field during
// onOpen().
void GUICollectionReadyWindow::onCollectionReady(int collectionId) {
    collectionId_ = collectionId;
    open();
}

// Clearing first keeps a repeated opening from stacking a second column, and the content is in
// place before the base class handles the opening.
void GUICollectionReadyWindow::onOpen() {
    clear();
    setupWidgets();
    GUIWindow2::onOpen();
}

void GUICollectionReadyWindow::onClose() {
    GUIWindow2::onClose();
    clear();
}

// removeWidget() needs the pointer, so the fields are reset after it. Both may already be null, as
// after an unknown id.
void GUICollectionReadyWindow::clear() {
    if (content_) removeWidget(content_);
    content_.reset();
    closeButton_.reset();
}

void GUICollectionReadyWindow::setupWidgets() {
    Template::Collection const* collection =
        World::sharedInstance().getCollectionById(collectionId_);
    // With an unknown id content_ stays null and the window opens with its title alone.
    if (!collection) return;
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setIsAutoWidth(true);
    setIsAutoHeight(true);

    content_ = GUIFrame::frame(readyXy(1030), 0);
    content_->setLayout(LayoutColumn, readyXy(20));
    content_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    content_->setIsAutoHeight(true);
    content_->setClientMargin(0, readyXy(20), 0, readyXy(20));
    int const width = content_->getClientWidth();

    auto heading = GUIFrame::frameAuto();
    heading->setLayout(LayoutColumn, 0);
    heading->setLayoutAnchor(AnchorCenterX | AnchorTop);
    heading->addWidget(
        largeLine("\"" + collection->get<"title">() + "\"", Gui::Default::Color("green")));
    heading->addWidget(
        largeLine(Morvik::translate("Вы собрали коллекцию"), Gui::Default::Color("standart")));

    // The ribbon row is 120 high and holds two pinned sprites placed by hand. With a client height
    // of 120 and a scale of 1, the band's top is at 140 and the text's at 120, so the band reaches
    // up through the column's gap of 20. The text is added after the band it belongs on.
    auto ribbon = GUIFrame::frame(width, readyXy(120));
    auto band = GUIBatchSprite::batchSprite("static/data/gui/fight/ribbonBlue.png", 1);
    band->setIsPined(true);
    band->setPosition(ribbon->getClientWidth() / 2, ribbon->getClientHeight() + readyXy(20),
                      AnchorCenterX | AnchorTop);
    ribbon->addWidget(band);
    auto text =
        GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/congratulationText.png"));
    text->setIsPined(true);
    text->setPosition(ribbon->getClientWidth() / 2, ribbon->getClientHeight(),
                      AnchorCenterX | AnchorTop);
    ribbon->addWidget(text);

    auto items = GUIFrame::frame(width, 0);
    items->setLayout(LayoutBlock, readyXy(8));
    items->setLayoutAnchor(AnchorCenterX | AnchorTop);
    items->setIsAutoHeight(true);
    // No quantity is set here, unlike in GUICollectionItems: the cells only show which items were
    // taken.
    for (auto const& [key, tplId] : collection->get<"items">()) {
        auto cell = GUIItemCell::itemCell("static/data/gui/bottom/bottom_cell.png", "",
                                          GUICell::defaultOverlayImageFileName());
        cell->setCell(tplId, 0);
        items->addWidget(cell);
    }

    auto close =
        makeFrameButton(Morvik::translate("Закрыть"), Gui::Default::Color("white"),
                        "static/data/font/small_gradient.fnt",
                        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_");
    close->setDelegate(this, 0);
    closeButton_ = close;

    // The column fills from the bottom up, so the widgets are added in reverse reading order: the
    // button first, the heading last.
    content_->addWidget(close);
    content_->addWidget(items);
    content_->addWidget(
        largeLine(Morvik::translate("Изъяты следующие элементы"), Gui::Default::Color("standart")));
    content_->addWidget(ribbon);
    content_->addWidget(heading);
    addWidget(content_);
    // Auto size is on only while the content is added. It is switched off before the window is
    // centred.
    setIsAutoWidth(false);
    setIsAutoHeight(false);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUICollectionReadyWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                              WidgetParam param) {
    // The null check matters because closeButton_ is null while no content exists, and a null
    // sender would then match it. The button is disabled before close(), since a second push must
    // not close again and onClose() resets the pointer.
    if (evt == EvtWidgetPush && sender && sender == closeButton_.get()) {
        closeButton_->setIsEnabled(false);
        close();
        return;
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
