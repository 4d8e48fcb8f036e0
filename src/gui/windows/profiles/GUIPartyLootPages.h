// The party loot dialog's two pages. LootPage lists the party bag, a row
// per item that is shared out by the leader or by a vote (items of the
// random mode, or with several places, are not listed); it is rebuilt from
// the party on "partyInfo" and changed item by item on the item events.
// LootOptionPage shows the three drop modes, the party's one checked; the
// leader's push on another mode asks the server for it, and the checks
// follow only the server's mode event. Each page puts its header into the
// sheet's caption bar when shown. GL thread.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "messages/records/PartyRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUICheckBox;
class GUILabel;
class GUIListPanel;
class GUIPartyItem;
class GUIPropertySheet;

class LootPage : public GUIPropertyPage {
public:
    static std::shared_ptr<LootPage> lootPage(std::string const& icon, std::string const& header,
                                              engine::Size const& size) {
        return Morvik::create<LootPage>(icon, header, size);
    }
    LootPage(std::string const& icon, std::string header, engine::Size const& size);
    ~LootPage() override;
    void init_construct() override;

    void setSheet(std::weak_ptr<GUIPropertySheet> sheet) { sheet_ = std::move(sheet); }
    void onLoad() override;
    void onUnload() override {}
    // The leader's rows rebuild their buttons for the leadership now.
    void refresh();

    // The whole bag again from the party.
    void onPartyBagInfo();
    // The first row of the item's template takes its vote and record; an
    // item of a template not shown yet is added under the listing rules.
    void onPartyBagItemInfo(PartyItem const& item);
    void onPartyBagItemDrop(std::string const& itemId) { removePartyItem(itemId); }
    void addPartyItem(PartyItem const& item);
    void removePartyItem(std::string const& itemId);
    void clear();

    std::shared_ptr<GUIPartyItem> partyItemById(std::string const& itemId) const;
    std::shared_ptr<GUIPartyItem> partyItemByItemTplId(int itemTplId) const;
    std::vector<std::shared_ptr<GUIPartyItem>> const& getRows() const { return rows_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    std::string header_;
    engine::Size size_;
    std::vector<std::shared_ptr<GUIPartyItem>> rows_;
    std::shared_ptr<GUIListPanel> list_;
    std::weak_ptr<GUIPropertySheet> sheet_;
};

// One drop mode: a check mark beside the title above the description, both
// green while checked. A touch anywhere on it reaches its delegate.
class GUIOptionFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIOptionFrame> optionFrame(std::string const& title,
                                                       std::string const& description,
                                                       engine::Size const& size, bool checked) {
        return Morvik::create<GUIOptionFrame>(title, description, size, checked);
    }
    GUIOptionFrame(std::string title, std::string description, engine::Size const& size,
                   bool checked);
    ~GUIOptionFrame() override;
    void init_construct() override;

    void setChecked(bool checked);
    bool isChecked() const;

    std::shared_ptr<GUICheckBox> const& getCheckBox() const { return checkBox_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return title_; }
    std::shared_ptr<GUILabel> const& getDescriptionLabel() const { return description_; }

private:
    std::string titleText_, descriptionText_;
    engine::Size size_;
    bool checked_;
    std::shared_ptr<GUICheckBox> checkBox_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUILabel> description_;
};

class LootOptionPage : public GUIPropertyPage {
public:
    static std::shared_ptr<LootOptionPage>
    lootOptionPage(std::string const& icon, std::string const& header, engine::Size const& size) {
        return Morvik::create<LootOptionPage>(icon, header, size);
    }
    LootOptionPage(std::string const& icon, std::string header, engine::Size const& size);
    ~LootOptionPage() override;
    void init_construct() override;

    void setSheet(std::weak_ptr<GUIPropertySheet> sheet) { sheet_ = std::move(sheet); }
    void onLoad() override;
    void onUnload() override {}
    // Checks the row of that index (drop mode − 1) alone; −1 checks none.
    void onSetDropMode(int index);
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // By index, drop mode − 1.
    std::map<int, std::shared_ptr<GUIOptionFrame>> const& getOptions() const { return options_; }

private:
    std::string header_;
    engine::Size size_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    std::map<int, std::shared_ptr<GUIOptionFrame>> options_;
};
