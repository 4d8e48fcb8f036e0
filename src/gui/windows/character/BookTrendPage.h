// Gui::Book::Trend::Page: the spell book's tab of one magic school. Top to
// bottom: the school's mastery (a bar, the points of the current rank and,
// when offered, a green "+" that buys the school's growth items), a warning
// when the school is not open to the player's class, and one row per spell
// chain (Trend::PageItem) by ascending "order". It writes the school's title
// and rank into the window's caption. Rebuilt on every load from the
// player's state of the moment. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/windows/character/BookDetail.h"
#include "gui/windows/character/BookTrendPageItem.h"

#include <memory>
#include <string>
#include <vector>

class DmgType;
class GUIFrameButton;
class GUIListPanel;

namespace Gui::Book::Trend {

class Page : public GUIPropertyPage {
public:
    Page(DmgType const* school, Gui::Book::Detail::WindowBase* window);
    ~Page() override;

    DmgType const* getDmgType() const { return dmgType_; }
    // Points every row at that spell; nothing when it is the one already.
    void setHilightedSpellId(int id);
    int getHilightedSpellId() const { return hilightedSpellId_; }

    void onLoad() override;
    void onUnload() override;
    void clear();
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

    // Whether the "+" is offered; sets the count and rank it buys.
    bool checkUpgradeButton(Gui::Book::Detail::SpellProgressData const& progress);
    std::string getWarningText() const;

    std::shared_ptr<GUIFrameButton> const& getUpgradeButton() const { return upgradeButton_; }
    int getUpgradeItemCount() const { return upgradeItemCount_; }
    int getUpgradeRank() const { return upgradeRank_; }
    std::vector<std::shared_ptr<PageItem>> const& getRows() const { return rows_; }
    // The mastery text and the warning (empty without one), as shown.
    std::string const& getMasteryText() const { return masteryText_; }
    std::string const& getWarning() const { return warning_; }

private:
    void setupWidget_();
    std::shared_ptr<GUIFrame> createItemsFrame_(std::shared_ptr<GUIFrame> const& mainFrame,
                                                Gui::Book::Detail::SpellProgressData const& p);
    std::shared_ptr<GUIFrame> createWrongTrendTextFrame_(GUIFrame const& mainFrame);
    void checkHilighted_();
    void buyUpgrade_();

    DmgType const* dmgType_;
    Gui::Book::Detail::WindowBase* window_;
    engine::Color3B color_{};
    int hilightedSpellId_ = 0;
    std::shared_ptr<GUIFrameButton> upgradeButton_;
    int upgradeItemCount_ = 0;
    int upgradeRank_ = 0;
    std::vector<std::shared_ptr<PageItem>> rows_;
    std::string masteryText_;
    std::string warning_;
};

// A separator line across the reference frame, pinned at the target's bottom.
void setupSeparator(GUIFrame const& reference, GUIFrame& target);

} // namespace Gui::Book::Trend
