// One finger (or the pointer) on the screen, and the set of them that a touch
// event carries. The host's input layer makes them; the director hands them
// to the scene that receives touches, and the client forwards the same set
// unchanged on its bus. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

class Touch {
public:
    // The location is in view coordinates: points, origin at the top left
    // (Director::convertToGL turns it into GL coordinates). Pressure is 0 where
    // the device reports none and 1.0 or more for a force touch; for a wheel
    // turn given to mouseWheel it carries the wheel delta.
    Touch(int id, Point locationInView, float pressure = 0, bool secondary = false)
        : id_(id), location_(locationInView), pressure_(pressure), secondary_(secondary) {}

    int getId() const { return id_; }
    Point getLocationInView() const { return location_; }
    float getPressure() const { return pressure_; }
    // A secondary button; the touch screens of the device never set it.
    bool isSecondary() const { return secondary_; }

private:
    int id_;
    Point location_;
    float pressure_;
    bool secondary_;
};

// Shared touches in order of arrival, each at most once; null is never held.
class TouchSet {
public:
    using const_iterator = std::vector<std::shared_ptr<Touch>>::const_iterator;

    TouchSet() = default;
    TouchSet(std::initializer_list<std::shared_ptr<Touch>> touches) {
        for (auto const& t : touches) add(t);
    }

    void add(std::shared_ptr<Touch> const& touch) {
        if (touch && std::find(touches_.begin(), touches_.end(), touch) == touches_.end())
            touches_.push_back(touch);
    }

    bool empty() const { return touches_.empty(); }
    std::size_t size() const { return touches_.size(); }
    const_iterator begin() const { return touches_.begin(); }
    const_iterator end() const { return touches_.end(); }
    // The first touch, or null for an empty set.
    std::shared_ptr<Touch> first() const { return touches_.empty() ? nullptr : touches_.front(); }

private:
    std::vector<std::shared_ptr<Touch>> touches_;
};

} // namespace engine
