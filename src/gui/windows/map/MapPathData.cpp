#include "gui/windows/map/MapPathData.h"

#include "app/text/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// A number of a route value as the layout reads it: a double truncated (and
// held in range), anything else through the value's own conversion.
int routeInt(core::Amf const& value) {
    return value.type() == core::Amf::TypeDouble ? Utils::toIntClamped(double(value))
                                                 : int(value);
}

// The JSON value as the AMF value of the same shape: objects keyed, arrays
// dense, whole numbers integers where they fit. The parse has already cut
// the depth, so the walk is bounded.
core::Amf routeAmfOf(nlohmann::json const& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::object: {
        core::Amf::Map keyed;
        for (auto const& [key, value] : json.items()) keyed[key] = routeAmfOf(value);
        return core::Amf(keyed);
    }
    case nlohmann::json::value_t::array: {
        core::Amf::Vec dense;
        dense.reserve(json.size());
        for (auto const& value : json) dense.push_back(routeAmfOf(value));
        return core::Amf(dense);
    }
    case nlohmann::json::value_t::string:
        return core::Amf(json.get_ref<std::string const&>());
    case nlohmann::json::value_t::boolean:
        return core::Amf(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: {
        double const number = json.get<double>();
        if (number >= -2147483648.0 && number <= 2147483647.0) return core::Amf(json.get<int>());
        return core::Amf(number);
    }
    case nlohmann::json::value_t::number_float:
        return core::Amf(json.get<double>());
    default:
        return core::Amf();
    }
}

} // namespace

void decodePoint(core::Amf const& value, engine::Point& point) {
    if (value.isset("x")) point.x = float(routeInt(value["x"]));
    if (value.isset("y")) point.y = float(routeInt(value["y"]));
}

void BezierCurveVO::deserialize(core::Amf const& value) {
    startPoint_ = finishPoint_ = engine::Point(0, 0);
    curvePoints_.clear();
    for (auto const& [key, entry] : value) {
        std::string_view const name = key.view();
        if (name == "startPoint") {
            decodePoint(entry, startPoint_);
        } else if (name == "finishPoint") {
            decodePoint(entry, finishPoint_);
        } else if (name == "curvePoints") {
            for (auto it = entry.beginDense(); it != entry.endDense(); ++it) {
                engine::Point point(0, 0);
                decodePoint(*it, point);
                curvePoints_.push_back(point);
            }
        }
    }
}

void BezierCurveVO::reversePoints() {
    std::swap(startPoint_, finishPoint_);
    std::reverse(curvePoints_.begin(), curvePoints_.end());
}

void BezierCL::deserialize(core::Amf const& value) {
    for (auto const& [key, entry] : value) {
        std::string_view const name = key.view();
        if (name == "id") {
            id_ = routeInt(entry);
        } else if (name == "color") {
            color_ = routeInt(entry);
        } else if (name == "title") {
            title_ = std::string(entry);
        } else if (name == "pathCollection") {
            for (auto it = entry.beginDense(); it != entry.endDense(); ++it)
                pathes_.emplace_back(*it);
        }
    }
}

void BezierCL::reverseRoute() {
    isReverse_ = !isReverse_;
    std::reverse(pathes_.begin(), pathes_.end());
    for (BezierCurveVO& curve : pathes_) curve.reversePoints();
}

void MapPathData::setData(std::string_view text) {
    routes_.clear();
    if (text.size() > kMaxTextSize) return;
    // The text is data from the server: no exceptions, and nesting deeper
    // than any route needs rejects the whole text.
    bool tooDeep = false;
    nlohmann::json const parsed = nlohmann::json::parse(
        text.begin(), text.end(),
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || parsed.is_discarded()) return;
    if (parsed.is_array()) {
        for (std::size_t i = 0; i < parsed.size(); ++i)
            if (parsed[i].is_object()) routes_[std::to_string(i)] = routeAmfOf(parsed[i]);
    } else if (parsed.is_object()) {
        // One route stands alone when it carries a route's own keys.
        if (parsed.contains("pathCollection") || parsed.contains("title")) {
            auto const title = parsed.find("title");
            routes_[title != parsed.end() && title->is_string() ? title->get<std::string>()
                                                                : std::string()] =
                routeAmfOf(parsed);
            return;
        }
        for (auto const& [key, value] : parsed.items())
            if (value.is_object()) routes_[key] = routeAmfOf(value);
    }
}
