/*
 * Turns a block of ActionScript bytecode (ABC) into a flat list of tokens: instruction names, each
 * followed by its operands. The sections of a block carry no offsets, so one reader passes through
 * them strictly in order: constant pools, methods, then metadata, classes and scripts, which are
 * read only to get past them, and finally the method bodies. A single walker decodes the bodies
 * against the pools and an opcode table. It lists only the instructions between an initproperty of
 * "game" and the next returnvoid, up to a token limit, and separately notes whether the mini-game
 * class is referenced.
 */
#include "platform/swf/abc/AbcTokens.h"

#include "platform/swf/parse/Reader.h"

#include <array>

namespace swf {
namespace {

// How an instruction's operands are written and which tokens they give.
enum Op : std::uint8_t {
    None,      // no operand
    Multiname, // u30 multiname index: local name, or index past the table
    StringIdx, // u30 string index: the string
    IntIdx,    // u30 int pool index: the int
    UintIdx,   // u30 uint pool index: the unsigned int
    DoubleIdx, // u30 double pool index: the double
    Byte,      // pushbyte's u8: int
    Count,     // u30 immediate, argument count or class index: int
    Method,    // u30 method index: bool, whether the method has a name
    SkipU30,   // u30 read, no token (registers, slots, namespaces, exceptions)
    SkipU8,    // u8 read, no token
    SkipS24,   // branch offset
    Switch,    // lookupswitch's table
    Debug,     // u8, string index, u8, u30
    Invalid,
};

// One opcode's entry. A null name marks a code the table does not know; operands are read a first,
// then b, as they stand in the bytecode.
struct OpInfo {
    char const* name = nullptr;
    Op a = None;
    Op b = None;
};

// Builds the table indexed by opcode at compile time. Codes that are not set, such as 0x22, keep a
// null name, and walk stops there because it cannot tell how long the instruction is.
constexpr std::array<OpInfo, 256> makeTable() {
    std::array<OpInfo, 256> t{};
    auto set = [&t](int code, char const* name, Op a = None, Op b = None) {
        t[code] = {name, a, b};
    };
    set(0x01, "bkpt");
    set(0x02, "nop");
    set(0x03, "throw");
    set(0x04, "getsuper", Multiname);
    set(0x05, "setsuper", Multiname);
    set(0x06, "dxns", StringIdx);
    set(0x07, "dxnslate");
    set(0x08, "kill", SkipU30);
    set(0x09, "label");
    char const* branches[] = {"ifnlt",  "ifnle",   "ifngt", "ifnge",         "jump",
                              "iftrue", "iffalse", "ifeq",  "ifne",          "iflt",
                              "ifle",   "ifgt",    "ifge",  "ifstrictequal", "ifstrictne"};
    // The order of the names is the opcode order: 15 names fill 0x0c to 0x1a, so jump, at position
    // 4, lands on 0x10. Moving a name changes how bytecode is decoded.
    for (int i = 0; i < 15; ++i) set(0x0c + i, branches[i], SkipS24);
    set(0x1b, "lookupswitch", Switch);
    set(0x1c, "pushwith");
    set(0x1d, "popscope");
    set(0x1e, "nextname");
    set(0x1f, "hasnext");
    set(0x20, "pushnull");
    set(0x21, "pushundefined");
    set(0x23, "nextvalue");
    set(0x24, "pushbyte", Byte);
    set(0x25, "pushshort", Count);
    set(0x26, "pushtrue");
    set(0x27, "pushfalse");
    set(0x28, "pushnan");
    set(0x29, "pop");
    set(0x2a, "dup");
    set(0x2b, "swap");
    set(0x2c, "pushstring", StringIdx);
    set(0x2d, "pushint", IntIdx);
    set(0x2e, "pushuint", UintIdx);
    set(0x2f, "pushdouble", DoubleIdx);
    set(0x30, "pushscope");
    set(0x31, "pushnamespace", SkipU30);
    set(0x32, "hasnext2", SkipU30, SkipU30);
    char const* memory[] = {"li8", "li16", "li32", "lf32", "lf64",
                            "si8", "si16", "si32", "sf32", "sf64"};
    // Ten codes, 0x35 to 0x3e; address and value come from the stack, so there is no operand to
    // read.
    for (int i = 0; i < 10; ++i) set(0x35 + i, memory[i]);
    set(0x40, "newfunction", Method);
    set(0x41, "call", Count);
    set(0x42, "construct", Count);
    set(0x43, "callmethod", SkipU30, Count);
    set(0x44, "callstatic", Method, Count);
    set(0x45, "callsuper", Multiname, Count);
    set(0x46, "callproperty", Multiname, Count);
    set(0x47, "returnvoid");
    set(0x48, "returnvalue");
    set(0x49, "constructsuper", Count);
    set(0x4a, "constructprop", Multiname, Count);
    set(0x4c, "callproplex", Multiname, Count);
    set(0x4e, "callsupervoid", Multiname, Count);
    set(0x4f, "callpropvoid", Multiname, Count);
    set(0x50, "sxi1");
    set(0x51, "sxi8");
    set(0x52, "sxi16");
    set(0x53, "applytype", Count);
    set(0x55, "newobject", Count);
    set(0x56, "newarray", Count);
    set(0x57, "newactivation");
    set(0x58, "newclass", Count);
    set(0x59, "getdescendants", Multiname);
    set(0x5a, "newcatch", SkipU30);
    set(0x5d, "findpropstrict", Multiname);
    set(0x5e, "findproperty", Multiname);
    set(0x5f, "finddef", Multiname);
    set(0x60, "getlex", Multiname);
    set(0x61, "setproperty", Multiname);
    set(0x62, "getlocal", SkipU30);
    set(0x63, "setlocal", SkipU30);
    set(0x64, "getglobalscope");
    set(0x65, "getscopeobject", SkipU8);
    set(0x66, "getproperty", Multiname);
    set(0x67, "getouterscope", SkipU30);
    set(0x68, "initproperty", Multiname);
    set(0x6a, "deleteproperty", Multiname);
    set(0x6c, "getslot", SkipU30);
    set(0x6d, "setslot", SkipU30);
    set(0x6e, "getglobalslot", SkipU30);
    set(0x6f, "setglobalslot", SkipU30);
    char const* converts[] = {"convert_s", "esc_xelem", "esc_xattr", "convert_i",  "convert_u",
                              "convert_d", "convert_b", "convert_o", "checkfilter"};
    for (int i = 0; i < 9; ++i) set(0x70 + i, converts[i]);
    set(0x80, "coerce", Multiname);
    set(0x81, "coerce_b");
    set(0x82, "coerce_a");
    set(0x83, "coerce_i");
    set(0x84, "coerce_d");
    set(0x85, "coerce_s");
    set(0x86, "astype", Multiname);
    set(0x87, "astypelate");
    set(0x88, "coerce_u");
    set(0x89, "coerce_o");
    set(0x90, "negate");
    set(0x91, "increment");
    set(0x92, "inclocal", SkipU30);
    set(0x93, "decrement");
    set(0x94, "declocal", SkipU30);
    set(0x95, "typeof");
    set(0x96, "not");
    set(0x97, "bitnot");
    char const* arithmetic[] = {
        "add",          "subtract", "multiply",   "divide",      "modulo",        "lshift",
        "rshift",       "urshift",  "bitand",     "bitor",       "bitxor",        "equals",
        "strictequals", "lessthan", "lessequals", "greaterthan", "greaterequals", "instanceof"};
    // Eighteen codes, 0xa0 to 0xb1, ending just before istype.
    for (int i = 0; i < 18; ++i) set(0xa0 + i, arithmetic[i]);
    set(0xb2, "istype", Multiname);
    set(0xb3, "istypelate");
    set(0xb4, "in");
    set(0xc0, "increment_i");
    set(0xc1, "decrement_i");
    set(0xc2, "inclocal_i", SkipU30);
    set(0xc3, "declocal_i", SkipU30);
    set(0xc4, "negate_i");
    set(0xc5, "add_i");
    set(0xc6, "subtract_i");
    set(0xc7, "multiply_i");
    char const* locals[] = {"getlocal_0", "getlocal_1", "getlocal_2", "getlocal_3",
                            "setlocal_0", "setlocal_1", "setlocal_2", "setlocal_3"};
    // The register number is part of the opcode, 0xd0 to 0xd7, so unlike getlocal and setlocal
    // these have no operand.
    for (int i = 0; i < 8; ++i) set(0xd0 + i, locals[i]);
    set(0xef, "debug", Debug);
    set(0xf0, "debugline", SkipU30);
    set(0xf1, "debugfile", StringIdx);
    set(0xf2, "bkptline", SkipU30);
    set(0xf3, "timestamp");
    return t;
}

constexpr std::array<OpInfo, 256> kOps = makeTable();

// Counts in the constant pool are checked against the bytes left: every
// entry takes at least one byte, so a count larger than that is a lie.
bool plausible(Reader const& r, std::uint32_t count, std::size_t minBytes = 1) {
    // The extra 1 is needed because a pool's count includes entry 0, which is not stored. With 16
    // bytes left and 8 a double, a count of 3 passes: two doubles follow. Loops still test
    // failed(), as entries may be longer than the minimum.
    return count <= r.left() / minBytes + 1;
}

// What the walker needs from the block's tables. The pools start with their implied entry 0, so an
// index from the bytecode can be used on the vectors as it is.
struct Pools {
    std::vector<std::int32_t> ints{0};
    std::vector<std::uint32_t> uints{0};
    std::vector<double> doubles{0.0};
    // Each string once; the tokens that name it share it.
    std::vector<AbcString> strings{AbcString()};
    // Local name's string index for QName and Multiname kinds, -1 for the
    // other kinds.
    std::vector<std::int64_t> multinameNames{-1};
    // Methods have no implied entry, so this starts empty and its first element is method 0.
    std::vector<bool> methodNamed;
};

// Reads the seven constant pools in their fixed order. Loops start at 1 because entry 0 is
// implied, which makes counts of 0 and 1 both mean an empty pool. Namespaces and namespace sets
// are read only to reach the multinames behind them. False means the reader's position can no
// longer be relied on, so the caller must give up on the block.
bool readPools(Reader& r, Pools& p) {
    std::uint32_t n = r.u30();
    if (!plausible(r, n)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i)
        p.ints.push_back(static_cast<std::int32_t>(r.u30()));
    n = r.u30();
    if (!plausible(r, n)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i) p.uints.push_back(r.u30());
    n = r.u30();
    if (!plausible(r, n, 8)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i) p.doubles.push_back(r.f64());
    n = r.u30();
    if (!plausible(r, n)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i) {
        std::uint32_t const len = r.u30();
        Reader s = r.sub(len);
        // Built from pointer and length, so a zero byte inside the string does not cut it short.
        p.strings.emplace_back(std::string(reinterpret_cast<char const*>(s.here()), s.left()));
    }
    n = r.u30(); // namespaces
    if (!plausible(r, n, 2)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i) {
        r.u8();
        r.u30();
    }
    n = r.u30(); // namespace sets
    if (!plausible(r, n)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i) {
        // Each set has its own count, so it is checked again before the inner loop.
        std::uint32_t const count = r.u30();
        if (!plausible(r, count)) return false;
        for (std::uint32_t j = 0; j < count && !r.failed(); ++j) r.u30();
    }
    n = r.u30();
    if (!plausible(r, n)) return false;
    for (std::uint32_t i = 1; i < n && !r.failed(); ++i) {
        std::int64_t name = -1;
        // The kind byte decides how many fields follow. An unknown kind fails the whole block,
        // since the start of the next entry could not be found.
        switch (r.u8()) {
        case 0x07:
        case 0x0d: // QName, QNameA
            // A QName has the namespace first and the name second; a Multiname has them the other
            // way round, so the two cases keep different fields.
            r.u30();
            name = r.u30();
            break;
        case 0x09:
        case 0x0e: // Multiname, MultinameA
            name = r.u30();
            r.u30();
            break;
        case 0x0f:
        case 0x10:
            r.u30();
            break; // RTQName
        case 0x11:
        case 0x12:
            break; // RTQNameL
        case 0x1b:
        case 0x1c:
            r.u30();
            break;   // MultinameL
        case 0x1d: { // TypeName
            r.u30();
            // A parameterised type: the index of the generic type, then a counted list of its type
            // arguments.
            std::uint32_t const params = r.u30();
            if (!plausible(r, params)) return false;
            for (std::uint32_t j = 0; j < params && !r.failed(); ++j) r.u30();
            break;
        }
        default:
            return false;
        }
        // Pushed for every kind, also those without a name, so that positions match the indices
        // used in the bytecode.
        p.multinameNames.push_back(name);
    }
    return !r.failed();
}

// Reads the method signatures and keeps one bit for each: whether its name index is non-zero. The
// smallest entry is four bytes: parameter count, return type, name and flags.
bool readMethods(Reader& r, Pools& p) {
    std::uint32_t const n = r.u30();
    if (!plausible(r, n, 4)) return false;
    for (std::uint32_t i = 0; i < n && !r.failed(); ++i) {
        std::uint32_t const params = r.u30();
        if (!plausible(r, params)) return false;
        r.u30();
        for (std::uint32_t j = 0; j < params && !r.failed(); ++j) r.u30();
        p.methodNamed.push_back(r.u30() != 0);
        std::uint8_t const flags = r.u8();
        // Optional parameters: a counted list of default values, each a pool index and a kind
        // byte.
        if (flags & 0x08) {
            std::uint32_t const options = r.u30();
            if (!plausible(r, options, 2)) return false;
            for (std::uint32_t j = 0; j < options && !r.failed(); ++j) {
                r.u30();
                r.u8();
            }
        }
        // Parameter names have no count of their own; there is one for each parameter.
        if (flags & 0x80)
            for (std::uint32_t j = 0; j < params && !r.failed(); ++j) r.u30();
    }
    return !r.failed();
}

// Moves the reader past a trait list and keeps nothing from it. Instances, classes, scripts and
// method bodies all end in such a list, so a mistake here would shift everything read after it.
bool readTraits(Reader& r) {
    std::uint32_t const n = r.u30();
    if (!plausible(r, n, 3)) return false;
    for (std::uint32_t i = 0; i < n && !r.failed(); ++i) {
        r.u30();
        std::uint8_t const kind = r.u8();
        // The low four bits are the kind, the high bits are flags. A byte of 0x46 is a const (6)
        // with metadata (0x40): the const's fields are read first, then the metadata list.
        switch (kind & 0x0f) {
        case 0:
        case 6: // slot, const
            r.u30();
            r.u30();
            // The byte with the value's kind is present only when the value index is not 0.
            if (r.u30() != 0) r.u8();
            break;
        // Methods, getters, setters, classes and functions share one layout of two numbers.
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            r.u30();
            r.u30();
            break;
        default:
            return false;
        }
        if (kind & 0x40) {
            std::uint32_t const meta = r.u30();
            if (!plausible(r, meta)) return false;
            for (std::uint32_t j = 0; j < meta && !r.failed(); ++j) r.u30();
        }
    }
    return !r.failed();
}

// Brings the reader from the end of the method table to the body count. Nothing is stored, but
// each field must be read, because their lengths vary.
bool skipToBodies(Reader& r) {
    std::uint32_t n = r.u30(); // metadata
    if (!plausible(r, n, 2)) return false;
    for (std::uint32_t i = 0; i < n && !r.failed(); ++i) {
        r.u30();
        std::uint32_t const items = r.u30();
        if (!plausible(r, items, 2)) return false;
        for (std::uint32_t j = 0; j < items && !r.failed(); ++j) {
            r.u30();
            r.u30();
        }
    }
    // This one count serves two arrays: all the instance entries come first, then as many class
    // entries, which is why the second loop reads no count.
    std::uint32_t const classes = r.u30();
    if (!plausible(r, classes, 5)) return false;
    for (std::uint32_t i = 0; i < classes && !r.failed(); ++i) {
        r.u30();
        r.u30();
        // The protected namespace is stored only when its flag is set.
        if (r.u8() & 0x08) r.u30();
        std::uint32_t const interfaces = r.u30();
        if (!plausible(r, interfaces)) return false;
        for (std::uint32_t j = 0; j < interfaces && !r.failed(); ++j) r.u30();
        r.u30();
        if (!readTraits(r)) return false;
    }
    for (std::uint32_t i = 0; i < classes && !r.failed(); ++i) {
        r.u30();
        if (!readTraits(r)) return false;
    }
    n = r.u30(); // scripts
    if (!plausible(r, n, 2)) return false;
    for (std::uint32_t i = 0; i < n && !r.failed(); ++i) {
        r.u30();
        if (!readTraits(r)) return false;
    }
    return !r.failed();
}

// Decodes method bodies one after another into one block. The collecting and full states carry
// over from body to body, so one walker must serve the whole block, and the pools and the block
// must outlive it.
class BodyWalker {
public:
    BodyWalker(Pools const& pools, AbcBlock& block, std::size_t maxTokens)
        : p_(pools), block_(block), maxTokens_(maxTokens) {}

    // Goes through the code in byte order without following branches. It ends at the end of the
    // code, at an unknown opcode or at an operand that cannot be read; what was listed before
    // stays.
    void walk(Reader code) {
        while (!code.atEnd()) {
            // Must stay a reference into the table: nameOf works out the opcode from its address.
            OpInfo const& op = kOps[code.u8()];
            if (!op.name) return;
            // The list's length before this instruction. Cutting back to it removes the name and
            // its operands together, so the list never ends in half an instruction.
            std::size_t const mark = block_.tokens.size();
            bool const listed = collecting_ && !full_;
            if (listed) block_.tokens.emplace_back(nameOf(op));
            // Any negative value means that no operand gave a name.
            std::int64_t nameIndex = -2;
            bool ok =
                operand(code, op.a, listed, nameIndex) && operand(code, op.b, listed, nameIndex);
            if (!ok || code.failed()) {
                block_.tokens.resize(mark);
                return;
            }
            if (block_.tokens.size() > maxTokens_) {
                // The list ends before the instruction that would pass the
                // limit, as if the body returned there; the walk goes on for
                // the mini-game mark.
                block_.tokens.resize(mark);
                // With a limit of 10 and 9 tokens held, a callproperty with name and argument
                // count makes 12, so the list returns to 9. The flag is not cleared again, so a
                // shorter instruction later is not added either.
                full_ = true;
            }
            AbcString const* name = nameIndex >= 0 ? &p_.strings[nameIndex] : nullptr;
            std::string_view const mnemonic = op.name;
            // Tested whether or not tokens are being listed, so the mark does not depend on where
            // the reference stands.
            if (mnemonic == "getlex" && name && *name == "MiniGameUnit_v1") block_.miniGame = true;
            if (mnemonic == "initproperty" && name && *name == "game") {
                // The starting instruction is not part of the list: its tokens go if a collection
                // was already running, and listing begins with the next instruction.
                block_.tokens.resize(mark);
                collecting_ = true;
            } else if (mnemonic == "returnvoid") {
                // The closing returnvoid is left out as well. A returnvalue does not end the
                // collection.
                block_.tokens.resize(mark);
                collecting_ = false;
            }
        }
    }

private:
    // The instruction's name, made once per block and shared by its tokens.
    AbcString const& nameOf(OpInfo const& op) {
        // The distance from the start of the table is the opcode, which is also the slot in the
        // cache.
        AbcString& shared = mnemonics_[static_cast<std::size_t>(&op - kOps.data())];
        // An empty string marks a slot not filled yet; that works because walk has already turned
        // away opcodes without a name.
        if (shared.str().empty()) shared = AbcString(op.name);
        return shared;
    }

    // Reads one operand; `nameIndex` gets a multiname's local-name string
    // index when it has one in range.
    bool operand(Reader& r, Op kind, bool listed, std::int64_t& nameIndex) {
        // Only the push depends on `listed`; the bytes are read in either case. This keeps the
        // reader in step and lets walk recognise the name that starts a collection.
        auto push = [&](AbcToken t) {
            if (listed) block_.tokens.push_back(std::move(t));
        };
        switch (kind) {
        case None:
            return true;
        case Multiname: {
            std::uint32_t const i = r.u30();
            if (i >= p_.multinameNames.size()) {
                push(static_cast<std::int32_t>(i));
                return true;
            }
            std::int64_t const s = p_.multinameNames[i];
            // The name is not in the constant pool, so the instruction is listed without this
            // operand, and that is not an error.
            if (s < 0) return true;
            // A string index out of range falls back to entry 0, which always exists, so walk can
            // use the result without another check.
            nameIndex = s < static_cast<std::int64_t>(p_.strings.size()) ? s : 0;
            push(p_.strings[nameIndex]);
            return true;
        }
        case StringIdx: {
            std::uint32_t const i = r.u30();
            // An index out of range still gives a token, so the tokens that follow keep their
            // places. The number pools do the same with zero.
            push(i < p_.strings.size() ? p_.strings[i] : AbcString());
            return true;
        }
        case IntIdx: {
            std::uint32_t const i = r.u30();
            push(i < p_.ints.size() ? p_.ints[i] : 0);
            return true;
        }
        case UintIdx: {
            std::uint32_t const i = r.u30();
            push(i < p_.uints.size() ? p_.uints[i] : 0u);
            return true;
        }
        case DoubleIdx: {
            std::uint32_t const i = r.u30();
            push(i < p_.doubles.size() ? p_.doubles[i] : 0.0);
            return true;
        }
        case Byte:
            push(static_cast<std::int32_t>(r.u8()));
            return true;
        case Count:
            push(static_cast<std::int32_t>(r.u30()));
            return true;
        case Method: {
            std::uint32_t const i = r.u30();
            push(i < p_.methodNamed.size() && p_.methodNamed[i]);
            return true;
        }
        case SkipU30:
            r.u30();
            return true;
        case SkipU8:
            r.u8();
            return true;
        case SkipS24:
            r.s24();
            return true;
        case Switch: {
            // The default offset comes first; the count after it is one less than the number of
            // case offsets.
            r.s24();
            std::uint32_t const cases = r.u30();
            // Requires room for cases + 1 offsets of three bytes. With 9 bytes left, 2 passes
            // (three offsets) and 3 is refused, which also bounds the loop below.
            if (cases >= r.left() / 3) return false;
            for (std::uint32_t i = 0; i <= cases; ++i) r.s24();
            return true;
        }
        case Debug: {
            // Of the four fields only the string becomes a token; the others are read to stay in
            // step.
            r.u8();
            std::uint32_t const i = r.u30();
            push(i < p_.strings.size() ? p_.strings[i] : AbcString());
            r.u8();
            r.u30();
            return true;
        }
        case Invalid:
            return false;
        }
        return false;
    }

    Pools const& p_;
    AbcBlock& block_;
    // Indexed by opcode and filled on first use.
    std::array<AbcString, 256> mnemonics_;
    std::size_t maxTokens_;
    bool collecting_ = false;
    bool full_ = false;
};

} // namespace

// One string for the whole program, so the returned reference does not dangle when an AbcString
// goes away.
std::string const& AbcString::empty() {
    static std::string const none;
    return none;
}

// Returns whatever could be read. If a table before the bodies is damaged, the block has its name
// but no tokens; if a body is damaged, the tokens gathered up to there remain.
AbcBlock readAbcTokens(std::uint8_t const* data, std::size_t size, std::string name,
                       std::size_t maxTokens) {
    AbcBlock block;
    block.name = std::move(name);
    Reader r(data, size);
    // The minor and major version, passed over without a check.
    r.u16();
    r.u16();
    Pools pools;
    // The order of the three calls matters, as each starts where the one before left the reader.
    if (!readPools(r, pools) || !readMethods(r, pools) || !skipToBodies(r)) return block;
    BodyWalker walker(pools, block, maxTokens);
    std::uint32_t const bodies = r.u30();
    for (std::uint32_t i = 0; i < bodies && !r.failed() && !r.atEnd(); ++i) {
        r.u30(); // method
        r.u30(); // max stack
        r.u30(); // locals
        r.u30(); // init scope depth
        r.u30(); // max scope depth
        std::uint32_t const length = r.u30();
        if (length > r.left()) break;
        // The walker gets a reader of its own, so stopping early inside the code does not disturb
        // the position of the exception table behind it.
        walker.walk(r.sub(length));
        std::uint32_t const exceptions = r.u30();
        // Each exception entry is five numbers of at least one byte.
        if (!plausible(r, exceptions, 5)) break;
        for (std::uint32_t j = 0; j < exceptions && !r.failed(); ++j)
            for (int k = 0; k < 5; ++k) r.u30();
        // The body's own traits must be passed to reach the next body.
        if (!readTraits(r)) break;
    }
    return block;
}

} // namespace swf
