// MiniGameBrick: one value of a mini-game script (a literal argument of a
// declaration call, or a run-time result of the rules), with the reads the
// controller and the rules make of it, the two comparisons the rules use,
// the text of a value and the script's arithmetic. Plain values: any thread.
//
// A string value and an object's key hold the script's own text, shared with
// the token it was read from (and with every other value read from it), so a
// string pushed many times costs its bytes once.
#pragma once

#include "platform/swf/abc/AbcTokens.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct MiniGameBrick;
using MiniGameArray = std::vector<MiniGameBrick>;
using MiniGameString = swf::AbcString;
// Ordered by key; found by a std::string key as well.
using MiniGameObject = std::map<MiniGameString, MiniGameBrick, std::less<>>;
using MiniGameValue =
    std::variant<bool, int, double, MiniGameString, MiniGameArray, MiniGameObject>;

struct MiniGameBrick {
    // How the value was written in the script. A run-time assignment replaces
    // the value alone, so the type and the held alternative can differ.
    enum Type { Null = 0, Boolean = 1, Integer = 2, String = 4, Array = 5, Object = 6 };

    MiniGameBrick() = default;
    MiniGameBrick(MiniGameValue v, int t) : value(std::move(v)), type(t) {}

    // An array: a copy of it; any other value: an array of one copy of this.
    MiniGameArray getArray() const;
    // The brick under the key when the value is an object holding it.
    MiniGameBrick const* getObjectBrick(std::string_view key) const;
    // The value under the key when this is an object holding it and that
    // brick holds a T (T = bool, int, std::string, MiniGameArray; the array
    // form is that brick's getArray()).
    template <class T> std::optional<T> getObjectValue(std::string_view key) const;
    // The text held, or empty when the value holds no string: a type-4 brick
    // assigned another kind at run time reads as empty, never throws.
    std::string const& getString() const;

    // Value and type equal (arrays and objects element by element).
    bool operator==(MiniGameBrick const& other) const {
        return type == other.type && value == other.value;
    }
    bool operator!=(MiniGameBrick const& other) const { return !(*this == other); }
    // Types equal and the value less in the tagged value's order.
    bool operator<(MiniGameBrick const& other) const {
        return type == other.type && value < other.value;
    }

    MiniGameValue value = false;
    int type = Null;
};

// The values a copy of the brick makes: itself and every element, key and
// value within, counted up to `cap` (what a copy costs, found in no more
// than that).
std::size_t miniGameWeight(MiniGameBrick const& brick, std::size_t cap);

// Reads of a bare object; a value of another alternative is absent (an int is
// never read as a double nor the reverse).
template <class T>
std::optional<T> getObjectValue(MiniGameObject const& object, std::string_view key);
MiniGameObject const* getSubObject(MiniGameObject const& object, std::string_view key);

// The two comparisons of the rules, applied to the first value with "other"
// on the left: numbers compare numerically across int and double, strings
// byte-wise, bools as bools (so for "less" only false < true); arrays,
// objects, mixed kinds and an empty "other" give false.
template <class Compare> struct MiniGameCompareVisitor {
    MiniGameValue const* other = nullptr;

    bool operator()(bool first) const {
        auto const* b = other ? std::get_if<bool>(other) : nullptr;
        return b && Compare{}(*b, first);
    }
    bool operator()(int first) const { return (*this)(static_cast<double>(first)); }
    bool operator()(double first) const {
        if (!other) return false;
        if (auto const* i = std::get_if<int>(other))
            return Compare{}(static_cast<double>(*i), first);
        auto const* d = std::get_if<double>(other);
        return d && Compare{}(*d, first);
    }
    // std::string compares as unsigned bytes; a proper prefix is smaller.
    bool operator()(MiniGameString const& first) const {
        auto const* s = other ? std::get_if<MiniGameString>(other) : nullptr;
        return s && Compare{}(s->str(), first.str());
    }
    bool operator()(MiniGameArray const&) const { return false; }
    bool operator()(MiniGameObject const&) const { return false; }
};
// first == other.
using MiniGameBooleanVisitor = MiniGameCompareVisitor<std::equal_to<>>;
// other < first.
using MiniGameLessVisitor = MiniGameCompareVisitor<std::less<>>;

// The text of a value: "1"/"0", decimal digits, 17 significant digits, the
// string itself; arrays and objects give "".
struct MiniGameTextVisitor {
    std::string operator()(bool v) const { return v ? "1" : "0"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(double v) const;
    std::string operator()(MiniGameString const& v) const { return v.str(); }
    std::string operator()(MiniGameArray const&) const { return {}; }
    std::string operator()(MiniGameObject const&) const { return {}; }
};
inline constexpr MiniGameTextVisitor miniGameVisitor{};

// The script's arithmetic: "add", "sub", "div" (IEEE), "mul", "neg"; any other
// name gives 0, and a missing operand counts as 0.
struct MiniGameMath {
    static double perform(std::string const& operation, std::vector<double> const& operands);
};
