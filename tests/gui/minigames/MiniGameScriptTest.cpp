// The mini-game script read from a content class's instruction tokens: calls
// cut at each "getlocal_0 getproperty game", literal values rebuilt, counts
// from a downloaded movie kept within the tokens, and the value operations
// the rules use.
#include "support/SwfWriter.h"

#include "gui/windows/minigames/script/MiniGameFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace swftest;

namespace {

// Checks how the mini-game script is read and how its values behave. One test assembles a script
// block byte by byte and passes it through swf::readAbcTokens; the other parser tests hand token
// lists straight to parseMiniGameCalls. The resulting calls are then turned into text by the dump
// helpers, where a number or boolean is written as value/type, so one expected string pins both
// what was read and the kind it was written as. The last two tests leave the parser out and work
// on the values directly: typed reads, the comparison visitors, number text and arithmetic.
std::string dump(MiniGameBrick const& b) {
    switch (b.type) {
    case MiniGameBrick::Null:
        return "null";
    case MiniGameBrick::String:
        return '"' + b.getString() + '"';
    case MiniGameBrick::Array: {
        std::string out = "[";
        // The opening bracket alone gives size 1, so a comma goes before every element but the
        // first.
        for (MiniGameBrick const& e : b.getArray()) out += (out.size() > 1 ? "," : "") + dump(e);
        return out + "]";
    }
    case MiniGameBrick::Object: {
        std::string out = "{";
        // std::get throws when the brick holds something other than an object, so a type that
        // disagrees with its value fails the test instead of printing nonsense.
        for (auto const& [k, v] : std::get<MiniGameObject>(b.value))
            out += (out.size() > 1 ? "," : "") + k.str() + ":" + dump(v);
        return out + "}";
    }
    default:
        // The number after the slash is the brick's written type: pushtrue reads as 1/1 and
        // pushbyte 1 as 1/2, which the bare text "1" could not tell apart.
        return std::visit(miniGameVisitor, b.value) + "/" + std::to_string(b.type);
    }
}

// Prints the arguments really stored, not the call's argumentCount; a test that cares about that
// field has to check it separately.
std::vector<std::string> dump(MiniGameCalls const& calls) {
    std::vector<std::string> out;
    for (MiniGameFunc const& f : calls) {
        std::string line = f.name.str() + "(";
        for (std::size_t i = 0; i < f.arguments.size(); ++i)
            line += (i ? ", " : "") + dump(f.arguments[i]);
        out.push_back(line + ")");
    }
    return out;
}

MiniGameTokens words(std::initializer_list<swf::AbcToken> t) {
    return MiniGameTokens(t);
}

// A content-class constructor as the movie's compiler writes it.
Bytes contentClass() {
    // The names are registered before any code is written because the instructions refer to them
    // by index.
    AbcWriter abc;
    auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    int const unit = abc.qname("MiniGameUnit_v1");
    int const game = abc.qname("game");
    int const addGlobal = abc.qname("addGlobal");
    int const addState = abc.qname("addState");
    int const addObject = abc.qname("addObject");
    int const ctor = abc.method();
    Bytes c;
    auto op = [&](std::uint8_t o) { c.push_back(o); };
    auto u30 = [&](std::uint32_t v) { AbcWriter::u30(c, v); };
    auto str = [&](std::string const& s) { op(0x2c), u30(u(abc.string(s))); };
    auto callOn = [&] { op(0xd0), op(0x66), u30(u(game)); };
    // The prologue creates the unit and stores it in "game". Neither 0xd0 here is followed by
    // 0x66, so none of this counts as the start of a call.
    op(0xd0), op(0x30), op(0x60), u30(u(unit)), op(0x42), u30(0);
    op(0xd0), op(0x68), u30(u(game));
    // 200 is appended as one raw byte, since a u30 would spend two bytes on it.
    callOn(), str("score"), op(0x24), c.push_back(200), op(0x26);
    op(0x4f), u30(u(addGlobal)), u30(3);
    // The object's count is in pairs: six pushed values, two of them the key "id", make a
    // newobject of 3.
    callOn(), str("id"), str("first"), str("id"), str("second"), str("n"), op(0x25), u30(300),
        op(0x55), u30(3);
    // The second argument follows the finished object: 1, "x" and false collected by a newarray of
    // 3.
    op(0x24), c.push_back(1), str("x"), op(0x27), op(0x56), u30(3);
    op(0x4f), u30(u(addState)), u30(2);
    callOn(), op(0x56), u30(0), op(0x55), u30(0), op(0x20);
    op(0x4f), u30(u(addObject)), u30(3);
    op(0x47);
    abc.body(ctor, c);
    return abc.build();
}

} // namespace

TEST(MiniGameScript, AContentClassReadsAsItsCalls) {
    Bytes const block = contentClass();
    swf::AbcBlock const read = swf::readAbcTokens(block.data(), block.size());
    ASSERT_TRUE(read.miniGame);
    MiniGameCalls calls;
    parseMiniGameCalls(read.tokens, calls);
    // pushbyte 200 is unsigned; the first "id" written wins; an empty array
    // and an empty object literal do not read.
    EXPECT_EQ(dump(calls),
              (std::vector<std::string>{"addGlobal(\"score\", 200/2, 1/1)",
                                        "addState({id:\"first\",n:300/2}, [1/2,\"x\",0/1])",
                                        "addObject(null, null, null)"}));
    // The count is the one written in the call, 2, and does not include the three entries inside
    // each argument.
    EXPECT_EQ(calls[1].argumentCount, 2);
}

TEST(MiniGameScript, CallsAreCutAtTheMarkers) {
    // Tokens before the first marker belong to no call; a "getlocal_0" not
    // followed by "getproperty" is skipped with its follower.
    MiniGameTokens const tokens =
        words({"pushstring", "lost", "getlocal_0", "getlocal_0", "getlocal_0", "getproperty",
               "game", "pushtrue", "callpropvoid", "a", 1, "getlocal_0", "getproperty", "game",
               "callpropvoid", "b", 0});
    // The first "getlocal_0" goes together with the second, the third is followed by "getproperty"
    // and opens call a, and the later one opens call b.
    MiniGameCalls calls;
    parseMiniGameCalls(tokens, calls);
    EXPECT_EQ(dump(calls), (std::vector<std::string>{"a(1/1)", "b()"}));

    // Without a single marker the whole list is taken as one call.
    MiniGameCalls unmarked;
    parseMiniGameCalls(words({"pushnull", "pushfalse", "callpropvoid", "c", 2}), unmarked);
    EXPECT_EQ(dump(unmarked), (std::vector<std::string>{"c(null, 0/1)"}));
}

TEST(MiniGameScript, CountsFromADownloadedMovieStayWithinTheTokens) {
    std::int32_t const huge = std::numeric_limits<std::int32_t>::max();
    // Arguments are filled from the call backwards, so one value written for a count of 3 lands
    // last, behind two nulls. An array or object whose count exceeds the tokens becomes null while
    // its call survives. A huge or negative argument count leaves the call with no arguments.
    struct Case {
        MiniGameTokens tokens;
        std::string expected;
    } const cases[] = {
        {words({"getlocal_0", "getproperty", "game", "pushint", 1, "newarray", huge, "callpropvoid",
                "f", 1}),
         "f(null)"},
        {words({"getlocal_0", "getproperty", "game", "pushint", 1, "newobject", huge,
                "callpropvoid", "f", 1}),
         "f(null)"},
        {words({"getlocal_0", "getproperty", "game", "pushint", 1, "callpropvoid", "f", huge}),
         "f()"},
        {words({"getlocal_0", "getproperty", "game", "pushint", 1, "callpropvoid", "f", -3}),
         "f()"},
        // More arguments than written: reading stops at the call's first token.
        {words({"getlocal_0", "getproperty", "game", "pushint", 1, "callpropvoid", "f", 3}),
         "f(null, null, 1/2)"},
        {words({"pushbyte", "newarray", 1}), "newarray(null)"},
        {words({7, "pushstring", "x"}), "pushstring()"},
        // Values that are not part of the format.
        {words({"getlocal_0", "getproperty", "game", "pushuint", 5u, "pushdouble", 2.5, "getlocal",
                4, "callpropvoid", "f", 3}),
         "f(null, null, null)"},
    };
    for (Case const& c : cases) {
        MiniGameCalls calls;
        // The name is the token before the last and the count is the last one, even where no
        // "callpropvoid" precedes them: {"pushbyte", "newarray", 1} gives a call named newarray. A
        // last token that is no number, such as "x", counts as 0.
        parseMiniGameCalls(c.tokens, calls);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(dump(calls)[0], c.expected);
    }

    // Nesting stops at the depth limit instead of the stack.
    MiniGameTokens deep = words({"getlocal_0", "getproperty", "game", "pushnull"});
    // Each round wraps the value so far in an array of one, giving 200 levels around a null. The
    // whole argument then reads as null; it is not cut off at the deepest level allowed.
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {"newarray", 1});
    deep.insert(deep.end(), {"callpropvoid", "f", 1});
    MiniGameCalls calls;
    parseMiniGameCalls(deep, calls);
    EXPECT_EQ(dump(calls), (std::vector<std::string>{"f(null)"}));
}

TEST(MiniGameScript, ACallReadsAtMostItsCountOfValuesAndSharesTheirText) {
    // One text pushed into an array: every element holds the token's own
    // text. The call's 16-bit count bounds the argument with its elements.
    auto pushes = [](std::size_t elements) {
        MiniGameTokens tokens = words({"getlocal_0", "getproperty", "game"});
        // All the pushes copy this one AbcString, which makes the address checks below meaningful.
        swf::AbcString const text(std::string(100, 'w'));
        for (std::size_t i = 0; i < elements; ++i)
            tokens.insert(tokens.end(), {"pushstring", text});
        tokens.insert(tokens.end(),
                      {"newarray", static_cast<std::int32_t>(elements), "callpropvoid", "f", 1});
        return tokens;
    };
    // The array itself takes one of the values, so the largest that fits has one element less than
    // the limit. One more element, below, turns the whole argument into null.
    MiniGameTokens const fits = pushes(kMiniGameMaxValues - 1);
    MiniGameCalls calls;
    parseMiniGameCalls(fits, calls);
    ASSERT_EQ(calls.size(), 1u);
    auto const& array = std::get<MiniGameArray>(calls[0].arguments.at(0).value);
    ASSERT_EQ(array.size(), kMiniGameMaxValues - 1);
    // Indexes 0 to 2 are the marker and 3 is the first "pushstring", so its text is at 4.
    std::string const& token = std::get<swf::AbcString>(fits[4]).str();
    // Addresses are compared, not contents: a copied string would be equal but would cost its 100
    // characters again for every element.
    EXPECT_EQ(&array.front().getString(), &token);
    EXPECT_EQ(&array.back().getString(), &token);

    MiniGameCalls over;
    parseMiniGameCalls(pushes(kMiniGameMaxValues), over);
    EXPECT_EQ(over.at(0).arguments.at(0).type, MiniGameBrick::Null);

    // Object keys and values count as well.
    MiniGameTokens pairs = words({"getlocal_0", "getproperty", "game"});
    // Half the limit plus one pairs always exceed it once keys and values both count: a limit of 9
    // would give 5 pairs, which are 10 values. The keys are all different, so duplicates cannot
    // shrink the object.
    std::int32_t const count = kMiniGameMaxValues / 2 + 1;
    for (std::int32_t i = 0; i < count; ++i)
        pairs.insert(pairs.end(), {"pushstring", std::to_string(i), "pushtrue"});
    pairs.insert(pairs.end(), {"newobject", count, "callpropvoid", "f", 1});
    MiniGameCalls objects;
    parseMiniGameCalls(pairs, objects);
    EXPECT_EQ(objects.at(0).arguments.at(0).type, MiniGameBrick::Null);
}

TEST(MiniGameScript, ObjectReadsGiveOnlyTheKindHeld) {
    // "half" is written as an Integer but holds a double; the reads below go by the value held,
    // not by the written type.
    MiniGameObject const object{{"half", MiniGameBrick(2.5, MiniGameBrick::Integer)},
                                {"zero", MiniGameBrick(0, MiniGameBrick::Integer)},
                                {"name", MiniGameBrick(std::string("x"), MiniGameBrick::String)},
                                {"sub", MiniGameBrick(MiniGameObject{}, MiniGameBrick::Object)}};
    MiniGameBrick const brick(object, MiniGameBrick::Object);
    EXPECT_FALSE(brick.getObjectValue<int>("half"));
    // A held 0 is a result of its own, distinct from the empty result of a missing key.
    EXPECT_EQ(brick.getObjectValue<int>("zero"), 0);
    EXPECT_FALSE(brick.getObjectValue<bool>("zero"));
    EXPECT_EQ(brick.getObjectValue<std::string>("name"), "x");
    // Text is the exception to strict kinds: asked for as an array, it comes back as an array of
    // one element.
    EXPECT_EQ(brick.getObjectValue<MiniGameArray>("name")->size(), 1u);
    EXPECT_FALSE(brick.getObjectValue<int>("missing"));
    EXPECT_EQ(getObjectValue<double>(object, "half"), 2.5);
    EXPECT_FALSE(getObjectValue<double>(object, "zero"));
    EXPECT_NE(getSubObject(object, "sub"), nullptr);
    EXPECT_EQ(getSubObject(object, "name"), nullptr);

    // A string brick assigned a number at run time reads as empty text.
    MiniGameBrick reassigned(std::string("s"), MiniGameBrick::String);
    // Only the value changes and the type stays String, so getString() must cope with the
    // mismatch.
    reassigned.value = 4;
    EXPECT_EQ(reassigned.getString(), "");
    // Equality needs the written type too.
    EXPECT_NE(MiniGameBrick(1, MiniGameBrick::Integer), MiniGameBrick(1, MiniGameBrick::String));
    EXPECT_LT(MiniGameBrick(1, MiniGameBrick::Integer), MiniGameBrick(2, MiniGameBrick::Integer));
    // Order needs equal types as well: 1 is below 2, yet an Integer brick is not less than a
    // Boolean one.
    EXPECT_FALSE(MiniGameBrick(1, MiniGameBrick::Integer) <
                 MiniGameBrick(2, MiniGameBrick::Boolean));
}

TEST(MiniGameScript, ComparisonsTextAndArithmetic) {
    // otherLess says whether `other` is below `first`, so {5, 2} is true. Int and double compare
    // as numbers, while a number never equals text or a boolean here. Text goes by unsigned bytes:
    // "10" is below "9", and "z" (7A) is below a letter starting with D0. Two empty arrays are
    // neither equal nor ordered.
    struct Case {
        MiniGameValue first, other;
        bool equal, otherLess;
    } const cases[] = {
        {3, 3.0, true, false},
        {3.0, 3, true, false},
        {3, std::string("3"), false, false},
        {std::string("3"), 3, false, false},
        {5, 2, false, true},
        {2.5, 3, false, false},
        {std::string("9"), std::string("10"), false, true},
        {std::string("ab"), std::string("a"), false, true},
        {std::string("\xd0\x91"), std::string("z"), false, true},
        {true, false, false, true},
        {false, true, false, false},
        {true, true, true, false},
        {true, 1, false, false},
        {MiniGameArray{}, MiniGameArray{}, false, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(std::visit(MiniGameBooleanVisitor{&c.other}, c.first), c.equal)
            << c.first.index();
        EXPECT_EQ(std::visit(MiniGameLessVisitor{&c.other}, c.first), c.otherLess)
            << c.first.index();
    }
    // A visitor without another value to compare with answers false.
    EXPECT_FALSE(std::visit(MiniGameBooleanVisitor{}, MiniGameValue(1)));

    EXPECT_EQ(std::visit(miniGameVisitor, MiniGameValue(true)), "1");
    EXPECT_EQ(std::visit(miniGameVisitor, MiniGameValue(-12)), "-12");
    // Doubles are written with 17 significant digits, enough to read the same double back.
    EXPECT_EQ(std::visit(miniGameVisitor, MiniGameValue(0.1)), "0.10000000000000001");
    EXPECT_EQ(std::visit(miniGameVisitor, MiniGameValue(MiniGameObject{})), "");

    EXPECT_EQ(MiniGameMath::perform("add", {2, 3}), 5);
    EXPECT_EQ(MiniGameMath::perform("sub", {2, 3}), -1);
    EXPECT_EQ(MiniGameMath::perform("mul", {2, 3}), 6);
    // The operands are doubles, so 3 by 2 is 1.5 and a division by 0 gives infinity instead of an
    // error.
    EXPECT_EQ(MiniGameMath::perform("div", {3, 2}), 1.5);
    EXPECT_TRUE(std::isinf(MiniGameMath::perform("div", {1, 0})));
    EXPECT_EQ(MiniGameMath::perform("neg", {4}), -4);
    // An unknown operation gives 0, not the 8 a power would give. With too few operands, "add"
    // returns the one it has and "neg" returns 0.
    EXPECT_EQ(MiniGameMath::perform("pow", {2, 3}), 0);
    EXPECT_EQ(MiniGameMath::perform("add", {2}), 2);
    EXPECT_EQ(MiniGameMath::perform("neg", {}), 0);
}
