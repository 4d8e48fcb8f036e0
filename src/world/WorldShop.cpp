// World's NPC offer index and shop lookups: the offers by NPC and item
// template (built by startGame, emptied by reset), the one offer a store
// shows, the offers at the global store and at the first seller, the two
// offer conditions for the logged-in player, and whether an item can be
// bought, crafted, recommended or upgraded. The index keeps offer ids, never
// pointers into the offer table, so a replaced table cannot leave it
// dangling: an id no longer in the table is skipped. GL thread.
#include "world/World.h"

#include "expressions/ExpressionTree.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/ProfessionTemplates.h"
#include "templates/ShopTemplates.h"
#include "templates/TemplateRecords.h"
#include "user/UserVO.h"
#include "world/WorldImpl.h"
#include "world/WorldTemplateStore.h"

#include <utility>

namespace {

// Of the offers, the visible ones; of several, the first in real money, else
// the first. Null when none is visible.
template <class Offers> NpcItem const* chooseOffer(World const& world, Offers const& offers) {
    std::vector<NpcItem const*> visible;
    for (NpcItem const* offer : offers)
        if (offer != nullptr && world.checkVisibleCondition(offer)) visible.push_back(offer);
    if (visible.empty()) return nullptr;
    if (visible.size() == 1) return visible.front();
    int const real = world.getEnum("moneyType", "real");
    for (NpcItem const* offer : visible)
        if (offer->get<"moneyType">() == real) return offer;
    return visible.front();
}

} // namespace

void World::setNpcItems(AmfLongMap<NpcItem>&& offers) {
    using std::swap;
    Detail::WorldTemplates& store = templates_();
    swap(store.NpcItems_, offers);
    store.offerIdsByItemTplId.clear();
    for (auto const& [id, offer] : store.NpcItems_)
        store.offerIdsByItemTplId[offer.get<"itemTplId">()].push_back(id);
}

void World::setRecipes(AmfLongMap<Recipe>&& recipes) {
    using std::swap;
    Detail::WorldTemplates& store = templates_();
    swap(store.Recipes_, recipes);
    store.recipeIdsByItemTplId.clear();
    for (auto const& [id, recipe] : store.Recipes_)
        store.recipeIdsByItemTplId[recipe.get<"itemTplId">()].push_back(id);
}

void World::setRecomendedItems(AmfLongMap<RecomendedItem>&& items) {
    using std::swap;
    Detail::WorldTemplates& store = templates_();
    swap(store.RecomendedItems_, items);
    store.recommendedIdByItemTplId.clear();
    for (auto const& [id, row] : store.RecomendedItems_)
        store.recommendedIdByItemTplId.try_emplace(row.get<"itemTplId">(), id);
}

void World::setNpcItemData() {
    // Built anew each time: a second build (a second game start without a
    // reset, or a replaced offer table) neither lists an offer twice nor
    // keeps the offers of the table before.
    impl_->npcItemIndex.clear();
    for (auto const& [id, offer] : getNpcItems())
        impl_->npcItemIndex[offer.get<"npcId">()][offer.get<"itemTplId">()].push_back(
            offer.get<"id">());
}

World::NpcItemIndex const& World::getNpcIdToItemTplIdToNpcItemPtrMapMap() const {
    return impl_->npcItemIndex;
}

NpcItem const* World::getNpcItemPtrByNpcIdAndItemTplId(int npcId, int itemTplId) const {
    auto const npc = impl_->npcItemIndex.find(npcId);
    if (npc == impl_->npcItemIndex.end()) return nullptr;
    auto const item = npc->second.find(itemTplId);
    if (item == npc->second.end() || item->second.empty()) return nullptr;
    std::vector<NpcItem const*> offers;
    for (int id : item->second) offers.push_back(getNpcItemById(id));
    return chooseOffer(*this, offers);
}

std::set<int> World::getNpcListByItemTplId(int itemTplId) const {
    std::set<int> npcs;
    for (NpcItem const* offer : getItemsOfNpcByArticleId(itemTplId, -1, false))
        if (offer->get<"npcId">() != 0) npcs.insert(offer->get<"npcId">());
    return npcs;
}

bool World::checkVisibleCondition(NpcItem const* offer) const {
    if (offer == nullptr) return false;
    UserVO& player = const_cast<World*>(this)->user();
    ExpressionContext context(&player, &player, nullptr);
    return offer->checkVisibleCondition(context);
}

bool World::checkBuyCondition(NpcItem const* offer, std::string& error) const {
    if (offer == nullptr) return false;
    UserVO& player = const_cast<World*>(this)->user();
    ExpressionContext context(&player, &player, nullptr);
    return offer->checkBuyCondition(context, error);
}

bool World::isAllowByRestrict(NpcItem const* offer, std::string& error) const {
    return checkVisibleCondition(offer) && checkBuyCondition(offer, error);
}

NpcItem const* World::getCheckedNpcItem(int itemTplId, bool strict) const {
    std::list<NpcItem const*> const offers =
        getItemsOfNpcByArticleId(itemTplId, getSettings().get<"globalStoreNpc">(), false);
    if (offers.empty()) return nullptr;
    if (!strict || offers.size() == 1) return offers.front();
    return chooseOffer(*this, offers);
}

NpcItem const* World::getNpcItem(int itemTplId) const {
    ItemTpl const* item = getItemTplById(itemTplId);
    if (item == nullptr) return nullptr;
    std::list<Npc const*> const sellers = item->getNpcsToBuyFrom(true, false);
    if (sellers.empty()) return nullptr;
    std::list<NpcItem const*> const offers =
        getItemsOfNpcByArticleId(itemTplId, sellers.front()->get<0>(), false);
    NpcItem const* last = nullptr;
    for (NpcItem const* offer : offers) {
        last = offer;
        std::string error;
        if (checkVisibleCondition(offer) && checkBuyCondition(offer, error)) return offer;
    }
    return last;
}

bool World::isItemVisible(int itemTplId) const {
    for (NpcItem const* offer :
         getItemsOfNpcByArticleId(itemTplId, getSettings().get<"globalStoreNpc">(), false))
        if (checkVisibleCondition(offer)) return true;
    return false;
}

bool World::isItemAccessible(int itemTplId) const {
    std::list<NpcItem const*> const offers =
        getItemsOfNpcByArticleId(itemTplId, getSettings().get<"globalStoreNpc">(), false);
    if (offers.empty()) return false;
    NpcItem const* first = offers.front();
    std::string error;
    return checkVisibleCondition(first) && checkBuyCondition(first, error) &&
           !first->get<"hidden">();
}

std::list<Recipe const*> World::getRecipesByItemTplId(int itemTplId) const {
    std::list<Recipe const*> recipes;
    auto const& index = templates_().recipeIdsByItemTplId;
    auto const ids = index.find(itemTplId);
    if (ids == index.end()) return recipes;
    for (int id : ids->second)
        if (Recipe const* recipe = getRecipeById(id)) recipes.push_back(recipe);
    return recipes;
}

bool World::itemCanBeCrafted(ItemTpl const* item) const {
    if (item == nullptr) return false;
    int const clanId = const_cast<World*>(this)->user().getClanId();
    int const interKindClan = getSettings().get<"interKindClan">();
    for (Recipe const* recipe : getRecipesByItemTplId(item->get<"id">()))
        if (!recipe->get<"hideMissing">() || (clanId != 0 && clanId == interKindClan)) return true;
    return false;
}

RecomendedItem const* World::getItemInRecomendedByItemTplId(int itemTplId) const {
    auto const& index = templates_().recommendedIdByItemTplId;
    auto const id = index.find(itemTplId);
    return id == index.end() ? nullptr : getRecomendedItemById(id->second);
}

ButtonsData World::itemCanBeRecomended(int itemTplId) const {
    return itemCanBeRecomended(itemTplId, getItemTplById(itemTplId));
}

ButtonsData World::itemCanBeRecomended(int itemTplId, ItemTpl const* item) const {
    ButtonsData buttons;
    buttons.canBuyInStore = isItemVisible(itemTplId);
    buttons.soldByNpc = item != nullptr && !item->getNpcsToBuyFrom(false, true).empty();
    buttons.tradable = item != nullptr && item->get<"tradable">();
    buttons.craftable = itemCanBeCrafted(item);
    buttons.recommended = getItemInRecomendedByItemTplId(itemTplId) != nullptr;
    return buttons;
}

bool World::canUpgradeItemByTplId(int itemTplId) const {
    bool const admin = const_cast<World*>(this)->user().getIsAdmin();
    for (auto const& [id, upgrade] : getItemUpgrades())
        if (upgrade.get<"itemTplId">() == itemTplId && (admin || !upgrade.get<"admin">()))
            return true;
    return false;
}
