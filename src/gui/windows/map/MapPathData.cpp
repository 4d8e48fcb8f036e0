#include "gui/windows/map/MapPathData.h"

#include "app/text/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// A number of a route value as the layout reads it: a double truncated (and
// held in range), anything else through the value's own conversion.
int routeInt(core::Amf const& value) {
    return value.type() == core::Amf::TypeDouble ? Utils::toIntClamped(double(value)) : int(value);
}

// Reads the route text straight into the AMF value of the same shape, in
// one pass: objects keyed, arrays dense, whole numbers integers where they
// fit, null undefined. The text is data from the server: no exceptions, and
// the first value nested deeper than any route needs stops the read (the
// depth of a value is the number of arrays and objects open around it).
// It notes which values of the outermost one are objects: an empty object
// and an empty array read as the same AMF value, and only objects are
// routes.
class RouteTextReader {
public:
    using Json = nlohmann::json;

    // Whether the text was one value, within the depth.
    bool read(std::string_view text) {
        return Json::sax_parse(text.begin(), text.end(), this) && !tooDeep_ && !failed_;
    }

    core::Amf& value() { return root_; }
    bool isObject() const { return rootIsObject_; }
    bool isArray() const { return rootIsArray_; }
    // The outermost value's elements (an array) or keys (an object) whose
    // values are objects.
    bool elementIsObject(std::size_t index) const {
        return index < elementObjects_.size() && elementObjects_[index];
    }
    std::set<std::string> const& objectKeys() const { return keyObjects_; }

    bool null() { return put_(core::Amf(), false); }
    bool boolean(bool value) { return put_(core::Amf(value), false); }
    bool number_integer(Json::number_integer_t value) {
        return put_(value >= INT32_MIN && value <= INT32_MAX
                        ? core::Amf(static_cast<int>(value))
                        : core::Amf(static_cast<double>(value)),
                    false);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return put_(value <= INT32_MAX ? core::Amf(static_cast<int>(value))
                                       : core::Amf(static_cast<double>(value)),
                    false);
    }
    bool number_float(Json::number_float_t value, Json::string_t const&) {
        return put_(core::Amf(value), false);
    }
    bool string(Json::string_t& value) { return put_(core::Amf(value), false); }
    bool binary(Json::binary_t&) { return put_(core::Amf(), false); }
    bool key(Json::string_t& value) {
        if (!within_()) return false;
        open_.back().key = std::move(value);
        return true;
    }
    bool start_object(std::size_t) { return start_(true); }
    bool start_array(std::size_t) { return start_(false); }
    bool end_object() { return end_(); }
    bool end_array() { return end_(); }
    template <class Exception> bool parse_error(std::size_t, std::string const&, Exception const&) {
        failed_ = true;
        return false;
    }

private:
    struct Open {
        core::Amf* value;
        bool object;
        std::string key;
    };

    bool within_() {
        if (open_.size() > static_cast<std::size_t>(MapPathData::kMaxDepth)) tooDeep_ = true;
        return !tooDeep_;
    }
    // Places the value in the innermost open array or object (or as the
    // whole value) and gives where it now lies.
    core::Amf* place_(core::Amf value, bool object) {
        if (open_.empty()) {
            root_ = std::move(value);
            rootIsObject_ = object;
            rootIsArray_ = !object && root_.type() == core::Amf::TypeArray;
            return &root_;
        }
        Open& into = open_.back();
        bool const outermost = open_.size() == 1;
        if (into.object) {
            if (outermost) {
                if (object)
                    keyObjects_.insert(into.key);
                else
                    keyObjects_.erase(into.key);
            }
            core::Amf& slot = (*into.value)[into.key];
            slot = std::move(value);
            return &slot;
        }
        if (outermost) elementObjects_.push_back(object);
        core::Amf& slot = into.value->add();
        slot = std::move(value);
        return &slot;
    }
    bool put_(core::Amf value, bool object) {
        if (!within_()) return false;
        place_(std::move(value), object);
        return true;
    }
    // An open value stays where it was placed: nothing is added around it
    // until it ends.
    bool start_(bool object) {
        if (!within_()) return false;
        core::Amf* const at = place_(core::Amf(core::Amf::TypeArray), object);
        open_.push_back({at, object, std::string()});
        return true;
    }
    bool end_() {
        open_.pop_back();
        return true;
    }

    core::Amf root_;
    std::vector<Open> open_;
    bool rootIsObject_ = false;
    bool rootIsArray_ = false;
    std::vector<bool> elementObjects_;
    std::set<std::string> keyObjects_;
    bool tooDeep_ = false;
    bool failed_ = false;
};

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
    // One pass over the text into one value, then a walk of it.
    RouteTextReader reader;
    if (!reader.read(text)) return;
    core::Amf& parsed = reader.value();
    if (reader.isArray()) {
        for (int i = 0; i < parsed.size(); ++i)
            if (reader.elementIsObject(static_cast<std::size_t>(i)))
                routes_[std::to_string(i)] = std::move(parsed[i]);
    } else if (reader.isObject()) {
        // One route stands alone when it carries a route's own keys.
        if (parsed.find("pathCollection") || parsed.find("title")) {
            core::Amf const* title = parsed.find("title");
            std::string key = title && title->type() == core::Amf::TypeString ? std::string(*title)
                                                                              : std::string();
            routes_[std::move(key)] = std::move(parsed);
            return;
        }
        for (std::string const& key : reader.objectKeys()) routes_[key] = std::move(parsed[key]);
    }
}
