// The craft page: its layout and header, the tree data, the filter, the
// rebuild and the way back to the last group and recipe. GL thread only.
#include "gui/windows/professions/CraftPage.h"

#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/windows/professions/CraftInfo.h"
#include "gui/windows/professions/CraftList.h"
#include "gui/windows/professions/ReputationParameters.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <unordered_set>

namespace Gui::Professions::Craft {

namespace {

// The cast drops the fraction, so sizes on this page round towards zero.
int pageXY(float length) {
    return int(XY(length));
}

// Whether the recipe's group, or a group above it, is `groupId`. Parents
// come from data and may loop: each group is climbed once.
bool recipeLiesIn(Recipe const& recipe, int groupId) {
    // Climbs from the recipe's own group upwards. With group 12 under 5, a recipe in 12 lies in 12
    // and in 5. If the data also put 5 under 12, a search for group 9 would visit 12 and 5, meet
    // 12 again and end with false.
    World const& world = World::sharedInstance();
    std::unordered_set<int> seen;
    int id = recipe.get<"recipeGroupId">();
    while (true) {
        if (id == groupId) return true;
        if (!seen.insert(id).second) return false;
        RecipeGroup const* group = world.getRecipeGroupById(id);
        if (!group || group->get<"parentGroupId">() == 0) return false;
        id = group->get<"parentGroupId">();
    }
}

// Gives 0 for a null header, for one whose inner widget is not a group row, and for a row without
// a group. Callers that must tell these cases from a real id have to check the widget themselves.
int groupIdOf(std::shared_ptr<Gui::Expand::GroupItem::Frame> const& header) {
    if (!header) return 0;
    auto row =
        std::dynamic_pointer_cast<List::GroupItem>(header->getExpandButtonFrameInnerWidget());
    return row && row->getRecipeGroup() ? row->getRecipeGroup()->get<"id">() : 0;
}

// The header matches e: its group is e, e's parent or e's grandparent.
bool headerMatches(std::shared_ptr<Gui::Expand::GroupItem::Frame> const& header, int e) {
    int const id = groupIdOf(header);
    // Needed besides the id: groupIdOf gives 0 for a header without a group row, which would
    // otherwise equal an e of 0.
    if (!header ||
        !std::dynamic_pointer_cast<List::GroupItem>(header->getExpandButtonFrameInnerWidget()))
        return false;
    if (id == e) return true;
    World const& world = World::sharedInstance();
    RecipeGroup const* group = world.getRecipeGroupById(e);
    if (!group) return false;
    // A parent of 0 means a top-level group, so it is ruled out before the comparison with id,
    // which can itself be 0. With 12 under 7 under 3 and e = 12, the headers of 12, 7 and 3 all
    // match; a fourth level up would not.
    int const parent = group->get<"parentGroupId">();
    if (parent == 0) return false;
    if (parent == id) return true;
    RecipeGroup const* parentGroup = world.getRecipeGroupById(parent);
    if (!parentGroup) return false;
    int const grand = parentGroup->get<"parentGroupId">();
    return grand != 0 && grand == id;
}

// The first header of the list, top to bottom, that matches e.
std::shared_ptr<Gui::Expand::GroupItem::Frame> findHeader(Gui::Expand::List::Frame const& list,
                                                          int e) {
    // Walks the indices downwards because the highest index is the top row.
    for (int i = list.getGroupItemFrameRange() - 1; i >= 0; --i) {
        auto header = list.getGroupItem(i);
        if (header && headerMatches(header, e)) return header;
    }
    return nullptr;
}

// The header's only entry when it is a nested list with headers.
std::shared_ptr<Gui::Expand::List::Frame>
onlyNestedList(std::shared_ptr<Gui::Expand::GroupItem::Frame> const& header) {
    // A header that holds anything besides the nested list gives null, which ends the descent in
    // openExpandOnLastState at that header.
    if (!header || header->getExpandableItemsCount() != 1) return nullptr;
    auto nested =
        std::dynamic_pointer_cast<Gui::Expand::List::Frame>(header->getExpandableGroup(0));
    return nested && nested->getGroupItemFrameRange() > 0 ? nested : nullptr;
}

} // namespace

namespace Detail {

// Decides visibility from the player alone, not from the filter text. Admin recipes need an admin
// user, and hideMissing recipes stay hidden until the player has them. A recipe with both flags
// must pass both tests.
bool isNeedShowRecipe(Recipe const* recipe) {
    if (!recipe) return false;
    UserVO const& user = World::sharedInstance().user();
    if (recipe->get<"admin">() && !user.getIsAdmin()) return false;
    if (recipe->get<"hideMissing">() && !user.getRecipeById(recipe->get<"id">())) return false;
    return true;
}

} // namespace Detail

// A null profession gives an empty picture path, and a null ingredient map is replaced with an
// empty one, so later code can dereference ingredientsByRecipe_ unchecked.
Page::Page(WindowBase* window, int width, int height, Prof const* prof,
           std::shared_ptr<IngredientsByRecipe> ingredients)
    : GUIPropertyPage(prof ? prof->get<"tabBigPicture">() : std::string(), ""), window_(window),
      prof_(prof), ingredientsByRecipe_(ingredients ? std::move(ingredients)
                                                    : std::make_shared<IngredientsByRecipe>()),
      width_(width), height_(height) {}

Page::~Page() = default;

// Builds the fixed frame: a left column for the recipe list, a separator, and the info panel in
// the remaining width. The page size is set first because the child frames take their widths from
// getClientWidth. No recipe rows are made here; updateData does that.
void Page::init_construct() {
    GUIPropertyPage::init_construct();
    setWidthAndHeight(width_, height_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);

    bottomFrame_ = GUIFrame::frame();
    bottomFrame_->setWidth(getClientWidth());
    bottomFrame_->setLayout(LayoutRow, 0);
    bottomFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    addWidget(bottomFrame_);
    Gui::Layout::setWidgetHeightToMax(bottomFrame_.get());

    leftFrame_ = GUIFrame::frame();
    leftFrame_->setWidth(pageXY(620));
    leftFrame_->setLayout(LayoutColumn, 0);
    leftFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    bottomFrame_->addWidget(leftFrame_);
    Gui::Layout::setWidgetHeightToMax(leftFrame_.get());

    auto separator = GUISeparator::createWithImage("static/data/gui/panels/defaultR.png", 0, true);
    bottomFrame_->addWidget(separator);
    Gui::Layout::setWidgetHeightToMax(separator.get());

    info_ = Morvik::create<Info>();
    bottomFrame_->addWidget(info_);
    Gui::Layout::setWidgetWidthAndHeightToMax(info_.get());

    // Must follow the creation of leftFrame_, whose client width sizes the list.
    setupLeftFrameBottomWidgets_();
}

// Creates the empty list widget and collects this profession's recipes and groups. The collecting
// belongs to construction: a second run would append each recipe and group again. updateData later
// filters these collections without changing them.
void Page::setupLeftFrameBottomWidgets_() {
    listFrame_ = GUIFrame::frame();
    listFrame_->setWidth(leftFrame_->getClientWidth());
    listFrame_->setLayout(LayoutColumn, 0);
    listFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    leftFrame_->addWidget(listFrame_);
    Gui::Layout::setWidgetHeightToMax(listFrame_.get());
    recipeList_ =
        Morvik::create<Gui::Expand::List::Frame>(this, listFrame_->getClientWidth(), 0, false);

    World const& world = World::sharedInstance();
    int const profId = prof_ ? prof_->get<"id">() : 0;
    for (auto const& [id, recipe] : world.getRecipes()) {
        if (recipe.get<"profId">() != profId) continue;
        int const groupId = recipe.get<"recipeGroupId">();
        // The pointer refers to the world's own recipe entry, so the page relies on the templates
        // staying in place while it exists.
        recipesByGroup_[groupId].push_back(&recipe);
        RecipeGroup const* group = world.getRecipeGroupById(groupId);
        if (!group) continue;
        int const parent = group->get<"parentGroupId">();
        if (parent == 0 || recipesByGroup_.count(parent)) continue;
        // Creates an empty entry, so a group that has no recipes of its own but stands above one
        // that does still reaches recipeGroups_. A recipe in 12, with 12 under 7 under 3, gives 12
        // one recipe and leaves 7 and 3 with empty lists.
        recipesByGroup_[parent];
        RecipeGroup const* parentGroup = world.getRecipeGroupById(parent);
        if (!parentGroup) continue;
        int const grand = parentGroup->get<"parentGroupId">();
        if (grand != 0 && !recipesByGroup_.count(grand)) recipesByGroup_[grand];
    }
    // Ties keep id order: the keys are walked sorted and the sorts are stable.
    std::vector<int> keys;
    for (auto const& [id, recipes] : recipesByGroup_) keys.push_back(id);
    std::sort(keys.begin(), keys.end());
    // Ids without a group template are dropped here, so recipeGroups_ holds no null pointers and
    // its users need no check.
    for (int id : keys)
        if (RecipeGroup const* group = world.getRecipeGroupById(id)) recipeGroups_.push_back(group);
    std::stable_sort(recipeGroups_.begin(), recipeGroups_.end(),
                     [](RecipeGroup const* a, RecipeGroup const* b) {
                         return a->get<"order">() < b->get<"order">();
                     });
    for (auto& [id, recipes] : recipesByGroup_)
        std::stable_sort(recipes.begin(), recipes.end(), [](Recipe const* a, Recipe const* b) {
            return a->get<"order">() < b->get<"order">();
        });

    listFrame_->addWidget(recipeList_);
    Gui::Layout::setWidgetHeightToMax(recipeList_.get());
}

// Looks through the groups of the whole world, not just those collected for this page.
bool Page::hasSubGroups_(int groupId) const {
    for (auto const& [id, group] : World::sharedInstance().getRecipeGroups())
        if (group.get<"parentGroupId">() == groupId) return true;
    return false;
}

// Builds a new header on each call: profession title, rank in brackets and the reputation progress
// frame. rankLabel_ then points at the newest label. Without leftFrame_ the inner header gets
// width 0.
std::shared_ptr<GUIWidget> Page::getPropertySheetHeaderFrameLeftWidget_() {
    auto outer = GUIFrame::frame();
    outer->setLayout(LayoutRow, 0);
    outer->setLayoutAnchor(AnchorTop | AnchorLeft);
    outer->setIsAutoHeight(true);

    auto header = GUIFrame::frame(leftFrame_ ? leftFrame_->getClientWidth() : 0, pageXY(120));
    header->setLayout(LayoutRow, pageXY(20));
    header->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    header->setClientMargin(0, 0, 0, 0);

    auto titleRow = GUIFrame::frameAuto();
    titleRow->setLayout(LayoutRow, 0);
    titleRow->setLayoutAnchor(AnchorTop | AnchorCenterX);
    titleRow->setClientMargin(pageXY(30), 0, 0, 0);
    auto title = GUILabel::labelWithString(prof_ ? prof_->get<"title">() : std::string(),
                                           Gui::Default::Font::largeBold(), 0, 0, true);
    title->setColor(Gui::Default::Color("standart"));
    auto rank = GUILabel::labelWithString("", Gui::Default::Font::largeBold(), 0, 0, true);
    rank->setColor(Gui::Default::Color("standart"));
    int const reputationId = prof_ ? prof_->get<"reputationId">() : 0;
    ReputationRank const* current = nullptr;
    ReputationRank const* next = nullptr;
    int points = 0;
    // Fills current, next and points by reference. If current stays null, the rank label keeps its
    // empty text and is hidden.
    Gui::Reputations::Detail::getReputationRankParameters(current, next, points, reputationId);
    if (current) rank->setString(" (" + current->get<"title">() + ")");
    rank->setIsVisible(current != nullptr);
    rankLabel_ = rank;
    titleRow->addWidget(title);
    titleRow->addWidget(rank);

    header->addWidget(titleRow);
    header->addWidget(Gui::Reputations::Detail::getReputationProgressFrame(reputationId));
    outer->addWidget(header);
    return outer;
}

// Replaces the window's header content as a whole, so title, rank and progress are read afresh. A
// page without a window has no header to fill.
void Page::updatePropertySheetHeader() {
    if (!window_) return;
    auto content = getPropertySheetHeaderFrameLeftWidget_();
    window_->setPropertySheetHeader(content, prof_ ? prof_->get<"link">() : std::string(),
                                    prof_ ? prof_->get<"collectionId">() : 0);
    if (auto frame = window_->getPropertySheetHeaderFrame())
        Gui::Layout::setWidgetWidthToMax(frame.get());
}

// The header is refreshed on each load, while the tree is rebuilt only if the update flag is set.
void Page::updateSomeWidgets_() {
    updatePropertySheetHeader();
    if (getIsNeedUpdate()) updateData();
    setIsLoaded(true);
}

// Drops the rows and empties the info panel on unload. Setting the update flag makes the next
// onLoad rebuild the tree. The remembered group and recipe ids are not reset here, so that rebuild
// can return to them.
void Page::clearSomeWidgets_() {
    if (recipeList_) recipeList_->clearItems();
    if (info_) info_->setData(nullptr, nullptr, false);
    setIsLoaded(false);
    setIsNeedUpdate(true);
}

void Page::onLoad() {
    updateSomeWidgets_();
}

void Page::onUnload() {
    clearSomeWidgets_();
}

// Only the title is upper-cased, so the window must supply its filter already in upper case. An
// empty filter, or no window, lets every non-null recipe through.
bool Page::checkRecipeFilter(Recipe const* recipe) const {
    if (!recipe) return false;
    if (!window_ || window_->getFilter().empty()) return true;
    return Utils::to_upper_copy(recipe->get<"title">()).find(window_->getFilter()) !=
           std::string::npos;
}

// A group passes when a recipe anywhere below it has a matching title, which keeps the path to a
// match open. If a match lies in 12 and 12 is under 5, both groups pass. The group's own title is
// not compared.
bool Page::checkGroupFilter(RecipeGroup const* group) const {
    if (!group) return false;
    if (!window_ || window_->getFilter().empty()) return true;
    std::string const& filter = window_->getFilter();
    int const groupId = group->get<"id">();
    // Recipes of every profession count, as the game has always listed them.
    for (auto const& [id, recipe] : World::sharedInstance().getRecipes())
        if (Utils::to_upper_copy(recipe.get<"title">()).find(filter) != std::string::npos &&
            recipeLiesIn(recipe, groupId))
            return true;
    return false;
}

// Rebuilds the top level of the tree; deeper rows are made when a header is expanded. Needs
// recipeList_, so init_construct must have run.
void Page::updateData() {
    updatePropertySheetHeader();
    recipeList_->clearItems();
    for (RecipeGroup const* group : recipeGroups_) {
        if (group->get<"parentGroupId">() != 0 || !checkGroupFilter(group)) continue;
        int const id = group->get<"id">();
        bool shown = false;
        // A top-level group is listed if it has a recipe this player may see, or if it has
        // subgroups, even when all its own recipes are hidden.
        if (auto it = recipesByGroup_.find(id); it != recipesByGroup_.end())
            shown = std::any_of(it->second.begin(), it->second.end(), Detail::isNeedShowRecipe);
        if (shown || hasSubGroups_(id))
            recipeList_->addGroupItem(Morvik::create<List::GroupItem>(group));
    }
    // Comes after the headers are added, as it searches the list for the one to reopen. The info
    // panel is refreshed afterwards, and the flag is cleared once everything is rebuilt.
    openExpandOnLastState();
    if (info_) info_->updateData();
    setIsNeedUpdate(false);
}

void Page::onExpandGroupItemFrameSetIsExpanded(
    std::shared_ptr<Gui::Expand::GroupItem::Frame> header) {
    if (!header) return;
    // Collapsing a header forgets both the group and the recipe, so the next rebuild does not
    // reopen them. Group 0 stands for none.
    if (!header->getIsExpanded()) {
        if (info_) info_->setData(nullptr, nullptr, false);
        lastGroupId_ = 0;
        hasLastRecipe_ = false;
        return;
    }
    auto row =
        std::dynamic_pointer_cast<List::GroupItem>(header->getExpandButtonFrameInnerWidget());
    if (!row || !row->getRecipeGroup()) return;
    int const g = row->getRecipeGroup()->get<"id">();
    // Rows are made on the first expansion and kept: a header that already has entries is left as
    // it is, so opening it again adds no duplicates.
    if (header->getIsItemFrameRangeEmpty()) {
        if (auto it = recipesByGroup_.find(g); it != recipesByGroup_.end())
            for (Recipe const* recipe : it->second) {
                if (!Detail::isNeedShowRecipe(recipe) || !checkRecipeFilter(recipe)) continue;
                // Map nodes stay put: the row may keep a pointer to its list.
                auto const& ingredients = (*ingredientsByRecipe_)[recipe->get<"id">()];
                header->addItem(Morvik::create<List::Item>(recipe, &ingredients));
            }
        // The subgroups go into one nested list added after the recipes. It reports to this same
        // page, so expanding an inner header runs this method again for the next level. The order
        // follows recipeGroups_.
        if (hasSubGroups_(g)) {
            auto nested = Morvik::create<Gui::Expand::List::Frame>(
                this, header->getClientWidth() - pageXY(42), 0, true);
            for (RecipeGroup const* group : recipeGroups_)
                if (group->get<"parentGroupId">() == g && checkGroupFilter(group))
                    nested->addGroupItem(Morvik::create<List::GroupItem>(group));
            header->addGroup(nested);
        }
    }
    lastGroupId_ = g;
    if (recipeList_) recipeList_->setListPanelScrollPositionToWidget(header);
}

// Shows the selected recipe in the info panel and remembers it for the next rebuild. Entries that
// are not recipe rows are ignored and leave the last selection unchanged.
void Page::onExpandItemFrameSetIsSelected(std::shared_ptr<Gui::Expand::Item::Frame> entry) {
    if (!entry || !info_) return;
    auto row = std::dynamic_pointer_cast<List::Item>(entry->getInnerWidget());
    if (!row || !row->getRecipe()) return;
    // The highlight works once: it is passed to the panel as selectActivator and scrolls the list
    // to the row, then is cleared so a later selection of the same row is an ordinary one.
    bool const hilight = row->getIsNeedHilight();
    info_->setData(row->getRecipe(), row->getRecipeIngredientPtrsPtr(), hilight);
    lastRecipeId_ = row->getRecipe()->get<"id">();
    hasLastRecipe_ = true;
    if (hilight) {
        if (recipeList_) recipeList_->setListPanelScrollPositionToWidget(entry);
        row->setIsNeedHilight(false);
    }
}

void Page::openExpandOnLastState() {
    if (!recipeList_ || recipeList_->getGroupItemFrameRange() == 0) return;
    // Copied before anything is expanded, because the expand handler overwrites lastGroupId_ with
    // the group just opened. With target 12 under 3, opening 3 stores 3, and the search must still
    // look for 12.
    int const e = lastGroupId_;
    int const r = hasLastRecipe_ ? lastRecipeId_ : 0;
    auto target = findHeader(*recipeList_, e);
    if (!target) return;
    recipeList_->expand(target);
    // The top header and two nested levels make three, the same reach as headerMatches. Each
    // nested list is looked up after its parent was expanded, since expanding is what creates it.
    // If a level has no match, target stays at the last header opened.
    for (int depth = 0; depth < 2; ++depth) {
        auto nested = onlyNestedList(target);
        if (!nested) break;
        auto inner = findHeader(*nested, e);
        if (!inner) break;
        nested->expand(inner);
        target = inner;
    }
    // With no remembered recipe the group is left open without a selection.
    if (r == 0) return;
    for (int i = 0; i < target->getExpandableItemsCount(); ++i) {
        auto entry = target->getExpandableItem(i);
        auto row = entry ? std::dynamic_pointer_cast<List::Item>(entry->getInnerWidget()) : nullptr;
        // A recipe that is now filtered out or hidden has no row here, so the loop ends with
        // nothing selected.
        if (!row || !row->getRecipe() || row->getRecipe()->get<"id">() != r) continue;
        target->select(entry);
        recipeList_->setListPanelScrollPositionToWidget(entry);
        return;
    }
}

// Stores the recipe as the last state and uses the same path as a rebuild. If the list is still
// empty nothing opens now, but the stored ids serve the next updateData. The second parameter is
// ignored.
void Page::showRecipe(Recipe const* recipe, bool) {
    if (!recipe) return;
    lastGroupId_ = recipe->get<"recipeGroupId">();
    lastRecipeId_ = recipe->get<"id">();
    hasLastRecipe_ = true;
    openExpandOnLastState();
}

// An unknown id does nothing and leaves the remembered state as it was.
void Page::showRecipeByRecipeId(int recipeId, bool) {
    if (Recipe const* recipe = World::sharedInstance().getRecipeById(recipeId))
        showRecipe(recipe, false);
}

// Several recipes may make the same item; the first one in the world's order is shown. If none
// makes it, nothing changes.
void Page::showRecipeByItemTplId(int itemTplId) {
    for (auto const& [id, recipe] : World::sharedInstance().getRecipes())
        if (recipe.get<"itemTplId">() == itemTplId) {
            showRecipe(&recipe, false);
            return;
        }
}

} // namespace Gui::Professions::Craft
