#include "expressions/ExpressionTree.h"

#include "amf/AmfConvert.h"
#include "app/text/Utils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

// Data files arrive with at most this nesting (the decoder's limit); a value
// built in memory may be deeper, and its deeper nodes stay None so building,
// copying and evaluating never recurse without a bound.
constexpr int kMaxBuildDepth = 256;

// The evaluation running on this thread: how many applications are open (0
// between evaluations), the nodes visited so far and whether a visit was
// refused. A tree may repeat a subtree many times over, and the shared values
// it refers to are trees again, so the count is of visits, not of distinct
// nodes.
thread_local int openApplications = 0;
thread_local int visitedNodes = 0;
thread_local bool overBudget = false;

} // namespace

ExpressionTree::ExpressionTree(core::Amf const& description) {
    build_(description, 0);
}

void ExpressionTree::build_(core::Amf const& description, int depth) {
    if (depth >= kMaxBuildDepth) return;
    switch (description.type()) {
    case core::Amf::TypeFalse:
    case core::Amf::TypeTrue:
        nodeType = Boolean;
        long_ = description.type() == core::Amf::TypeTrue ? 1 : 0;
        return;
    case core::Amf::TypeInteger:
        nodeType = Long;
        long_ = static_cast<int>(description);
        double_ = static_cast<double>(long_);
        return;
    case core::Amf::TypeDouble:
        nodeType = Double;
        double_ = static_cast<double>(description);
        return;
    case core::Amf::TypeString:
        nodeType = String;
        string_ = static_cast<std::string>(description);
        return;
    case core::Amf::TypeArray:
        break;
    default:
        return;
    }

    core::Amf const* func = Morvik::MakeAmf::Detail::findKey(description, "func");
    if (func == nullptr) {
        nodeType = Array;
        children_.reserve(static_cast<std::size_t>(description.size()));
        for (auto it = description.beginDense(); it != description.endDense(); ++it)
            children_.emplace_back().build_(*it, depth + 1);
        return;
    }

    nodeType = Func;
    // The keyed part comes in byte order; the sort keeps that order among
    // equal indexes, so the same data always gives the same argument order.
    std::vector<std::pair<int, core::Amf const*>> keyed;
    keyed.reserve(static_cast<std::size_t>(description.assocSize()));
    for (auto const& [key, value] : description)
        if (key != "func") keyed.emplace_back(getSortIndex(key), &value);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    children_.reserve(keyed.size());
    for (auto const& entry : keyed) children_.emplace_back().build_(*entry.second, depth + 1);

    std::vector<std::string> const pieces = Utils::split(static_cast<std::string>(*func), '.');
    if (pieces.size() < 2) {
        nodeType = None;
        return;
    }
    std::string const& function = pieces[1] == "const" ? std::string("vconst") : pieces[1];
    method_ = methodByName(pieces[0] + "." + function);
    if (method_ == nullptr) nodeType = None;
}

double ExpressionTree::apply(ExpressionContext& context) const {
    bool const outermost = openApplications == 0;
    if (outermost) {
        visitedNodes = 0;
        overBudget = false;
    }
    // Past the budget every node gives 0 at once, so what is still open
    // unwinds in the time of the loops already running.
    if (visitedNodes >= kMaxVisitedNodes) {
        overBudget = true;
        return 0.0;
    }
    ++visitedNodes;
    if (nodeType != Func || method_ == nullptr) return 0.0;
    struct Open {
        Open() { ++openApplications; }
        ~Open() { --openApplications; }
    };
    double result;
    {
        Open const open;
        result = method_(children_, context);
    }
    // A value computed from cut branches means nothing: the whole evaluation
    // gives 0.
    return outermost && overBudget ? 0.0 : result;
}

void ExpressionTree::setLongValue(int value) {
    nodeType = Long;
    long_ = value;
}

void ExpressionTree::setDoubleValue(double value) {
    nodeType = Double;
    double_ = value;
}

void ExpressionTree::setStringValue(std::string const& value) {
    nodeType = String;
    string_ = value;
}

void ExpressionTree::setBooleanValue(bool value) {
    nodeType = Boolean;
    long_ = value ? 1 : 0;
}

void ExpressionTree::setMethodValue(Method method) {
    nodeType = Func;
    method_ = method;
}

std::unordered_map<std::string, ExpressionTree::Method> const& ExpressionTree::methodTable() {
#define MORVIK_EXPRESSION_ROW_(prefix, function) {#prefix "." #function, &prefix##_##function},
#define MORVIK_EXPRESSION_ALIAS_ROW_(prefix, function, target)                                     \
    {#prefix "." #function, &prefix##_##target},
    static std::unordered_map<std::string, Method> const table = {
        MORVIK_EXPRESSION_FUNCTIONS(MORVIK_EXPRESSION_ROW_, MORVIK_EXPRESSION_ALIAS_ROW_)};
#undef MORVIK_EXPRESSION_ROW_
#undef MORVIK_EXPRESSION_ALIAS_ROW_
    return table;
}

ExpressionTree::Method ExpressionTree::methodByName(std::string const& name) {
    auto const& table = methodTable();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

int getSortIndex(std::string const& key) {
    std::size_t const dot = key.rfind('.');
    if (dot == std::string::npos || dot + 1 == key.size()) return 0;
    std::size_t pos = dot + 1;
    while (pos < key.size() && std::isspace(static_cast<unsigned char>(key[pos]))) ++pos;
    bool negative = false;
    if (pos < key.size() && (key[pos] == '+' || key[pos] == '-')) negative = key[pos++] == '-';
    std::int64_t magnitude = 0;
    for (; pos < key.size() && key[pos] >= '0' && key[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (key[pos] - '0');
        // Past the int range the index only saturates.
        if (magnitude > std::int64_t(INT_MAX) + 1) magnitude = std::int64_t(INT_MAX) + 1;
    }
    std::int64_t const value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

bool sortByIndex(std::string const& first, std::string const& second) {
    return getSortIndex(first) < getSortIndex(second);
}
