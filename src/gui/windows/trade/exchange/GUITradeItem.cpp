// GUITradeItem, GUITradeCondition. GL thread only.
#include "gui/windows/trade/exchange/GUITradeItem.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/trade/exchange/TradeParts.h"
#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

namespace {

// Sent by the condition window's edit; GUITradeCondition::onWidgetAction takes it just like a push
// of the send button.
constexpr Evt EvtEditReturn = static_cast<Evt>(334);

} // namespace

// ---- Row ----

GUITradeItem::GUITradeItem(ItemData const& item, int quantity, int width, OnRemove onRemove)
    : GUIFrame(width, Gui::Trade::units(90)), item_(item), quantity_(quantity),
      onRemove_(std::move(onRemove)) {}

GUITradeItem::~GUITradeItem() = default;

// The cell and the optional remove button are built first because the name frame gets the width
// they leave. A row made without a callback has no remove button.
void GUITradeItem::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, Gui::Trade::units(10));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(Gui::Trade::units(10), 0, Gui::Trade::units(10), 0);
    addTileset(Tileset::tilesetWithPattern(1, "static/data/gui/panels/panel_light_yellow"));

    cell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellSmall.png", "attack",
                                  GUICell::defaultOverlayImageFileName());
    cell_->setItem(item_, quantity_, 0);
    int reserve = 0;
    if (onRemove_) {
        removeButton_ =
            GUISpriteButton::buttonWithName("static/data/gui/notification/close_button.png");
        removeButton_->setDelegate(this, 0);
        reserve = removeButton_->getWidth() + Gui::Trade::units(10);
    }
    // With a client width of 400, a cell of 60, a button of 40 and a scale of 1, the reserve is 40
    // + 10 = 50 and the name gets 400 - 50 - 60 - 30 = 260. The floor of 0 keeps a narrow row from
    // asking for a negative width.
    nameFrame_ = GUIFrame::frame(
        std::max(0, getClientWidth() - reserve - cell_->getWidth() - Gui::Trade::units(30)), 0);
    nameFrame_->setIsAutoHeight(true);
    nameFrame_->setLayout(LayoutRow, 0);
    nameFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // The template may be null: the row then shows an empty name in the label's own colour.
    ItemTpl const* tpl = item_.getArticle();
    auto name = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(),
                                          "static/data/font/normal_bold.fnt",
                                          nameFrame_->getWidth(), 0, false);
    // An unknown quality keeps the label's own colour.
    if (tpl)
        if (Quality const* quality = World::sharedInstance().getQualityById(tpl->get<"quality">()))
            name->setColor(quality->getColor());
    nameFrame_->addWidget(name);
    addWidget(cell_);
    addWidget(nameFrame_);
    if (removeButton_) addWidget(removeButton_);
}

// Uses the item's own count, not the quantity shown, so setQuantity leaves the price as it is. The
// count is widened before multiplying: 50000 pieces at 100000 give 5000000000, more than a 32-bit
// int holds. Without a template the price is 0.
long long GUITradeItem::getItemPrice() const {
    ItemTpl const* tpl = item_.getArticle();
    if (!tpl) return 0;
    return static_cast<long long>(item_.getPlaceCount("trade")) * tpl->get<"price">();
}

// Before init_construct there is no cell, so the call does nothing and the row later shows the
// quantity given to the constructor.
void GUITradeItem::setQuantity(int quantity) {
    if (cell_) cell_->setQuantity(quantity);
}

void GUITradeItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !removeButton_ || sender != removeButton_.get()) return;
    // Set at once, while the callback waits: it takes no arguments, so this mark can tell the
    // pushed row from the others when it runs.
    removed_ = true;
    // After this push is handled: the player's half takes the row out.
    if (onRemove_) Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(onRemove_);
}

// ---- Condition ----

GUITradeCondition::GUITradeCondition(bool own, OnSend onSend)
    : GUIWindow2(own ? "myTradeCondition" : "oppTradeCondition", WithTitle, 0), own_(own),
      onSend_(std::move(onSend)) {}

GUITradeCondition::~GUITradeCondition() = default;

void GUITradeCondition::init_construct() {
    GUIWindow2::init_construct();
    // A current windows screen must exist by now, as the sizes come from it: a GUI width of 1000
    // at scale 1 gives a text 1000 / 2 - 20 - 20 = 460 wide.
    int const guiWidth = WindowsScreenPort::currentOrNone()->getGuiWidth();
    int const textWidth = std::max(0, guiWidth / 2 - Gui::Trade::units(20) - Gui::Trade::units(20));
    int const textHeight = Gui::Trade::units(220);
    setTitle(Morvik::translate(own_ ? "Ваше условие сделки" : "Условие оппонента"), 1);
    setIsHelpButton(false);

    edit_ = GUIRichTextEdit::textEdit("static/data/font/normal.fnt", textWidth, textHeight);
    edit_->setDefaults();
    edit_->setDelegate(this, 0);
    edit_->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel3"));

    auto row = GUIFrame::frame(0, 0);
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (own_) {
        sendButton_ = GUIAuctionButton::buttonWithLabel(
            textWidth - Gui::Trade::units(40), Morvik::translate("Отправить условие"),
            "static/data/font/normal_bold.fnt");
        sendButton_->setDelegate(this, 0);
        row->addWidget(sendButton_);
    } else {
        // The partner's text is read, never changed.
        edit_->setIsEnabled(false);
    }
    // Laid out now because the auto-sized row's height goes into the window's height just below.
    row->updateLayout();
    setWidthAndHeight(textWidth + Gui::Trade::units(20), textHeight + row->getHeight() + Gui::Trade::units(140));
    setLayout(LayoutColumn, Gui::Trade::units(10));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_"));
    setIsPined(true);
    setIsForeground(true);
    // The partner's window has an empty row, left out of the column. A column stacks from the
    // bottom, so the player's button ends up under the text.
    if (row->getWidgetCount() > 0) addWidget(row);
    addWidget(edit_);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUITradeCondition::setString(std::string const& text) {
    if (edit_) edit_->setString(text);
}

std::string GUITradeCondition::getString() const {
    return edit_ ? Utils::utf16ToUtf8(edit_->getWString()) : std::string();
}

void GUITradeCondition::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The partner's window has no send button, so the null test rules that branch out there. The
    // text is read before close(), and the window closes even when no callback was given.
    bool const send = (evt == EvtWidgetPush && sendButton_ && sender == sendButton_.get()) ||
                      (evt == EvtEditReturn && edit_ && sender == edit_.get());
    if (!send) return;
    if (onSend_) onSend_(getString());
    close();
}

void GUITradeCondition::onClose() {
    if (edit_) edit_->detachWithIME();
    // The frame's hook only: the window's own would announce a window closing.
    GUIFrame::onClose();
}
