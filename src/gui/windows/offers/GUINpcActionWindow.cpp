// The timed NPC sale window. GL thread only.
#include "gui/windows/offers/GUINpcActionWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "network/commands/GameCommands.h"
#include "network/store/MorvikStore.h"
#include "templates/Npc.h"
#include "templates/PaymentTemplates.h"
#include "user/UserVO.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// Shows a limited-time sale and carries out its purchase. A Model event or a direct call to
// openWithNpcAction() rebuilds the content and requests the picture last; the picture's own event
// then runs onActionSpriteSet() for the geometry and opens the window. finishAttrName_ ties these
// steps together: it names the user attribute that holds the end time, and while empty it marks
// the window as unfilled. clientUpdate() reads that attribute for the count-down and closes the
// window when time runs out, and onClose() empties it again. bundleId_ decides in buy_() between a
// store purchase and one paid from the user's balance.
constexpr int kNpcActionStarted = 158;
constexpr int kItemsInRow = 5;
// The main GUI's event id of an alert button that opens the bank.
constexpr int kOpenBankTag = -63;

// Cents always in two digits: 1205 is $12,05.
std::string fallbackPrice(int price) {
    return Morvik::format("$%i,%02i", price / 100, price % 100);
}

std::shared_ptr<GUIFrame> itemRow() {
    auto row = GUIFrame::frameAuto();
    row->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    return row;
}

} // namespace

// The platform's name is turned into its enum number first, because the payment rows hold the
// number. An empty result makes openWithNpcAction() and buy_() take the in-game currency path.
std::string getBundleIdForAction(int actionId) {
    World& world = World::sharedInstance();
    int const platform = world.getEnum("platform", MorvikPlatforms::getPlatformName());
    // The table is keyed by name, so the walk goes by name.
    for (auto const& [name, payment] : world.getPayments())
        if (payment.get<"platform">() == platform && payment.get<"npcAction">() == actionId)
            return payment.get<"bundleId">();
    return {};
}

GUINpcActionWindow::GUINpcActionWindow() : GUIWindow2("npcActionWindow", WithTitle) {}

GUINpcActionWindow::~GUINpcActionWindow() = default;

void GUINpcActionWindow::init_construct() {
    GUIWindow2::init_construct();
    // The stock close button is off because closeButton_ below replaces it, with its own picture
    // and a place set by hand.
    setIsCloseButton(false);
    setIsHelpButton(false);
    setDelaydOpenAfterFight(true);
    setWidthAndHeight(int(XY(1300)), int(XY(200)));

    ribbon_ = GUIBatchSprite::batchSprite("static/data/gui/quests/ribbonWideRed.png", 1);
    vipPicture_ = GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/vipOffer.png"));
    npcPicture_ = GUILazySprite::lazySprite("", 0);
    npcPicture_->addEventListener(EvtSpriteImageSet, this);
    closeButton_ = GUISpriteButton::buttonWithName("static/data/gui/fight/obsAvatarCloseBtn.png");
    closeButton_->setDelegate(this, 0);
    npcPanel_ = GUIFrame::frame();
    npcPanel_->setLayout(LayoutColumn);
    npcPanel_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (auto body =
            Tileset::tilesetWithBody(0, "static/data/gui/tilesets/windows/general_C.png", 8))
        npcPanel_->addTileset(body);
    // The width comes from the window's client width, so this has to follow setWidthAndHeight()
    // above.
    separator_ = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                               getClientWidth() - int(XY(6)), false);
    for (auto const& [part, z] :
         std::vector<std::pair<std::shared_ptr<GUIWidget>, float>>{{ribbon_, 0},
                                                                   {vipPicture_, 0},
                                                                   {npcPicture_, 1},
                                                                   {closeButton_, 0},
                                                                   {npcPanel_, 0},
                                                                   {separator_, -1}}) {
        // Pinned parts stay out of the window's row layout and get their places in
        // onActionSpriteSet(). contentFrame_, added below without a pin, is the part the row lays
        // out.
        part->setIsPined(true);
        addWidget(part, z);
    }

    contentFrame_ = GUIFrame::frameAuto();
    contentFrame_->setLayout(LayoutColumn, int(XY(20)));
    contentFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The left margin of 0 is provisional: onActionSpriteSet() replaces it once the picture's
    // width is known.
    contentFrame_->setClientMargin(0, int(XY(20)), int(XY(80)), int(XY(40)));
    addWidget(contentFrame_);

    setIsAutoHeight(true);
    setLayout(LayoutRow);
    setLayoutAnchor(AnchorRight | AnchorCenterY);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    // Registered at construction rather than on opening, so that the event reaches a closed window
    // and can fill it.
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kNpcActionStarted), this);
}

void GUINpcActionWindow::clean() {
    // The name must be emptied before loadImage() below. That call can send the picture's event,
    // and onEvent() would take a name still set for a filled window and open it half cleared.
    finishAttrName_.clear();
    bundleId_.clear();
    buyTitle_.clear();
    npcItemId_ = 0;
    npcPicture_->loadImage("", 0);
    contentFrame_->removeAllWidgets();
    // clientUpdate() tests this pointer, so resetting it also stops the count-down until the next
    // fill.
    timeLabel_.reset();
    actionTextView_.reset();
    itemsFrame_.reset();
}

// Fills in a fixed order: look up the sale, clean, check the end time, then build the buy row, the
// items and the texts. An unknown id returns before clean(), so whatever is shown stays. The
// picture is loaded last because its event may come during the call, and onActionSpriteSet()
// measures the widgets built here. If the NPC is not found no picture is requested, and the window
// is filled but not opened from here.
void GUINpcActionWindow::openWithNpcAction(int actionId) {
    World& world = World::sharedInstance();
    NpcAction const* action = world.getNpcActionById(actionId);
    if (!action) return;
    clean();
    finishAttrName_ = action->get<"attrActionFinish">();
    UserVO const& user = world.user();
    // With an end time of 1000, the clock at 1001 gives -1 and the sale is over. At exactly 1000
    // the difference is 0 and the window is still filled; clientUpdate() then closes it once it is
    // open.
    if (user.getAttr(finishAttrName_) - Morvik::Network::Default::getTime() < 0) {
        // Nothing to sell any more: an open window would stay blank.
        finishAttrName_.clear();
        close();
        return;
    }

    npcItemId_ = action->get<"buyItem">();
    std::shared_ptr<GUIFrame> buyRow;
    // The store item is needed for either way of paying: without it there is no buy row, and
    // bundleId_ stays empty as clean() left it.
    if (NpcItem const* item = world.getNpcItemById(npcItemId_)) {
        buyRow = GUIFrame::frameAuto();
        buyRow->setLayout(LayoutRow, int(XY(10)));
        buyRow->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        buyRow->setClientMargin(0, 0, 0, int(XY(30)));
        bundleId_ = getBundleIdForAction(actionId);
        if (!bundleId_.empty()) {
            if (Payment const* payment = world.getPaymentByName(bundleId_)) {
                std::string price =
                    MorvikStore::sharedInstance().getLocalizedPrice(payment->get<"bundleId">());
                // The store can have no localized price to give, and the payment row's own price
                // in cents then stands in.
                if (price.empty()) price = fallbackPrice(payment->get<"price">());
                buyTitle_ = Morvik::format(Morvik::translate("Купить за %s"), price);
            }
        } else {
            bool const real = item->get<"moneyType">() == world.getEnum("moneyType", "real");
            buyTitle_ =
                Morvik::format(Morvik::translate(real ? "Купить {real %s}" : "Купить {money %s}"),
                               std::to_string(item->get<"price">()));
        }
        buyButton_ = Gui::Default::Button::createActiveThinButtonFrame(buyTitle_);
        // Automatic width goes off before the width is set, so the button keeps one size however
        // long the price makes its title.
        buyButton_->setIsAutoWidth(false);
        buyButton_->setWidth(int(XY(400)));
        buyButton_->setDelegate(this, 0);
        buyRow->addWidget(buyButton_);
    }

    std::vector<ItemTpl const*> items;
    // Ids without a template are dropped here, so the row count below follows the items that can
    // really be shown.
    for (auto const& [itemTplId, value] : action->get<"items">())
        if (ItemTpl const* tpl = world.getItemTplById(int(itemTplId))) items.push_back(tpl);
    // Sorts by trend and then by slot, both descending: (trend 1, slot 3), (2, 1), (1, 5) become
    // (2, 1), (1, 5), (1, 3). The stable sort keeps items equal in both in the order of the
    // action's table.
    std::stable_sort(items.begin(), items.end(), [](ItemTpl const* a, ItemTpl const* b) {
        if (a->get<"trend">() != b->get<"trend">()) return a->get<"trend">() > b->get<"trend">();
        return a->get<"slotId">() > b->get<"slotId">();
    });
    itemsFrame_ = GUIFrame::frameAuto();
    itemsFrame_->setLayout(LayoutColumn, int(XY(10)));
    itemsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    std::shared_ptr<GUIFrame> row;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A row starts at every fifth index: 12 items open rows at 0, 5 and 10, holding 5, 5 and 2
        // cells. With no items no row is made, and the empty frame is still added to the content.
        if (i % kItemsInRow == 0) {
            row = itemRow();
            // Each new row goes below the earlier ones: the column stacks upward.
            itemsFrame_->addWidget(row, 0, -1);
        }
        auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellSmall.png", "emptyPlace",
                                          GUICell::defaultOverlayImageFileName());
        cell->setCell(items[i]->get<"id">(), 0);
        // A row lays out from its first child: each cell goes after the earlier ones.
        row->addWidget(cell);
    }

    // A caption without a time; clientUpdate() puts the remaining time in once the window is open.
    timeLabel_ = GUILabel::labelWithString(Morvik::translate("Время до конца акции"),
                                           "static/data/font/normal_gradient.fnt", 0, 1, true);
    actionTextView_ = GUICustomRichTextView::customRichText(engine::Size(XY(200), 0));
    TextDecoration look(true, "static/data/font/normal.fnt", Gui::Default::Color("standart"));
    look.align = 2;
    actionTextView_->pushDecoration(look);
    actionTextView_->setText(action->get<"actionText">(), 0, true);

    // Top to bottom: text, count-down, items, buy row; the column stacks upward
    // from its first child, so each part goes after the one below it.
    if (buyRow) contentFrame_->addWidget(buyRow);
    contentFrame_->addWidget(itemsFrame_);
    contentFrame_->addWidget(timeLabel_);
    contentFrame_->addWidget(actionTextView_);

    // The picture's Evt 325 lays the window out and opens it.
    if (Npc const* npc = world.getNpcById(action->get<"npc">()))
        npcPicture_->loadImage(npc->get<"picture">(), 0);
}

// Fits the window around the loaded picture, whose width is unknown before its event. The picture
// sticks out 100 units past the left edge, so it covers its width less 100 inside. With XY() at
// scale 1, a picture 400 wide gives an overhang of 300, which becomes the content's left margin,
// the panel's width and the amount taken off the text's width.
void GUINpcActionWindow::onActionSpriteSet(bool /*animated*/) {
    int const w = npcPicture_->getWidth();
    int const h = buyButton_ ? buyButton_->getHeight() : 0;
    int const s = contentFrame_->getLayoutSpace();
    int const b = contentFrame_->getClientBottom();
    int const overhang = w - int(XY(100));
    contentFrame_->setClientMargin(overhang, int(XY(20)), int(XY(80)), int(XY(40)));
    if (actionTextView_) actionTextView_->setWidth(getClientWidth() - overhang);
    npcPicture_->setPosition(-int(XY(100)), -int(XY(26)), AnchorLeft | AnchorBottom);
    // The panel is as high as the content's bottom margin, the button and one layout gap: 20 + 44
    // + 20 gives 84. A picture narrower than the 100 units would make the overhang negative, hence
    // the clamp to 0.
    npcPanel_->setWidthAndHeight(std::max(overhang, 0), b + h + s);
    npcPanel_->setPosition(int(XY(6)), int(XY(10)), AnchorLeft | AnchorBottom);
    // The window's automatic height settles here, after the new margin and text width. The top
    // edge read next would otherwise be that of the previous layout.
    updateLayout();
    int const top = getClientBottom() + getClientHeight();
    ribbon_->setPosition(getWidth() / 2, top + int(XY(134)), AnchorCenterX | AnchorTop);
    vipPicture_->setPosition(getWidth() / 2, top + int(XY(104)), AnchorCenterX | AnchorTop);
    closeButton_->setPosition(getClientLeft() + getClientWidth() - int(XY(10)), top + int(XY(94)),
                              AnchorRight | AnchorTop);
    // The panel starts 10 units up, so the same sum plus 10 puts the separator on the panel's top
    // edge: 94 for a panel 84 high.
    separator_->setPosition(int(XY(6)), b + h + s + int(XY(10)), AnchorLeft | AnchorBottom);
    // Centred again because the layout may have changed the window's height since
    // init_construct().
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUINpcActionWindow::onOpen() {
    GUIWindow2::onOpen();
}

// Cleaning on close means that the next opening needs a fresh openWithNpcAction() call.
void GUINpcActionWindow::onClose() {
    GUIWindow2::onClose();
    clean();
}

void GUINpcActionWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && sender == npcPicture_.get()) {
        // Cleaning clears the picture too: only a filled window opens.
        if (!finishAttrName_.empty()) {
            onActionSpriteSet(false);
            open();
        }
    } else if (sender == Model::sharedInstance().get() &&
               static_cast<int>(evt) == kNpcActionStarted) {
        // A payload without an id reads as action 0, which is ignored unless the world has such an
        // action.
        openWithNpcAction(getEventData<int>(data, "npcActionId", 0));
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUINpcActionWindow::clientUpdate(float dt) {
    if (isOpen() && timeLabel_) {
        // Read anew on each update, so a change of the attribute or of the clock shows at once. An
        // end at 5000 with the clock at 4910 shows 90 seconds; 0 or less closes the window.
        double const remaining = World::sharedInstance().user().getAttr(finishAttrName_) -
                                 Morvik::Network::Default::getTime();
        if (remaining > 0)
            timeLabel_->setString(
                Morvik::format(Morvik::translate("Время до конца акции: %s"),
                               Utils::secondsToStr(Utils::toIntClamped(remaining), false, 2)));
        else
            close();
    }
    GUIWidget::clientUpdate(dt);
}

// With a bundle the purchase goes to the platform store, and the window stays open whether or not
// the request is accepted. Otherwise the item is looked up again by id, the balance is checked and
// the purchase is sent, after which the window closes.
void GUINpcActionWindow::buy_() {
    if (!bundleId_.empty()) {
        if (!MorvikStore::sharedInstance().purchaseProduct(bundleId_, 1))
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Банк"),
                                  Morvik::translate("Невозможно осуществить покупку"), {}, false,
                                  true, nullptr);
        return;
    }
    World& world = World::sharedInstance();
    NpcItem const* item = world.getNpcItemById(npcItemId_);
    if (!item) return;
    UserVO& user = world.user();
    int const type = item->get<"moneyType">();
    int const price = item->get<"price">();
    // A balance equal to the price is enough: at a price of 50, 50 buys and 49 brings the alert.
    // Other money types pass without a balance check here.
    bool const lacking = (type == world.getEnum("moneyType", "real") && user.getReal() < price) ||
                         (type == world.getEnum("moneyType", "game") && user.getMoney() < price);
    if (lacking) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(
                Morvik::translate("VIP предложение"),
                Morvik::translate("Недостаточно денег для покупки. Воспользуйтесь банком для "
                                  "пополнения своего счета."),
                {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", kOpenBankTag)}, false,
                true, nullptr);
        return;
    }
    user.buyNpcItem(*item, 1, "");
    close();
}

void GUINpcActionWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    if (evt == EvtWidgetPush && sender == closeButton_.get())
        close();
    else if (evt == EvtWidgetPush && buyButton_ && sender == buyButton_.get())
        buy_();
    // sender is still valid here after a purchase closed the window: clean() takes the button out
    // of contentFrame_, but buyButton_ keeps its own reference.
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
