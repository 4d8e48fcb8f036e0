// The local world's farm points (data/farm.json): the player works the
// gathering profession the table names, and each point of the table, on the
// area the "farmPoints" table puts it, is ready to gather when he enters.
// "gatherFarmPoint" on a ready point of the area he stands on gives him its
// products (the bag's items of those templates grow, "itemInfo"), the
// profession's experience ("addAttr" of the table's attribute) and the
// gathering's results ("processResults"); the point then grows again for
// its "growSeconds" ("farmPointUpdated" with the time it is ready) and is
// announced ready once that time has passed. A point that is growing, not
// on the player's area or not in the table, a clean-up of a point that is
// not dead, and a gathering before entering are refused. Everything starts
// over on each enter. Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace localworld {

class Farm {
public:
    struct Answer {
        bool accepted = false;
        std::string error; // why a command was refused
        std::vector<core::Amf> events;
        std::string log; // what the world's log tells
    };

    // `table` data/farm.json, `points` the "farmPoints" table, `states` the
    // "enum" table's "farmPointState" (its "grow" and "ready"), `items` the
    // bag the player enters with (the full information's "items"). Throws
    // std::runtime_error on a table without points or a point no
    // "farmPoints" record places.
    Farm(nlohmann::json const& table, nlohmann::json const& points, nlohmann::json const& states,
         nlohmann::json items);

    static bool handles(std::string const& name) { return name == "gatherFarmPoint"; }

    // The entering player's userInfo gets the active profession, his farm
    // points and the profession's experience among its "attrs".
    void entered(core::Amf& userInfo);
    Answer answer(core::Amf const& command, int areaId, double now);
    // The points grown ready again by `now`, each announced once.
    std::vector<core::Amf> due(double now);

private:
    struct Point {
        int areaId = 0;
        std::map<int, int> products; // item template -> how many a gathering gives
        int experience = 0;
        double growSeconds = 0;
        double readyAt = 0; // 0: ready
    };
    // The point as the player's record of it holds it: its state, when it
    // is ready and, ready, what it gives.
    core::Amf record_(Point const& point) const;
    core::Amf pointEvent_(int id, Point const& point) const;

    int profession_ = 0;
    std::string attr_;
    int startExperience_ = 0;
    int growState_ = 0, readyState_ = 0;
    nlohmann::json items_;
    std::map<int, Point> points_;

    std::mutex mutex_;
    bool entered_ = false;
    int experience_ = 0;
    std::map<std::string, int> inBag_; // the bag item's id -> how many the bag holds
};

} // namespace localworld
