#include "tools/localworld/TourA.h"

#include "tools/localworld/Records.h"

namespace localworld {

TourA::TourA(nlohmann::json spells, nlohmann::json links, nlohmann::json goods,
             nlohmann::json const& book)
    : spells_(std::move(spells)), links_(std::move(links)), goods_(std::move(goods)) {
    if (book.is_object())
        for (auto const& [key, spellId] : book.items())
            if (int const id = wholeOf(spellId)) first_.insert(id);
    learnt_ = first_;
}

void TourA::entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    learnt_ = first_;
}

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

std::optional<TourA::Answer> TourA::store_(int linkId, int areaId) const {
    std::string const key = std::to_string(linkId);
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
    answer.events.push_back(core::Amf(core::Amf::Map{{"evt", core::Amf("npcDialog")},
                                                     {"npcId", core::Amf(npcId)},
                                                     {"items", core::Amf(true)},
                                                     {"quests", core::Amf(core::Amf::Map{})}}));
    answer.log.push_back("store of npc " + std::to_string(npcId) + " opened");
    return answer;
}

TourA::Answer TourA::sell_(core::Amf const& command) const {
    Answer answer;
    int const npcId = wholeIn(command, "npcId");
    std::string const npc = std::to_string(npcId);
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
        answer.fields["npcItemGroups"] = core::Amf(core::Amf::Map{});
        answer.log.push_back("store of npc " + npc + " lists " + std::to_string(offered.size()) +
                             " goods");
        return answer;
    }
    int bought = 0;
    bool valid = lines->isArray() && lines->beginDense() != lines->endDense();
    if (lines->isArray())
        for (auto it = lines->beginDense(); it != lines->endDense(); ++it) {
            int const count = wholeIn(*it, "cnt");
            if (!it->isArray() || offered.count(wholeIn(*it, "npcItemId")) == 0 || count < 1)
                valid = false;
            else
                bought += count;
        }
    if (!valid) {
        answer.error = "Not sold here";
        answer.log.push_back("store of npc " + npc + " refused a purchase");
        return answer;
    }
    answer.accepted = true;
    answer.log.push_back("store of npc " + npc + " sold " + std::to_string(bought) + " goods");
    return answer;
}

TourA::Answer TourA::teleport_(int from, int to, int cost) const {
    Answer answer;
    std::string const route = std::to_string(from) + " to " + std::to_string(to);
    if (links_.is_object())
        for (auto const& [key, link] : links_.items()) {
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
    std::lock_guard<std::mutex> lock(mutex_);
    bool open = false;
    if (spell != nullptr && learnt_.count(spellId) == 0) {
        open = wholeOf(spell->value("firstSpellId", nlohmann::json(0))) == spellId;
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
    learnt_.insert(spellId);
    answer.accepted = true;
    answer.events.push_back(
        core::Amf(core::Amf::Map{{"evt", core::Amf("userInfo")}, {"book", book_()}}));
    answer.log.push_back("book spell " + key + " learnt, " + std::to_string(learnt_.size()) +
                         " in the book");
    return answer;
}

} // namespace localworld
