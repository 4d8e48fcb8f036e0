/*
 * Keeps a timer for each gathering point and turns a gathering into the events a client applies.
 * The constructor validates the tables and builds points_; entered() resets counts and timers;
 * answer() then moves a ready point to growing, and due() moves it back once its time has passed.
 * Both hinge on readyAt, where zero stands for ready, and record_ derives the state and the
 * products from it. Time comes in from the caller, so answer() and due() must be given the same
 * clock. The mutex guards what changes after construction.
 */
#include "tools/localworld/Farm.h"

#include "tools/localworld/Records.h"

#include <stdexcept>

namespace localworld {

namespace {

// How many of the item the bag holds: its count there, or one for an item
// that lies in the bag whole.
int bagCount(nlohmann::json const& item) {
    // value() returns a temporary here; binding it to a const reference keeps it alive until the
    // function returns.
    nlohmann::json const& place = item.value("place", nlohmann::json());
    if (place.is_object()) return wholeOf(place.value("bag", nlohmann::json(0)));
    return place.is_string() && place.get<std::string>() == "bag" ? 1 : 0;
}

// The bag's item of that template, or a new one of it when the bag holds
// none.
nlohmann::json itemOf(nlohmann::json const& items, int itemTplId) {
    // Items whose place is a string hold no count that could grow, so they are passed over even
    // when the template matches. The result is a copy: what answer() writes into it does not reach
    // items_.
    if (items.is_object())
        for (auto const& [key, item] : items.items())
            if (wholeOf(item.value("itemTplId", nlohmann::json(0))) == itemTplId &&
                !item.value("place", nlohmann::json()).is_string())
                return item;
    // The id follows from the template alone, so template 512 gives "farm512" at each gathering
    // and inBag_ keeps adding to the same entry.
    std::string const id = "farm" + std::to_string(itemTplId);
    return {{"id", id}, {"itemTplId", itemTplId}, {"place", nlohmann::json::object()}};
}

} // namespace

Farm::Farm(nlohmann::json const& table, nlohmann::json const& points, nlohmann::json const& states,
           nlohmann::json items)
    : profession_(table.value("profession", 0)), attr_(table.value("attr", std::string())),
      startExperience_(table.value("experience", 0)), growState_(states.value("grow", 0)),
      readyState_(states.value("ready", 0)), items_(std::move(items)) {
    nlohmann::json const& listed = table.value("points", nlohmann::json());
    // Zero doubles as "missing" for both states, because value() falls back to it in the
    // initialisers above.
    if (!listed.is_object() || listed.empty() || attr_.empty() || readyState_ == 0 ||
        growState_ == 0)
        throw std::runtime_error("local world: the farm table has no points, attribute or states");
    for (auto const& [key, record] : listed.items()) {
        int const id = wholeOf(nlohmann::json(key));
        nlohmann::json const placed =
            points.is_object() && points.contains(key) ? points[key] : nlohmann::json::object();
        Point point;
        point.areaId = wholeOf(placed.value("areaId", nlohmann::json(0)));
        // A point without a usable record in `points` read its area from an empty object, got 0,
        // and ends here.
        if (id == 0 || point.areaId == 0)
            throw std::runtime_error("local world: farm point " + key + " is on no area");
        nlohmann::json const products = record.value("products", nlohmann::json::object());
        for (auto const& [tpl, count] : products.items())
            point.products[wholeOf(nlohmann::json(tpl))] = wholeOf(count);
        point.experience = record.value("experience", 0);
        point.growSeconds = record.value("growSeconds", 0.0);
        points_[id] = point;
    }
}

core::Amf Farm::record_(Point const& point) const {
    bool const ready = point.readyAt == 0;
    core::Amf products(core::Amf::Map{});
    // A growing point still carries the "products" key, only with an empty map.
    if (ready)
        for (auto const& [tpl, count] : point.products)
            products[std::to_string(tpl)] = core::Amf(count);
    return core::Amf(core::Amf::Map{{"state", core::Amf(ready ? readyState_ : growState_)},
                                    {"processTime", core::Amf(ready ? 0 : int(point.readyAt))},
                                    {"products", products}});
}

core::Amf Farm::pointEvent_(int id, Point const& point) const {
    core::Amf event = record_(point);
    event["evt"] = core::Amf("farmPointUpdated");
    event["id"] = core::Amf(id);
    return event;
}

void Farm::entered(core::Amf& userInfo) {
    std::lock_guard<std::mutex> lock(mutex_);
    entered_ = true;
    experience_ = startExperience_;
    inBag_.clear();
    // The counts start from the bag given to the constructor, so what an earlier visit gathered is
    // forgotten.
    if (items_.is_object())
        for (auto const& [key, item] : items_.items())
            inBag_[item.value("id", key)] = bagCount(item);
    core::Amf own(core::Amf::Map{});
    for (auto& [id, point] : points_) {
        point.readyAt = 0;
        own[std::to_string(id)] = record_(point);
    }
    userInfo["activeFarmProf"] = core::Amf(profession_);
    userInfo["farmPoints"] = own;
    userInfo["attrs"][attr_] = core::Amf(experience_);
}

Farm::Answer Farm::answer(core::Amf const& command, int areaId, double now) {
    Answer answer;
    int const id = wholeIn(command, "farmPointId");
    core::Amf const* cleanup = command.isArray() ? command.find("cleanup") : nullptr;
    std::string const named = "farm point " + std::to_string(id);
    std::lock_guard<std::mutex> lock(mutex_);
    auto const found = points_.find(id);
    // Each refusal comes before the first change below, so a refused command leaves the point, the
    // bag and the experience as they were.
    auto const refuse = [&](char const* why) {
        answer.error = why;
        answer.log = named + " refused: " + why;
        return answer;
    };
    if (!entered_) return refuse("Not entered");
    if (found == points_.end() || found->second.areaId != areaId)
        return refuse("No such point here");
    Point& point = found->second;
    // Only a dead crop is cleaned up; the vein's ore is not.
    if (cleanup && static_cast<bool>(*cleanup)) return refuse("Nothing to clean up");
    if (point.readyAt != 0) return refuse("Nothing to gather yet");

    core::Amf dropped(core::Amf::Map{});
    int gained = 0;
    for (auto const& [tpl, count] : point.products) {
        nlohmann::json item = itemOf(items_, tpl);
        std::string const itemId = item.value("id", std::string());
        // A reference into the map, so adding to it is what remembers the gain; an unknown id
        // starts at 0. With 3 held and a count of 2, "itemInfo" says 5 while "dropItems" says 2,
        // and the next gathering starts from 5.
        int& held = inBag_[itemId];
        held += count;
        gained += count;
        if (!item["place"].is_object()) item["place"] = nlohmann::json::object();
        item["place"]["bag"] = held;
        core::Amf info = toAmf(item);
        info["evt"] = core::Amf("itemInfo");
        answer.events.push_back(info);
        dropped[itemId] = core::Amf(count);
    }
    // The running total serves the log; the events carry this gathering's gain alone.
    experience_ += point.experience;
    answer.events.push_back(core::Amf(
        core::Amf::Map{{"evt", core::Amf("addAttr")}, {attr_, core::Amf(point.experience)}}));
    // Must be set before pointEvent_, which reads it to report the growing state. A gathering at
    // 1000 with 60 growSeconds is ready again at 1060.
    point.readyAt = now + point.growSeconds;
    answer.events.push_back(pointEvent_(id, point));
    answer.events.push_back(core::Amf(core::Amf::Map{
        {"evt", core::Amf("processResults")},
        {"type", core::Amf("farmPointGather")},
        {"id", core::Amf(std::to_string(id))},
        {"dropItems", dropped},
        {"attrs", core::Amf(core::Amf::Map{{attr_, core::Amf(point.experience)}})}}));
    answer.accepted = true;
    answer.log = named + " gathered: " + std::to_string(gained) + " items, " +
                 std::to_string(point.experience) + " experience, " + std::to_string(experience_) +
                 " in all";
    return answer;
}

std::vector<core::Amf> Farm::due(double now) {
    std::vector<core::Amf> events;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!entered_) return events;
    for (auto& [id, point] : points_)
        if (point.readyAt != 0 && now >= point.readyAt) {
            // Cleared before the event is built, so the record shows the ready state with its
            // products, and the next call skips the point.
            point.readyAt = 0;
            events.push_back(pointEvent_(id, point));
        }
    return events;
}

} // namespace localworld
