// The crafted movies of the mini-game rules and the script reader, each made
// to be their worst case: 3,000 "doAction" calls at the start, each of an
// action that lists itself twice; 10,000 states, the last one won on target,
// an any-state-change handler and an action that sets a state and lists
// itself twice; one call of 8,192 arguments, each the same 64 KiB text; one
// call whose array holds 65,536 pushes of a 4 KiB text; a context name of
// 64 KiB; an action list of 16,000 one-element arrays beside the action's
// own name twice; 16,000 operands each copying a state of 8,000 one-element
// arrays; a 64 KiB state text formatted by 4,000 "%1%", and a 4 KiB one by
// 1,000 in an action that lists itself twice; a clip of 490,000 frame
// labels; a script of millions of "nop".

#include "SeedValues.h"
#include "gui/minigames/MiniGameFixtures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace seeds {

std::vector<Seed> miniGameSeeds() {
    std::vector<Seed> out;
    auto add = [&out](char const* target, std::string name, Bytes bytes) {
        out.push_back({target, std::move(name), std::move(bytes)});
    };
    {
        using namespace minigametest;
        namespace w = swftest;
        std::vector<Call> starts{{"addAction", {"a", obj({{"actions", arr({"a", "a"})}})}}};
        for (int i = 0; i < 3000; ++i) starts.push_back({"doAction", {"c", "a"}});
        add("minigamerules", "start-fan-out", w::movie(ScriptWriter(starts).tag(), 'C'));

        std::vector<Call> states;
        for (int i = 0; i < 10000; ++i)
            states.push_back(
                {"addState",
                 {"s" + std::to_string(i),
                  obj({{"value", 0}, {"targets", arr({1})}, {"defeatOnTarget", true}})}});
        states.push_back(
            {"addState",
             {"zz", obj({{"value", 0}, {"targets", arr({1})}, {"winOnTarget", true}})}});
        states.push_back({"onAnyStateChange", {obj({{"usual", obj({{"actions", arr({"n"})}})}})}});
        states.push_back({"addAction", {"n", obj({{"x", 0}})}});
        states.push_back({"addAction",
                          {"a", obj({{"obj", "_root"},
                                     {"func", "setState"},
                                     {"value", "s0"},
                                     {"arg", 0},
                                     {"actions", arr({"a", "a"})}})}});
        states.push_back({"doAction", {"c", "a"}});
        add("minigamerules", "many-states", w::movie(ScriptWriter(states).tag(), 'C'));

        // The unit made and stored in "game", then "randomizer" read from
        // "game" with the arguments the body pushes.
        auto oneCall = [](std::size_t textBytes, auto const& pushes) {
            w::AbcWriter abc;
            int const unit = abc.qname("MiniGameUnit_v1");
            int const game = abc.qname("game");
            int const call = abc.qname("randomizer");
            int const text = abc.string(std::string(textBytes, 'w'));
            auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
            Bytes code = {0xd0, 0x30, 0x60,     u8(unit), 0x42, 0,
                          0xd0, 0x68, u8(game), 0xd0,     0x66, u8(game)};
            std::uint32_t const arguments = pushes(code, u8(text));
            code.push_back(0x4f);
            w::AbcWriter::u30(code, static_cast<std::uint32_t>(call));
            w::AbcWriter::u30(code, arguments);
            code.push_back(0x47);
            abc.body(abc.method(), code);
            return w::movie(abc.tag(), 'C');
        };
        add("minigamerules", "one-text-many-arguments",
            oneCall(std::size_t{64} << 10, [](Bytes& code, std::uint8_t text) {
                for (int i = 0; i < 8192; ++i) code.insert(code.end(), {0x2c, text});
                return 8192u;
            }));
        add("minigamerules", "one-text-many-elements",
            oneCall(std::size_t{4} << 10, [](Bytes& code, std::uint8_t text) {
                code.insert(code.end(), {0x2c, text}); // the name
                for (int i = 0; i < 65536; ++i) code.insert(code.end(), {0x2c, text});
                code.push_back(0x56);
                w::AbcWriter::u30(code, 65536);
                return 2u;
            }));
    }
    // A context name of 64 KiB handed down a chain that doubles at every
    // level, in a script made long (20,000 ignored calls) so that its
    // budget is large.
    {
        using namespace minigametest;
        namespace w = swftest;
        std::vector<Call> calls{{"addAction",
                                 {"a", obj({{"obj", "_ctx"},
                                            {"setter", "visible"},
                                            {"useCtx", 1},
                                            {"actions", arr({"a", "a"})}})}}};
        for (int i = 0; i < 20000; ++i) calls.push_back({"addAlt", {}});
        calls.push_back({"doAction", {std::string(std::size_t{64} << 10, 'c'), "a"}});
        add("minigamerules", "long-context", w::movie(ScriptWriter(calls).tag(), 'C'));
    }
    // What the rules copy and format, each far more than its tokens.
    {
        using namespace minigametest;
        namespace w = swftest;
        auto ones = [](std::size_t n, std::vector<V> list) {
            for (std::size_t i = 0; i < n; ++i) list.push_back(arr({"a"}));
            return arr(std::move(list));
        };
        std::vector<Call> const arrays{
            {"addAction", {"a", obj({{"actions", ones(16000, {"a", "a"})}})}},
            {"doAction", {"c", "a"}}};
        add("minigamerules", "list-of-arrays", w::movie(ScriptWriter(arrays).tag(), 'C'));

        std::vector<V> operands(16000, V("o"));
        std::vector<Call> const copies{
            {"addState", {"s", obj({{"value", ones(8000, {})}})}},
            {"setOperand", {"o", obj({{"src", "_root"}, {"func", "getState"}, {"arg", "s"}})}},
            {"addArithmetic", {"m", obj({{"operation", "add"}, {"operands", arr(operands)}})}},
            {"addAction", {"a", obj({{"obj", "_root"}, {"func", "getState"}, {"useMath", "m"}})}},
            {"doAction", {"c", "a"}}};
        add("minigamerules", "copied-state-operands", w::movie(ScriptWriter(copies).tag(), 'C'));

        auto formatted = [](std::size_t textBytes, int directives, bool twice) {
            std::string pattern;
            for (int i = 0; i < directives; ++i) pattern += "%1%";
            std::vector<std::pair<std::string, V>> action{
                {"obj", "_root"}, {"func", "getState"}, {"useState", "s"}, {"format", pattern}};
            if (twice) action.push_back({"actions", arr({"a", "a"})});
            std::vector<Call> const calls{
                {"addState", {"s", obj({{"value", std::string(textBytes, 't')}})}},
                {"addAction", {"a", obj(action)}},
                {"doAction", {"c", "a"}}};
            return w::movie(ScriptWriter(calls).tag(), 'C');
        };
        add("minigamerules", "state-formatted", formatted(std::size_t{64} << 10, 4000, false));
        add("minigamerules", "state-formatted-doubling",
            formatted(std::size_t{4} << 10, 1000, true));
    }

    // A door clip of 490,000 labels that an action sends to one of them,
    // listing itself twice; 200,000 labels behind 1.5 million "nop"; and
    // 3.7 million "nop" before the first call.
    add("minigamerules", "many-labels", minigametest::labelledDoorGame(490000));
    add("minigamerules", "labels-after-nops", minigametest::labelledDoorGame(200000, 1500000));
    add("minigamerules", "nops-before-calls", minigametest::labelledDoorGame(0, 3700000));
    return out;
}

} // namespace seeds
