// The professions window: its sheet and pages, the caption row, the
// coalesced page refresh, opening, closing and the ways onto a recipe.
// GL thread only.
#include "gui/windows/professions/ProfessionsWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "messages/records/FarmRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <stdexcept>

namespace Gui::Professions {

namespace {

// Keeps a tabbed sheet of one farm page and one craft page per visible craft profession, built on
// first need. These events and filter changes only raise a flag, which clientUpdate turns into at
// most one round of page calls per frame; when the window is closed the work waits in
// isNeedUpdate_ until it opens. Closing discards the sheet, its caption row and the money label
// but keeps the page objects, which the next sheet takes over. The craft profession shown last is
// remembered so that its tab can be selected again.
constexpr Evt kPageEvents[] = {static_cast<Evt>(151), static_cast<Evt>(157), static_cast<Evt>(144),
                               static_cast<Evt>(145), static_cast<Evt>(148), static_cast<Evt>(102)};
constexpr char kFarmTab[] = "Добывающие профессии";

// The visible professions of that type, by "order"; equal orders keep id
// order.
std::vector<Prof const*> visibleProfs(std::string const& type) {
    World& world = World::sharedInstance();
    bool const admin = world.user().getIsAdmin();
    std::vector<Prof const*> out;
    // Professions flagged for admins are left out for everyone else. The list holds pointers into
    // the world's table, not copies.
    for (auto const& [id, prof] : world.getProfs())
        if (prof.get<"type">() == type && (admin || !prof.get<"admin">())) out.push_back(&prof);
    std::stable_sort(out.begin(), out.end(), [](Prof const* a, Prof const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    return out;
}

} // namespace

Window::Window() : WindowBase("professions", Big) {}

Window::~Window() = default;

void Window::init_construct() {
    WindowBase::init_construct();
    setIsStayAlone(true);
    setDefaultSizeAndPlace(2);
    setSuperTitle(Morvik::translate("Профессии"));
    setIsHelpButton(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setSoundForAction(EvtWidgetOpened, "professions");
}

// ---- Sheet and pages ---------------------------------------------------------

std::shared_ptr<GUIPropertySheet> const& Window::getMutablePropertySheetPtr() {
    if (sheet_) return sheet_;
    sheet_ = GUIPropertySheet::propertySheet(
        engine::Size(float(getClientWidth()), float(getClientHeight())), true, 0,
        getRightButtonsWidth(), 0, 0, false);
    // Pages are sized to the sheet's content area, so the sheet has to exist before they are made.
    engine::Size const view = sheet_->getContentViewSize();
    int const width = int(view.width), height = int(view.height);
    sheet_->addPage(getMutableFarmPagePtr(this, width, height), 0, Morvik::translate(kFarmTab), 0);
    std::shared_ptr<Craft::Page> remembered;
    for (auto const& page : getMutableCraftPagePtrs(this, width, height)) {
        sheet_->addPage(page, 0, page->getProf() ? page->getProf()->get<"title">() : "", 0);
        // Compared by profession id because the sheet is new each time. If the farm page was
        // current at closing, or that profession has no page, nothing is selected here.
        if (hasRememberedCraftPage_ && page->getProf() &&
            page->getProf()->get<"id">() == rememberedCraftProfId_)
            remembered = page;
    }
    if (remembered) sheet_->selectPage(remembered);
    addWidget(sheet_, 0, 0);
    return sheet_;
}

std::shared_ptr<Farm::Page> const& Window::getMutableFarmPagePtr(WindowBase* window, int width,
                                                                 int height) {
    // The size and the profession list count only when the page is first made; later calls return
    // the same page.
    if (!farmPage_)
        farmPage_ =
            Morvik::create<Farm::Page>(window, visibleProfs(Prof::Type::farm()), width, height);
    return farmPage_;
}

Window::CraftPages const& Window::getMutableCraftPagePtrs(WindowBase* window, int width,
                                                          int height) const {
    if (craftPages_) return *craftPages_;
    // Filled before the loops, so an empty result also counts as built and is not worked out
    // again.
    craftPages_.emplace();
    // One map, grouped by recipe in a single pass, is shared by all the craft pages.
    auto ingredients = std::make_shared<Craft::IngredientsByRecipe>();
    for (auto const& [id, ingredient] : World::sharedInstance().getRecipeIngredients())
        (*ingredients)[ingredient.get<"recipeId">()].push_back(&ingredient);
    for (auto& [recipeId, list] : *ingredients)
        std::stable_sort(list.begin(), list.end(),
                         [](RecipeIngredient const* a, RecipeIngredient const* b) {
                             return a->get<"order">() < b->get<"order">();
                         });
    for (Prof const* prof : visibleProfs(Prof::Type::craft()))
        craftPages_->push_back(
            Morvik::create<Craft::Page>(window, width, height, prof, ingredients));
    return *craftPages_;
}

std::shared_ptr<GUIMoneyLabel> const& Window::getMutableMoneyLabelPtr() {
    // Closing clears the pointer, so each opening gets a new label.
    if (!moneyLabel_) {
        moneyLabel_ = makeTitleMoneyLabel();
        addWidget(moneyLabel_, 0, 0);
    }
    return moneyLabel_;
}

void Window::applyForPages(PageOperation const& operation) {
    // Checked up front, so an empty operation throws even when the sheet has no page to call it
    // on. The call below also builds the sheet if there is none yet.
    if (!operation) throw std::bad_function_call();
    auto const& sheet = getMutablePropertySheetPtr();
    for (int i = 0; i < sheet->getPagesCount(); ++i) {
        auto page = sheet->getPageByIndex(i);
        auto* base = dynamic_cast<PageBase*>(page.get());
        if (!base) continue;
        // The pointer shares ownership with the page while pointing at its PageBase part, so an
        // operation that keeps it keeps the page alive.
        operation(std::shared_ptr<PageBase>(page, base));
    }
}

void Window::updateWidgets(PageOperation const& operation) {
    applyForPages(operation);
    // Lowered last: if the operation throws, the update stays due.
    isNeedUpdate_ = false;
}

void Window::updateWidgetsIfIsNeedUpdate(PageOperation const& operation) {
    if (isNeedUpdate_) updateWidgets(operation);
}

void Window::updateWidgetsIfIsOpen(PageOperation const& operation) {
    if (isOpen() && isNeedUpdate_) updateWidgets(operation);
}

// Looks through the sheet rather than the page cache, building the sheet when needed. Gives null
// for a profession without a page, such as one reserved for admins.
std::shared_ptr<Craft::Page> Window::craftPageOf_(int profId) {
    auto const& sheet = getMutablePropertySheetPtr();
    for (int i = 0; i < sheet->getPagesCount(); ++i) {
        auto page = std::dynamic_pointer_cast<Craft::Page>(sheet->getPageByIndex(i));
        if (page && page->getProf() && page->getProf()->get<"id">() == profId) return page;
    }
    return nullptr;
}

// ---- Caption row -------------------------------------------------------------

std::shared_ptr<GUIFrame> Window::getPropertySheetHeaderFrame() {
    auto const& sheet = getMutablePropertySheetPtr();
    auto const& caption = sheet->getCaptionBar();
    // Without a caption bar there is nothing to build in; the result is then the existing frame,
    // which may be null.
    if (!caption) return headerFrame_;
    caption->setLayout(LayoutRow, 0);
    // The edit and the reset button are built together once per sheet; clearWidgets drops both, so
    // they are made anew in the next caption bar.
    if (!filterEdit_) {
        // Made before the edit because the edit takes its height from the skin; its width is a
        // third of the caption bar.
        auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
        TextDecoration decoration;
        decoration.setFontFace(Gui::Default::Font::largeFont());
        decoration.setBold(true);
        decoration.color = Gui::Default::Color("title");
        filterEdit_ = GUITextEdit::textEdit(
            engine::Size(float(caption->getClientWidth() / 3), float(skin->getTilesetHeight())),
            true, decoration, true);
        filterEdit_->addTileset(skin);
        filterEdit_->setDelegate(this, 0);
        // The filter text is stored outside the edit, so a rebuilt edit shows the filter still in
        // force.
        filterEdit_->setString(getFilter());
        caption->addWidget(filterEdit_);

        auto label = GUILabel::labelWithString(Morvik::translate("Сбросить"),
                                               Gui::Default::Font::normalBold(), 0, 0, true);
        label->setColor(Gui::Default::Color("standart"));
        auto reset = Morvik::create<Gui::Default::Button::Detail::ButtonWithTextImplFrame>(
            label, std::nullopt,
            [this] {
                Window::setFilter("");
                // Setting the filter does not touch the edit, so its text is brought into line
                // here.
                if (filterEdit_) filterEdit_->setString(getFilter());
            },
            "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
            Gui::Default::Button::Detail::PressedLook(engine::Color3B{191, 191, 191}),
            [](GUIFrame* frame) {
                frame->setLayout(LayoutColumn, 0);
                frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
                frame->setIsAutoWidth(true);
                frame->setClientMargin(xy(20), 0, xy(20), 0);
            });
        resetButton_ = reset;
        caption->addWidget(reset);
    }
    if (!headerFrame_) {
        headerFrame_ = GUIFrame::frame();
        caption->addWidget(headerFrame_);
        Gui::Layout::setWidgetWidthAndHeightToMax(headerFrame_.get());
    }
    return headerFrame_;
}

void Window::setFilter(std::string const& text) {
    WindowBase::setFilter(text);
    // The pages hear of the new filter on the next clientUpdate, not during this call; several
    // changes in one frame cost one refresh.
    pageEventPending_ = true;
}

void Window::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // Typing alone does not filter; the text is taken when Return is reported by this edit. The
    // action is passed on to the base in either case.
    if (evt == EvtTextEditReturn && filterEdit_ && sender == filterEdit_.get())
        setFilter(Utils::utf16ToUtf8(filterEdit_->getWString()));
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

// ---- Events and frames -------------------------------------------------------

void Window::onEvent(Evt evt, EventDispatcher* dispatcher, EventData const& data) {
    if (std::find(std::begin(kPageEvents), std::end(kPageEvents), evt) != std::end(kPageEvents))
        pageEventPending_ = true;
    GUIWidget::onEvent(evt, dispatcher, data);
}

void Window::clientUpdate(float dt) {
    if (pageEventPending_) {
        // Lowered before the pages are called, so an event raised while they work is handled on
        // the next frame instead of being lost.
        pageEventPending_ = false;
        isNeedUpdate_ = true;
        // Five events in one frame give one onSomeEvent per page. In a closed window isNeedUpdate_
        // stays raised, and opening does the refresh.
        if (isOpen()) {
            applyForPages([](std::shared_ptr<PageBase> const& page) { page->onSomeEvent(); });
            isNeedUpdate_ = false;
        }
    }
    GUIWidget::clientUpdate(dt);
}

// ---- Opening and closing -----------------------------------------------------

void Window::onOpen() {
    // Paired with the removal in onClose, so the window hears these events only between opening
    // and closing.
    for (Evt evt : kPageEvents) Model::sharedInstance()->addEventListener(evt, this);
    auto const& sheet = getMutablePropertySheetPtr();
    auto* current = dynamic_cast<PageBase*>(sheet->getCurrentPage().get());
    // The current page learns of the opening before the pending refresh below reaches it.
    if (current) current->onWindowBaseOpen();
    getMutableMoneyLabelPtr()->startListeningEvents();
    checkHilightAndSelectPageIfNeed();
    GUIWindow2::onOpen();
}

void Window::checkHilightAndSelectPageIfNeed() {
    if (goalHilight_) {
        // With a goal the pages are only marked as stale here, and the recipe's page is then
        // brought up; without one every page is refreshed at once.
        updateWidgetsIfIsNeedUpdate(
            [](std::shared_ptr<PageBase> const& page) { page->setStatusToNeedUpdate(); });
        showHilightedPageIfNeed(false);
    } else {
        updateWidgetsIfIsNeedUpdate(
            [](std::shared_ptr<PageBase> const& page) { page->updateWidgets(); });
    }
}

void Window::showHilightedPageIfNeed(bool markFirst) {
    // Only a goal of subtype "craftItem" leads to a page, and only its first id is used, as a
    // recipe id.
    if (!goalHilight_ || goalHilight_->getSubType() != "craftItem") return;
    auto const& ids = goalHilight_->getIds();
    if (ids.empty()) return;
    Recipe const* recipe = World::sharedInstance().getRecipeById(ids.front());
    if (!recipe) return;
    auto page = craftPageOf_(recipe->get<"profId">());
    if (!page) return;
    if (markFirst) page->setStatusToNeedUpdate();
    // sheet_ is set by now, because craftPageOf_ builds it when missing.
    sheet_->selectPage(page);
    page->showRecipeByRecipeId(recipe->get<"id">(), true);
}

void Window::showCraftRecipeByItemTplId(int itemTplId) {
    auto const recipes = World::sharedInstance().getRecipesByItemTplId(itemTplId);
    if (recipes.empty() || !recipes.front()) return;
    // Looked up before opening, so an item without a recipe or a craft page does not open the
    // window. The first recipe alone decides the profession.
    auto page = craftPageOf_(recipes.front()->get<"profId">());
    if (!page) return;
    open();
    // Selecting after open() lets the requested item win over the remembered tab or a goal's page.
    getMutablePropertySheetPtr()->selectPage(page);
    page->showRecipeByItemTplId(itemTplId);
}

void Window::onClose() {
    GUIWindow2::onClose();
    for (Evt evt : kPageEvents) Model::sharedInstance()->removeEventListener(evt, this);
    clearWidgets();
}

void Window::clearWidgets() {
    // Tested first because applyForPages would otherwise build a sheet just to close it. The pages
    // are told while the sheet still holds them, since that is where they are looked up.
    if (sheet_) {
        applyForPages([](std::shared_ptr<PageBase> const& page) { page->onWindowBaseClose(); });
        // Must be read before the pages are removed; afterwards the sheet has no craft page to
        // remember.
        auto current = std::dynamic_pointer_cast<Craft::Page>(sheet_->getCurrentPage());
        hasRememberedCraftPage_ = current && current->getProf();
        rememberedCraftProfId_ = hasRememberedCraftPage_ ? current->getProf()->get<"id">() : 0;
        sheet_->removeAllPages();
        if (filterEdit_) {
            // The edit gives up text input before it is dropped, so the keyboard is not left
            // attached to it.
            filterEdit_->detachWithIME();
            filterEdit_.reset();
        }
        resetButton_.reset();
        headerFrame_.reset();
        removeWidget(sheet_);
    }
    if (moneyLabel_) {
        // Events are stopped before the label leaves the window and its pointer is cleared.
        moneyLabel_->stopListeningEvents();
        removeWidget(moneyLabel_);
    }
    moneyLabel_.reset();
    sheet_.reset();
    // The next opening starts with a new sheet, so it must refresh the pages even if no event
    // arrives in between.
    isNeedUpdate_ = true;
}

} // namespace Gui::Professions
