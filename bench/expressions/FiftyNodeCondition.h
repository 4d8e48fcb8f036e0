// The 50-node condition both expression benchmarks evaluate: a conjunction of
// comparisons, ranges, sets, arithmetic and an error text, of the kind the
// game data writes, and its node count.
#pragma once

#include "amf/Amf.h"

#include <initializer_list>
#include <string>

namespace bench_condition {

using core::Amf;

inline Amf fn(std::string const& name, std::initializer_list<Amf> args = {}) {
    // Arguments are keyed by position after the function name: fn("cond.ge", {x, y}) becomes func
    // = "cond.ge", a.0 = x, a.1 = y. Their order in the braces is therefore part of the
    // condition's meaning.
    Amf::Map keyed{{"func", Amf(name)}};
    int index = 0;
    for (Amf const& a : args) keyed.emplace("a." + std::to_string(index++), a);
    return Amf(keyed);
}

inline Amf c(double value) {
    return fn("value.const", {Amf(value)});
}

inline Amf list(std::initializer_list<Amf> elements) {
    return Amf(Amf::Vec(elements));
}

// A scalar is one node, an array one plus its keyed and dense entries. The name under "func"
// belongs to its own node and is skipped, so c(10) counts 2 and fn("cond.ge", {fn("value.level"),
// c(10)}) counts 1 + 1 + 2 = 4.
inline int countNodes(Amf const& value) {
    if (!value.isArray()) return 1;
    int count = 1;
    for (auto const& [key, entry] : value)
        if (key != "func") count += countNodes(entry);
    for (auto it = value.beginDense(); it != value.endDense(); ++it) count += countNodes(*it);
    return count;
}

inline Amf condition() {
    // Every term has to hold for ExpressionBench's player, or that benchmark reports an error: 90
    // + 20 = 110 is over 100, and floor(40 × 0.5) = 20 equals his power.
    return fn(
        "cond.cand",
        {list({
            fn("cond.ge", {fn("value.level"), c(10)}),
            fn("cond.le", {fn("value.level"), c(80)}),
            fn("cond.cnot", {fn("cond.persBgFight")}),
            fn("cond.range", {fn("value.persHP"), c(0.1), c(1.0)}),
            fn("cond.cor", {list({fn("cond.kind", {Amf(1)}), fn("cond.kind", {Amf(2)})})}),
            fn("cond.set", {fn("value.gender"), list({c(1), c(2)})}),
            fn("cond.err",
               {fn("cond.gt", {fn("value.add", {fn("value.money"), fn("value.real")}), c(100)}),
                Amf("Недостаточно денег")}),
            fn("cond.persAlive"),
            fn("cond.eq", {fn("value.floor", {fn("value.mul", {fn("value.level"), c(0.5)})}),
                           fn("value.attr", {Amf("power")})}),
            fn("cond.ctrue"),
            fn("cond.userMobile"),
        })});
}

} // namespace bench_condition
