// GUIOppTradeFrame: the partner's half and the trade event handling.
// GL thread only.
#include "gui/windows/trade/exchange/GUIOppTradeFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/trade/GUITradeDialog.h"
#include "gui/windows/trade/exchange/GUIMyTradeFrame.h"
#include "gui/windows/trade/exchange/GUITradeItem.h"
#include "gui/windows/trade/exchange/TradeParts.h"
#include "messages/records/TradeEvents.h"
#include "templates/ClanTemplates.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The values run without a gap from 257 to 264, and init_construct subscribes by looping from the
// first to the last. A new event must keep the range unbroken and, if added at the end, become the
// upper bound of that loop.
enum : int {
    EvtTradeInfo = 257,
    EvtTradeClose,
    EvtTradeOppCancel,
    EvtTradeOppConfirm,
    EvtTradeOppItemDrop,
    EvtTradeOppItemInfo,
    EvtTradeOppMoney,
    EvtTradeOppNote,
};
// These two constants serve the subscription; the switch in onEvent works on plain int codes and
// writes 144 and 145 out, so a change has to be made in both places.
constexpr Evt EvtBagItemChanged = static_cast<Evt>(144);
constexpr Evt EvtBagItemRemoved = static_cast<Evt>(145);

// The quantity a row shows: the "trade" count of a stackable item, else 1.
int tradeQuantity(ItemData const& item) {
    return item.getPlace().isStockable() ? item.getPlaceCount("trade") : 1;
}

// The player as a name line shows him: his clan only by its emblem's icon.
BaseUser ownUser() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    core::Amf fields(core::Amf::TypeArray);
    fields["nick"] = user.getNick();
    fields["level"] = user.getLevel();
    fields["rank"] = user.getRank();
    fields["rank2"] = user.getRank2();
    fields["online"] = true;
    core::Amf clan(core::Amf::TypeArray);
    // An unknown emblem gives a null pointer, and the clan entry then stays without an icon.
    if (ClanEmblem const* emblem = world.getClanEmblemById(user.getClan().getEmblemId()))
        clan["icon"] = emblem->get<"icon">();
    fields["clan"] = clan;
    return BaseUser(fields);
}

// The width is fixed and the name centred in it, so two of these at half the dialog's width keep
// each name in the middle of its own side.
std::shared_ptr<GUIFrame> nameLine(BaseUser const& user, int width) {
    auto half = GUIFrame::frame(width, 0);
    half->setIsAutoHeight(true);
    half->setLayout(GUIFrame::LayoutRow, 0);
    half->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    half->addWidget(GUIChatUser::chatUser(user, GUIChatUser::Type(1), "static/data/font/normal.fnt",
                                          Gui::Trade::units(820), false));
    return half;
}

} // namespace

GUIOppTradeFrame::GUIOppTradeFrame(GUITradeDialog* dialog, int width, int height)
    : GUIFrame(width, height), dialog_(dialog) {}

GUIOppTradeFrame::~GUIOppTradeFrame() = default;

// Builds the parts, gives the list area the height they leave over, and then subscribes to the
// trade and bag events. The subscription is made here rather than on opening because the trade
// info event is itself what opens the dialog.
void GUIOppTradeFrame::init_construct() {
    GUIFrame::init_construct();
    using namespace Gui::Trade;
    auto inner = innerColumn(*this);
    int const width = inner->getClientWidth();

    btnsFrame_ = block(width, Gui::Trade::units(128), LayoutRow, Gui::Trade::units(20));
    // This creates the dutyFrame_ that the next call fills; in the opposite order the status would
    // be skipped and the row would stay empty.
    refreshBtnsFrame();
    refreshDutyFrame();
    moneyFrame_ = block(width, Gui::Trade::units(162), LayoutColumn, 0);
    refreshMoneyFrame(0);
    condFrame_ = block(width, Gui::Trade::units(128), LayoutRow, Gui::Trade::units(20));
    refreshCondFrame(false);
    offerLabel_ =
        boldLabel(Morvik::format(Morvik::translate("Предлагает (предметов: %s)"), std::string("0")),
                  "standart");
    if (dialog_) {
        emptyLabel_ = GUILabel::labelWithString(
            Morvik::translate("Со стороны игрока пока нет предметов для обмена"),
            "static/data/font/large.fnt", static_cast<int>(dialog_->getWidth() * 0.7 * 0.5), 1,
            false);
        emptyLabel_->setColor(Gui::Default::Color("standart"));
        emptyLabel_->setIsVisible(false);
    }
    std::shared_ptr<GUIWidget> const separators[] = {separator(), separator(), separator()};
    // Eight widgets go into the column, hence seven gaps. The count has to follow any change to
    // the list of widgets added below.
    int used = btnsFrame_->getHeight() + moneyFrame_->getHeight() + condFrame_->getHeight() +
               offerLabel_->getHeight() + 7 * inner->getLayoutSpace();
    for (auto const& line : separators) used += line->getHeight();
    auto area = block(width, std::max(0, inner->getClientHeight() - used), LayoutColumn, 0);
    itemList_ = GUIListPanel::listPanel(false, false);
    itemList_->setWidthAndHeight(area->getClientWidth(), area->getClientHeight());
    itemList_->setListSpace(Gui::Trade::units(4));
    area->addWidget(itemList_);
    if (emptyLabel_) area->addWidget(emptyLabel_);

    // The column stacks upward: the status at the foot, the count on top.
    inner->addWidget(btnsFrame_);
    inner->addWidget(separators[0], -1);
    inner->addWidget(moneyFrame_);
    inner->addWidget(separators[1], -1);
    inner->addWidget(condFrame_);
    inner->addWidget(area);
    inner->addWidget(separators[2], -1);
    inner->addWidget(offerLabel_);

    // Needs both the label and the list, which it uses without a null check, so it cannot move
    // above their creation.
    refreshOfferLabel(false);
    for (int evt = EvtTradeInfo; evt <= EvtTradeOppNote; ++evt)
        Model::sharedInstance()->addEventListener(Evt(evt), this);
    Model::sharedInstance()->addEventListener(EvtBagItemChanged, this);
    Model::sharedInstance()->addEventListener(EvtBagItemRemoved, this);
}

// Leaves a new, empty dutyFrame_ in the row. Each caller runs refreshDutyFrame next to put the
// status back.
void GUIOppTradeFrame::refreshBtnsFrame() {
    btnsFrame_->removeAllWidgets();
    dutyFrame_ = Gui::Trade::block(btnsFrame_->getClientWidth(), btnsFrame_->getClientHeight(),
                                   LayoutRow, Gui::Trade::units(10));
    btnsFrame_->addWidget(dutyFrame_);
}

void GUIOppTradeFrame::refreshDutyFrame() {
    if (!dutyFrame_) return;
    dutyFrame_->removeAllWidgets();
    if (confirmed_) {
        dutyFrame_->addWidget(GUISprite::spriteWithName("static/data/gui/icons/checkBigIcon.png"));
        dutyFrame_->addWidget(
            Gui::Trade::boldLabel(Morvik::translate("Игрок согласен на сделку"), "green"));
    } else {
        dutyFrame_->addWidget(
            Gui::Trade::boldLabel(Morvik::translate("Игрок ещё не согласен на сделку"), "red"));
    }
}

// Keeps the amount in money_ and builds a new widget for it. No callback is given, whereas the
// player's own amount reports its changes to onActionNumpad.
void GUIOppTradeFrame::refreshMoneyFrame(int amount) {
    money_ = amount;
    moneyFrame_->removeAllWidgets();
    auto money = GUIMoney::createMoneyWithSize(true, false, nullptr);
    money->setMoney(amount, false);
    // The column stacks upward: the label stands above the amount.
    moneyFrame_->addWidget(money);
    moneyFrame_->addWidget(
        Gui::Trade::boldLabel(Morvik::translate("Игрок предлагает Вам сумму") + ":", "standart"));
}

// The argument is ignored. Besides making a new button, this closes the partner's condition window
// and empties its text, so a note that arrives with an event has to be set after this call.
void GUIOppTradeFrame::refreshCondFrame(bool) {
    condFrame_->removeAllWidgets();
    auto button =
        Gui::Trade::thinButton("Просмотреть условие игрока", false, Gui::Trade::units(160));
    button->setDelegate(this, 0);
    condButton_ = button;
    condFrame_->addWidget(button);
    if (dialog_ && dialog_->getOppCond()) {
        dialog_->getOppCond()->close();
        dialog_->getOppCond()->setString("");
    }
}

void GUIOppTradeFrame::refreshOfferLabel(bool minusOne) {
    offerLabel_->setString(
        Gui::Trade::offerText("Игрок предлагает (предметов: %s)", *itemList_, minusOne));
}

// Shows either the list or the empty text, judged by the rows present now, so it belongs after
// rows have been added or removed.
void GUIOppTradeFrame::refreshListArea() {
    bool const has = itemList_->getListSize() > 0;
    itemList_->setIsVisible(has);
    if (emptyLabel_) emptyLabel_->setIsVisible(!has);
}

// Repaints the partner's status from the new flag and sends nothing; it is used both for the
// partner's own events and when the player changes his offer.
void GUIOppTradeFrame::refreshConfirm(bool on) {
    confirmed_ = on;
    refreshBtnsFrame();
    refreshDutyFrame();
}

void GUIOppTradeFrame::refreshListPanel() {
    itemList_->clearList();
}

// The row gets no callback, so it has no path to a removal here; the partner's rows change only
// through the trade events.
void GUIOppTradeFrame::addItem(ItemData const& item, int quantity) {
    itemList_->addListItem(
        Morvik::create<GUITradeItem>(item, quantity, itemList_->getClientWidth(), nullptr));
}

// Empties this half. The choice between list and empty text is not refreshed here; onTradeInfo_
// does that once the partner's items are in.
void GUIOppTradeFrame::onOpen() {
    confirmed_ = false;
    itemList_->clearList();
    refreshBtnsFrame();
    refreshDutyFrame();
    refreshMoneyFrame(0);
    refreshCondFrame(false);
    refreshOfferLabel(false);
}

// Only a push of the condition button counts. The window is placed again at each push, so it
// follows the dialog's present size, and is opened only if it is closed.
void GUIOppTradeFrame::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !dialog_ || !condButton_ || sender != condButton_.get()) return;
    auto const& cond = dialog_->getOppCond();
    if (!cond) return;
    cond->setPosition(dialog_->getClientWidth(), dialog_->getClientHeight() + Gui::Trade::units(40),
                      AnchorRight | AnchorTop);
    if (!cond->isOpen()) cond->open();
}

// A change to the partner's offer voids both agreements, so neither side stays marked as agreed to
// terms that have since changed. This affects the two halves on screen and sends no command.
void GUIOppTradeFrame::withdrawBoth_() {
    refreshConfirm(false);
    if (dialog_ && dialog_->getMyFrame()) dialog_->getMyFrame()->refreshConfirm(false);
}

// Starts a trade from the server's description of it: both halves are emptied, the partner's
// items, money and note are filled in, and the dialog is opened or a request shown. The caller
// must have checked dialog_. If the event carries no partner, a default User stands in and the
// note is left empty.
void GUIOppTradeFrame::onTradeInfo_(EventData const& data) {
    auto const* opp = findEventData<TradeInfoEvent::Opp>(data, "opp");
    auto const& myFrame = dialog_->getMyFrame();
    onOpen();
    if (myFrame) myFrame->onOpen();
    User const partner = opp ? opp->get<"user">() : User();
    // This has to follow myFrame->onOpen(), which builds a new bag grid; a clan identifier set
    // before it would go with the old grid.
    if (myFrame) myFrame->refreshCellsByClanId(partner.get<"clan">().get<"id">());

    auto title = GUIFrame::frame(0, 0);
    title->setIsAutoWidth(true);
    title->setIsAutoHeight(true);
    title->setLayout(LayoutRow, 0);
    title->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    title->addWidget(nameLine(ownUser(), dialog_->getWidth() / 2));
    title->addWidget(nameLine(partner, dialog_->getWidth() / 2));
    dialog_->setTitleInnerFrame(title);

    refreshConfirm(getEventData<bool>(data, "confirm", false));
    refreshMoneyFrame(getEventData<int>(data, "money", 0));
    itemList_->clearList();
    // A stackable item with 5 pieces in "trade" gets a row showing 5, and an item that does not
    // stack shows 1.
    for (auto const& [id, item] : partner.getItems()) addItem(item, tradeQuantity(item));
    refreshListArea();

    // A trade that is ready opens at once; otherwise the player is first shown the partner's
    // request, with both halves already filled behind it.
    if (getEventData<bool>(data, "ready", false)) {
        dialog_->open();
    } else if (auto screen = WindowsScreenPort::current()) {
        screen->showTradeRequest(partner);
    }
    // The call empties the condition text, so the partner's note is set after it.
    refreshCondFrame(false);
    if (dialog_->getOppCond() && opp) dialog_->getOppCond()->setString(opp->get<"note">());
    withdrawBoth_();
}

// Handles the partner's side of the trade and also passes bag changes on to the player's half. The
// trade cases update this half whether or not the dialog is open, while the two bag cases need it
// open. The base class receives each event afterwards, handled or not.
void GUIOppTradeFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    bool const open = dialog_ && dialog_->isOpen();
    // Null without a dialog, which is why the bag cases test it before use.
    auto const& myFrame = dialog_ ? dialog_->getMyFrame() : nullptr;
    switch (code) {
    case EvtTradeInfo:
        if (dialog_) onTradeInfo_(data);
        break;
    case EvtTradeClose:
        if (dialog_) dialog_->close();
        break;
    case EvtTradeOppCancel:
        refreshConfirm(false);
        break;
    case EvtTradeOppConfirm:
        refreshConfirm(true);
        break;
    case EvtTradeOppItemDrop: {
        std::string const id = getEventData<std::string>(data, "itemId", "");
        if (auto row = Gui::Trade::rowOf(*itemList_, id)) {
            // The label is updated while the row is still in the list, so it is told to count one
            // less. An identifier with no row changes neither the label nor the agreements.
            refreshOfferLabel(true);
            itemList_->removeListItem(row);
            withdrawBoth_();
        }
        refreshListArea();
        break;
    }
    // Serves new items and changed quantities alike: a row with the same identifier is updated, so
    // one item never gets two rows here. The label is refreshed after the row is in place and
    // therefore counts the list as it is.
    case EvtTradeOppItemInfo: {
        auto const* item = findEventData<ItemData>(data, "item");
        if (!item) break;
        int const count = item->getPlaceCount("trade");
        if (auto row = Gui::Trade::rowOf(*itemList_, item->getId()))
            row->setQuantity(count);
        else
            addItem(*item, count);
        refreshListArea();
        refreshOfferLabel(false);
        withdrawBoth_();
        break;
    }
    case EvtTradeOppMoney:
        refreshMoneyFrame(getEventData<int>(data, "amount", 0));
        withdrawBoth_();
        break;
    case EvtTradeOppNote:
        // Must come before the text is set, because it closes the condition window and empties it.
        refreshCondFrame(false);
        if (dialog_ && dialog_->getOppCond())
            dialog_->getOppCond()->setString(getEventData<std::string>(data, "text", ""));
        withdrawBoth_();
        break;
    // Completes the player's own adding of an item: addItemToList only sends the request, and the
    // row appears when the bag reports the item in "trade". An item with nothing in "trade" is
    // passed on as a count of 0, which refills the grid without touching the offer.
    case 144: {
        if (!open || !myFrame) break;
        ItemData const* item = World::sharedInstance().user().getBag().getItem(
            getEventData<std::string>(data, "itemId", ""));
        if (!item) break;
        if (item->getPlace().count("trade") == 0)
            myFrame->refreshItemsAndCells(ItemData(), 0);
        else
            myFrame->refreshItemsAndCells(*item, tradeQuantity(*item));
        break;
    }
    // The item is gone from the bag altogether, so its row leaves the player's offer; the
    // identifier is enough, as the bag is not consulted here.
    case 145:
        if (open && myFrame) myFrame->dropItem(getEventData<std::string>(data, "itemId", ""));
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}
