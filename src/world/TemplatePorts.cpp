// World's answers to the ports of the areas below it that read template
// tables: the messages' record lookups (messages/RecordLookups.h) and the
// loaded settings (templates/LoadedTemplates.h).
#include "messages/RecordLookups.h"
#include "templates/LoadedTemplates.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::Templates {

// Returned by reference, so a holder must not keep it across World::restoreFirstState, which
// resets the template tables.
Settings const& getLoadedSettings() {
    return World::sharedInstance().getSettings();
}

ItemTpl const* findLoadedItemTpl(int id) {
    return World::sharedInstance().getItemTplById(id);
}

Slot const* findLoadedSlotByMask(int mask) {
    return World::sharedInstance().getSlotByMask(mask);
}

// Name to number; getEnumName below uses the overload for the other direction.
int getLoadedEnum(std::string const& group, std::string const& name) {
    return World::sharedInstance().getEnum(group, name);
}

// Payments are keyed by the bundle's string id and searched here directly. An unknown id gives
// null, otherwise the address of the record inside the table.
Payment const* findLoadedPayment(std::string const& bundleId) {
    auto const& payments = World::sharedInstance().getPayments();
    auto it = payments.find(bundleId);
    return it == payments.end() ? nullptr : &it->second;
}

AmfLongMap<Reputation> const& getLoadedReputations() {
    return World::sharedInstance().getReputations();
}

ReputationRanks const& getLoadedReputationRanks() {
    return World::sharedInstance().getReputationRanks();
}

House const* findLoadedHouse(int id) {
    return World::sharedInstance().getHouseById(id);
}

AmfLongMap<NpcAction> const& getLoadedNpcActions() {
    return World::sharedInstance().getNpcActions();
}

Achievement const* findLoadedAchievement(int id) {
    return World::sharedInstance().getAchievementById(id);
}

AmfLongMap<ChatChannel> const& getLoadedChatChannels() {
    return World::sharedInstance().getChatChannels();
}

ChatChannel const* findLoadedChatChannel(int id) {
    return World::sharedInstance().getChatChannelById(id);
}

int getLoadedTimeZoneOffset() {
    return World::sharedInstance().getTimeZoneOffset();
}

PartySettings const& getLoadedPartySettings() {
    return World::sharedInstance().getPartySettings();
}

Event const* findLoadedEvent(int id) {
    return World::sharedInstance().getEventById(id);
}

Notification const* findLoadedNotification(int id) {
    return World::sharedInstance().getNotificationById(id);
}

// Fetches the event's counters only to see whether there are any; an event without counters
// answers false.
bool hasLoadedEventCounters(int eventId) {
    return !World::sharedInstance().getEventCountersByEventId(eventId).empty();
}

} // namespace Morvik::Templates

namespace Morvik::Messages::Detail {

Look const* findLook(int id) {
    return World::sharedInstance().getLookById(id);
}

LookGroup const* findLookGroup(int id) {
    return World::sharedInstance().getLookGroupById(id);
}

SkinTint const* findSkinTintByColor(int color) {
    return World::sharedInstance().getSkinTintByColor(color);
}

ItemTpl const* findItemTpl(int id) {
    return World::sharedInstance().getItemTplById(id);
}

PartyRole const* findPartyRole(int id) {
    return World::sharedInstance().getPartyRoleById(id);
}

AmfLongMap<PartyRole> const& getPartyRoles() {
    return World::sharedInstance().getPartyRoles();
}

// Read by position: a field inserted before it in the record would make this return another field,
// possibly without a compile error.
int getSeaportPartyTplId() {
    return World::sharedInstance().getSeaportSettings().get<12>();
}

double getBrokenItemMult() {
    return World::sharedInstance().getSettings().get<3>();
}

int getFightConstValue(std::string const& group, std::string const& name) {
    return World::sharedInstance().getFightConstValue(group, name);
}

// Both outputs are written only when the bot exists. On false, gender and outward keep what the
// caller put in them, so the result must be checked first.
bool findBotLooks(int botTplId, int& gender, core::Amf& outward) {
    BotTpl const* bot = World::sharedInstance().getBotTplById(botTplId);
    if (bot == nullptr) return false;
    gender = bot->get<14>();
    outward = bot->getOutward();
    return true;
}

Farm const* findFarm(int id) {
    return World::sharedInstance().getFarmById(id);
}

FarmPoint const* findFarmPoint(int id) {
    return World::sharedInstance().getFarmPointById(id);
}

FarmResource const* findFarmResource(int id) {
    return World::sharedInstance().getFarmResourceById(id);
}

AmfLongMap<FarmTool> const& getFarmTools() {
    return World::sharedInstance().getFarmTools();
}

AmfLongMap<FarmSeed> const& getFarmSeeds() {
    return World::sharedInstance().getFarmSeeds();
}

AmfLongMap<FarmResource> const& getFarmResources() {
    return World::sharedInstance().getFarmResources();
}

AmfLongMap<FarmNet> const& getFarmNets() {
    return World::sharedInstance().getFarmNets();
}

int getEnum(std::string const& group, std::string const& name) {
    return World::sharedInstance().getEnum(group, name);
}

std::string getEnumName(std::string const& group, int value) {
    return World::sharedInstance().getEnum(group, value);
}

// The same lookup as findSkinTintByColor, reduced to the record's first field; 0 stands for a
// colour without a tint.
int findSkinTintIdByColor(int color) {
    SkinTint const* tint = World::sharedInstance().getSkinTintByColor(color);
    return tint == nullptr ? 0 : tint->get<0>();
}

int getHairColorPrice() {
    return World::sharedInstance().getSettings().get<62>();
}

int getSkinTintPrice() {
    return World::sharedInstance().getSettings().get<63>();
}

// World's function takes a pointer; the reference here makes sure that it is given a real farm
// point.
void getBotsByFarmPoint(FarmPoint const& point, std::list<FarmBot>& bots) {
    World::sharedInstance().getBotsByFarmPoint(&point, bots);
}

// Like findBotLooks, leaves title and level as they were when the bot is unknown.
bool findBotTitleAndLevel(int botTplId, std::string& title, int& level) {
    BotTpl const* bot = World::sharedInstance().getBotTplById(botTplId);
    if (bot == nullptr) return false;
    title = bot->get<"title">();
    level = bot->get<"level">();
    return true;
}

// Lists the NPCs that offer an item, on its own or as its pack. Offers are gathered first and then
// turned into NPCs under the two flags. The result has one entry per offer kept, not per NPC: if
// NPC 3 offers both the item and its pack, it appears twice. Callers that need distinct NPCs must
// remove repeats.
std::list<Npc const*> getNpcsToBuyFrom(ItemTpl const& item, bool shopsOnly, bool skipGlobalStore) {
    World const& world = World::sharedInstance();
    Settings const& settings = world.getSettings();
    std::list<Npc const*> npcs;
    // Items of a kind listed in this setting get an empty list before any offer is looked up.
    if (settings.get<"questItemId">().count(item.get<"kindId">()) > 0) return npcs;

    std::list<NpcItem const*> offers = world.getItemsOfNpcByArticleId(item.get<"id">(), -1, false);
    // A pack id of 0 means the item has no pack. splice moves the nodes of the returned list to
    // the end, so the item's own offers stay in front and nothing is copied.
    if (int const pack = item.get<"packItemTplId">(); pack != 0)
        offers.splice(offers.end(), world.getItemsOfNpcByArticleId(pack, -1, false));

    // Read once before the loop, since it is compared with the NPC of each offer.
    int const globalStore = settings.get<"globalStoreNpc">();
    for (NpcItem const* offer : offers) {
        Npc const* npc = world.getNpcById(offer->get<"npcId">());
        // An offer may name an NPC that has no record; it is passed over, so the result holds no
        // null pointers.
        if (npc == nullptr) continue;
        bool const isGlobalStore = npc->get<"id">() == globalStore;
        // Comes before the shop test, because that test lets the global store through. With both
        // flags set the global store is therefore still left out.
        if (skipGlobalStore && isGlobalStore) continue;
        // An NPC counts as a shop when it has a shop description. The global store is let through
        // without one: with shopsOnly set and skipGlobalStore not, an NPC with an empty
        // description is dropped but the global store stays.
        if (shopsOnly && npc->get<"shopDescr">().empty() && !isGlobalStore) continue;
        npcs.push_back(npc);
    }
    return npcs;
}

} // namespace Morvik::Messages::Detail
