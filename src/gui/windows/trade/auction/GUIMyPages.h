// The auction's own pages, each a lot list in its own mode that queries the
// server at every load and is dropped at every unload (so every load starts
// with a new list sorted by "buyout"):
// - GUIMyLotsPage, "Мои лоты" ("myLots"): with the bag at the left, or in
//   its place the lot creation form; it keeps, for the page's lifetime, the
//   last values a lot was made with per item template (lastLotValues);
// - GUIMyBidsPage "Мои ставки" ("myBids"), GUIMyBuyingPage "Мои покупки"
//   ("myBuyings"), GUIMySalesPage "Мои продажи" ("mySales"): the list only.
// The pages send nothing themselves: the lot list does. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <map>
#include <memory>
#include <string>

class GUIAuctionBag;
class GUIAuctionBasePage;
class GUIAuctionLot;
class GUISeparator;

// The values of the last lot made for an item template.
struct LotSettings {
    int count = 0;
    int price = 0;
    int buyout = 0;
};

// A page that is a lot list of one mode and nothing else.
class GUIMyListPage : public GUIPropertyPage {
public:
    GUIMyListPage(std::string const& title, std::string mode);
    ~GUIMyListPage() override;

    void onLoad() override;
    void onUnload() override;
    std::shared_ptr<GUIAuctionBasePage> const& getBasePage() const { return basePage_; }
    std::string const& getMode() const { return mode_; }

private:
    std::string mode_;
    std::shared_ptr<GUIAuctionBasePage> basePage_;
};

class GUIMyBidsPage : public GUIMyListPage {
public:
    static std::shared_ptr<GUIMyBidsPage> myBidsPage() { return Morvik::create<GUIMyBidsPage>(); }
    GUIMyBidsPage() : GUIMyListPage("Мои ставки", "myBids") {}
};

class GUIMyBuyingPage : public GUIMyListPage {
public:
    static std::shared_ptr<GUIMyBuyingPage> myBuyingPage() {
        return Morvik::create<GUIMyBuyingPage>();
    }
    GUIMyBuyingPage() : GUIMyListPage("Мои покупки", "myBuyings") {}
};

class GUIMySalesPage : public GUIMyListPage {
public:
    static std::shared_ptr<GUIMySalesPage> mySalesPage() {
        return Morvik::create<GUIMySalesPage>();
    }
    GUIMySalesPage() : GUIMyListPage("Мои продажи", "mySales") {}
};

class GUIMyLotsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMyLotsPage> myLotsPage() { return Morvik::create<GUIMyLotsPage>(); }
    GUIMyLotsPage();
    ~GUIMyLotsPage() override;

    void onLoad() override;
    void onUnload() override;

    // Each does nothing while the page is not loaded.
    void auctionStart(std::string const& itemId, int count, int price, int buyout);
    void switchToCreateMode(std::string const& itemId, int buyout, bool showPointer);
    void switchToSelectMode();
    void removeHilight();

    std::map<int, LotSettings>& lastLotValues() { return lastLotValues_; }
    std::map<int, LotSettings> const& lastLotValues() const { return lastLotValues_; }
    std::shared_ptr<GUIAuctionBasePage> const& getBasePage() const { return basePage_; }
    std::shared_ptr<GUIAuctionBag> const& getBag() const { return bag_; }
    std::shared_ptr<GUIAuctionLot> const& getLotForm() const { return lotForm_; }

private:
    std::shared_ptr<GUIAuctionBasePage> basePage_;
    std::shared_ptr<GUISeparator> columnSeparator_;
    std::shared_ptr<GUIAuctionBag> bag_;
    std::shared_ptr<GUIAuctionLot> lotForm_;
    std::map<int, LotSettings> lastLotValues_;
};
