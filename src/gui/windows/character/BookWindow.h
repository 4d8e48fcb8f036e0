// Gui::Book::Window: the spell book, module "book". One property sheet with
// a caption strip: the hero's overview of schools, the dragon form's when
// the player has one, then a tab per magic school, the schools of the
// player's own class first. The pages write their heading into the strip
// through the window (Detail::WindowBase), and the "Подробнее" button opens
// the help page of the current heading. The title bar shows the player's
// money. Made once by the main GUI and kept closed until opened; its content
// exists only while open. Player events (class, spells, attributes, items)
// rebuild it once on the next frame, keeping the school tab; a quest goal of
// learning spells (setGoalHilight) opens the goal's school and points at the
// spells. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/character/BookDetail.h"
#include "user/QuestTargets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DmgType;
class GUIMoneyLabel;
class GUIPropertySheet;

namespace Gui::Book {

namespace Trend {
class Page;
}

class Window : public GUIWindow2, private Detail::WindowBase {
public:
    Window();
    ~Window() override;
    void init_construct() override;

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    // Drops the content and builds it again; `selectGoalPage`: open the
    // goal's school.
    void updateWidgets(bool selectGoalPage);
    // Drops the sheet and the money label, remembering the school tab shown.
    void clearWidgets();
    std::shared_ptr<GUIPropertySheet> const& getMutablePropertySheet();
    std::shared_ptr<GUIMoneyLabel> const& getMutableMoneyLabelPtr();
    void checkHilightAndSelectPageIfNeed(bool selectPage);

    bool isHighLight() const override;
    void setPropertySheetHeader(std::string const& title, std::string const& link,
                                std::optional<engine::Color3B> const& color) override;
    std::shared_ptr<GUIPropertyPage> selectPageByDmgType(DmgType const* school) override;

    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();

    // The school tabs' order for a player of class `trend`: the schools of
    // exactly his class, then those covering it among others, then the rest.
    static bool trendPageTabLessEqual(int trend, DmgType const& a, DmgType const& b);

    std::shared_ptr<GUIPropertySheet> const& getPropertySheet() const { return sheet_; }
    std::shared_ptr<GUIMoneyLabel> const& getMoneyLabel() const { return moneyLabel_; }
    std::vector<std::shared_ptr<Trend::Page>> const& getSchoolPages() const { return pages_; }
    std::vector<int> const& getGoalSpellIds() const { return goalSpellIds_; }
    int getMoreButtonIndex() const { return moreButton_; }
    // The heading the pages set last.
    std::string const& getHeaderTitle() const { return headerTitle_; }
    std::string const& getHeaderLink() const { return headerLink_; }

private:
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    DmgType const* rememberedSchool_ = nullptr;
    std::vector<std::shared_ptr<Trend::Page>> pages_;
    std::vector<int> goalSpellIds_;
    int moreButton_ = -1;
    bool needUpdate_ = false;
    std::string headerTitle_, headerLink_;
};

} // namespace Gui::Book
