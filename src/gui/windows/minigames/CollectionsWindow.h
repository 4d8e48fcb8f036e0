// Modules::Collections::Window: the player's collections browser: one tabbed
// page per collection type (Modules::Collections::Page), a header above the
// pages with the type's title, a gear that opens the filter panel, the type's
// reputation progress, and the title-bar buttons "К репутации" and
// "Подробнее"; the player's money in the title bar. The filter panel chooses,
// per type, item qualities, "Не собранные", "Доступные для сборки" (stored
// with the player as custom data) and a level range (kept while the window is
// open). Player-state events within one frame cause one refresh in the next.
// The main GUI creates it once and opens it through its entry operations.
// GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/minigames/collections/CollectionsWindowBase.h"
#include "user/QuestTargets.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class GUIFlyPanel;
class GUIMoneyLabel;
class GUIPropertySheet;
class GUIWidget;

namespace Template {
class CollectionType;
} // namespace Template

namespace Modules::Collections {

class Page;

class Window : public GUIWindow2, private Detail::WindowBase {
public:
    Window();
    ~Window() override;
    void init_construct() override;

    // ---- Entries ----
    void showOnCollectionTypePage(int collectionTypeId);
    // Does nothing for an unknown collection; `flag` goes to the page.
    void showUsingCollectionId(int collectionId, bool flag);
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();

    // ---- Pages ----
    void setPageUsingCollectionTypeId(int collectionTypeId);
    std::shared_ptr<Page> getPageUsingCollectionTypeId(int collectionTypeId) const;
    void setPageUsingCollectionPage(std::shared_ptr<Page> const& page);
    std::shared_ptr<GUIPropertySheet> const& getMutablePropertySheet();
    std::shared_ptr<GUIMoneyLabel> const& getMutableMoneyLabelPtr();
    std::shared_ptr<GUIFlyPanel> const& getMutableFlyPanel();
    std::vector<std::shared_ptr<Page>> const& getPagePtrs(int width, int height,
                                                          Detail::WindowBase* windowBase);
    static std::vector<Template::CollectionType const*> getCollectionTypePtrs();
    // The page shown now, or null.
    Page* currentPage() const;

    // ---- Updates ----
    void updatePropertySheetHeader();
    void updatePropertySheet();
    void updateWidgets();
    void updateWidgetsIfIsOpen();
    void updateWidgetsIfNeedUpdate();
    void setIsFilterUpdated(bool updated);
    void clearWidgets();
    bool getIsNeedUpdate() const { return isNeedUpdate_; }
    void setIsNeedUpdate(bool need) { isNeedUpdate_ = need; }
    void onSomething();

    // ---- The window as its pages see it ----
    Detail::WindowBase& asWindowBase() { return *this; }
    std::optional<int> const& getTargetCollectionIdOptional() const override {
        return targetCollectionId_;
    }
    std::pair<int, int> getMinAndMaxLevelForCollectionTypeId(int collectionTypeId) const override;
    void setMinAndMaxLevelForCollectionTypeId(int collectionTypeId,
                                              std::pair<int, int> const& range) override;
    void setPropertySheetHeader(int collectionTypeId, int reputationId, std::string title,
                                std::string url) override;

    // The filter panel's content while it is up (tests drive it), else null.
    std::shared_ptr<GUIWidget> getFilterPanel() const;
    std::shared_ptr<GUIWidget> const& getGearFrame() const { return gearFrame_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onOpen() override;
    void onClose() override;

private:
    void toggleFilterPanel(int collectionTypeId);
    void closeFilterPanelNextFrame(bool refresh);
    void subscribe_(bool on);

    bool isNeedUpdate_ = true;
    bool isFilterRefreshPending_ = false;
    bool isShowingCollection_ = false;
    std::optional<int> targetCollectionId_;
    std::optional<std::vector<std::shared_ptr<Page>>> pages_;
    std::optional<int> lastCollectionTypeId_;
    std::shared_ptr<GUIPropertySheet> propertySheet_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    std::shared_ptr<GUIFlyPanel> flyPanel_;
    std::shared_ptr<GUIWidget> gearFrame_;
    std::unordered_map<int, std::pair<int, int>> levelRanges_;
    // Alive while the window is: the panel's deferred closing checks it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace Modules::Collections
