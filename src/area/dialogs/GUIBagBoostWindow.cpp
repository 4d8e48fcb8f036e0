/*
 * Tells the player that the bag is too full and leads from there to buying or using the boost
 * item. Opening builds the widgets, subscribes to the bag and area events and lets refresh choose
 * the text and the button that fit what the player holds; later bag events run refresh again.
 * Using the item sends a request whose sequence number is kept until a matching reply arrives, and
 * a successful reply closes the window and retries the stored link. onClose undoes all of it:
 * widgets, subscriptions and the awaited number.
 */
#include "area/dialogs/GUIBagBoostWindow.h"

#include "area/GUIArea.h"

#include "amf/Amf.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr Evt kItemChanged = static_cast<Evt>(144);
constexpr Evt kItemLeft = static_cast<Evt>(145);
constexpr Evt kBagRefilled = static_cast<Evt>(148);
constexpr Evt kAreaChanged = static_cast<Evt>(169);
constexpr Evt kItemUsed = static_cast<Evt>(206);
// Followed for as long as the window is open. kItemUsed is left out because it is subscribed to
// only once a use request has gone out.
constexpr Evt kFollowed[] = {kItemChanged, kItemLeft, kBagRefilled, kAreaChanged};
// The item window's mode for an item offered for sale.
constexpr int kItemInfoBuyState = 2;

// Gives null when the bag has no such item. The item is looked up anew each time rather than kept,
// since the bag can change while the window is open.
ItemData const* heldBoost(int tplId) {
    return World::sharedInstance().user().getBag().getItemByArticleId(tplId, "");
}

} // namespace

GUIBagBoostWindow::GUIBagBoostWindow() : GUIWindow2("bagBoostWindow", WithTitle) {}

GUIBagBoostWindow::~GUIBagBoostWindow() = default;

void GUIBagBoostWindow::init_construct() {
    GUIWindow2::init_construct();
    // An id of 0 means that no boost item is configured. The window then has neither cell nor
    // buttons and shows only the advice to unload.
    boostTplId_ = World::sharedInstance().getSettings().get<"bagBoostItemTplId">();
    setTitle(Utils::to_upper_copy(Morvik::translate("Рюкзак переполнен")));
    setLayout(LayoutColumn, 0);
    setWidth(xy(900));
    setIsAutoHeight(true);
    if (auto gui = World::sharedInstance().gui())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

// The cell, label and buttons sit inside the two frames, so removing the frames takes them off the
// window. The remaining pointers are reset so that refresh and onWidgetAction can tell that the
// widgets are gone.
void GUIBagBoostWindow::clear() {
    if (info_) removeWidget(info_);
    if (buttons_) removeWidget(buttons_);
    cell_.reset();
    text_.reset();
    buy_.reset();
    use_.reset();
    refuse_.reset();
    info_.reset();
    buttons_.reset();
}

void GUIBagBoostWindow::setupWidgets() {
    clear();
    int const m = xy(16);
    info_ = GUIFrame::frame(getClientWidth() - 2 * m, 0);
    info_->setClientMargin(m, m, m, m);
    info_->setIsAutoHeight(true);
    info_->setLayout(LayoutRow, m);
    addWidget(info_, 0, 0);
    int cellWidth = 0;
    if (boostTplId_ != 0) {
        cell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "bag",
                                      GUICell::defaultOverlayImageFileName());
        cell_->setDelegate(this, 0);
        info_->addWidget(cell_);
        cellWidth = cell_->getWidth();
    }
    // The label gets what the cell and one gap leave free: with a client width of 800, a cell of
    // 120 and m of 16 that is 664. Without a cell cellWidth is 0 and the label gets 784.
    text_ = GUILabel::labelWithString("", "static/data/font/normal.fnt",
                                      info_->getClientWidth() - cellWidth - m, 1, false);
    text_->setColor(Gui::Default::Color("standart"));
    info_->addWidget(text_);
    // No buttons are made without a boost item; refresh recognises this form by the same id and
    // returns before it touches them.
    if (boostTplId_ == 0) return;

    buttons_ = GUIFrame::frame(getClientWidth() - 2 * m, 0);
    buttons_->setIsAutoHeight(true);
    buttons_->setLayout(LayoutRow, m);
    buttons_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buttons_->setClientMargin(m, m, m, m);
    buy_ = makeFrameButton(Morvik::translate("Купить"), "Green");
    use_ = makeFrameButton(Morvik::translate("Использовать"), "Green");
    refuse_ = makeFrameButton(Morvik::translate("Отказаться"), "Red");
    for (auto const& button : {buy_, use_, refuse_}) {
        button->setDelegate(this, 0);
        buttons_->addWidget(button);
    }
    info_->setHeight(getClientHeight() - buttons_->getHeight());
    addWidget(buttons_, 0, getWidgetCount());
}

void GUIBagBoostWindow::refresh() {
    // The label exists only between setupWidgets and clear, so a refresh outside that span does
    // nothing.
    if (!text_) return;
    if (boostTplId_ == 0 || !cell_ || !buy_ || !use_) {
        text_->setString(Morvik::translate("Разгрузите рюкзак, выложив ненужные вещи."));
        return;
    }
    // The two branches keep exactly one of the buy and use buttons visible. A held item is shown
    // in the cell as itself, a missing one by its template id alone.
    if (ItemData const* held = heldBoost(boostTplId_)) {
        use_->setIsVisible(true);
        buy_->setIsVisible(false);
        text_->setString(Morvik::translate(
            "Вы можете выложить из рюкзака ненужные вещи, или воспользоваться предметом для "
            "временного увеличения вместимости."));
        cell_->setItem(*held, 0);
    } else {
        use_->setIsVisible(false);
        buy_->setIsVisible(true);
        text_->setString(Morvik::translate("Разгрузите рюкзак, выложив ненужные вещи. Или "
                                           "приобретите предмет для временного увеличения "
                                           "вместимости."));
        cell_->setCell(boostTplId_, 0);
    }
    // The height is summed again after the text has changed, as the two messages differ in length.
    // An info frame of 300 and a button row of 80 give 380.
    setHeight(info_->getHeight() + buttons_->getHeight());
}

void GUIBagBoostWindow::openWithAreaLinkId(int linkId) {
    // Closing first lets onClose drop the subscriptions, widgets and awaited reply of an earlier
    // opening, before this one sets up its own.
    close();
    setupWidgets();
    linkId_ = linkId;
    for (Evt evt : kFollowed) Model::sharedInstance()->addEventListener(evt, this);
    refresh();
    open();
}

void GUIBagBoostWindow::showItemInfo_(bool fromCell) {
    World& world = World::sharedInstance();
    // The offer is looked up by the boost item's template at the global store's NPC. If that NPC
    // does not sell it, the item window does not open at all.
    NpcItem const* offer = world.getNpcItemPtrByNpcIdAndItemTplId(
        world.getSettings().get<"globalStoreNpc">(), boostTplId_);
    auto gui = world.gui();
    if (!offer || !gui) return;
    EventData payload{{"place", std::string("bag")},
                      {"itemTplId", fromCell && cell_ ? cell_->getItemTplId() : boostTplId_},
                      {"npcItem", *offer},
                      {"state", kItemInfoBuyState}};
    // Only a press on the cell passes the cell's item data along; the buy button describes the
    // item by template and offer alone.
    if (fromCell && cell_) payload["itemData"] = cell_->getItemData();
    gui->openItemInfo(payload);
}

void GUIBagBoostWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || !sender) return;
    if ((cell_ && sender == cell_.get()) || (buy_ && sender == buy_.get())) {
        showItemInfo_(cell_ && sender == cell_.get());
    } else if (use_ && sender == use_.get()) {
        // Checked again at the press, because the item may have left the bag since the button was
        // shown.
        ItemData const* held = heldBoost(boostTplId_);
        if (!held) return;
        // A second press before the reply overwrites the awaited number, so only the latest
        // request can lead on to the link.
        int const seq = Morvik::Network::Default::Request::useItem(held->getId(), "bag");
        // A refused send awaits no reply.
        pendingSeq_ = seq;
        if (seq != -1) Model::sharedInstance()->addEventListener(kItemUsed, this);
    } else if (refuse_ && sender == refuse_.get()) {
        // Closing drops the buttons; this one lives on until the next frame,
        // its action being on its way.
        addAction(0, [keep = refuse_] {});
        close();
    }
}

// Bag events redraw, an area change closes, and a use reply counts only if its number is the
// awaited one. While 12 is awaited, a reply with 11 is ignored, and so is one without a number,
// which reads as -1.
void GUIBagBoostWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kItemChanged || evt == kItemLeft || evt == kBagRefilled) {
        refresh();
    } else if (evt == kAreaChanged) {
        close();
    } else if (evt == kItemUsed && pendingSeq_ != -1 &&
               getEventData<int>(data, "seq", -1) == pendingSeq_) {
        Model::sharedInstance()->removeEventListener(kItemUsed, this);
        pendingSeq_ = -1;
        // A failed use leaves the window open with the awaited number cleared, so the player can
        // try again or refuse.
        if (getEventData<bool>(data, "status", false)) {
            int const linkId = linkId_;
            // Closed before the link is followed: if following it opens this window again, a later
            // close() would shut the new opening.
            close();
            if (auto gui = World::sharedInstance().gui())
                if (auto* area = dynamic_cast<GUIArea*>(gui->getMainArea().get()))
                    area->processAreaLink(linkId, core::Amf::Map{{"ignoreConfirm", true}});
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIBagBoostWindow::onClose() {
    GUIWindow2::onClose();
    clear();
    pendingSeq_ = -1;
    // Removed here as well, for a window closed while a reply is still awaited.
    Model::sharedInstance()->removeEventListener(kItemUsed, this);
    for (Evt evt : kFollowed) Model::sharedInstance()->removeEventListener(evt, this);
}
