/*
 * Queries auction lots, shows them as rows and sends the commands for a chosen lot. Queries and
 * most lot commands go out through send_, which notes a sequence number; onEvent accepts only the
 * reply with that number, filling the list after a query and querying again after a command. Rows
 * outlive the list: clearLots sets them aside in spareRows_, onQueryReply_ moves those of vanished
 * lots to freeRows_, and addLot draws on both before making a new one. With an empty mode, the
 * page also looks in the global store for a good with the searched title and buys it through the
 * user object.
 */
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/trade/GUIStoreCells.h"
#include "gui/windows/trade/auction/GUILotActionsPanel.h"
#include "gui/windows/trade/auction/GUILotCells.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <set>
#include <vector>

namespace {

constexpr Evt abpKBought = static_cast<Evt>(121);
constexpr Evt abpKCommandReply = static_cast<Evt>(203);
constexpr Evt abpKQueryReply = static_cast<Evt>(204);

int abpGlobalNpc() {
    return World::sharedInstance().getSettings().get<"globalStoreNpc">();
}

std::string abpWaiting() {
    return Morvik::translate("Подождите") + "...";
}

} // namespace

GUIAuctionBasePage::GUIAuctionBasePage(engine::Size const& size, std::string const& mode)
    : GUIFrame(int(size.width), int(size.height)), mode_(mode) {
    setLayout(LayoutColumn, 0);
    int const cw = getClientWidth();
    // The panel and the header are made before the list, whose height is what these two leave
    // over.
    actionsPanel_ = Morvik::create<GUILotActionsPanel>(this, mode_, cw);

    // The shares add up to 1. A client width of 1000 gives columns of about 450, 150, 80, 160 and
    // 160; fractions are cut off.
    auto const part = [cw](float share) { return int(share * float(cw)); };
    headerColumns_ = {
        {"title", Morvik::translate("Название предмета"), Morvik::translate("Предмет"), part(0.45f),
         0},
        {"time", Morvik::translate("Время"), Morvik::translate("Время"), part(0.15f), 0},
        {"level", Morvik::translate("Уровень"), Morvik::translate("Ур."), part(0.08f), 0},
        {"price", Morvik::translate("Ставка"), Morvik::translate("Ставка"), part(0.16f), 0},
        {"buyout", Morvik::translate("Выкуп"), Morvik::translate("Выкуп"), part(0.16f) - 2, 0},
    };
    lotsHeader_ = Morvik::create<GUILotsHeader>(this, headerColumns_, lotsOrder_);

    lotsList_ = GUIListPanel::listPanel(false, false);
    lotsList_->setWidthAndHeight(cw, getClientHeight() - lotsHeader_->getHeight() -
                                         actionsPanel_->getHeight());
    int const inset = int(XY(4));
    // Set before rowColumns_ is built, which reads the list's client edges.
    lotsList_->setClientMargin(inset, 0, inset, 0);

    // Rows start inside the list's margins, the header does not, so the first and last columns
    // give up the difference. With a left edge of 4 the title is 446 wide instead of 450, and the
    // time column still begins at 450, under its heading.
    rowColumns_ = {
        {"title", "", "", part(0.45f) - lotsList_->getClientLeft(), mode_ == "myLots" ? 1 : 0},
        {"time", "", "", part(0.15f), 0},
        {"level", "", "", part(0.08f), 0},
        {"price", "", "", part(0.16f), 0},
        {"buyout", "", "", part(0.16f) - lotsList_->getClientRight(), 0},
    };

    // The line above the actions panel.
    auto separator =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator->setIsPined(true);
    separator->setSeparatorLength(getWidth());
    separator->setPosition(0, getClientBottom() + actionsPanel_->getHeight(), AnchorDefault);

    emptyLabel_ = GUILabel::labelWithString(Morvik::translate("Ничего не найдено"),
                                            "static/data/font/large.fnt", 0, 0, false);
    emptyLabel_->setColor(Gui::Default::Color("title"));
    emptyLabel_->setIsPined(true);
    emptyLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);

    // A column stacks from the bottom: the panel lowest, the header on top.
    addWidget(actionsPanel_);
    addWidget(separator);
    addWidget(lotsList_);
    addWidget(emptyLabel_);
    addWidget(lotsHeader_);

    auto const model = Model::sharedInstance();
    model->addEventListener(abpKQueryReply, this);
    model->addEventListener(abpKCommandReply, this);
    // Only the page with an empty mode searches the global store, so only it needs to hear of
    // purchases there.
    if (mode_.empty()) model->addEventListener(abpKBought, this);
}

GUIAuctionBasePage::~GUIAuctionBasePage() = default;

// ---- Queries ----

void GUIAuctionBasePage::auctionSearch(std::string const& title, int minLevel, int maxLevel,
                                       int kindId, int categoryId, std::list<int> const& qualities,
                                       std::list<int> const& trends) {
    // The criteria are kept, not just sent: refresh repeats the same query after a lot command or
    // a change of order.
    searchTitle_ = title;
    minLevel_ = minLevel;
    maxLevel_ = maxLevel;
    kindId_ = kindId;
    categoryId_ = categoryId;
    qualityFilter_ = qualities;
    trendFilter_ = trends;
    refresh();
}

void GUIAuctionBasePage::setLotsOrder(std::string const& order) {
    lotsOrder_ = order;
    refresh();
}

void GUIAuctionBasePage::refresh() {
    // Has to be read before clearLots empties the list; onQueryReply_ puts it back once the new
    // rows stand.
    scrollPosition_ = lotsList_->getScrollPosition();
    clearLots();
    emptyLabel_->setString(abpWaiting());
    bool const sent = send_([this] {
        return Morvik::Network::Default::Request::cmdAuctionQuery(
            mode_, searchTitle_, minLevel_, maxLevel_, kindId_, categoryId_, qualityFilter_,
            trendFilter_, lotsOrder_);
    });
    // A refused query gets no reply to wait for.
    if (!sent) emptyLabel_->setString(Morvik::translate("Ничего не найдено"));
}

template <class Send> bool GUIAuctionBasePage::send_(Send const& send) {
    // Taken before the command goes out, so that onEvent can match the reply. Each send overwrites
    // it, so the reply to an earlier command still under way is then ignored.
    pendingSeq_ = Morvik::Network::Default::getSeq();
    if (send() >= 0) return true;
    // An event without a sequence number also reads as -1, which is why onEvent asks for a pending
    // number above 0 besides the match.
    pendingSeq_ = -1;
    return false;
}

// Runs when a query leaves and again when its reply arrives. Rows set aside the first time wait in
// spareRows_ until the reply has been laid out.
void GUIAuctionBasePage::clearLots() {
    hasHistory_ = false;
    // The rows are shared pointers, so holding them here keeps them alive through clearList.
    for (int i = 0, n = lotsList_->getListSize(); i < n; ++i)
        if (auto row = std::dynamic_pointer_cast<GUILotItem>(lotsList_->getListItem(i)))
            spareRows_.emplace(row->getLot().getId(), std::move(row));
    lotsList_->clearList();
    emptyLabel_->setIsVisible(true);
    actionsPanel_->clear(false);
    // With the id back at 0, purchases no longer match until a search finds a good again.
    globalStoreItem_ = NpcItem();
}

void GUIAuctionBasePage::addLot(Lot const& lot) {
    // A reply mostly lists the lots shown before: their rows are shown
    // again, unselected, as new ones would be.
    std::shared_ptr<GUILotItem> row;
    // Several spare rows may carry the same id, so each is asked until one fits.
    auto const [from, to] = spareRows_.equal_range(lot.getId());
    for (auto it = from; it != to; ++it)
        if (it->second->showsAgain(lot, rowColumns_)) {
            // Moved out first, because erasing the entry destroys what it still holds.
            row = std::move(it->second);
            spareRows_.erase(it);
            break;
        }
    if (row) {
        // The row looks the same but still needs the new record: a tap passes the row's lot to the
        // actions panel.
        row->setLot(lot);
    } else {
        // A lot not shown before takes the row of one gone from the reply
        // whose cells are of the same make.
        if (auto const free = freeRows_.find(GUILotItem::makeOf(lot)); free != freeRows_.end()) {
            if (free->second->canShow(lot, rowColumns_)) {
                row = std::move(free->second);
                row->show(lot);
            }
            // Dropped whether it fitted or not, so a row that refused this lot is not tried for
            // the next one.
            freeRows_.erase(free);
        }
    }
    if (row) {
        if (row->getIsSelected()) row->setIsSelected(false);
    } else {
        row = Morvik::create<GUILotItem>(lot, rowColumns_);
    }
    // Reused and new rows alike get the tag that onWidgetAction tests for.
    row->setDelegate(this, kRowTag);
    lotsList_->addListItem(row);
    emptyLabel_->setIsVisible(false);
}

void GUIAuctionBasePage::onQueryReply_(EventData const& data) {
    clearLots();
    auto const lots = getEventData<AmfLongMap<Lot>>(data, "lots", AmfLongMap<Lot>{});
    // The rows of lots this reply does not hold may show its new lots.
    for (auto it = spareRows_.begin(); it != spareRows_.end();)
        if (it->first != 0 && !lots.count(it->first)) {
            // With spare rows for lots 5, 7 and 9 and a reply of 7, 9 and 12, row 5 becomes free
            // and may show lot 12, while 7 and 9 wait for their own lots. Rows with id 0 are not
            // freed and can serve only a lot with that id.
            freeRows_.emplace(GUILotItem::makeOf(it->second->getLot()), std::move(it->second));
            // erase returns the next entry, so only the other branch steps the iterator.
            it = spareRows_.erase(it);
        } else {
            ++it;
        }
    if (!searchTitle_.empty() && mode_.empty()) {
        // Added ahead of the reply's lots, so the store's good comes first.
        globalStoreItem_ = searchInGlobalStore();
        if (globalStoreItem_.get<"id">() != 0) {
            Lot const npcLot = createLotFromNpcItem(globalStoreItem_);
            if (Gui::Auction::isNpcLot(npcLot)) addLot(npcLot);
        }
    }
    // clearLots made the label visible and addLot hides it, so this text is seen only when no lot
    // was added.
    emptyLabel_->setString(Morvik::translate("Ничего не найдено"));
    for (auto const& [id, lot] : lots) {
        // One lot with a status is enough to mark the whole page; clearLots resets the mark.
        if (!lot.getStatus().empty()) hasHistory_ = true;
        addLot(lot);
    }
    // Whatever was not reused is released only now, when no further lot can ask for it.
    spareRows_.clear();
    freeRows_.clear();
    lotsList_->setScrollPosition(scrollPosition_);
    // Must come before refreshLotSelection, or it would wipe the lot just handed to the panel.
    actionsPanel_->clear(getEventData<bool>(data, "overflow", false));
    refreshLotSelection();
}

void GUIAuctionBasePage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Only the reply to this page's latest command counts.
    bool const ours = pendingSeq_ > 0 && getEventData<int>(data, "seq", -1) == pendingSeq_;
    if (evt == abpKQueryReply && ours) {
        onQueryReply_(data);
    } else if (evt == abpKCommandReply && ours) {
        // The command may have changed the lots, so they are asked for anew. refresh also takes a
        // new number, so this reply cannot match a second time.
        refresh();
    } else if (evt == abpKBought && mode_.empty() && globalStoreItem_.get<"id">() != 0 &&
               getEventData<int>(data, "npcItemId", 0) == globalStoreItem_.get<"id">()) {
        // The store lot was built from the count the user could buy at that time, so it has to be
        // built again.
        refresh();
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- Selection ----

void GUIAuctionBasePage::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    auto* row = dynamic_cast<GUILotItem*>(sender);
    if (!row || eventId != kRowTag || evt != EvtWidgetPush) {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    int const index = lotsList_->selectListItem(row->this_widget());
    if (index < 0) return;
    // Counted from the end, so rows added in front do not shift the selection. Index 3 of 10 rows
    // is stored as 6; after a reply with 12 rows it becomes 12 - 1 - 6 = 5, the same lot if the
    // two new ones came before it.
    selectedFromEnd_ = lotsList_->getListSize() - 1 - index;
    actionsPanel_->setData(row->getLot());
}

void GUIAuctionBasePage::refreshLotSelection() {
    if (selectedFromEnd_ < 0) return;
    int const size = lotsList_->getListSize();
    int const index = lotsList_->selectListItemByIndex(size - 1 - selectedFromEnd_);
    // Stores the index the list really selected, which may differ from the one asked for when the
    // list has shrunk.
    selectedFromEnd_ = size - 1 - index;
    if (auto* row = dynamic_cast<GUILotItem*>(lotsList_->getListItem(index).get()))
        actionsPanel_->setData(row->getLot());
}

// ---- The global store ----

NpcItem GUIAuctionBasePage::searchInGlobalStore() const {
    World& world = World::sharedInstance();
    int const storeNpc = abpGlobalNpc();
    // Whole titles are compared without regard to case: "sword" finds "Sword" but not "Long
    // Sword".
    std::string const wanted = Utils::to_upper_copy(searchTitle_);
    std::vector<int> const trends(trendFilter_.begin(), trendFilter_.end());
    std::vector<int> const qualities(qualityFilter_.begin(), qualityFilter_.end());
    // The table iterates in ascending id: the first match wins.
    for (auto const& [id, item] : world.getNpcItems()) {
        if (item.get<"npcId">() != storeNpc) continue;
        ItemTpl const* tpl = world.getItemTplById(item.get<"itemTplId">());
        if (!tpl || Utils::to_upper_copy(tpl->get<"title">()) != wanted) continue;
        // The two final flags skip the buying condition and let hidden goods through;
        // createLotFromNpcItem relies on the latter for its first case.
        if (GUIStoreCells::isItemAvailable(item, storeNpc, 0, trends, minLevel_, maxLevel_,
                                           qualities, true, true))
            return item;
    }
    // A default item stands for "not found"; onQueryReply_ tests its id against 0.
    return NpcItem();
}

Lot GUIAuctionBasePage::createLotFromNpcItem(NpcItem const& item) {
    Lot lot;
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(item.get<"itemTplId">());
    // Without a template the lot goes back bare, with no item, seller or price.
    if (!tpl) return lot;
    ItemData good;
    good.setItemTplId(tpl->get<"id">());
    good.setArticle(tpl);
    int const maxCount = world.user().getNpcItemMaxCount(item);
    // A hidden good of which 3 can be bought becomes a huckster lot with a shop count of 3. A good
    // that is not hidden, or has a negative maximum, becomes a shop lot with a shop count of 0. A
    // maximum of 0 sets neither mark and no counts.
    if (maxCount >= 1 && item.get<"hidden">()) {
        good.setPlaceCount("auction", 1);
        good.setPlaceCount("shop", maxCount);
        lot.setHucksterItem(true);
    } else if (maxCount != 0) {
        good.setDurability(tpl->get<"maxDurability">());
        good.setPlaceCount("auction", 1);
        good.setPlaceCount("shop", 0);
        lot.setShopItem(true);
    }
    lot.setItem(good);
    core::Amf seller;
    if (auto const* npc = world.getNpcById(abpGlobalNpc())) seller["nick"] = npc->get<"title">();
    lot.setUser(BaseUser(seller));
    // The store's price stands as the buyout; no bid is set.
    lot.setBuyout(item.get<"price">());
    lot.setMoneyType(item.get<"moneyType">());
    return lot;
}

// ---- Lot commands ----

void GUIAuctionBasePage::showShortMoney_(std::string const& title, std::string const& text) {
    auto screen = ScreenPort::current();
    if (!screen) return;
    // Title and text are translated here, so callers pass the untranslated strings.
    screen->showAlert(Morvik::translate(title), Morvik::translate(text),
                      {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", -255),
                       GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)},
                      false, true, nullptr);
}

void GUIAuctionBasePage::auctionStart(std::string const& itemId, int count, int price, int buyout) {
    // send_ calls the function before it returns, so capturing by reference is enough. The
    // matching reply makes onEvent query the lots again.
    send_([&] {
        return Morvik::Network::Default::Request::cmdAuctionStart(itemId, count, price, buyout);
    });
}

void GUIAuctionBasePage::auctionBid(Lot const& lot, int price) {
    // Having exactly the price is enough. Otherwise no command goes out and the alert is shown
    // instead.
    if (World::sharedInstance().user().getMoney() >= price) {
        send_([&] { return Morvik::Network::Default::Request::cmdAuctionBid(lot.getId(), price); });
        return;
    }
    showShortMoney_("Повышение ставки по лоту", "Недостаточно денег для повышения ставки. "
                                                "Воспользуйтесь банком для пополнения своего "
                                                "счета.");
}

void GUIAuctionBasePage::auctionBuyout(Lot const& lot, int count) {
    UserVO& user = World::sharedInstance().user();
    // Tested first because such a lot is not bought by lot id. This purchase bypasses send_, so
    // the list is renewed by the bought event instead of a command reply. The count matters only
    // here: an ordinary lot is bought whole.
    if (Gui::Auction::isNpcLot(lot)) {
        // The store checks and buys the good this page found; the lot only
        // stands for it.
        user.buyNpcItem(globalStoreItem_, count, "");
        return;
    }
    if (user.getMoney() >= lot.getBuyout()) {
        send_([&] { return Morvik::Network::Default::Request::cmdAuctionBuyout(lot.getId()); });
        return;
    }
    showShortMoney_("Выкуп лота", "Недостаточно денег для выкупа. Воспользуйтесь банком для "
                                  "пополнения своего счета.");
}

void GUIAuctionBasePage::auctionPlayer(Lot const& lot) {
    // The nick goes to the chat input as a recipient, never as text.
    if (auto chat = WindowsScreenPort::chatPanel())
        chat->addMessageNicks(std::set<std::string>{lot.getUser().getNick()}, true);
    // The switch from auction to chat is scheduled even if there was no chat panel to take the
    // nick.
    scheduleCloseModule("auction");
    scheduleOpenModule("chat", EventData{});
}

void GUIAuctionBasePage::auctionCancel(int lotId) {
    send_([&] { return Morvik::Network::Default::Request::cmdAuctionCancel(lotId); });
}

void GUIAuctionBasePage::auctionClean(std::string const& mode, Lot const& lot) {
    // The mode sent is the caller's argument, not the page's own mode_.
    send_([&] { return Morvik::Network::Default::Request::cmdAuctionClean(mode, lot.getId()); });
}
