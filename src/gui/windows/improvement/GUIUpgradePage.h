// The upgrade page of the enchant window: the item with its title and kind,
// and one row per upgrade of its template (UpgradePageItem): the recipe of
// ingredient cells, the price, the result, the verdict and the button that
// sends "upgradeItem". Money is checked only at the push; the server decides.
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "messages/records/ItemRecords.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class GUIFrame;
class GUIPropertySheet;
class GUIListPanel;

class UpgradePageItem : public GUIFrame {
public:
    static std::shared_ptr<UpgradePageItem> pageItem(ItemData const& item, int upgradeId,
                                                     int width) {
        return Morvik::create<UpgradePageItem>(item, upgradeId, width);
    }
    UpgradePageItem(ItemData item, int upgradeId, int width);
    ~UpgradePageItem() override;
    void init_construct() override;

    // Rebuilds the row from the templates, the bag and the money.
    void refresh();
    int getUpgradeId() const { return upgradeId_; }
    std::shared_ptr<GUIWidget> const& getButton() const { return button_; }
    // The price box's background; null without a price.
    std::shared_ptr<GUIWidget> const& getPriceBackground() const { return priceBackground_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void upgrade_();

    ItemData item_;
    int upgradeId_;
    std::vector<int> ingredientIds_; // by ascending "order", equal ones as the table has them
    std::set<int> watched_;          // templates whose bag changes redraw the row
    std::shared_ptr<GUIWidget> button_;
    std::shared_ptr<GUIWidget> priceBackground_;
};

class GUIUpgradePage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIUpgradePage> create(std::string const& iconName,
                                                  std::shared_ptr<GUIPropertySheet> const& sheet,
                                                  ItemData const& item) {
        return Morvik::create<GUIUpgradePage>(iconName, sheet, item);
    }
    GUIUpgradePage(std::string const& iconName, std::shared_ptr<GUIPropertySheet> const& sheet,
                   ItemData item);
    ~GUIUpgradePage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override {}

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    // The upgrades of an item template the player may see, by ascending
    // "order" (equal orders as the table has them).
    static std::vector<int> upgradesOf(int itemTplId);

private:
    std::weak_ptr<GUIPropertySheet> sheet_;
    ItemData item_;
    std::shared_ptr<GUIListPanel> list_;
};
