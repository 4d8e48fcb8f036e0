/*
 * Shows the player's collections as one tab per collection type and lets the player filter each
 * type. Opening subscribes to model events and builds the tab sheet on demand; closing
 * unsubscribes and drops the widgets, but the pages stay in pages_ for the next sheet. Two marks
 * drive updates: isNeedUpdate_ on the window and the filter mark on each page, which makes the
 * page in view load again. The filter panel writes its choices to the player's record and to
 * levelRanges_, then sets both marks. Deferred tasks and button actions check alive_ before they
 * touch the window.
 */
#include "gui/windows/minigames/CollectionsWindow.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/BagDetail.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/minigames/collections/CollectionEvents.h"
#include "gui/windows/minigames/collections/CollectionPage.h"
#include "gui/windows/professions/ReputationParameters.h"
#include "templates/AchievementTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Modules::Collections {

namespace {

// subscribe_ walks this one list both to add and to remove listeners, so an event added here is
// also released on close. onEvent decides what it triggers.
constexpr Evt kWindowEvents[] = {kEvtLevelChanged, kEvtItemChanged,  kEvtItemRemoved,
                                 kEvtBagReplaced,  kEvtAttrsChanged, kEvtCustomDataLoaded};
// The quality frame tells its delegate of every toggle and reset so.
constexpr int kQualityChangedTag = -49;

int winXy(float length) {
    return static_cast<int>(XY(length));
}

using QualityButton = Gui::Button::ActionAdapter::Widget<GUIQualityFiltersButton>;
using GearFrame = Gui::Button::ActionAdapter::Widget<GUIFrame>;
using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

// The filter panel: the content of the fly panel while the gear is down. It
// copies the quality frame's choice into the quality button.
class XXXFrame : public GUIFrame {
public:
    ~XXXFrame() override = default;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) override {
        // Reacts to one tag of the quality frame; other actions that reach the panel as delegate
        // are ignored.
        if (evt != EvtWidgetPush || eventId != kQualityChangedTag) return;
        auto frame = qualityFrame.lock();
        auto button = qualityButton.lock();
        // The frame may belong to an older panel or be gone already, hence the locks and the
        // comparison with the sender. The save action reads the qualities from the button, so a
        // choice not copied here would not be stored.
        if (frame && button && sender == frame.get()) button->setQuality(frame->getQuality());
    }

    // Weak, because toggleFilterPanel adds both widgets to the panel as children; these links only
    // find them again, and each use must lock and check.
    std::weak_ptr<GUIQualityFiltersFrame> qualityFrame;
    std::weak_ptr<QualityButton> qualityButton;
    std::shared_ptr<GUIFilterLevel> levels;
    std::shared_ptr<Checkbox> notCollected;
    std::shared_ptr<Checkbox> availableForCollect;
};

} // namespace

Window::Window() : GUIWindow2("collections", Big, 0) {}

Window::~Window() = default;

void Window::init_construct() {
    GUIWindow2::init_construct();
    setIsStayAlone(true);
    setDefaultSizeAndPlace(2.0f);
    setIsHelpButton(true);
    setSuperTitle(Morvik::translate("Коллекции"));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setSoundForAction(EvtWindowOpened, "collections");
}

// ---- Pages ----

std::vector<Template::CollectionType const*> Window::getCollectionTypePtrs() {
    std::vector<Template::CollectionType const*> out;
    // The result points at the entries of World's table and copies nothing, so it relies on those
    // entries staying in place.
    for (auto const& [id, type] : World::sharedInstance().getCollectionTypes())
        out.push_back(&type);
    // Stable, so types with equal order keep the table's sequence: orders 2, 1, 2 give the 1
    // first, then the two 2s as they were met.
    std::stable_sort(out.begin(), out.end(), [](auto const* a, auto const* b) {
        return a->template get<"order">() < b->template get<"order">();
    });
    return out;
}

std::vector<std::shared_ptr<Page>> const& Window::getPagePtrs(int width, int height,
                                                              Detail::WindowBase* windowBase) {
    // Pages are made once and outlive the sheet. The size and windowBase therefore count only on
    // the first call; later calls get the same pages whatever they pass. An empty vector also
    // counts as built.
    if (!pages_) {
        pages_.emplace();
        for (Template::CollectionType const* type : getCollectionTypePtrs()) {
            auto page = Morvik::create<Page>(width, height, windowBase, type);
            page->setModuleName("page_collection_" + std::to_string(type->get<"id">()));
            pages_->push_back(std::move(page));
        }
    }
    return *pages_;
}

std::shared_ptr<GUIPropertySheet> const& Window::getMutablePropertySheet() {
    // Builds the sheet on the first call after construction or after clearWidgets, and otherwise
    // returns the one in use with its selection untouched.
    if (propertySheet_) return propertySheet_;
    propertySheet_ = GUIPropertySheet::propertySheet(
        engine::Size(static_cast<float>(getClientWidth()), static_cast<float>(getClientHeight())),
        true, 0, getRightButtonsWidth(), 0, 0, false);
    propertySheet_->movePagesOnTop();
    // The pages get the size of the sheet's content area, not the window's, so the sheet has to
    // exist before them.
    engine::Size const content = propertySheet_->getContentViewSize();
    auto const& pages = getPagePtrs(static_cast<int>(content.width),
                                    static_cast<int>(content.height), &asWindowBase());
    for (std::size_t i = 0; i < pages.size(); ++i)
        propertySheet_->addPageWithoutLoading(pages[i], 0,
                                              pages[i]->getCollectionType()->get<"title">(),
                                              static_cast<float>(i) / 30.0f);
    std::shared_ptr<Page> selected;
    // Returns to the tab that clearWidgets noted. With nothing noted, or no page for that type,
    // the first page is taken; with no pages at all nothing is selected.
    if (lastCollectionTypeId_) selected = getPageUsingCollectionTypeId(*lastCollectionTypeId_);
    if (!selected && !pages.empty()) selected = pages.front();
    addWidget(propertySheet_);
    // propertySheet_ is already set here, which matters if selecting makes a page ask for its
    // header: setPropertySheetHeader gives up early when there is no sheet.
    if (selected) propertySheet_->selectPage(selected);
    return propertySheet_;
}

std::shared_ptr<GUIMoneyLabel> const& Window::getMutableMoneyLabelPtr() {
    if (!moneyLabel_) {
        moneyLabel_ = makeTitleMoneyLabel();
        addWidget(moneyLabel_, 0, 0);
    }
    return moneyLabel_;
}

std::shared_ptr<GUIFlyPanel> const& Window::getMutableFlyPanel() {
    if (!flyPanel_) {
        // Starts closed and without content; toggleFilterPanel fills it for one collection type at
        // a time.
        flyPanel_ = GUIFlyPanel::flyPanel();
        flyPanel_->setIsPined(true);
        flyPanel_->close();
        addWidget(flyPanel_, 10);
    }
    return flyPanel_;
}

std::shared_ptr<Page> Window::getPageUsingCollectionTypeId(int collectionTypeId) const {
    // Searches the pages already built and never builds them, so before the first sheet the answer
    // is null for any id.
    if (!pages_) return nullptr;
    for (auto const& page : *pages_)
        if (page->getCollectionType() && page->getCollectionType()->get<"id">() == collectionTypeId)
            return page;
    return nullptr;
}

void Window::setPageUsingCollectionPage(std::shared_ptr<Page> const& page) {
    if (page) getMutablePropertySheet()->selectPage(page);
}

void Window::setPageUsingCollectionTypeId(int collectionTypeId) {
    // Asking for the sheet first also creates the pages; the other way round, the lookup would
    // find nothing in a window not yet built.
    auto const& sheet = getMutablePropertySheet();
    if (auto page = getPageUsingCollectionTypeId(collectionTypeId)) sheet->selectPage(page);
}

Page* Window::currentPage() const {
    // Null when there is no sheet, when the sheet has no current page, or when that page is of
    // another class.
    return propertySheet_ ? dynamic_cast<Page*>(propertySheet_->getCurrentPage().get()) : nullptr;
}

std::shared_ptr<GUIWidget> Window::getFilterPanel() const {
    return flyPanel_ && flyPanel_->isOpen() ? flyPanel_->getContent() : nullptr;
}

// ---- Entries ----

void Window::showOnCollectionTypePage(int collectionTypeId) {
    // Closing first makes the window build afresh. The page is then selected while the window is
    // closed, and without a goal onOpen finds this sheet ready and keeps its selection.
    close();
    setPageUsingCollectionTypeId(collectionTypeId);
    open();
}

void Window::showUsingCollectionId(int collectionId, bool flag) {
    Template::Collection const* collection =
        World::sharedInstance().getCollectionById(collectionId);
    if (!collection) return;
    // Opening updates the window, which for a goal comes back here: once is enough.
    if (isShowingCollection_) return;
    // Any early return added below must reset this flag, or later calls would all stop at the
    // check above.
    isShowingCollection_ = true;
    // Leaves isNeedUpdate_ set, so a window without a goal rebuilds its sheet while opening.
    clearWidgets();
    // Every type falls back to its default level range, so ranges chosen earlier do not affect the
    // page that is about to show the collection.
    levelRanges_.clear();
    open();
    if (auto page = getPageUsingCollectionTypeId(collection->get<"collectionType">())) {
        page->setPageUsingCollectionId(collectionId, flag);
        // Asks for the sheet again, which builds it here if the goal path has left the window
        // without one.
        setPageUsingCollectionPage(page);
    }
    isShowingCollection_ = false;
}

void Window::setGoalHilight(TargetObjectVO const& goal) {
    targetCollectionId_ = goal.getId();
    // The pages chose their collections without the goal: the target must
    // be listed whatever the filters say, so they choose again.
    setIsFilterUpdated(true);
    isNeedUpdate_ = true;
    updateWidgetsIfIsOpen();
}

void Window::removeGoalHilight() {
    // Has to be cleared before the update, because updateWidgets tests it to choose between the
    // goal's collection and the ordinary pages.
    targetCollectionId_.reset();
    setIsFilterUpdated(true);
    isNeedUpdate_ = true;
    updateWidgetsIfIsOpen();
}

// ---- Updates ----

void Window::updatePropertySheetHeader() {
    if (Page* page = currentPage()) page->updatePropertySheetHeader();
}

void Window::updatePropertySheet() {
    // Loads just the page in view, and only when its filter mark is set. Other marked pages are
    // left alone here and keep their mark.
    if (Page* page = currentPage(); page && page->getIsFilterUpdated()) page->load();
}

void Window::updateWidgets() {
    // A goal takes the full path: widgets are cleared and its collection is shown. Without a goal
    // the existing sheet is kept and at most one page loads.
    if (targetCollectionId_) {
        showUsingCollectionId(*targetCollectionId_, true);
    } else {
        getMutablePropertySheet();
        updatePropertySheet();
    }
    // Reset last, because the goal branch runs through clearWidgets, which sets the flag again.
    isNeedUpdate_ = false;
}

void Window::updateWidgetsIfIsOpen() {
    // A closed window keeps the flag, and onOpen acts on it later. This lets callers mark changes
    // at any time without building widgets nobody sees.
    if (isOpen() && isNeedUpdate_) updateWidgets();
}

void Window::updateWidgetsIfNeedUpdate() {
    if (isNeedUpdate_) updateWidgets();
}

void Window::onSomething() {
    isNeedUpdate_ = true;
    updateWidgetsIfIsOpen();
}

void Window::setIsFilterUpdated(bool updated) {
    if (!pages_) return;
    for (auto const& page : *pages_) page->setIsFilterUpdated(updated);
}

void Window::clearWidgets() {
    // Must come before the sheet is emptied: the current page is found through the sheet, and its
    // type is what the next sheet reopens on.
    if (Page* page = currentPage()) {
        if (page->getCollectionType())
            lastCollectionTypeId_ = page->getCollectionType()->get<"id">();
        page->unload();
    }
    if (propertySheet_) {
        // Detaches the pages before the sheet is dropped. pages_ still owns them, and the next
        // sheet takes the same objects.
        propertySheet_->removeAllPages();
        removeWidget(propertySheet_);
        propertySheet_.reset();
    }
    if (moneyLabel_) {
        removeWidget(moneyLabel_);
        moneyLabel_.reset();
    }
    if (flyPanel_) {
        removeWidget(flyPanel_);
        flyPanel_.reset();
    }
    // The gear sits inside the sheet's header, so letting go of the reference is enough and no
    // removeWidget is needed.
    gearFrame_.reset();
    // The window has no content now, so the next update or opening has to build it.
    isNeedUpdate_ = true;
}

std::pair<int, int> Window::getMinAndMaxLevelForCollectionTypeId(int collectionTypeId) const {
    // A range chosen in the panel wins. Otherwise the range runs from 1 to the player's level,
    // read at each call: at level 37 it is 1 to 37, and after a level gain 1 to 38.
    if (auto it = levelRanges_.find(collectionTypeId); it != levelRanges_.end()) return it->second;
    return {1, World::sharedInstance().user().getLevel()};
}

void Window::setMinAndMaxLevelForCollectionTypeId(int collectionTypeId,
                                                  std::pair<int, int> const& range) {
    levelRanges_[collectionTypeId] = range;
}

// ---- The header ----

void Window::setPropertySheetHeader(int collectionTypeId, int reputationId, std::string title,
                                    std::string url) {
    // An open filter panel belongs to the type it was opened for, since its buttons hold that
    // type's id. It is dropped before the header changes, so that it cannot save under the
    // previous type.
    auto const& fly = getMutableFlyPanel();
    fly->setContent(nullptr);
    fly->close();
    if (!propertySheet_) return;
    auto const& header = propertySheet_->getCaptionBar();
    if (!header) return;
    // The header is rebuilt from nothing at each call; without this, a second call would add
    // another title row beside the first.
    header->removeAllWidgets();
    header->setLayout(LayoutRow, winXy(20));
    header->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    header->setClientMargin(winXy(20), 0, winXy(20), 0);

    auto row = GUIFrame::frame();
    row->setLayout(LayoutRow, winXy(20));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setIsAutoHeight(true);
    auto label = GUILabel::labelWithString(title, "static/data/font/large_bold.fnt", 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    row->addWidget(label);
    auto gear = Morvik::create<GearFrame>();
    gear->setLayout(LayoutColumn, 0);
    gear->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    gear->setIsAutoWidth(true);
    gear->setIsAutoHeight(true);
    gear->addWidget(GUISpriteButton::buttonWithName(Modules::Bag::Detail::getGearIcon()));
    // The action holds a plain pointer to the window. The weak copy of alive_ expires with the
    // window, and the action then does nothing.
    std::weak_ptr<int> alive = alive_;
    gear->setAction([this, alive, collectionTypeId] {
        if (!alive.expired()) toggleFilterPanel(collectionTypeId);
    });
    gearFrame_ = gear;
    row->addWidget(gear);
    header->addWidget(row);
    // A reputationId of 0 means the type has no reputation: the progress frame is left out here,
    // and the button below is shown dimmed and disabled.
    if (reputationId != 0)
        header->addWidget(Gui::Reputations::Detail::getReputationProgressFrame(reputationId));
    Gui::Layout::setWidgetWidthToMax(row.get());

    // Old buttons go first so that the reputation button added next has index 0, which the lookup
    // below relies on.
    removeAllWindowButtons();
    // Stays an empty function when there is no reputation, which is why that button must also be
    // disabled.
    std::function<void()> toReputation;
    if (reputationId != 0)
        toReputation = [reputationId] {
            WindowsScreenPort::currentOrNone()->openReputationWindowOnCurrentReputationRank(
                reputationId);
        };
    addWindowButton(Morvik::translate("К репутации"), toReputation);
    if (reputationId == 0)
        if (auto button = getWindowButtonByIndex(0)) {
            button->setOpacity(127);
            button->setIsEnabled(false);
        }
    // The address comes from the game data: only one on a game host opens
    // (a relative one lands on the information site).
    addWindowButton(Morvik::translate("Подробнее"), [url] {
        // correctUrl changes its argument, while the captured url is const inside the lambda, so a
        // copy is corrected. The check then sees the same text that will be opened.
        std::string address = url;
        ::Detail::GUIWebViewBase::correctUrl(address);
        if (::Detail::GUIWebViewBase::isAllowedUrl(address))
            WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Коллекция"),
                                                              address, true, true);
    });
    // Done after the buttons are replaced, so that the tabs leave room for the buttons now in the
    // title bar.
    propertySheet_->setTabPanelButtonOffset(0, getRightButtonsWidth());
}

// ---- The filter panel ----

void Window::closeFilterPanelNextFrame(bool refresh) {
    std::weak_ptr<int> alive = alive_;
    // The callers are actions of buttons inside the panel. Dropping the content at once could
    // destroy the button whose action is still running, so the work is posted as a task of its
    // own.
    Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([this, alive, refresh] {
        if (alive.expired()) return;
        // The window may have cleared its widgets between posting and running, in which case there
        // is no panel left to close.
        if (flyPanel_) {
            flyPanel_->setContent(nullptr);
            flyPanel_->close();
        }
        // False after cancel, which leaves the pages as they are. Save and reset pass true, so
        // every page is marked and an open window updates at once.
        if (!refresh) return;
        setIsFilterUpdated(true);
        isNeedUpdate_ = true;
        updateWidgetsIfIsOpen();
    });
}

void Window::toggleFilterPanel(int collectionTypeId) {
    auto const& fly = getMutableFlyPanel();
    // A second press of the gear closes the panel and drops its content, so choices not yet saved
    // are lost, as with cancel.
    if (fly->isOpen()) {
        fly->setContent(nullptr);
        fly->close();
        return;
    }
    auto panel = Morvik::create<XXXFrame>();
    panel->setLayout(LayoutColumn, winXy(10));
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel->setIsAutoWidth(true);
    panel->setIsAutoHeight(true);
    int const side = winXy(20);
    panel->setClientMargin(side, side, side, side);

    // The panel is the frame's delegate, so quality toggles arrive in XXXFrame::onWidgetAction.
    auto qualityFrame = GUIQualityFiltersFrame::qualityFiltersFrame(panel.get());
    qualityFrame->close();
    qualityFrame->setIsPined(true);
    auto qualityButton = Morvik::create<QualityButton>();
    panel->qualityFrame = qualityFrame;
    panel->qualityButton = qualityButton;
    // The panel holds the button and the button holds its action. A strong pointer to the panel in
    // that action would close the circle and keep all of them alive after the fly panel lets go.
    std::weak_ptr<XXXFrame> weakPanel = panel;
    std::weak_ptr<GUIQualityFiltersFrame> weakFrame = qualityFrame;
    std::weak_ptr<QualityButton> weakButton = qualityButton;
    qualityButton->setAction([weakPanel, weakFrame, weakButton] {
        auto owner = weakPanel.lock();
        auto frame = weakFrame.lock();
        auto button = weakButton.lock();
        if (!owner || !frame || !button) return;
        if (frame->isOpen()) {
            button->setIsSelected(false);
            frame->close();
            return;
        }
        button->setIsSelected(true);
        // The frame is a child of the panel, so the point goes from the button's space through
        // world space into the panel's. For a button 80 wide the point lies 40 across.
        engine::Point const at = owner->convertToNodeSpace(button->convertToWorldSpace(
            engine::Point(static_cast<float>(button->getClientWidth() / 2), -XY(20))));
        frame->setPosition(static_cast<int>(at.x), static_cast<int>(at.y),
                           AnchorCenterX | AnchorTop);
        frame->open();
    });

    panel->levels = GUIFilterLevel::filterLevel(nullptr);
    panel->levels->reset(true);
    panel->notCollected =
        Gui::Default::Button::createThinCheckboxFrame(Morvik::translate("Не собранные"));
    panel->availableForCollect =
        Gui::Default::Button::createThinCheckboxFrame(Morvik::translate("Доступные для сборки"));

    auto buttons = GUIFrame::frame();
    buttons->setLayout(LayoutRow, winXy(10));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buttons->setIsAutoWidth(true);
    buttons->setIsAutoHeight(true);
    std::string const skins = "static/data/gui/tilesets/general/buttons/";
    std::weak_ptr<int> alive = alive_;
    // A plain pointer, because the actions below belong to the panel's own buttons and must not
    // keep the panel alive. Those that use it check weakPanel first.
    XXXFrame* const filter = panel.get();
    auto save = [this, alive, filter, weakPanel, collectionTypeId] {
        if (alive.expired() || weakPanel.expired()) return;
        auto button = filter->qualityButton.lock();
        std::vector<int> const qualities = button ? button->getQuality() : std::vector<int>();
        int const minLevel = filter->levels->getMinLevel();
        int const maxLevel = filter->levels->getMaxLevel();
        // With a range such as 30 to 20 nothing is stored, neither qualities nor check boxes, yet
        // the panel still closes and the pages still refresh.
        if (maxLevel >= minLevel) {
            UserVO& user = World::sharedInstance().user();
            core::Amf record = user.getCollectionsWindowFilterSettings();
            // A player who has never saved a filter has no record, so an empty array is started.
            // Otherwise the record is taken whole, and the entries of other types survive the
            // save.
            if (record.isUndef() || record.isNull()) record = core::Amf(core::Amf::TypeArray);
            core::Amf entry(core::Amf::TypeArray);
            entry["collectionTypeId"] = collectionTypeId;
            core::Amf quality(core::Amf::TypeArray);
            for (int const q : qualities) quality.add(q);
            entry["quality"] = quality;
            // The range goes to levelRanges_ and not into the entry, so it is forgotten on close
            // while the rest of the choice stays with the player.
            setMinAndMaxLevelForCollectionTypeId(collectionTypeId, {minLevel, maxLevel});
            entry["notCollectedIsChecked"] = filter->notCollected->getIsChecked();
            entry["availableForCollectIsChecked"] = filter->availableForCollect->getIsChecked();
            // The key is the type's id as text, for example "7" for type 7, and a second save
            // replaces the first. Reset removes the same key.
            record[std::to_string(collectionTypeId)] = entry;
            user.saveCollectionsWindowFilterSettings(record);
        }
        closeFilterPanelNextFrame(true);
    };
    auto cancel = [this, alive] {
        if (!alive.expired()) closeFilterPanelNextFrame(false);
    };
    auto reset = [this, alive, filter, weakPanel, collectionTypeId] {
        if (alive.expired() || weakPanel.expired()) return;
        UserVO& user = World::sharedInstance().user();
        core::Amf record = user.getCollectionsWindowFilterSettings();
        if (record.find(std::to_string(collectionTypeId)))
            record.unset(std::to_string(collectionTypeId));
        user.saveCollectionsWindowFilterSettings(record);
        // Erased before the lookup, so that the call returns the default and not the range being
        // discarded: 1 and 25 for a player of level 25.
        levelRanges_.erase(collectionTypeId);
        auto const [minLevel, maxLevel] = getMinAndMaxLevelForCollectionTypeId(collectionTypeId);
        filter->levels->setMinLevel(minLevel);
        filter->levels->setMaxLevel(maxLevel);
        // The button and the frame each hold a quality choice, so both are emptied to keep them in
        // agreement.
        if (auto button = filter->qualityButton.lock()) button->setQuality({});
        if (auto frame = filter->qualityFrame.lock()) frame->setQuality({});
        filter->notCollected->setIsChecked(false);
        filter->availableForCollect->setIsChecked(false);
        closeFilterPanelNextFrame(true);
    };
    using Gui::Default::Button::Detail::createThinButtonFrame;
    buttons->addWidget(createThinButtonFrame(
        skins + "btn_light_green_shadow_h34_", skins + "btn_light_green_pressed_h34_",
        "static/data/font/normal.fnt", Gui::Default::Color("title"), Morvik::translate("Сохранить"),
        save, std::nullopt));
    buttons->addWidget(createThinButtonFrame(
        skins + "btn_light_yellow_shadow_h34_", skins + "btn_light_yellow_pressed_h34_",
        "static/data/font/normal.fnt", Gui::Default::Color("title"), Morvik::translate("Отмена"),
        cancel, std::nullopt));
    buttons->addWidget(createThinButtonFrame(skins + "btn_light_red_shadow_h34_",
                                             skins + "btn_light_red_pressed_h34_",
                                             "static/data/font/small_gradient.fnt", std::nullopt,
                                             Morvik::translate("Сбросить"), reset, std::nullopt));

    panel->addWidget(buttons);
    panel->addWidget(panel->availableForCollect);
    panel->addWidget(panel->notCollected);
    panel->addWidget(panel->levels);
    panel->addWidget(qualityButton);
    panel->addWidget(qualityFrame);
    // The panel's width follows its children, so it is read after all of them are in. Automatic
    // width is switched off first so that the boxes keep the width given here.
    for (auto const& box : {panel->notCollected, panel->availableForCollect}) {
        box->setIsAutoWidth(false);
        box->setWidth(panel->getClientWidth());
    }

    fly->setContent(panel);
    // Without a gear there is nothing to place the panel under, and it stays closed. With one, the
    // point passes through world space, because the fly panel is a child of the window while the
    // gear is nested in the header.
    if (gearFrame_) {
        engine::Point const world = gearFrame_->convertToWorldSpace(
            engine::Point(static_cast<float>(gearFrame_->getWidth() / 2), -XY(20)));
        engine::Point const at = convertToNodeSpace(world);
        fly->setPosition(static_cast<int>(at.x), static_cast<int>(at.y), AnchorCenterX | AnchorTop);
        fly->open();
    }

    auto const [minLevel, maxLevel] = getMinAndMaxLevelForCollectionTypeId(collectionTypeId);
    panel->levels->setMinLevel(minLevel);
    panel->levels->setMaxLevel(maxLevel);
    // A type with no saved entry leaves the qualities and check boxes as they were created. With
    // one, the button and the frame get the same qualities, as a save reads only the button.
    if (auto const entry =
            filterEntryOf(World::sharedInstance().user().getCollectionsWindowFilterSettings(),
                          collectionTypeId)) {
        qualityButton->setQuality(entry->quality);
        qualityFrame->setQuality(entry->quality);
        panel->notCollected->setIsChecked(entry->notCollectedIsChecked);
        panel->availableForCollect->setIsChecked(entry->availableForCollectIsChecked);
    }
}

// ---- Life ----

void Window::subscribe_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt const evt : kWindowEvents) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void Window::onOpen() {
    subscribe_(true);
    // A goal forces an update at every opening, even if nothing is marked as changed.
    if (targetCollectionId_) {
        isNeedUpdate_ = true;
        updateWidgets();
    } else if (isNeedUpdate_) {
        updateWidgets();
    }
    // Comes after updateWidgets, because the goal path clears the widgets, the money label among
    // them; a label made earlier would be thrown away.
    getMutableMoneyLabelPtr()->startListeningEvents();
    GUIWindow2::onOpen();
}

void Window::onClose() {
    GUIWindow2::onClose();
    // Returns all types to the default level range for the next opening.
    levelRanges_.clear();
    subscribe_(false);
    clearWidgets();
}

void Window::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Item and level events often come in bursts, so they just set a flag: ten item changes before
    // the next clientUpdate cost one refresh. An attribute change redraws only the header, and
    // does so at once.
    if (evt == kEvtLevelChanged || evt == kEvtCustomDataLoaded || evt == kEvtItemChanged ||
        evt == kEvtItemRemoved || evt == kEvtBagReplaced)
        isFilterRefreshPending_ = true;
    else if (evt == kEvtAttrsChanged)
        updatePropertySheetHeader();
    GUIWindow2::onEvent(evt, sender, data);
}

void Window::clientUpdate(float dt) {
    if (isFilterRefreshPending_) {
        // Cleared before the refresh, so an event raised during the refresh sets it again and is
        // handled at the next clientUpdate.
        isFilterRefreshPending_ = false;
        setIsFilterUpdated(true);
        isNeedUpdate_ = true;
        updateWidgetsIfIsOpen();
    }
    GUIWindow2::clientUpdate(dt);
}

} // namespace Modules::Collections
