// Gui::Book::Trend::PageItem: one row of a school's page, one spell chain.
// Left to right: the learnt spell (or a locked cell, or the invitation to
// gather the resources), what the next spell costs (a cell and a buy button
// per item), an arrow, and the next spell with "Изучить", which sends
// "learnSpell". When the next spell needs a higher school rank or player
// level, or the chain is complete, a text takes the place of the costs.
// Built whole by its constructor; only the hilighted spell changes later.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "platform/base/Color.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUICustomRichTextView;
class GUIItemCell;
class Spell;

namespace Gui::Book::Trend {

class PageItem : public GUIFrame {
public:
    // The row's rich texts.
    static constexpr engine::Color3B kTextColor{65, 46, 40};

    PageItem(Spell const* spell, Spell const* nextSpell, engine::Color3B const& color,
             int pointsToNextRank, int currentRank, engine::Size const& size);
    ~PageItem() override;
    void init_construct() override;

    void setHilightedSpellId(int id);
    void checkHilight();
    int getHilightedSpellId() const { return hilightedSpellId_; }

    // The gap between the row's columns for a row of that width.
    static int getCellsAndDecorIconsLayoutSpace(int width);
    // Cost items in the order shown: those needed more than once first (of
    // them the ones of no school first), those needed exactly once last.
    static std::vector<int> itemIdsLess(Spell const* spell);

    // The requirement text ("" when the next spell can be learnt).
    std::string createUnavailableTextBoxText(int requiredLevel) const;
    std::string createText2() const;
    std::string createText3(int requiredLevel) const;

    Spell const* getSpell() const { return spell_; }
    Spell const* getNextSpell() const { return nextSpell_; }
    std::shared_ptr<GUIFrame> const& getLearnButton() const { return learnButton_; }
    std::shared_ptr<GUIItemCell> const& getNextSpellCell() const { return nextSpellCell_; }
    // The text that replaces the costs; empty when none does.
    std::string const& getRowText() const { return rowText_; }
    // The cost columns' buy buttons' counts by item, and whether all are owned.
    std::map<int, int> const& getCostCounts() const { return costCounts_; }
    bool getAllOwned() const { return allOwned_; }
    // The invitation and the locked cell, where the row has them.
    std::shared_ptr<GUIFrame> const& getInvitationColumn() const { return invitation_; }
    std::shared_ptr<GUIFrame> const& getLockedColumn() const { return locked_; }

private:
    void setupWidgets_();
    void setupLeftFrame_(int columnWidth, int slotWidth);
    std::shared_ptr<GUIFrame> createDecorIconFrame_(std::string const& image) const;
    void setupTextAndCells_();
    bool setupCellFrames_();
    void addLearnElement_(bool enabled);
    void addRowText_();
    int requiredLevel_() const;

    Spell const* spell_;
    Spell const* nextSpell_;
    engine::Color3B color_;
    int pointsToNextRank_;
    int currentRank_;
    int space_ = 0;
    int hilightedSpellId_ = 0;
    bool allOwned_ = true;
    std::string rowText_;
    std::map<int, int> costCounts_;
    std::shared_ptr<GUIFrame> learnButton_;
    std::shared_ptr<GUIFrame> nextSpellFrame_;
    std::shared_ptr<GUIItemCell> nextSpellCell_;
    std::shared_ptr<GUIFrame> plusSlot_, learnt_, locked_, invitation_, emptySlot_;
};

} // namespace Gui::Book::Trend
