// GUIAllItemsTabSettingsPanel: the floating panel the bag's gear button
// opens to narrow its all-items tab: a level range, a quality chooser and a
// check box per item type the player holds, with "Сохранить" and
// "Отменить". The filter lives in the player state (custom data
// "bagClient"); only "Сохранить" changes it, and tells the bag with Evt 351.
// Closing the panel any other way drops the edits.
//
// The bag reads the filter through the getters whenever it fills the tab;
// they never touch the widgets, so a bag rebuild (an item event) cannot
// wipe edits made in an open panel: the widgets take the stored filter only
// when the panel opens. GUIBagQualityFiltersFrame is its quality chooser,
// which can put back the selection it had when the panel opened. GL thread.
#pragma once

#include "gui/controls/GUISmallFrames.h"
#include "gui/windows/inventory/GUIQualityFilters.h"

#include <memory>
#include <vector>

class GUIListPanel;

// Evt 351 on Model: the bag's filter was saved.
inline constexpr Evt EvtBagFilterSaved = static_cast<Evt>(351);

class GUIBagQualityFiltersFrame : public GUIQualityFiltersFrame {
public:
    static std::shared_ptr<GUIBagQualityFiltersFrame> bagQualityFiltersFrame(GUIWidget* delegate) {
        return Morvik::create<GUIBagQualityFiltersFrame>(delegate);
    }
    explicit GUIBagQualityFiltersFrame(GUIWidget* delegate);
    ~GUIBagQualityFiltersFrame() override;

    void backupQualities();
    void restoreQualities();
    void setQualities(std::vector<int> const& qualities);

private:
    std::vector<int> savedQualities_;
};

class GUIAllItemsTabSettingsPanel : public GUIFlyPanel {
public:
    static constexpr int kQualityButtonTag = -189;

    static std::shared_ptr<GUIAllItemsTabSettingsPanel> allItemsTabSettingsPanel() {
        return Morvik::create<GUIAllItemsTabSettingsPanel>();
    }
    GUIAllItemsTabSettingsPanel();
    ~GUIAllItemsTabSettingsPanel() override;
    void init_construct() override;

    // ---- What the bag reads ----
    // The stored filter, brought up to the player's current items.
    std::vector<int> const& getTypeIDFilteres();
    std::vector<int> const& getQualitiesFilteres();
    int getMinLevel() const { return minLevel_; }
    int getMaxLevel() const { return maxLevel_; }

    // ---- The panel ----
    // Closes, keeping (save) or dropping the edits.
    void applyFilter(bool save);
    // The checked boxes into the selected types.
    void checkCheckBoxList();
    // The lists from the stored filter and the held item types.
    void createTypeFilterList();
    // A check box per known type, two to a row.
    void createCheckBoxList();
    // Ascending type "order"; a missing type is never before another.
    static bool sortFunc(int a, int b);

    std::vector<int> const& getAllTypes() const { return allTypes_; }
    std::vector<int> const& getSelectedTypes() const { return selectedTypes_; }
    std::shared_ptr<GUIListPanel> const& getTypeList() const { return typeList_; }
    std::shared_ptr<GUIFilterLevel> const& getLevelFilter() const { return levelFilter_; }
    std::shared_ptr<GUIQualityFiltersButton> const& getQualityButton() const {
        return qualityButton_;
    }
    std::shared_ptr<GUIBagQualityFiltersFrame> const& getQualityChooser() const {
        return qualityChooser_;
    }
    std::shared_ptr<GUIWidget> const& getSaveButton() const { return saveButton_; }
    std::shared_ptr<GUIWidget> const& getCancelButton() const { return cancelButton_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // The stored lists and levels, shown on the widgets when `show`.
    void readStoredFilter_(bool show);

    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIQualityFiltersButton> qualityButton_;
    std::shared_ptr<GUIBagQualityFiltersFrame> qualityChooser_;
    std::shared_ptr<GUIListPanel> typeList_;
    std::shared_ptr<GUIFilterLevel> levelFilter_;
    std::shared_ptr<GUIWidget> saveButton_;
    std::shared_ptr<GUIWidget> cancelButton_;
    std::vector<int> selectedTypes_;
    std::vector<int> qualities_;
    std::vector<int> allTypes_;
    int minLevel_ = 1;
    int maxLevel_ = 0;
    bool isApplied_ = false;
};
