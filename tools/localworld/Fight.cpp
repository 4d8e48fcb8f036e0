#include "tools/localworld/Fight.h"

#include <stdexcept>

namespace localworld {

namespace {

bool isList(nlohmann::json const& table, char const* key) {
    return table.contains(key) && table[key].is_array();
}

} // namespace

Fight::Fight(nlohmann::json table) : table_(std::move(table)) {
    double const seconds = table_.value("roundSeconds", 0.0);
    if (!(seconds > 0) || !table_.contains("monsters") || !table_["monsters"].is_object() ||
        !isList(table_, "start") || !isList(table_, "rounds") || table_["rounds"].empty() ||
        !isList(table_, "end"))
        throw std::runtime_error("local world: the fight table lacks monsters, rounds or a "
                                 "round time");
    for (auto const& round : table_["rounds"])
        if (!round.is_array()) throw std::runtime_error("local world: a fight round is no list");
    roundTime_ = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

std::optional<core::Amf> Fight::monsters(int areaId) const {
    if (table_.value("areaId", 0) != areaId) return std::nullopt;
    core::Amf event = toAmf(nlohmann::json{{"evt", "areaBots"}, {"bots", table_["monsters"]}});
    return event;
}

bool Fight::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

Fight::Events Fight::fill_(nlohmann::json const& events) const {
    Events out;
    for (auto const& event : events) out.events.push_back(toAmf(event, variables_));
    return out;
}

Fight::Events Fight::attack(int botId, Variables player, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    bool known = false;
    for (auto const& [key, monster] : table_["monsters"].items())
        if (monster.value("id", 0) == botId) known = true;
    if (!known || running_) return {};
    running_ = true;
    round_ = 0;
    roundStarted_ = now;
    variables_ = std::move(player);
    variables_["botId"] = std::to_string(botId);
    variables_["fightId"] = "local-" + std::to_string(++fights_);
    return fill_(table_["start"]);
}

Fight::Events Fight::next_(Clock::time_point now) {
    if (!running_) return {};
    auto const& rounds = table_["rounds"];
    roundStarted_ = now;
    Events played = fill_(rounds[round_++]);
    // The last round's blow ends the fight: the end follows it at once.
    if (round_ == rounds.size()) {
        running_ = false;
        for (core::Amf& event : fill_(table_["end"]).events) played.events.push_back(std::move(event));
        played.ended = true;
    }
    return played;
}

Fight::Events Fight::act(Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    return next_(now);
}

Fight::Events Fight::due(Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_ || now < roundStarted_ + roundTime_) return {};
    return next_(now);
}

} // namespace localworld
