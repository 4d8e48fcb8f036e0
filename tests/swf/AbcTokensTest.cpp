// The instruction tokens of a script block, as the mini-game reader cuts
// them into calls: what is listed between "initproperty game" and
// "returnvoid", each operand as its kind gives it, and the marker.
#include "support/SwfWriter.h"

#include "platform/swf/abc/AbcTokens.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <gtest/gtest.h>

using namespace swftest;
using swf::AbcToken;

namespace {

// Builds an instruction stream by chaining: each call appends to b and returns the same object.
// Nothing checks that an operand fits its opcode, so the caller must follow every opcode with
// operands of the right kind and number, or the reader falls out of step from there on.
struct Code {
    Bytes b;
    Code& op(std::uint8_t code) {
        b.push_back(code);
        return *this;
    }
    // Variable-length form, seven bits to a byte: 1000 takes two bytes, while byte() writes
    // exactly one whatever the value.
    Code& u30(std::uint32_t v) {
        AbcWriter::u30(b, v);
        return *this;
    }
    Code& byte(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
};

// Prefixes the value with its type, so an int 200 and a uint 200 cannot pass for each other. The
// case numbers follow the order of the alternatives in AbcToken; if that order changes, std::get
// throws here.
std::string show(AbcToken const& t) {
    switch (t.index()) {
    case 0:
        return std::get<bool>(t) ? "bool:true" : "bool:false";
    case 1:
        return "string:" + std::get<swf::AbcString>(t).str();
    case 2:
        return "int:" + std::to_string(std::get<std::int32_t>(t));
    case 3:
        return "uint:" + std::to_string(std::get<std::uint32_t>(t));
    default:
        // std::to_string prints six decimals, so 2.5 becomes "double:2.500000".
        return "double:" + std::to_string(std::get<double>(t));
    }
}

// Turning the tokens into strings lets a failed comparison print both lists in readable form.
std::vector<std::string> shown(std::vector<AbcToken> const& tokens) {
    std::vector<std::string> out;
    for (AbcToken const& t : tokens) out.push_back(show(t));
    return out;
}

// A content-class constructor: the unit made, stored in "game", one call.
AbcWriter miniGameBlock(Bytes tail = {}) {
    AbcWriter abc;
    // The names are entered first because the code below refers to them by index. Three names and
    // the reserved entry 0 make a table of 4, the 4 that kExpected adds to 40.
    int const unit = abc.qname("MiniGameUnit_v1");
    int const game = abc.qname("game");
    int const addGlobal = abc.qname("addGlobal");
    int const text = abc.string("x");
    int const minus5 = abc.intConst(-5);
    int const big = abc.uintConst(4000000000u);
    int const half = abc.doubleConst(2.5);
    // The function that newfunction refers to. Its token is expected to be the bool true, not the
    // name "helper".
    int const named = abc.method("helper");
    int const ctor = abc.method();
    Code c;
    c.op(0xd0).op(0x30);                                       // getlocal_0, pushscope
    // The marker name stands before the list begins, so the mark has to come from the whole body
    // and not only from the listed part.
    c.op(0x60).u30(static_cast<std::uint32_t>(unit));          // getlex MiniGameUnit_v1
    c.op(0x42).u30(0);                                         // construct 0
    // Listing starts behind this instruction: the first expected token is the getlocal_0 of the
    // next line, and nothing above appears.
    c.op(0xd0).op(0x68).u30(static_cast<std::uint32_t>(game)); // initproperty game
    c.op(0xd0).op(0x66).u30(static_cast<std::uint32_t>(game)); // getlocal_0, getproperty game
    // The byte is expected back as 200, not as the -56 a signed reading would give.
    c.op(0x24).byte(200);                                      // pushbyte 200
    // This and the next three push by index into the constant pools; the token must carry the
    // value from the pool, not the index.
    c.op(0x2c).u30(static_cast<std::uint32_t>(text));
    c.op(0x2d).u30(static_cast<std::uint32_t>(minus5));
    c.op(0x2e).u30(static_cast<std::uint32_t>(big));
    c.op(0x2f).u30(static_cast<std::uint32_t>(half));
    c.op(0x26);                                                            // pushtrue
    c.op(0x25).u30(1000);                                                  // pushshort 1000
    // Index 4 + 40 = 44 names nothing, so the number itself is expected as an int token.
    c.op(0x66).u30(static_cast<std::uint32_t>(abc.multinameCount() + 40)); // past the table
    c.op(0x62).u30(3);                                            // getlocal 3: no operand token
    // The three offset bytes give no token but must still be skipped, or the next opcode would be
    // read from inside them.
    c.op(0x10).byte(0).byte(0).byte(0);                           // jump 0: no operand token
    c.op(0x56).u30(2);                                            // newarray 2
    c.op(0x40).u30(static_cast<std::uint32_t>(named));            // newfunction
    // Two operands give two tokens after the name: the resolved property name, then the argument
    // count.
    c.op(0x4f).u30(static_cast<std::uint32_t>(addGlobal)).u30(3); // callpropvoid addGlobal 3
    c.op(0x47);                                                   // returnvoid
    c.op(0x24).byte(1);                                           // after: not listed
    // Extra bytes land behind returnvoid, where they must not change the list.
    append(c.b, tail);
    abc.body(ctor, c.b);
    return abc;
}

// Each instruction gives its name, then its operands if they are listed, 27 tokens in all. The cut
// test also uses this size as its upper bound.
std::vector<std::string> const kExpected = {"string:getlocal_0",
                                            "string:getproperty",
                                            "string:game",
                                            "string:pushbyte",
                                            "int:200",
                                            "string:pushstring",
                                            "string:x",
                                            "string:pushint",
                                            "int:-5",
                                            "string:pushuint",
                                            "uint:4000000000",
                                            "string:pushdouble",
                                            "double:2.500000",
                                            "string:pushtrue",
                                            "string:pushshort",
                                            "int:1000",
                                            "string:getproperty",
                                            "int:" + std::to_string(4 + 40),
                                            "string:getlocal",
                                            "string:jump",
                                            "string:newarray",
                                            "int:2",
                                            "string:newfunction",
                                            "bool:true",
                                            "string:callpropvoid",
                                            "string:addGlobal",
                                            "int:3"};

} // namespace

TEST(AbcTokens, AMiniGameConstructorGivesItsCallsAndTheMarker) {
    // The reader takes a pointer and a size, so the bytes are kept in a variable of their own
    // while it works.
    Bytes const block = miniGameBlock().build();
    swf::AbcBlock const read = swf::readAbcTokens(block.data(), block.size(), "frame1");
    EXPECT_TRUE(read.miniGame);
    EXPECT_EQ(read.name, "frame1");
    EXPECT_EQ(shown(read.tokens), kExpected);
}

TEST(AbcTokens, EachBlockOfAMovieKeepsItsOwnList) {
    AbcWriter plain;
    int const m = plain.method();
    // A body without "initproperty game" never opens a list, so this block must come out empty and
    // unmarked.
    plain.body(m, Code().op(0xd0).op(0x47).b);
    // The tag order decides the block order: the mini-game is block 0 and the plain one block 1.
    Bytes tags = miniGameBlock().tag("game");
    append(tags, plain.tag("other"));
    Bytes const bytes = movie(tags);
    swf::Ref<swf::MovieDefinition> movieDef =
        swf::MovieDefinition::create(bytes.data(), bytes.size(), "mg.swf");
    ASSERT_TRUE(movieDef);
    ASSERT_EQ(movieDef->getAbcBlocks().size(), 2u);
    EXPECT_TRUE(movieDef->getAbcBlocks()[0].miniGame);
    EXPECT_EQ(shown(movieDef->getAbcBlocks()[0].tokens), kExpected);
    EXPECT_FALSE(movieDef->getAbcBlocks()[1].miniGame);
    EXPECT_TRUE(movieDef->getAbcBlocks()[1].tokens.empty());
}

TEST(AbcTokens, AnUnknownInstructionEndsItsBody) {
    AbcWriter abc;
    int const game = abc.qname("game");
    int const m = abc.method();
    Code c;
    // Opens the list. No MiniGameUnit_v1 is named in this block, so tokens are listed while the
    // marker stays false: the two do not depend on each other.
    c.op(0xd0).op(0x68).u30(static_cast<std::uint32_t>(game));
    c.op(0x24).byte(7);
    // The operand length of an unknown opcode cannot be known, so there is no way to find where
    // the next instruction starts.
    c.op(0xff);         // no such instruction
    c.op(0x24).byte(8); // never read
    abc.body(m, c.b);
    Bytes const block = abc.build();
    swf::AbcBlock const read = swf::readAbcTokens(block.data(), block.size());
    EXPECT_FALSE(read.miniGame);
    EXPECT_EQ(shown(read.tokens), (std::vector<std::string>{"string:pushbyte", "int:7"}));
}

TEST(AbcTokens, ACutBlockKeepsWhatWasReadAndNeverReadsPastIt) {
    Bytes const block = miniGameBlock().build();
    for (std::size_t cut = 0; cut < block.size(); ++cut) {
        // Every prefix, from empty to one byte short, is copied into a vector of its own size. A
        // read past the end then leaves the buffer, which a memory checker can see; a shorter size
        // on the full block would hide it.
        Bytes part(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(cut));
        swf::AbcBlock const read = swf::readAbcTokens(part.data(), part.size());
        EXPECT_LE(read.tokens.size(), kExpected.size());
    }
    // A u30 of more than five bytes takes five.
    Bytes longCount = {16, 0, 46, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
    // An enormous count with almost no data behind it must end the read with an empty list.
    swf::AbcBlock const read = swf::readAbcTokens(longCount.data(), longCount.size());
    EXPECT_TRUE(read.tokens.empty());
}

TEST(AbcTokens, AStringPushedManyTimesIsHeldOnce) {
    AbcWriter abc;
    int const game = abc.qname("game");
    int const text = abc.string(std::string(4096, 'w'));
    int const m = abc.method();
    Code c;
    c.op(0xd0).op(0x68).u30(static_cast<std::uint32_t>(game));
    // 100 pushes at two tokens each give the 200 expected below; returnvoid adds none. With a copy
    // per token the text alone would take 409,600 bytes.
    for (int i = 0; i < 100; ++i) c.op(0x2c).u30(static_cast<std::uint32_t>(text));
    c.op(0x47);
    abc.body(m, c.b);
    Bytes const block = abc.build();
    swf::AbcBlock const read = swf::readAbcTokens(block.data(), block.size());
    ASSERT_EQ(read.tokens.size(), 200u);
    // Both references point into storage held by the tokens, so read must outlive them.
    std::string const& firstName = std::get<swf::AbcString>(read.tokens[0]).str();
    std::string const& firstText = std::get<swf::AbcString>(read.tokens[1]).str();
    EXPECT_EQ(firstName, "pushstring");
    EXPECT_EQ(firstText, std::string(4096, 'w'));
    // Even positions hold the instruction name and odd ones the text, hence the step of two.
    for (std::size_t i = 0; i < read.tokens.size(); i += 2) {
        // The same storage, not an equal copy.
        EXPECT_EQ(&std::get<swf::AbcString>(read.tokens[i]).str(), &firstName) << "token " << i;
        EXPECT_EQ(&std::get<swf::AbcString>(read.tokens[i + 1]).str(), &firstText)
            << "token " << i + 1;
    }
}

TEST(AbcTokens, TheListStopsAtAWholeInstructionBeforeItsLimitAndTheMarkIsStillFound) {
    AbcWriter abc;
    int const unit = abc.qname("MiniGameUnit_v1");
    int const game = abc.qname("game");
    Code c;
    c.op(0xd0).op(0x68).u30(static_cast<std::uint32_t>(game)); // initproperty game
    for (std::uint8_t i = 1; i <= 10; ++i) c.op(0x24).byte(i); // pushbyte i
    // Stands behind all ten pushes, so with a small limit the marker is found only if reading goes
    // on after the list has stopped growing.
    c.op(0x60).u30(static_cast<std::uint32_t>(unit));          // getlex MiniGameUnit_v1
    c.op(0x47);
    abc.body(abc.method(), c.b);
    Bytes const block = abc.build();
    for (std::size_t limit : {0, 1, 4, 5}) {
        swf::AbcBlock const read = swf::readAbcTokens(block.data(), block.size(), {}, limit);
        // A pushbyte needs two tokens, so an odd limit leaves its last place empty: 5 / 2 * 2 = 4,
        // and a limit of 1 gives 0.
        EXPECT_EQ(read.tokens.size(), limit / 2 * 2) << limit;
        EXPECT_TRUE(read.miniGame) << limit;
    }
    // Under the default limit: ten pushbytes with their values make 20 tokens, getlex and its name
    // the other 2.
    EXPECT_EQ(swf::readAbcTokens(block.data(), block.size()).tokens.size(), 22u);
}
