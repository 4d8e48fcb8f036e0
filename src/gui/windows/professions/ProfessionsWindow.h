// Gui::Professions::Window: the professions window ("professions"): one
// property sheet whose first tab is the farm page of every gathering
// profession and whose further tabs are a craft page per crafting
// profession, in "order"; above the pages a caption row with the filter
// field, "Сбросить" and the header the current page fills; the player's
// money in the title band. Player-state events only set a flag: the pages
// hear of them once, in the next frame, and only while the window is open.
// The pages live as long as the window; the sheet, caption row and money
// label are rebuilt at every opening. It returns to the craft page it was
// closed on, and a "craftItem" quest goal opens on its recipe. GL thread.
#pragma once

#include "gui/windows/professions/CraftPage.h"
#include "gui/windows/professions/FarmPage.h"
#include "gui/windows/professions/ProfessionsWindowBase.h"
#include "user/QuestTargets.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GUIMoneyLabel;
class GUIPropertySheet;
class GUITextEdit;

namespace Gui::Professions {

class Window : public WindowBase {
public:
    using PageOperation = std::function<void(std::shared_ptr<PageBase> const&)>;
    using CraftPages = std::vector<std::shared_ptr<Craft::Page>>;

    Window();
    ~Window() override;
    void init_construct() override;

    void setGoalHilight(TargetObjectVO const& target) { goalHilight_ = target; }
    void removeGoalHilight() { goalHilight_.reset(); }
    std::optional<TargetObjectVO> const& getGoalHilight() const { return goalHilight_; }
    // Opens on the craft page and recipe that make the item: the recipe of
    // the lowest id decides; without one, or without its page, nothing opens.
    void showCraftRecipeByItemTplId(int itemTplId);

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* dispatcher, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void setFilter(std::string const& text) override;
    std::shared_ptr<GUIFrame> getPropertySheetHeaderFrame() override;

    void setIsNeedUpdate(bool on) { isNeedUpdate_ = on; }
    bool getIsNeedUpdate() const { return isNeedUpdate_; }
    // Once per page of the sheet that is a page of this window, in tab order.
    void applyForPages(PageOperation const& operation);
    void updateWidgets(PageOperation const& operation);
    void updateWidgetsIfIsNeedUpdate(PageOperation const& operation);
    void updateWidgetsIfIsOpen(PageOperation const& operation);
    void checkHilightAndSelectPageIfNeed();
    void showHilightedPageIfNeed(bool markFirst);

    std::shared_ptr<GUIPropertySheet> const& getMutablePropertySheetPtr();
    std::shared_ptr<Farm::Page> const& getMutableFarmPagePtr(WindowBase* window, int width,
                                                             int height);
    CraftPages const& getMutableCraftPagePtrs(WindowBase* window, int width, int height) const;
    std::shared_ptr<GUIMoneyLabel> const& getMutableMoneyLabelPtr();
    void clearWidgets();

    std::shared_ptr<GUIPropertySheet> const& getPropertySheet() const { return sheet_; }
    std::shared_ptr<GUITextEdit> const& getFilterEdit() const { return filterEdit_; }
    std::shared_ptr<GUIWidget> const& getResetButton() const { return resetButton_; }
    std::shared_ptr<GUIFrame> const& getHeaderFrame() const { return headerFrame_; }
    std::shared_ptr<GUIMoneyLabel> const& getMoneyLabel() const { return moneyLabel_; }

private:
    // The first craft page of that profession, in tab order; null when none.
    std::shared_ptr<Craft::Page> craftPageOf_(int profId);

    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<Farm::Page> farmPage_;
    mutable std::optional<CraftPages> craftPages_;
    bool isNeedUpdate_ = true;
    bool hasRememberedCraftPage_ = false;
    int rememberedCraftProfId_ = 0;
    std::optional<TargetObjectVO> goalHilight_;
    bool pageEventPending_ = false;
    std::shared_ptr<GUITextEdit> filterEdit_;
    std::shared_ptr<GUIWidget> resetButton_;
    std::shared_ptr<GUIFrame> headerFrame_;
};

} // namespace Gui::Professions
