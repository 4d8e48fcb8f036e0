/*
 * Puts a choice before the player who has to teleport: refuse, or pay. openWithAreaId resolves the
 * destination, prices the item and the route, and builds the content afresh. With the item held,
 * the action button sends the move at once; without it the button only buys the item, and the move
 * waits for the purchase result in onEvent. Both ways meet in payAndMove_, which works from the
 * target, link, price and route stored at opening. clearData drops the content and the event
 * subscription, both before an opening and after a close.
 */
#include "area/dialogs/GUITeleportItemBuyDialog.h"

#include "area/dialogs/GUITeleportDialog.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/GUIAlertButtonWithTag.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Listened to only between the end of openWithAreaId and the next clearData, so a result that
// comes with no dialog filled is not acted on.
constexpr Evt kPurchaseResult = static_cast<Evt>(121);
constexpr char kBoldFont[] = "static/data/font/normal_bold.fnt";

// Picks the reason for the teleport, untranslated, because the caller tests it for emptiness
// before translating it. With the item held the texts are short, as the caller adds a second
// sentence; without it they already contain the offer to buy.
std::string firstSentence(bool hasItem, bool overloaded, bool noVigour) {
    if (hasItem) {
        // The pair is tested first, since either single test below would match it too.
        if (overloaded && noVigour) return "Недостаточно бодрости и рюкзак перегружен";
        if (noVigour) return "Недостаточно бодрости";
        if (overloaded) return "Рюкзак перегружен";
        return "";
    }
    // Without the item there is no text for both reasons together: overload wins, so overloaded
    // and short of vigour gives the backpack text.
    if (overloaded)
        return "Ваш рюкзак перегружен, вы больше не можете передвигаться пешком. Однако вы "
               "сможете перемещаться с помощью телепортации, если купите этот предмет";
    if (noVigour)
        return "У Вас недостаточно бодрости, вы больше не можете передвигаться пешком. Однако "
               "вы сможете перемещаться с помощью телепортации, если купите этот предмет";
    return "";
}

// Joins a caption and an amount in one row. The colon is added here, so callers pass the bare
// translated title.
std::shared_ptr<GUIFrame> priceRow(std::string const& title, std::shared_ptr<GUIMoney> money) {
    auto row = GUIFrame::frameAuto();
    row->setLayout(GUIFrame::LayoutRow, xy(10));
    row->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    auto label = GUILabel::labelWithString(title + ":", kBoldFont, 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    row->addWidget(label);
    row->addWidget(money);
    return row;
}

} // namespace

GUITeleportItemBuyDialog::GUITeleportItemBuyDialog()
    : GUIWindow2("teleportItemBuyDialog", WithTitle) {}

GUITeleportItemBuyDialog::~GUITeleportItemBuyDialog() = default;

void GUITeleportItemBuyDialog::init_construct() {
    GUIWindow2::init_construct();
    setTitle(Morvik::translate("Перемещение"));
    setIsHelpButton(false);
    // The content differs from one opening to the next (with or without the price rows, the
    // description and the item cell), so the window takes its size from it.
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

// Forgets the widgets as well as removing them, because onWidgetAction and onEvent take a null
// pointer to mean that there is nothing to act on. The target, price and route stay;
// openWithAreaId sets them again.
void GUITeleportItemBuyDialog::clearData() {
    if (content_) removeWidget(content_);
    content_.reset();
    cell_.reset();
    action_.reset();
    refuse_.reset();
    message_.reset();
    Model::sharedInstance()->removeEventListener(kPurchaseResult, this);
}

// One matching template id in the bag is enough, and the item's count is not looked at; an empty
// bag gives false. The answer decides both the message for an owner of the item and whether there
// is an action button at all.
bool GUITeleportItemBuyDialog::hasNoTeleportItem_() const {
    World& world = World::sharedInstance();
    auto const& forbidding = world.getSettings().get<"noTeleportItemTpls">();
    for (auto const& [key, item] : world.user().getBag().getItems())
        if (forbidding.count(item.getItemTplId())) return true;
    return false;
}

void GUITeleportItemBuyDialog::openWithAreaId(int id, bool byArea, bool hasItem, bool overloaded,
                                              bool noVigour) {
    // The same window is opened again and again, so the old content and subscription have to go
    // before new ones are added.
    clearData();
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    byArea_ = byArea;
    hasItem_ = hasItem;
    bagOverloaded_ = overloaded;
    noVigour_ = noVigour;
    if (byArea) {
        targetAreaId_ = id;
        linkId_ = 0;
    } else {
        AreaLink const* link = world.getAreaLinkById(id);
        // No link, nowhere to go: nothing opens.
        if (!link) return;
        linkId_ = id;
        targetAreaId_ = link->getToId();
    }
    cost_ = 0;
    itemPrice_ = 0;
    // The route starts empty, as costAmountPath is handed path_ further down and payAndMove_ sends
    // what it holds.
    path_.clear();
    content_ = GUIFrame::frameAuto();
    content_->setLayout(LayoutColumn, xy(20));
    content_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->setClientMargin(xy(40), xy(20), xy(40), xy(20));

    std::string text;
    if (byArea) {
        text = Morvik::translate(
                   "Для перемещения посредством телепортации вам нужно купить этот предмет") +
               ":";
    } else {
        // For a link the message is the reason plus, for an owner of the item, what follows from
        // it. With the item held, vigour short and no forbidding item it reads "Недостаточно
        // бодрости. Перемещение возможно только посредством телепортации."
        std::string const first = firstSentence(hasItem, overloaded, noVigour);
        if (!first.empty()) text = Morvik::translate(first);
        if (hasItem)
            text += ". " + Morvik::translate(
                               hasNoTeleportItem_()
                                   ? "И вы не можете телепортироваться, так как у вас есть "
                                     "предмет, запрещающий телепортацию"
                                   : "Перемещение возможно только посредством телепортации.");
    }
    message_ = GUILabel::labelWithString(text, kBoldFont, xy(700), 1, false);
    message_->setColor(Gui::Default::Color("standart"));

    // The template may be unknown; the cell then gets id 0, the description is empty and the item
    // price is 0.
    ItemTpl const* tpl = world.getItemTplById(world.getSettings().get<"teleportItemTplId">());
    cell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "emptyPlace",
                                  GUICell::defaultOverlayImageFileName());
    cell_->setCell(tpl ? tpl->get<"id">() : 0, 0);
    auto description = GUILabel::labelWithString(tpl ? tpl->get<"description">() : "", kBoldFont,
                                                 xy(700), 0, false);
    description->setColor(Gui::Default::Color("standart"));
    itemPrice_ = tpl ? tpl->get<"realPrice">() : 0;
    auto itemMoney = GUIMoney::createMoneyWithSize(false, false, {});
    itemMoney->setReal(itemPrice_);
    auto itemRow = priceRow(Morvik::translate("Стоимость предмета"), itemMoney);
    // Priced from the player's present area and kind, then scaled by the skill. The stored result
    // is the amount shown, the one the player's money is compared with and the one sent with a
    // move to an area.
    cost_ = GUITeleportDialog::scaledCost(
        world.costAmountPath(user.getAreaId(), targetAreaId_, user.getKind(), path_));
    auto travelMoney = GUIMoney::createMoneyWithSize(false, false, {});
    travelMoney->setMoney(cost_, true);
    auto travelRow = priceRow(Morvik::translate("Стоимость перемещения"), travelMoney);

    // With a forbidding item in the bag action_ stays null from clearData, and refusing is the
    // only button offered.
    if (!hasNoTeleportItem_()) {
        if (hasItem) {
            // The button carries the travel price itself, because the price rows are left out
            // below when the item is held.
            auto price = GUICustomRichTextView::customRichText(engine::Size(0, 0));
            price->setIsAutoWidth(true);
            price->setIsAutoHeight(true);
            TextDecoration decoration = price->getDecoration();
            decoration.fontFace = "static/data/font/normal.fnt";
            decoration.color = Gui::Default::Color("standart");
            price->pushDecoration(decoration);
            // The amount goes in as a number; the translation as an argument.
            price->setText(
                Morvik::format("{MONEY %1%} %2%", cost_, Morvik::translate("Переместиться")), 0,
                false);
            action_ = makeFrameButton(price, "Green");
        } else {
            action_ = makeFrameButton(Morvik::translate("Купить и переместиться"), "Green");
        }
        action_->setDelegate(this, 0);
    }
    refuse_ = makeFrameButton(Morvik::translate("Отказаться"), "Red");
    refuse_->setDelegate(this, 0);
    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, xy(20));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (action_) buttons->addWidget(action_);
    buttons->addWidget(refuse_);

    content_->addWidget(buttons);
    if (!hasItem) {
        content_->addWidget(travelRow);
        content_->addWidget(itemRow);
        content_->addWidget(description);
        content_->addWidget(cell_);
    }
    content_->addWidget(message_);
    addWidget(content_);
    // Subscribing comes last, so the early return for an unknown link leaves no listener behind.
    Model::sharedInstance()->addEventListener(kPurchaseResult, this);
    open();
}

// Last step of both ways, reached straight from the button or after a successful purchase. It
// relies on the fields set by openWithAreaId, so it has to run before the next opening changes
// them.
void GUITeleportItemBuyDialog::payAndMove_() {
    World& world = World::sharedInstance();
    auto gui = world.gui();
    // The price dates from the opening, while the money is read now, since a purchase may lie
    // between. An exact sum is enough: with a price of 100, a player with 100 moves and one with
    // 99 gets the bank alert.
    if (world.user().getMoney() < cost_) {
        if (gui)
            gui->showAlert(Morvik::translate("Сообщение"),
                           Morvik::translate("Недостаточно денег для перемещения. Воспользуйтесь "
                                             "банком для пополнения своего счета."),
                           {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)}, false,
                           true, {});
        return;
    }
    namespace R = Morvik::Network::Default::Request;
    // A move to an area carries the price and the route. A move by link sends the link id without
    // them; there cost_ serves only the display and the money test.
    if (byArea_)
        R::teleport(targetAreaId_, cost_, path_);
    else
        R::processLink(linkId_, true);
    // Reached only once a request has gone out; when the money is short these modules stay as they
    // are.
    for (char const* module : {"map", "taskWindow", "bag"}) scheduleCloseModule(module);
}

void GUITeleportItemBuyDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                              WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        if (refuse_ && sender == refuse_.get()) {
            // The close is scheduled, not done here: onClose runs clearData, which would let go of
            // the button whose push is still being handled.
            scheduleCloseModule(getModuleName());
        } else if (action_ && sender == action_.get()) {
            if (hasItem_) {
                payAndMove_();
                scheduleCloseModule(getModuleName());
            } else if (cell_) {
                // Only the purchase is sent, and the dialog stays open: onEvent needs the cell to
                // recognise the result, and the stored route to move afterwards.
                World::sharedInstance().user().buyNpcItem(cell_->getNpcItem(), 1, "");
            }
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

void GUITeleportItemBuyDialog::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kPurchaseResult && cell_) {
        // Both keys come with every result; a payload without them is no
        // result for this offer.
        int const offer = getEventData<int>(data, "npcItemId", 0);
        // The id is compared with the offer in the cell, so a result for another offer leaves the
        // dialog open. A failed purchase of this offer closes it without a move.
        if (offer != 0 && offer == cell_->getNpcItem().get<"id">()) {
            if (getEventData<bool>(data, "result", false)) payAndMove_();
            scheduleCloseModule(getModuleName());
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUITeleportItemBuyDialog::onClose() {
    GUIWindow2::onClose();
    clearData();
}
