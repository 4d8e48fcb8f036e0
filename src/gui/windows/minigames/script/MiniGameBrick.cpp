/*
 * Gives typed, tolerant access to the nested values of a mini-game script, where a brick holds a
 * plain value, an array or an object of further bricks. A lookup that finds no key or a value of
 * another type yields an empty result instead of failing, and numbers are not converted. The rest
 * measures the size of such a tree up to a cap, writes doubles as text and does the script's
 * arithmetic.
 */
#include "gui/windows/minigames/script/MiniGameBrick.h"

#include <algorithm>
#include <cstdio>

// A brick that is no array comes back as an array with a copy of itself as the only element, so
// callers can loop over a single value and a list alike: 7 is read as [7].
MiniGameArray MiniGameBrick::getArray() const {
    if (type == Array)
        if (auto const* array = std::get_if<MiniGameArray>(&value)) return *array;
    return MiniGameArray{*this};
}

// The pointer leads into this brick's own object and is valid only as long as that entry exists.
MiniGameBrick const* MiniGameBrick::getObjectBrick(std::string_view key) const {
    auto const* object = std::get_if<MiniGameObject>(&value);
    if (!object) return nullptr;
    auto const found = object->find(key);
    return found == object->end() ? nullptr : &found->second;
}

namespace {

// The value of a brick as a T; a text is read from the shared string.
template <class T> std::optional<T> heldAs(MiniGameValue const& value) {
    // The stored type must match exactly: an int 3 asked for as a double gives nothing.
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto const* v = std::get_if<MiniGameString>(&value)) return v->str();
    } else {
        if (auto const* v = std::get_if<T>(&value)) return *v;
    }
    return std::nullopt;
}

} // namespace

template <class T> std::optional<T> MiniGameBrick::getObjectValue(std::string_view key) const {
    MiniGameBrick const* brick = getObjectBrick(key);
    if (!brick) return std::nullopt;
    // Only this member form wraps a single value into an array; the free getObjectValue below
    // returns an array only where one is stored.
    if constexpr (std::is_same_v<T, MiniGameArray>)
        return brick->getArray();
    else
        return heldAs<T>(brick->value);
}
// The template bodies are in this source file, so each type used elsewhere must be instantiated
// here or the program won't link.
template std::optional<bool> MiniGameBrick::getObjectValue<bool>(std::string_view) const;
template std::optional<int> MiniGameBrick::getObjectValue<int>(std::string_view) const;
template std::optional<std::string>
    MiniGameBrick::getObjectValue<std::string>(std::string_view) const;
template std::optional<MiniGameArray>
    MiniGameBrick::getObjectValue<MiniGameArray>(std::string_view) const;

std::string const& MiniGameBrick::getString() const {
    // The function returns a reference, so the fallback for bricks without text has to outlive the
    // call.
    static std::string const none;
    auto const* text = std::get_if<MiniGameString>(&value);
    return text ? text->str() : none;
}

template <class T>
std::optional<T> getObjectValue(MiniGameObject const& object, std::string_view key) {
    auto const found = object.find(key);
    if (found == object.end()) return std::nullopt;
    return heldAs<T>(found->second.value);
}
template std::optional<bool> getObjectValue<bool>(MiniGameObject const&, std::string_view);
template std::optional<int> getObjectValue<int>(MiniGameObject const&, std::string_view);
template std::optional<double> getObjectValue<double>(MiniGameObject const&, std::string_view);
template std::optional<std::string> getObjectValue<std::string>(MiniGameObject const&,
                                                                std::string_view);
template std::optional<MiniGameArray> getObjectValue<MiniGameArray>(MiniGameObject const&,
                                                                    std::string_view);
template std::optional<MiniGameObject> getObjectValue<MiniGameObject>(MiniGameObject const&,
                                                                      std::string_view);

// Returns a pointer into the object and copies nothing, unlike getObjectValue with MiniGameObject.
MiniGameObject const* getSubObject(MiniGameObject const& object, std::string_view key) {
    auto const found = object.find(key);
    return found == object.end() ? nullptr : std::get_if<MiniGameObject>(&found->second.value);
}

namespace {

// Counts 1 for each brick and 1 more for each key: {"a": [1, 2]} weighs 5, for the object, the
// key, the array and its two numbers. Reaching the cap ends the walk, so a huge tree costs no more
// than the cap allows.
void addWeight(MiniGameBrick const& brick, std::size_t cap, std::size_t& weight) {
    if (++weight >= cap) return;
    if (auto const* array = std::get_if<MiniGameArray>(&brick.value)) {
        for (MiniGameBrick const& element : *array) {
            addWeight(element, cap, weight);
            if (weight >= cap) return;
        }
    } else if (auto const* object = std::get_if<MiniGameObject>(&brick.value)) {
        for (auto const& [key, value] : *object) {
            ++weight;
            addWeight(value, cap, weight);
            if (weight >= cap) return;
        }
    }
}

} // namespace

std::size_t miniGameWeight(MiniGameBrick const& brick, std::size_t cap) {
    std::size_t weight = 0;
    addWeight(brick, cap, weight);
    // The count can overshoot, as a key and its value are added without a check in between: with a
    // cap of 2, the object above stops at 3.
    return std::min(weight, cap);
}

std::string MiniGameTextVisitor::operator()(double v) const {
    char text[40];
    // Seventeen significant digits are enough to read the same double back, at the price of 0.1
    // appearing as 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.*g", 17, v);
    return text;
}

// Missing operands count as 0 and those past the second are ignored, so "add" of 1, 2 and 3 gives
// 3. An unknown operation gives 0, and a division by zero follows floating-point rules, yielding
// an infinity or NaN.
double MiniGameMath::perform(std::string const& operation, std::vector<double> const& operands) {
    double const a = operands.empty() ? 0.0 : operands[0];
    double const b = operands.size() < 2 ? 0.0 : operands[1];
    if (operation == "add") return a + b;
    if (operation == "sub") return a - b;
    if (operation == "div") return a / b;
    if (operation == "mul") return a * b;
    if (operation == "neg") return -a;
    return 0.0;
}
