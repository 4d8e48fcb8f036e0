// GUIAuctionBasePage: the lot list every auction page shows (the search
// page with mode "", the own pages with "myLots", "myBids", "myBuyings",
// "mySales"): the column header, the scrolling rows, the actions panel and
// the centred "wait" or "nothing found" text. It holds the page's traffic:
// it keeps the sequence number of its last command and takes only the reply
// that carries it (Evt 204 fills the list; Evt 203 ends in a new query), so
// five pages share the auction's replies and each takes its own. On the
// search page a name typed exactly as a global-store good's title puts that
// good first as an NPC lot, bought through the store (Evt 121 of it queries
// again). Money checks only shape the screen; the server decides. It
// listens from its construction on, also while its window is closed. GL
// thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/trade/auction/GUILotRows.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "platform/engine/Geometry.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUILabel;
class GUIListPanel;
class GUILotActionsPanel;

class GUIAuctionBasePage : public GUIFrame {
public:
    static constexpr int kRowTag = -51;

    static std::shared_ptr<GUIAuctionBasePage> auctionBasePage(engine::Size const& size,
                                                               std::string const& mode) {
        return Morvik::create<GUIAuctionBasePage>(size, mode);
    }
    GUIAuctionBasePage(engine::Size const& size, std::string const& mode);
    ~GUIAuctionBasePage() override;

    // Keeps the filters, then queries.
    void auctionSearch(std::string const& title, int minLevel, int maxLevel, int kindId,
                       int categoryId, std::list<int> const& qualities,
                       std::list<int> const& trends);
    // Empties the list and sends the query of the current filters.
    void refresh();
    void setLotsOrder(std::string const& order);

    // The lot commands; each keeps its sequence number. A bid or a buyout
    // the player's money does not cover shows the bank alert instead; an
    // NPC lot is bought through the store.
    void auctionStart(std::string const& itemId, int count, int price, int buyout);
    void auctionBid(Lot const& lot, int price);
    void auctionBuyout(Lot const& lot, int count);
    // Addresses the chat to the seller and opens it in place of the auction.
    void auctionPlayer(Lot const& lot);
    void auctionCancel(int lotId);
    void auctionClean(std::string const& mode, Lot const& lot);

    void clearLots();
    void addLot(Lot const& lot);
    void refreshLotSelection();
    // The global store's good titled `searchTitle` (letter case aside) that
    // passes the filters; an empty one (id 0) for none.
    NpcItem searchInGlobalStore() const;
    // The lot a global-store good is shown as; no flag set when the player
    // may buy no more of it (or its template is unknown).
    Lot createLotFromNpcItem(NpcItem const& item);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    bool getHasHistory() const { return hasHistory_; }
    int getPendingSeq() const { return pendingSeq_; }
    int getSelectedFromEnd() const { return selectedFromEnd_; }
    std::string const& getMode() const { return mode_; }
    std::string const& getLotsOrder() const { return lotsOrder_; }
    NpcItem const& getGlobalStoreItem() const { return globalStoreItem_; }
    std::list<LotColumn> const& getRowColumns() const { return rowColumns_; }
    std::list<LotColumn> const& getHeaderColumns() const { return headerColumns_; }
    std::shared_ptr<GUILotsHeader> const& getLotsHeader() const { return lotsHeader_; }
    std::shared_ptr<GUIListPanel> const& getLotsList() const { return lotsList_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    std::shared_ptr<GUILotActionsPanel> const& getActionsPanel() const { return actionsPanel_; }

private:
    // Keeps the number `send` carried, or none when it was refused.
    template <class Send> bool send_(Send const& send);
    void showShortMoney_(std::string const& title, std::string const& text);
    void onQueryReply_(EventData const& data);

    std::list<LotColumn> rowColumns_;
    std::list<LotColumn> headerColumns_;
    std::string lotsOrder_ = "buyout";
    std::shared_ptr<GUILotsHeader> lotsHeader_;
    std::shared_ptr<GUIListPanel> lotsList_;
    std::shared_ptr<GUILabel> emptyLabel_;
    std::shared_ptr<GUILotActionsPanel> actionsPanel_;
    int pendingSeq_ = 0;
    int selectedFromEnd_ = -1;
    NpcItem globalStoreItem_;
    std::string mode_;
    std::string searchTitle_;
    int minLevel_ = 0;
    int maxLevel_ = 0;
    int kindId_ = 0;
    int categoryId_ = 0;
    std::list<int> qualityFilter_;
    std::list<int> trendFilter_;
    bool hasHistory_ = false;
    int scrollPosition_ = 0;
    // The rows of the lots last shown, under their lot id, until the next
    // reply has taken back those that show alike.
    std::unordered_multimap<int, std::shared_ptr<GUILotItem>> spareRows_;
    // While a reply is taken, the spare rows of lots it does not hold, by
    // their make (GUILotItem::makeOf), for its new lots to show.
    std::unordered_multimap<int, std::shared_ptr<GUILotItem>> freeRows_;
};
