/*
 * Shows the collections of one type as pages of rows under a slider. setupCollectionPtrs filters
 * and sorts the templates into collectionIds_, setupWidgets derives the rows per page and the page
 * count from the space, and setItemsPage fills the visible page with delayed actions. Loading the
 * page refreshes the list if the filter changed, applies a requested jump and builds the widgets;
 * unloading drops the widgets but keeps the list and the current page. Collections are held by id
 * and looked up at each use, so one that has left the tables is passed over.
 */
#include "gui/windows/minigames/collections/CollectionPage.h"

#include "amf/Amf.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/core/Defaults.h"
#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "gui/windows/minigames/collections/CollectionPageItem.h"
#include "gui/windows/minigames/collections/CollectionsWindowBase.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AchievementTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace Modules::Collections {

// No value means that the player has no filter for this type, and isListed then applies none. An
// entry that lacks a field leaves that field at FilterEntry's default.
std::optional<FilterEntry> filterEntryOf(core::Amf const& record, int collectionTypeId) {
    core::Amf const* entry = record.find(std::to_string(collectionTypeId));
    if (!entry || entry->isUndef() || entry->isNull()) return std::nullopt;
    FilterEntry out;
    if (core::Amf const* quality = entry->find("quality"); quality && quality->isArray())
        for (int i = 0; i < quality->size(); ++i)
            out.quality.push_back(static_cast<int>((*quality)[i]));
    if (core::Amf const* flag = entry->find("notCollectedIsChecked"))
        out.notCollectedIsChecked = static_cast<bool>(*flag);
    if (core::Amf const* flag = entry->find("availableForCollectIsChecked"))
        out.availableForCollectIsChecked = static_cast<bool>(*flag);
    return out;
}

namespace {

// Held by the page's rule: every unit in "bag", else every unit in
// "collections", never below 0.
int unitsHeld(Bag const& bag, int tplId) {
    int const inBag = bag.getItemsCountByArticleId(tplId, "bag");
    if (inBag > 0) return inBag;
    return std::max(0, bag.getItemsCountByArticleId(tplId, "collections"));
}

// One unit of each item is enough, while an activator needs its full amount: 2 held at a need of 3
// fails. A template id of 0 is skipped, as is a key that does not start with a number, since tplId
// then stays 0.
bool isAvailableForCollect(Template::Collection const& collection, Bag const& bag) {
    for (auto const& [key, tplId] : collection.get<"items">())
        if (tplId != 0 && unitsHeld(bag, tplId) < 1) return false;
    for (auto const& [key, need] : collection.get<"activators">()) {
        int tplId = 0;
        std::from_chars(key.data(), key.data() + key.size(), tplId);
        if (tplId != 0 && unitsHeld(bag, tplId) < need) return false;
    }
    return true;
}

// A collection whose target item is unknown sorts as quality 0. The collection itself must not be
// null.
int targetQuality(Template::Collection const* collection) {
    ItemTpl const* target = World::sharedInstance().getItemTplById(collection->get<"targetItem">());
    return target ? target->get<"quality">() : 0;
}

} // namespace

// The type may be null: the page then has no type id, and isListed turns down every collection.
Page::Page(int width, int height, Detail::WindowBase* window, Template::CollectionType const* type)
    : GUIPropertyPage(type ? type->get<"bigPicture">() : std::string(), ""), window_(window) {
    if (type) collectionTypeId_ = type->get<"id">();
    setWidthAndHeight(width, height);
}

Page::~Page() = default;

Template::CollectionType const* Page::getCollectionType() const {
    return collectionTypeId_ ? World::sharedInstance().getCollectionTypeById(*collectionTypeId_)
                             : nullptr;
}

// Ids that no longer resolve are left out, so the result can be shorter than collectionIds_ and
// its positions need not match.
std::vector<Template::Collection const*> Page::getCollections() const {
    std::vector<Template::Collection const*> listed;
    listed.reserve(collectionIds_.size());
    for (int const id : collectionIds_)
        if (Template::Collection const* collection = World::sharedInstance().getCollectionById(id))
            listed.push_back(collection);
    return listed;
}

void Page::init_construct() {
    GUIPropertyPage::init_construct();
    int const rowSpace = static_cast<int>(XY(420));
    // A first estimate from the full height, as there is no slider yet; setupWidgets replaces it.
    // A jump requested before the first load needs it, because onLoad works out the page before
    // building the widgets.
    itemsPerPage_ = rowSpace > 0 ? static_cast<unsigned>(std::max(0, getHeight() / rowSpace)) : 0;
    setupCollectionPtrs();
}

// Type and admin rights are checked first and hold for every collection. The window's target
// collection then passes whatever its level or the player's filter, so that a jump to it can find
// it.
bool Page::isListed(Template::Collection const& c) const {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    if (!collectionTypeId_ || c.get<"collectionType">() != *collectionTypeId_) return false;
    if (c.get<"adminOnly">() && !user.getIsAdmin()) return false;
    if (window_) {
        auto const& target = window_->getTargetCollectionIdOptional();
        if (target && *target == c.get<"id">()) return true;
    }
    ItemTpl const* tpl = world.getItemTplById(c.get<"targetItem">());
    // With no target item to judge, or no window to ask for the level range, the remaining filters
    // cannot be applied and the collection is listed.
    if (!tpl || !window_) return true;
    auto const [minLevel, maxLevel] =
        window_->getMinAndMaxLevelForCollectionTypeId(c.get<"collectionType">());
    int const level = tpl->get<"level">();
    // A level of 0 is exempt from the lower bound. For a range of 10 to 20, levels 0 and 15 pass,
    // while 5 and 25 are hidden.
    if ((level > 0 && level < minLevel) || level > maxLevel) return false;
    auto const entry =
        filterEntryOf(user.getCollectionsWindowFilterSettings(), c.get<"collectionType">());
    if (!entry) return true;
    // An empty list of qualities restricts nothing.
    if (!entry->quality.empty() && std::find(entry->quality.begin(), entry->quality.end(),
                                             tpl->get<"quality">()) == entry->quality.end())
        return false;
    Bag const& bag = user.getBag();
    if (entry->notCollectedIsChecked &&
        bag.getItemsCountByArticleId(tpl->get<"id">(), "collections") != 0)
        return false;
    if (entry->availableForCollectIsChecked) return isAvailableForCollect(c, bag);
    return true;
}

void Page::setupCollectionPtrs() {
    std::vector<Template::Collection const*> listed;
    for (auto const& [id, collection] : World::sharedInstance().getCollections())
        if (isListed(collection)) listed.push_back(&collection);
    // Sorts by order, then by the target's quality, then by id, which settles ties so that rows
    // keep their places between rebuilds.
    std::stable_sort(
        listed.begin(), listed.end(),
        [](Template::Collection const* a, Template::Collection const* b) {
            return std::make_tuple(a->get<"order">(), targetQuality(a), a->get<"id">()) <
                   std::make_tuple(b->get<"order">(), targetQuality(b), b->get<"id">());
        });
    collectionIds_.clear();
    for (Template::Collection const* collection : listed)
        collectionIds_.push_back(collection->get<"id">());
}

void Page::updatePropertySheetHeader() {
    Template::CollectionType const* const type = getCollectionType();
    if (!window_ || !type) return;
    window_->setPropertySheetHeader(type->get<"id">(), type->get<"repId">(), type->get<"title">(),
                                    type->get<"url">());
}

// Dropping the generation first turns row actions still waiting into no-ops. The null rowsFrame_
// left behind tells setItemsPage that the widgets have to be built again.
void Page::clearWidgets() {
    rowsGeneration_.reset();
    removeAllWidgets();
    rowsFrame_.reset();
    pageSlider_.reset();
}

void Page::updateWidgets() {
    clearWidgets();
    setupWidgets();
}

void Page::updateAllWidgets() {
    updatePropertySheetHeader();
    updateWidgets();
}

void Page::setupWidgets() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    updatePropertySheetHeader();
    rowsFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    rowsFrame_->setLayout(LayoutColumn, 0);
    rowsFrame_->setLayoutAnchor(AnchorLeft | AnchorTop);
    pageSlider_ = GUIArrowScroll::crearteArrowScroll(false, true);
    pageSlider_->setWidthAndHeight(getClientWidth(), getClientHeight());
    pageSlider_->setDelegate(this, 0);

    // The rows get only the height the slider leaves. The division rounds down and rowHeight_ then
    // shares out the rest: a height of 900 with a row space of 420 gives 2 rows of 450.
    int const room = std::max(0, getClientHeight() - pageSlider_->getHeight());
    int const rowSpace = static_cast<int>(XY(420));
    itemsPerPage_ = rowSpace > 0 ? static_cast<unsigned>(room / rowSpace) : 0;
    rowsFrame_->setWidthAndHeight(getClientWidth(), room);
    rowHeight_ =
        itemsPerPage_ ? rowsFrame_->getClientHeight() / static_cast<int>(itemsPerPage_) : 0;

    // Rounds up, so 7 collections at 2 a page make 4 pages. At least one page remains even for an
    // empty list, which keeps the unsigned pages - 1 below from wrapping.
    unsigned pages = 1;
    if (itemsPerPage_ > 0)
        pages = std::max<unsigned>(
            1, (static_cast<unsigned>(collectionIds_.size()) + itemsPerPage_ - 1) / itemsPerPage_);
    pageSlider_->setScrollLength(static_cast<int>(pages));
    // The list may have shrunk since the last build, so a current page past the end moves back to
    // the last one.
    currentItemsPage_ = std::min(currentItemsPage_, pages - 1);
    pageSlider_->setScrollPosition(static_cast<int>(currentItemsPage_));
    addWidget(pageSlider_);
    addWidget(rowsFrame_);
    // rowsFrame_ has to exist by now; without it setItemsPage would start a rebuild and come back
    // here.
    setItemsPage(currentItemsPage_);

    if (collectionIds_.empty()) {
        auto label = GUILabel::labelWithString(Morvik::translate("Коллекции отсутствуют"),
                                               "static/data/font/large_bold.fnt", 0, 0, false);
        label->setColor(Gui::Default::Color("standart"));
        label->setIsPined(true);
        label->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
        addWidget(label);
    }
}

// A page past the end is ignored and the current one stays. Before the widgets exist the page
// number is only stored, and the rebuild calls this method again to fill the rows.
void Page::setItemsPage(unsigned page) {
    // A page too low for one row lists nothing (and divides by nothing).
    if (itemsPerPage_ == 0) return;
    std::size_t const first = static_cast<std::size_t>(page) * itemsPerPage_;
    if (first >= collectionIds_.size()) return;
    currentItemsPage_ = page;
    if (!rowsFrame_) {
        updatePropertySheetHeader();
        updateWidgets();
        return;
    }
    // Replacing the token expires the weak pointers held by earlier row actions, so rows of the
    // page just left cannot land in the new one. The number inside is not used.
    rowsGeneration_ = std::make_shared<int>(0);
    rowsFrame_->removeAllWidgets();
    std::size_t const left = collectionIds_.size() - first;
    std::size_t const count = std::min<std::size_t>(itemsPerPage_, left);
    float delay = 0;
    // Rows are added from the last to the first, 0.05 apart: of three rows, the third comes at 0,
    // the second at 0.05 and the first at 0.1. As they arrive in reverse, each passes its number k
    // to addWidget.
    for (std::size_t k = count; k >= 1; --k) {
        int const collectionId = collectionIds_[first + k - 1];
        std::weak_ptr<int> generation = rowsGeneration_;
        addAction(delay, [this, generation, collectionId, k] {
            if (generation.expired() || !rowsFrame_) return;
            Template::Collection const* collection =
                World::sharedInstance().getCollectionById(collectionId);
            if (!collection) return;
            auto row = Morvik::create<PageItem>(collection, getClientWidth(), rowHeight_,
                                                getIsHilight(collectionId));
            rowsFrame_->addWidget(row, static_cast<int>(k));
        });
        delay += 0.05f;
    }
    if (pageSlider_) pageSlider_->setScrollPosition(static_cast<int>(page));
}

// Only records the jump; onLoad runs it once the list is up to date. A second request replaces the
// first, and an id that is not listed leaves the page unchanged.
void Page::setPageUsingCollectionId(int collectionId, bool) {
    pendingShowAction_ = [this, collectionId] {
        for (std::size_t i = 0; i < collectionIds_.size(); ++i)
            if (collectionIds_[i] == collectionId) {
                // Pages count from 0: index 5 at 2 rows a page is page 2.
                currentItemsPage_ = itemsPerPage_ ? static_cast<unsigned>(i / itemsPerPage_) : 0;
                return;
            }
    };
}

bool Page::getIsHilight(int collectionId) const {
    if (!window_) return false;
    auto const& target = window_->getTargetCollectionIdOptional();
    return target && *target == collectionId;
}

void Page::onLoad() {
    // The order matters: the list is rebuilt first, then the jump searches it, and the widgets
    // come last so that they open on the page the jump chose.
    if (isFilterUpdated_) {
        setupCollectionPtrs();
        isFilterUpdated_ = false;
    }
    if (pendingShowAction_) {
        // The action is taken out and cleared before it runs, so it runs once and not again at the
        // next load.
        auto action = std::move(pendingShowAction_);
        pendingShowAction_ = nullptr;
        action();
    }
    updatePropertySheetHeader();
    updateWidgets();
}

void Page::onUnload() {
    clearWidgets();
}

void Page::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The null check on sender keeps an action without a sender from matching while pageSlider_ is
    // null too. A negative position becomes 0 before the cast, as -1 would turn into a huge page
    // number.
    if (evt == EvtScrollPicked && sender && sender == pageSlider_.get())
        setItemsPage(static_cast<unsigned>(std::max(0, static_cast<int>(param.value))));
    GUIPropertyPage::onWidgetAction(sender, eventId, evt, param);
}

} // namespace Modules::Collections
