// Gui::Book::Window. GL thread only.
#include "gui/windows/character/BookWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/character/BookTrendPage.h"
#include "gui/windows/character/BookTrendsPage.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Book {

namespace {

// The player's class (111), learnt spells (165), attributes (157), bag
// items (144 changed, 145 left, 148 arrived) and information (102).
constexpr int kUpdateEvents[] = {111, 165, 157, 144, 145, 148, 102};

// Looks the event up in the same table that onOpen subscribes with and onClose unsubscribes with,
// so a code added to the table is both listened to and triggers a rebuild.
bool isUpdateEvent(Evt evt) {
    return std::find(std::begin(kUpdateEvents), std::end(kUpdateEvents), int(evt)) !=
           std::end(kUpdateEvents);
}

} // namespace

Window::Window() : GUIWindow2("book", Big, 0) {}

Window::~Window() = default;

void Window::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Книга заклинаний"));
    setDefaultSizeAndPlace(2.0f);
    setIsHelpButton(true);
    setIsStayAlone(true);
    setSoundForAction(EvtWidgetOpened, "book");
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    removeAllWindowButtons();
    // The button starts with no action; setPropertySheetHeader finds it by this index and gives it
    // the link of the current heading.
    moreButton_ = addWindowButton(Morvik::translate("Подробнее"), {});
}

// ---- Opening, closing, the deferred rebuild ----

void Window::onOpen() {
    setDefaultSizeAndPlace(2.0f);
    // The window listens only between onOpen and onClose, so the two loops must run over the same
    // table.
    for (int code : kUpdateEvents) Model::sharedInstance()->addEventListener(Evt(code), this);
    updateWidgets(true);
    // The label exists only after updateWidgets has built it, so it cannot start listening
    // earlier.
    if (moneyLabel_) moneyLabel_->startListeningEvents();
    GUIWindow2::onOpen();
}

void Window::onClose() {
    GUIWindow2::onClose();
    for (int code : kUpdateEvents) Model::sharedInstance()->removeEventListener(Evt(code), this);
    // Also stores the school tab in rememberedSchool_, which the next opening uses to return to
    // it.
    clearWidgets();
}

void Window::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Only a flag is set, so the pages are not destroyed while an event is still being delivered,
    // and several events before the next frame cost one rebuild.
    if (isUpdateEvent(evt)) needUpdate_ = true;
    GUIWindow2::onEvent(evt, sender, data);
}

void Window::clientUpdate(float dt) {
    if (needUpdate_) {
        // Cleared before the rebuild, so an update event raised during it asks for another one on
        // the next frame instead of being lost.
        needUpdate_ = false;
        updateWidgets(false);
    }
    GUIWindow2::clientUpdate(dt);
}

// The order matters: the two getters return an existing widget unchanged, so the old ones must go
// first, and the highlight step needs the new pages_.
void Window::updateWidgets(bool selectGoalPage) {
    clearWidgets();
    getMutablePropertySheet();
    getMutableMoneyLabelPtr();
    checkHilightAndSelectPageIfNeed(selectGoalPage);
}

void Window::clearWidgets() {
    // With no sheet, rememberedSchool_ is left alone. This lets it survive a close and reopen,
    // where onClose clears the content and updateWidgets then clears again.
    if (sheet_) {
        auto const current = std::dynamic_pointer_cast<Trend::Page>(sheet_->getCurrentPage());
        // An overview tab is not a Trend::Page, so the cast gives null and no school is
        // remembered.
        rememberedSchool_ = current ? current->getDmgType() : nullptr;
        pages_.clear();
        sheet_->removeAllPages();
        removeWidget(sheet_, false);
    }
    if (moneyLabel_) removeWidget(moneyLabel_);
    sheet_.reset();
    moneyLabel_.reset();
}

// ---- Building ----

std::shared_ptr<GUIPropertySheet> const& Window::getMutablePropertySheet() {
    if (sheet_) return sheet_;
    World& world = World::sharedInstance();
    // sheet_ is assigned before any page is added, so a page that sets its heading while being
    // added gets this sheet and does not start a second build.
    sheet_ = GUIPropertySheet::propertySheet({float(getClientWidth()), float(getClientHeight())},
                                             true, 0, getRightButtonsWidth(), 0, 0, false);
    sheet_->movePagesOnTop();
    // WindowBase is a private base, so the conversion is possible here, inside a member, but not
    // inside Morvik::create.
    WindowBase* self = this;
    sheet_->addPage(Morvik::create<Trends::Page>(self, false), 0,
                    Morvik::translate("Список доступных (классовых) заклинаний героя"), 0);
    if (Detail::dragonformAttr() != 0)
        sheet_->addPage(Morvik::create<Trends::Page>(self, true), 0,
                        Morvik::translate("Список доступных (классовых) заклинаний нефилима"), 0);
    if (Detail::isNeedToShowTrendPages()) {
        std::vector<DmgType const*> schools;
        for (auto const& [id, school] : world.getDmgTypes())
            if (Detail::isBookSchool(school)) schools.push_back(&school);
        int const trend = world.user().getTrend();
        // Being stable, the sort keeps schools that compare as equal in the order of the world's
        // table.
        std::stable_sort(schools.begin(), schools.end(),
                         [trend](DmgType const* a, DmgType const* b) {
                             return trendPageTabLessEqual(trend, *a, *b);
                         });
        for (DmgType const* school : schools) {
            auto page = Morvik::create<Trend::Page>(school, self);
            sheet_->addPage(page, 0, school->get<"title">(), 0);
            // pages_ holds the school tabs only, so selection by school and spell highlighting
            // never touch the overview tabs.
            pages_.push_back(page);
        }
    }
    // If the school no longer has a tab, nothing is selected here and the sheet keeps its own
    // choice. The memory is used once, then reset.
    if (rememberedSchool_) {
        selectPageByDmgType(rememberedSchool_);
        rememberedSchool_ = nullptr;
    }
    addWidget(sheet_, 0, 0);
    return sheet_;
}

std::shared_ptr<GUIMoneyLabel> const& Window::getMutableMoneyLabelPtr() {
    if (moneyLabel_) return moneyLabel_;
    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_);
    return moneyLabel_;
}

// A "less" for a stable sort; `trend` of 0 moves only schools of no class
// forward.
bool Window::trendPageTabLessEqual(int trend, DmgType const& a, DmgType const& b) {
    // Classes are bit masks. For trend 2 and schools with masks 4, 6 and 2 the order is 2, 6, 4:
    // the exact match wins by the first test, 6 covers bit 2 and 4 does not. Despite the name,
    // equal schools give false both ways, as the sort requires.
    int const ta = a.get<"trends">();
    int const tb = b.get<"trends">();
    if (ta == trend && tb != trend) return true;
    if (tb == trend && ta != trend) return false;
    return (trend & ~ta) == 0 && (trend & ~tb) != 0;
}

// ---- What the pages ask ----

bool Window::isHighLight() const {
    return !goalSpellIds_.empty();
}

void Window::setPropertySheetHeader(std::string const& title, std::string const& link,
                                    std::optional<engine::Color3B> const& color) {
    headerTitle_ = title;
    headerLink_ = link;
    // Builds the sheet if there is none yet, so a heading can be set at any time.
    auto const& sheet = getMutablePropertySheet();
    if (auto const& strip = sheet->getCaptionBar()) {
        strip->removeAllWidgets();
        strip->setLayout(LayoutRow, 0);
        strip->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        auto label =
            GUILabel::labelWithString(title, "static/data/font/large_bold.fnt", 0, 0, false);
        label->setColor(color ? *color : Gui::Default::Color("standart"));
        int const margin = static_cast<int>(XY(20));
        // Set before getClientWidth is read below, so the frame is sized with the margins in
        // place.
        strip->setClientMargin(margin, 0, margin, 0);
        auto frame = GUIFrame::frame(strip->getClientWidth(), 0);
        frame->setLayout(LayoutColumn, 0);
        frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        frame->setIsAutoHeight(true);
        frame->addWidget(label);
        strip->addWidget(frame);
    }
    if (auto button = getWindowButtonByIndex(moreButton_))
        button->setAction([link] {
            WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Подробнее"), link,
                                                              true, true);
        });
}

// Schools are matched by address, so the caller must pass the same object the page was made with.
// The result is null when no tab has it.
std::shared_ptr<GUIPropertyPage> Window::selectPageByDmgType(DmgType const* school) {
    for (auto const& page : pages_) {
        if (page->getDmgType() != school) continue;
        if (sheet_) sheet_->selectPage(page);
        return page;
    }
    return nullptr;
}

// ---- Quest goals ----

void Window::setGoalHilight(TargetObjectVO const& target) {
    // Setting the same goal again does nothing, so it does not pull the player back from a tab
    // chosen since.
    if (target.getIds() == goalSpellIds_) return;
    goalSpellIds_ = target.getIds();
    // While the window is closed pages_ is empty, so only the ids are kept; onOpen applies them
    // through updateWidgets(true).
    checkHilightAndSelectPageIfNeed(true);
}

void Window::removeGoalHilight() {
    if (goalSpellIds_.empty()) return;
    goalSpellIds_.clear();
    checkHilightAndSelectPageIfNeed(false);
}

void Window::checkHilightAndSelectPageIfNeed(bool selectPage) {
    // Without a goal, id 0 takes the pointer off every school page, and the current tab stays.
    if (goalSpellIds_.empty()) {
        for (auto const& page : pages_) page->setHilightedSpellId(0);
        return;
    }
    World const& world = World::sharedInstance();
    bool selected = false;
    // A copy: selecting a page loads it, and nothing here may change the list.
    auto const pages = pages_;
    for (auto const& page : pages) {
        DmgType const* school = page->getDmgType();
        for (int id : goalSpellIds_) {
            Spell const* spell = world.getSpellById(id);
            // A spell refers to its school by code, not by pointer. Ids the world does not know
            // are skipped.
            if (!spell || !school || spell->get<"dmgType">() != school->get<"code">()) continue;
            // Pages form the outer loop, so with goal spells from several schools the first
            // matching tab is opened, whatever the order of the ids. The page is selected, and so
            // loaded, before it gets its highlight.
            if (selectPage && !selected && sheet_) {
                sheet_->selectPage(page);
                selected = true;
            }
            page->setHilightedSpellId(id);
        }
    }
}

} // namespace Gui::Book
