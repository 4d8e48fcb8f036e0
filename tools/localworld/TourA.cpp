/*
 * Answers the spell book, map and store commands of a player out of three JSON tables that are
 * read but not changed after construction. answer() picks a handler by the command's name, and the
 * handler returns an Answer with the verdict, the events, log lines and fields of the reply. What
 * changes during play is the learnt spells and the counts per goods group, both kept under mutex_,
 * and the purse, which is reached outside that lock. entered() takes the spells and counts back to
 * their start.
 */
#include "tools/localworld/TourA.h"

#include "tools/localworld/Purse.h"
#include "tools/localworld/Records.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace localworld {

namespace {

// What the client shows when it finds the player short itself.
constexpr char kShort[] =
    "Недостаточно денег для покупки предмета. Воспользуйтесь банком для пополнения своего счета.";
// The goods' money of the "moneyType" enumeration that is real money.
constexpr int kRealMoney = 2;

} // namespace

TourA::TourA(nlohmann::json spells, nlohmann::json links, nlohmann::json goods,
             nlohmann::json const& book, Purse& purse)
    : spells_(std::move(spells)), links_(std::move(links)), goods_(std::move(goods)),
      purse_(purse) {
    // A book that is no object leaves the starting set empty, and ids that come out as 0 are left
    // out.
    if (book.is_object())
        for (auto const& [key, spellId] : book.items())
            if (int const id = wholeOf(spellId)) first_.insert(id);
    learnt_ = first_;
}

void TourA::entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    learnt_ = first_;
    bought_.clear();
}

// Takes mutex_ itself, so a caller must not hold it: std::mutex cannot be locked twice by one
// thread.
core::Amf TourA::groupsBought_() const {
    core::Amf groups(core::Amf::Map{});
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto const& [group, count] : bought_) groups[std::to_string(group)] = core::Amf(count);
    return groups;
}

// Takes no lock: the caller holds mutex_, as learn_() does. Places count from 1 in rising id
// order, so learnt spells 12 and 5 give "1" → 5 and "2" → 12.
core::Amf TourA::book_() const {
    core::Amf book(core::Amf::Map{});
    int place = 1;
    for (int id : learnt_) book[std::to_string(place++)] = core::Amf(id);
    return book;
}

std::optional<TourA::Answer> TourA::answer(std::string const& name, core::Amf const& command,
                                           int areaId) {
    if (name == "learnSpell") return learn_(wholeIn(command, "spellId"));
    if (name == "teleport")
        return teleport_(areaId, wholeIn(command, "areaId"), wholeIn(command, "cost"));
    if (name == "processLink") return store_(wholeIn(command, "id"), areaId);
    if (name == "processStore") return sell_(command);
    return std::nullopt;
}

// An unknown link or one of another group gives none, as for a command not answered here; a store
// link of another area or without an NPC gives a refusal.
std::optional<TourA::Answer> TourA::store_(int linkId, int areaId) const {
    std::string const key = std::to_string(linkId);
    // The key must be known to exist before links_[key]: on a const object that operator may not
    // be used with a missing key.
    if (!links_.is_object() || !links_.contains(key)) return std::nullopt;
    nlohmann::json const& link = links_[key];
    if (link.value("group", std::string()) != "store") return std::nullopt;
    Answer answer;
    int const npcId = wholeOf(link.value("npcId", nlohmann::json(0)));
    if (wholeOf(link.value("fromId", nlohmann::json(0))) != areaId || npcId == 0) {
        answer.error = "No such store here";
        answer.log.push_back("store link " + key + " refused");
        return answer;
    }
    answer.accepted = true;
    // The event names the NPC but lists no goods; those come from sell_() when the command has no
    // "npcItems".
    answer.events.push_back(core::Amf(core::Amf::Map{{"evt", core::Amf("npcDialog")},
                                                     {"npcId", core::Amf(npcId)},
                                                     {"items", core::Amf(true)},
                                                     {"quests", core::Amf(core::Amf::Map{})}}));
    answer.log.push_back("store of npc " + std::to_string(npcId) + " opened");
    return answer;
}

// Without "npcItems" in the command this lists the store; with it, all the lines are checked and
// priced first, then paid at once, then handed out.
TourA::Answer TourA::sell_(core::Amf const& command) {
    Answer answer;
    int const npcId = wholeIn(command, "npcId");
    std::string const npc = std::to_string(npcId);
    // The pointers lead into goods_, which stays unchanged, so they hold for the whole call. Of
    // two goods with the same id the later one is offered.
    std::map<int, nlohmann::json const*> offered;
    if (goods_.is_object())
        for (auto const& [key, good] : goods_.items())
            if (wholeOf(good.value("npcId", nlohmann::json(0))) == npcId)
                offered[wholeOf(good.value("id", nlohmann::json(0)))] = &good;
    core::Amf const* lines = command.isArray() ? command.find("npcItems") : nullptr;
    if (lines == nullptr) {
        core::Amf listing(core::Amf::Map{});
        for (auto const& [id, good] : offered) listing[std::to_string(id)] = toAmf(*good);
        answer.accepted = !offered.empty();
        if (!answer.accepted) answer.error = "No such store";
        answer.fields["npcItems"] = listing;
        answer.fields["npcItemGroups"] = groupsBought_();
        answer.log.push_back("store of npc " + npc + " lists " + std::to_string(offered.size()) +
                             " goods");
        return answer;
    }
    // Each line's good and count, and the price of them all in each money.
    std::vector<std::pair<nlohmann::json const*, int>> bought;
    long long game = 0, real = 0;
    // An empty list of lines is refused like a wrong one.
    bool valid = lines->isArray() && lines->beginDense() != lines->endDense();
    if (lines->isArray())
        for (auto it = lines->beginDense(); it != lines->endDense(); ++it) {
            int const count = wholeIn(*it, "cnt");
            auto const good = offered.find(wholeIn(*it, "npcItemId"));
            // One bad line refuses the whole purchase; nothing has been paid or handed out at this
            // point.
            if (!it->isArray() || good == offered.end() || count < 1) {
                valid = false;
                continue;
            }
            bought.emplace_back(good->second, count);
            nlohmann::json const& record = *good->second;
            // Refers to the sum this good adds to; a good without "moneyType" counts as game
            // money.
            long long& total =
                wholeOf(record.value("moneyType", nlohmann::json(0))) == kRealMoney ? real : game;
            // Past what anyone has, the total stops growing.
            long long const price = std::max(0, wholeOf(record.value("price", nlohmann::json(0))));
            // Two at 2000000000 make 4000000000, which is cut to 2147483648, one past INT_MAX, so
            // the check below still sees it as too much. A product of two ints fits a long long.
            total = std::min(total + price * count, (long long)INT_MAX + 1);
        }
    if (!valid) {
        answer.error = "Not sold here";
        answer.log.push_back("store of npc " + npc + " refused a purchase");
        return answer;
    }
    // The range is checked before the casts, so both sums fit an int when pay() is called. It
    // comes before any good is added, so a refusal leaves the bag as it was.
    if (game > INT_MAX || real > INT_MAX || !purse_.pay({int(game), int(real)}, {})) {
        answer.error = kShort;
        answer.log.push_back("store of npc " + npc + " refused a purchase: not enough money");
        return answer;
    }
    answer.accepted = true;
    answer.events.push_back(purse_.moneyEvent());
    long long goods = 0;
    for (auto const& [good, count] : bought) {
        answer.events.push_back(purse_.addToBag(
            {{"itemTplId", wholeOf(good->value("itemTplId", nlohmann::json(0)))}}, count));
        goods += count;
        // Locked after addToBag() and released at the end of each round, so groupsBought_() below
        // can lock again.
        std::lock_guard<std::mutex> lock(mutex_);
        // Goods without a group are not counted.
        if (int const group = wholeOf(good->value("npcItemGroupId", nlohmann::json(0))))
            bought_[group] += count;
    }
    // Counts everything bought since the last enter, not just this purchase.
    answer.fields["npcItemGroups"] = groupsBought_();
    answer.log.push_back("store of npc " + npc + " sold " + std::to_string(goods) + " goods for " +
                         std::to_string(game) + " money and " + std::to_string(real) + " real");
    return answer;
}

TourA::Answer TourA::teleport_(int from, int to, int cost) const {
    Answer answer;
    std::string const route = std::to_string(from) + " to " + std::to_string(to);
    if (links_.is_object())
        for (auto const& [key, link] : links_.items()) {
            // A link without a price reads as 0 and is passed over, so a command with cost 0 finds
            // no route. With links from 3 to 7 at 50 and at 80, a cost of 80 skips the first and
            // takes the second.
            int const price = wholeOf(link.value("cost", nlohmann::json(0)));
            if (wholeOf(link.value("fromId", nlohmann::json(0))) != from ||
                wholeOf(link.value("toId", nlohmann::json(0))) != to || price < 1 || price != cost)
                continue;
            answer.accepted = true;
            answer.areaId = to;
            // The area's own links come with it, so the location sets up
            // its objects as on entering.
            core::Amf arrived(core::Amf::Map{{"evt", core::Amf("userInfo")},
                                             {"areaId", core::Amf(to)},
                                             {"areaLinks", core::Amf(core::Amf::Map{})}});
            // Takes in all links that leave the new area, those without a price too.
            for (auto const& [id, out] : links_.items())
                if (wholeOf(out.value("fromId", nlohmann::json(0))) == to)
                    arrived["areaLinks"][id] = core::Amf(0);
            answer.events.push_back(arrived);
            answer.log.push_back("map teleport from area " + route + " for " +
                                 std::to_string(price));
            return answer;
        }
    answer.error = "No such route";
    answer.log.push_back("map teleport from area " + route + " refused");
    return answer;
}

TourA::Answer TourA::learn_(int spellId) {
    Answer answer;
    std::string const key = std::to_string(spellId);
    nlohmann::json const* spell =
        spells_.is_object() && spells_.contains(key) ? &spells_[key] : nullptr;
    // Held to the end, so the check and the insert are one step and two equal commands cannot both
    // succeed.
    std::lock_guard<std::mutex> lock(mutex_);
    bool open = false;
    if (spell != nullptr && learnt_.count(spellId) == 0) {
        // A spell that names itself as "firstSpellId" starts a chain and needs no other spell.
        open = wholeOf(spell->value("firstSpellId", nlohmann::json(0))) == spellId;
        // If spell 10 has "nextSpellId" 11, knowing 10 opens 11, but 12 stays shut until 11 is
        // learnt. Known ids that the table lacks give a null value and are skipped.
        for (int known : learnt_) {
            nlohmann::json const& learnt = spells_.value(std::to_string(known), nlohmann::json());
            if (learnt.is_object() &&
                wholeOf(learnt.value("nextSpellId", nlohmann::json(0))) == spellId)
                open = true;
        }
    }
    if (!open) {
        answer.error = "This spell cannot be learnt now";
        answer.log.push_back("book spell " + key + " refused");
        return answer;
    }
    // Inserted before book_() is called, so the book sent back holds the new spell.
    learnt_.insert(spellId);
    answer.accepted = true;
    answer.events.push_back(
        core::Amf(core::Amf::Map{{"evt", core::Amf("userInfo")}, {"book", book_()}}));
    answer.log.push_back("book spell " + key + " learnt, " + std::to_string(learnt_.size()) +
                         " in the book");
    return answer;
}

} // namespace localworld
