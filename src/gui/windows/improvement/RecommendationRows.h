// RecommendationRows: the rows of the recommended metas and equipment
// windows. A row shows an item template's icon, title in its quality's
// colour, kind, the level it asks when the player is below it, why it
// cannot be bought when it cannot, and the buttons "Купить" or "Поиск" and
// "Создать"; its info frame and buttons report to the window (the
// delegate), which hands the pushes to onAction. The rows of one opening
// keep their cells, so that an action finds the row's cell and offer.
// GL thread only.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

class GUIFrame;
class GUIItemCell;
class GUIListPanel;
class GUIWidget;

namespace Gui::Improvement {

class RecommendationRows {
public:
    // Action ids of a row: its information, "Купить", "Создать", "Поиск".
    static constexpr int kRowInfoAction = -172;
    static constexpr int kBuyAction = -78;
    static constexpr int kCraftAction = -147;
    static constexpr int kSearchAction = -115;

    RecommendationRows();
    ~RecommendationRows();

    // Forgets the rows of the last opening.
    void clear();
    // Appends the row of that item template to the list; nothing for an
    // unknown template.
    void addRow(GUIListPanel& list, GUIWidget* delegate, int itemTplId);
    // The row's buttons, left to right "Купить", "Создать", "Поиск".
    void addButtons(GUIFrame& buttonFrame, GUIWidget* delegate, int itemTplId);
    // Carries out a push on a row's info frame or button: true when the
    // sender is one; a row whose cell is gone does nothing.
    bool onAction(GUIWidget const* sender, int eventId) const;
    // The icon cell of an item's row of this opening; null when none.
    std::shared_ptr<GUIItemCell> getCell(int itemTplId) const;

private:
    std::map<int, std::shared_ptr<GUIItemCell>> cells_;
    // The item of each row's info frame and buttons.
    std::unordered_map<GUIWidget const*, int> rowItems_;
};

} // namespace Gui::Improvement
