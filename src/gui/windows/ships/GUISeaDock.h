// GUISeaDock: the sea dock window ("seaDockWindow", "Верфь"), the player's
// entry to the ships of his dock. Ashore it lists the dock's ships beside
// the selected ship's upgrade page and the ship items page, and switches to
// the building frame ("Создать корабль" / "Вернуться", Evt 364); aboard a
// ship it shows that ship's upgrade, statistics and journal pages. It reads
// the dock, follows the dock events and hands the selected ship to its
// pages, which send the requests; MainGUI::openSeaDock opens it and
// MainGUI::getSelectedShipId reads its choice. Opened again without
// openWithData it shows only that docks are unavailable. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/ships/SeadDockMode.h"

#include <memory>
#include <string>

class GUIBagShipPage;
class GUICreateShipFrame;
class GUIDockBusyPanel;
class GUIFrameButton;
class GUILabel;
class GUISelectShipList;
class GUIShipJournalPage;
class GUISpriteButton;
class GUIStatsShipPage;
class GUITabPanel;
class GUIUpgradeShipPage;

class GUISeaDock : public GUIWindow2 {
public:
    // The tab panel's actions come with this tag.
    static constexpr int kTabsTag = -123;
    // The page numbers, which are the tab ids.
    enum Page { PageNone = 0, PageUpgrade = 1, PageStats = 2, PageItems = 3, PageJournal = 4 };

    static std::shared_ptr<GUISeaDock> seaDock() { return Morvik::create<GUISeaDock>(); }

    GUISeaDock();
    ~GUISeaDock() override;
    void init_construct() override;

    // Opens aboard the player's ship (CurrentShip) or on the list; both
    // arguments are ignored.
    void openWithData(SeadDockMode mode, std::string const& id);
    void onChangeMode(SeadDockMode mode);
    std::string const& getSelectedShipId() const { return selectedShipId_; }

    void onSelectShip(std::string const& shipId);
    void refreshPage();
    void updateRenameButton();
    void onRenameButton();
    // "Занято: used/total" of the dock's places.
    std::string getCapabilityText() const;
    void setupWidgets();
    void clear();

    SeadDockMode getMode() const { return mode_; }
    int getCurrentPage() const { return currentPage_; }
    std::string const& getUpgradeShipId() const { return upgradeShipId_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getCapacityLabel() const { return capacityLabel_; }
    std::shared_ptr<GUILabel> const& getUnavailableLabel() const { return unavailableLabel_; }
    std::shared_ptr<GUISelectShipList> const& getShipList() const { return shipList_; }
    std::shared_ptr<GUIUpgradeShipPage> const& getUpgradePage() const { return upgradePage_; }
    std::shared_ptr<GUIStatsShipPage> const& getStatsPage() const { return statsPage_; }
    std::shared_ptr<GUIShipJournalPage> const& getJournalPage() const { return journalPage_; }
    std::shared_ptr<GUIBagShipPage> const& getItemsPage() const { return itemsPage_; }
    std::shared_ptr<GUICreateShipFrame> const& getCreateFrame() const { return createFrame_; }
    std::shared_ptr<GUIFrameButton> const& getModeButton() const { return modeButton_; }
    std::shared_ptr<GUISpriteButton> const& getRenameButton() const { return renameButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int listWidth_(int base, int less) const;
    std::shared_ptr<GUIFrame> makePagesFrame_();
    void addTabs_(std::initializer_list<Page> pages, int offset);
    void addDockStatus_(int capacityRight);
    void addModeButton_(std::string const& caption, int tag);
    void addRenameButton_();
    void refreshDockLists_();

    SeadDockMode mode_ = SeadDockMode::List;
    std::string selectedShipId_;
    std::string upgradeShipId_;
    int currentPage_ = PageNone;
    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUILabel> titleLabel_, capacityLabel_, unavailableLabel_;
    std::shared_ptr<GUIFrame> pagesFrame_;
    std::shared_ptr<GUISelectShipList> shipList_;
    std::shared_ptr<GUIUpgradeShipPage> upgradePage_;
    std::shared_ptr<GUIStatsShipPage> statsPage_;
    std::shared_ptr<GUIShipJournalPage> journalPage_;
    std::shared_ptr<GUIBagShipPage> itemsPage_;
    std::shared_ptr<GUICreateShipFrame> createFrame_;
    std::shared_ptr<GUIDockBusyPanel> busyPanel_;
    std::shared_ptr<GUIFrameButton> modeButton_;
    int modeTag_ = 0; // 1: to building, 0: back to the list
    std::shared_ptr<GUISpriteButton> renameButton_;
};
