// GUIGiftsPage: the gifts a player received, as a block of picture cells in
// a scrolling list: sorted by quality, money (real before game before the
// rest), price, title and age, gifts of a stackable kind merged into one cell
// with a count, narrowed by a text filter. A tap opens the medal window with
// the gift's details; the player's own gifts offer dropping and answering
// there. The own page follows Evt 223, 224 and 225 while loaded; another
// player's page changes on load and on setFilter only. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "messages/BaseUser.h"
#include "templates/ShopTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUILabel;
class GUIUserInfoInterface;

class GUIGiftsPage : public GUIPropertyPage {
public:
    // One gift with its template and its money rank (0 real, 1 game, 2 other).
    struct SortItem {
        BaseUserGift const* gift = nullptr;
        GiftTpl const* tpl = nullptr;
        int moneyRank = 2;
    };
    // Whether a goes before b; each falls through to the next on a tie.
    static bool userGiftsSortOnQuality(SortItem const& a, SortItem const& b);
    static bool giftsSortOnReal(SortItem const& a, SortItem const& b);
    static bool giftsSortOnPrice(SortItem const& a, SortItem const& b);
    static bool giftsSortOnAZ(SortItem const& a, SortItem const& b);
    static bool giftsSortOnTime(SortItem const& a, SortItem const& b);
    // The gifts that have a template, in page order (stable over ascending id).
    static std::vector<SortItem> sortedGifts(std::map<int, BaseUserGift> const& gifts);

    static std::shared_ptr<GUIGiftsPage> giftsPage(GUIUserInfoInterface* host, bool otherPlayer) {
        return Morvik::create<GUIGiftsPage>(host, nullptr, otherPlayer);
    }
    static std::shared_ptr<GUIGiftsPage> giftsPage(std::shared_ptr<GUILabel> titleLabel,
                                                   bool otherPlayer) {
        return Morvik::create<GUIGiftsPage>(nullptr, std::move(titleLabel), otherPlayer);
    }
    GUIGiftsPage(GUIUserInfoInterface* host, std::shared_ptr<GUILabel> titleLabel,
                 bool otherPlayer);
    ~GUIGiftsPage() override;

    // An equal filter does nothing; another one is kept and the page rebuilt.
    void setFilter(std::string const& filter);
    std::string const& getFilter() const { return filter_; }
    void refresh();
    // The cells of the last refresh, in page order.
    std::vector<std::shared_ptr<GUIWidget>> const& getCells() const { return cells_; }

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    GUIUserInfoInterface* host_;
    std::shared_ptr<GUILabel> titleLabel_;
    bool otherPlayer_;
    std::string filter_;
    std::vector<std::shared_ptr<GUIWidget>> cells_;
};
