// World's lookups by another key than a table's own: slots by mask and by
// title, ranks and levels, tutorials and their tips, heal ranks, smiles,
// social networks, chat channels, menu buttons, dragon ranks and attacks,
// skin tints and catacomb maps. All but the lookup by
// player mask walk their table at call time; that one keeps an index of slot
// ids (never pointers), dropped whenever "slots" is set again and by the
// reset. GL thread.
#include "world/World.h"

#include "world/WorldTemplateStore.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Walks the table in its own order and returns the first record that matches, or null. The result
// points into the table, so it must not be kept once the table is replaced.
template <class Table, class Match>
typename Table::mapped_type const* firstOf(Table const& table, Match match) {
    for (auto const& [key, record] : table)
        if (match(record)) return &record;
    return nullptr;
}

// The spell ranks from the highest "rank" down; a stable sort keeps equal
// ranks in id order.
std::vector<SpellRank const*> ranksFromTheTop(AmfLongMap<SpellRank> const& table) {
    std::vector<SpellRank const*> ranks;
    ranks.reserve(table.size());
    // Only pointers are sorted, so the table keeps its order and the records are not copied. The
    // list is built anew on each call.
    for (auto const& [id, rank] : table) ranks.push_back(&rank);
    std::stable_sort(ranks.begin(), ranks.end(), [](SpellRank const* a, SpellRank const* b) {
        return a->get<"rank">() > b->get<"rank">();
    });
    return ranks;
}

} // namespace

// The swap leaves the former table in the caller's argument. The index is emptied because its ids
// belong to the old records; the next mask lookup fills it again.
void World::setSlots(AmfLongMap<Slot>&& slots) {
    using std::swap;
    swap(templates_().Slots_, slots);
    templates_().slotsByMask.clear();
}

// Fills the index on first use, although the method is const. The stored id is looked up again on
// each call, so the record comes from the present table.
Slot const* World::getSlotByMask(int mask) const {
    auto& index = templates_().slotsByMask;
    // Slots with mask 0 are left out, so a search for 0 gives null. When two slots share a mask,
    // the one later in table order replaces the earlier.
    if (index.empty())
        for (auto const& [id, slot] : getSlots())
            if (slot.getMask() != 0) index[slot.getMask()] = id;
    auto it = index.find(mask);
    return it == index.end() ? nullptr : getSlotById(it->second);
}

// Returns the slots whose mask contains every one of the given bits, in the order of the mask
// index. Slots that share a mask count once, as the index holds one id for each.
std::list<Slot const*> World::getSlotsByBitValue(int bits) const {
    getSlotByMask(0); // builds the index
    std::list<Slot const*> slots;
    for (auto const& [mask, id] : templates_().slotsByMask)
        if ((bits & ~mask) == 0)
            if (Slot const* slot = getSlotById(id)) slots.push_back(slot);
    return slots;
}

// Unlike getSlotByMask, this and the three lookups below do not leave out zero: a mask of 0 finds
// the first slot whose field is 0.
Slot const* World::getSlotByDragonMask(int mask) const {
    return firstOf(getSlots(), [&](Slot const& slot) { return slot.getDragonMask() == mask; });
}

Slot const* World::getSlotByDragonformMask(int mask) const {
    return firstOf(getSlots(), [&](Slot const& slot) { return slot.getDragonFormMask() == mask; });
}

Slot const* World::getSlotByMountMask(int mask) const {
    return firstOf(getSlots(), [&](Slot const& slot) { return slot.getMountMask() == mask; });
}

Slot const* World::getSlotByShipMask(int mask) const {
    return firstOf(getSlots(), [&](Slot const& slot) { return slot.getShipMask() == mask; });
}

// The non-zero mask limits the search to slots of this kind, so a slot that has the same title but
// no such mask is passed over. The dragon and mount versions do the same with their own masks.
Slot const* World::getUserSlotByTitle(std::string const& title) const {
    return firstOf(getSlots(), [&](Slot const& slot) {
        return slot.getMask() != 0 && slot.getTitle() == title;
    });
}

Slot const* World::getDragonSlotByTitle(std::string const& title) const {
    return firstOf(getSlots(), [&](Slot const& slot) {
        return slot.getDragonMask() != 0 && slot.getTitle() == title;
    });
}

Slot const* World::getMountSlotByTitle(std::string const& title) const {
    return firstOf(getSlots(), [&](Slot const& slot) {
        return slot.getMountMask() != 0 && slot.getTitle() == title;
    });
}

// The code is the table's own id here, so no walk is needed. getDragonAttackByCode works the same
// way.
Trend const* World::getTrendByCode(int code) const {
    return getTrendById(code);
}

FightStand const* World::getFightStandByType(int type) const {
    return firstOf(getFightStands(),
                   [&](FightStand const& stand) { return stand.get<"type">() == type; });
}

Level const* World::getLevelByLevel(int level) const {
    return firstOf(getLevels(), [&](Level const& row) { return row.get<"level">() == level; });
}

Tutorial const* World::getTutorialByTaskType(int taskTypeId) const {
    return firstOf(getTutorials(), [&](Tutorial const& tutorial) {
        return tutorial.get<"taskTypeId">() == taskTypeId;
    });
}

HealRank const* World::getHealRankByQuality(int quality) const {
    return firstOf(getHealRanks(),
                   [&](HealRank const& rank) { return rank.get<"quality">() == quality; });
}

// Goes from quality to heal rank to item template, and gives null when no rank has that quality.
ItemTpl const* World::getHealCollectionItemTplByQuality(int quality) const {
    HealRank const* rank = getHealRankByQuality(quality);
    return rank == nullptr ? nullptr : getItemTplById(rank->get<"itemTplId">());
}

// The highest rank whose "attr" the value reaches. If ranks 1, 2 and 3 ask for 0, 100 and 300, a
// value of 150 fails at 3 and returns 2. Below every threshold the result is 0.
int World::getMyRank(int attrValue) const {
    for (SpellRank const* rank : ranksFromTheTop(getSpellRanks()))
        if (rank->get<"attr">() <= attrValue) return rank->get<"rank">();
    return 0;
}

// The same walk by "level", but -1 and not 0 when no rank is open, so callers must not treat the
// two results alike.
int World::getAvailibleByLevelRank(int level) const {
    for (SpellRank const* rank : ranksFromTheTop(getSpellRanks()))
        if (rank->get<"level">() <= level) return rank->get<"rank">();
    return -1;
}

ClanLevel const* World::getClanLevelByLevel(int level) const {
    return firstOf(getClanLevels(),
                   [&](ClanLevel const& row) { return row.get<"level">() == level; });
}

// Compares the record's own "id" field, not the key it is stored under.
Smile const* World::getSmileById(int id) const {
    return firstOf(getSmiles(), [&](Smile const& smile) { return smile.get<"id">() == id; });
}

Socnet const* World::getSocnetByCode(std::string const& code) const {
    return firstOf(getSocnets(),
                   [&](Socnet const& socnet) { return socnet.get<"code">() == code; });
}

// Rows hold the channel as a number, so the code is first turned into one through the
// "chatChannel" enumeration.
ChatChannel const* World::getChannelByCode(std::string const& code) const {
    int const channel = getEnum("chatChannel", code);
    return firstOf(getChatChannels(),
                   [&](ChatChannel const& row) { return row.get<"channel">() == channel; });
}

std::list<TutorialTip const*> World::getTipsByTutorialId(std::string const& tutorialId) const {
    std::list<TutorialTip const*> tips;
    // Adding at the front reverses the table's order: tips stored as a, b, c come back as c, b, a.
    for (auto const& [name, tip] : getTutorialTips())
        if (tip.get<"tutorialId">() == tutorialId) tips.push_front(&tip);
    return tips;
}

// Changes the record in the loaded table itself, so every later reader sees 0 until the table is
// set again. An unknown name changes nothing.
void World::resetMenuButtonLevel(std::string const& name) {
    auto& buttons = templates_().MenuButtons_;
    auto it = buttons.find(name);
    if (it != buttons.end()) it->second.set<3>(0);
}

DragonRank const* World::getDragonRankByLevel(int level) const {
    return firstOf(getDragonRanks(),
                   [&](DragonRank const& rank) { return rank.get<"level">() == level; });
}

DragonAttack const* World::getDragonAttackByCode(int code) const {
    return getDragonAttackById(code);
}

SkinTint const* World::getSkinTintByColor(int color) const {
    return firstOf(getSkinTints(), [&](SkinTint const& tint) {
        // The record's colour is brought to int, the argument's type, before the two are compared.
        return static_cast<int>(tint.get<"color">()) == color;
    });
}

// Returns the row's "id" field, or 0 when no row matches. An attribute of 0 is not special and
// finds a row that holds 0.
int World::getCatacombMapIdByAttribute(int attribute) const {
    CatacombMap const* map = firstOf(getCatacombMaps(), [&](CatacombMap const& row) {
        return row.get<"mapAttribute">() == attribute;
    });
    return map == nullptr ? 0 : map->get<"id">();
}

// Follows the same rule as the lookup by attribute: 0 means no match, and the first matching row
// wins when several share an event.
int World::getCatacombMapIdByEvent(int eventId) const {
    CatacombMap const* map = firstOf(
        getCatacombMaps(), [&](CatacombMap const& row) { return row.get<"eventId">() == eventId; });
    return map == nullptr ? 0 : map->get<"id">();
}
