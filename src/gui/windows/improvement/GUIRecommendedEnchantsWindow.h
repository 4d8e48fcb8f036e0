// GUIRecommendedEnchantsWindow ("recEnchantWindow"): the best metas the
// player could obtain for one or several meta slots of an item, slot by
// slot, each as a row with its icon, name, kind, the level it asks when the
// player is below it, why it cannot be bought, and buttons to buy, craft or
// search it. A snapshot built at each opening; it sends nothing and listens
// to nothing. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/improvement/RecommendationRows.h"

#include <memory>
#include <set>
#include <string>

class GUIItemCell;
class GUILabel;
class GUIListPanel;

class GUIRecommendedEnchantsWindow : public GUIWindow2 {
public:
    // Action ids of a row: its information, "Купить", "Создать", "Поиск".
    static constexpr int kRowInfoAction = Gui::Improvement::RecommendationRows::kRowInfoAction;
    static constexpr int kBuyAction = Gui::Improvement::RecommendationRows::kBuyAction;
    static constexpr int kCraftAction = Gui::Improvement::RecommendationRows::kCraftAction;
    static constexpr int kSearchAction = Gui::Improvement::RecommendationRows::kSearchAction;

    static std::shared_ptr<GUIRecommendedEnchantsWindow> createRecommendedEnchantsWindow() {
        return Morvik::create<GUIRecommendedEnchantsWindow>();
    }
    GUIRecommendedEnchantsWindow();
    ~GUIRecommendedEnchantsWindow() override;
    void init_construct() override;

    // Rebuilds the list for the slots (by name, in the set's order) and the
    // item the metas are for, and opens the window.
    void openWithEnchant(std::set<std::string> const& slotNames, int itemTplId);
    // The row's buttons ("Купить" or "Поиск", "Создать") for the meta T the
    // frame is keyed by, left to right "Купить", "Создать", "Поиск".
    void addButtons(std::shared_ptr<GUIFrame> const& buttonFrame, int metaTplId);

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getHeaderLabel() const { return headerLabel_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    std::shared_ptr<GUIWidget> const& getContinueButton() const { return continueButton_; }
    // The icon cell of a meta's row of this opening; null when none.
    std::shared_ptr<GUIItemCell> getCell(int metaTplId) const { return rows_.getCell(metaTplId); }

private:
    std::shared_ptr<GUIWidget> continueButton_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUILabel> headerLabel_;
    std::shared_ptr<GUILabel> emptyLabel_;
    Gui::Improvement::RecommendationRows rows_;
};
