// Mini-game movies for tests and benchmarks: a content class's script
// written as the movie's compiler writes it (literal values pushed, then one
// "callpropvoid" per declaration), and a movie whose exported content clip
// holds named objects, each a clip of labelled frames placing an "obj"
// sub-clip (and optionally "sens"), a solid rectangle below and right of
// its registration point.
#pragma once

#include "support/SwfWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace minigametest {

using swftest::Bytes;

inline constexpr char kLinkage[] = "ru.vorlund.modules.minigames.content.version1.MiniGameUnit_v1";

// A literal of the script.
struct V {
    enum Kind { Null, Bool, Int, Str, Arr, Obj } kind = Null;
    bool b = false;
    int i = 0;
    std::string s;
    std::vector<V> items;
    std::vector<std::pair<std::string, V>> fields;

    V() = default;
    V(bool v) : kind(Bool), b(v) {}
    V(int v) : kind(Int), i(v) {}
    V(char const* v) : kind(Str), s(v) {}
    V(std::string v) : kind(Str), s(std::move(v)) {}
    static V array(std::vector<V> items) {
        V v;
        v.kind = Arr;
        v.items = std::move(items);
        return v;
    }
    static V object(std::vector<std::pair<std::string, V>> fields) {
        V v;
        v.kind = Obj;
        v.fields = std::move(fields);
        return v;
    }
};
inline V arr(std::vector<V> items) { return V::array(std::move(items)); }
inline V obj(std::vector<std::pair<std::string, V>> fields) { return V::object(std::move(fields)); }

struct Call {
    std::string name;
    std::vector<V> arguments;
};

// The script block of a content class making these calls, after `nops`
// "nop" instructions.
class ScriptWriter {
public:
    explicit ScriptWriter(std::vector<Call> const& calls, std::size_t nops = 0) {
        unit_ = abc_.qname("MiniGameUnit_v1");
        game_ = abc_.qname("game");
        op(0xd0), op(0x30), op(0x60), u30(static_cast<std::uint32_t>(unit_)), op(0x42), u30(0);
        op(0xd0), op(0x68), u30(static_cast<std::uint32_t>(game_));
        code_.insert(code_.end(), nops, 0x02);
        for (Call const& call : calls) {
            op(0xd0), op(0x66), u30(static_cast<std::uint32_t>(game_));
            for (V const& v : call.arguments) push(v);
            op(0x4f), u30(static_cast<std::uint32_t>(abc_.qname(call.name)));
            u30(static_cast<std::uint32_t>(call.arguments.size()));
        }
        op(0x47);
        abc_.body(abc_.method(), code_);
    }
    Bytes tag() const { return abc_.tag(); }
    Bytes block() const { return abc_.build(); }

private:
    void op(std::uint8_t o) { code_.push_back(o); }
    void u30(std::uint32_t v) { swftest::AbcWriter::u30(code_, v); }
    void push(V const& v) {
        switch (v.kind) {
        case V::Null: op(0x20); break;
        case V::Bool: op(v.b ? 0x26 : 0x27); break;
        case V::Int:
            if (v.i >= 0 && v.i < 128) op(0x24), op(static_cast<std::uint8_t>(v.i));
            else op(0x2d), u30(static_cast<std::uint32_t>(abc_.intConst(v.i)));
            break;
        case V::Str: op(0x2c), u30(static_cast<std::uint32_t>(abc_.string(v.s))); break;
        case V::Arr:
            for (V const& e : v.items) push(e);
            op(0x56), u30(static_cast<std::uint32_t>(v.items.size()));
            break;
        case V::Obj:
            for (auto const& [key, value] : v.fields) push(V(key)), push(value);
            op(0x55), u30(static_cast<std::uint32_t>(v.fields.size()));
            break;
        }
    }

    swftest::AbcWriter abc_;
    Bytes code_;
    int unit_ = 0, game_ = 0;
};

// One object of the content clip: placed at (x, y) pixels of the movie
// (y down) at its depth; its "obj" is a w × h rectangle from its
// registration point; each label one frame, in order.
struct ObjectSpec {
    std::string name;
    int depth = 1;
    int x = 0, y = 0;
    int w = 20, h = 20;
    std::vector<std::string> labels = {"idle"};
    bool sens = false;
    int objX = 0, objY = 0; // the "obj" sub-clip's place in its object
};

inline Bytes gameMovie(std::vector<ObjectSpec> const& objects, std::vector<Call> const& script,
                       std::string const& linkage = kLinkage, int stageWidth = 640, int stageHeight = 480) {
    using namespace swftest;
    Bytes tags;
    int id = 1;
    Bytes content;
    for (ObjectSpec const& o : objects) {
        int const shape = id++, art = id++, clip = id++;
        append(tags, rectShape(shape, 0, 0, o.w * 20, o.h * 20, {200, 40, 40, 255}));
        append(tags, defineSprite(art, {placeAt(1, shape)}));
        std::vector<Bytes> frames;
        for (std::string const& label : o.labels) {
            Bytes f = frameLabel(label);
            if (frames.empty()) {
                append(f, placeAt(1, art, matrix(1, 0, 0, 1, o.objX * 20, o.objY * 20), "obj"));
                if (o.sens) append(f, placeAt(2, art, {}, "sens"));
            }
            frames.push_back(std::move(f));
        }
        append(tags, defineSprite(clip, frames));
        append(content, placeAt(o.depth, clip, matrix(1, 0, 0, 1, o.x * 20, o.y * 20), o.name));
    }
    int const contentId = id++;
    append(tags, defineSprite(contentId, {content}));
    append(tags, exportAssets({{contentId, linkage}}));
    if (!script.empty()) append(tags, ScriptWriter(script).tag());
    return movie(tags, 'F', stageWidth, stageHeight);
}

// A game of one object, "door": a clip whose frame 0 is labelled "shut"
// and whose frame 1 is labelled "open" and then `moreLabels` times "a", so
// that the label in force at frame 1 is "open". The script (after `nops`
// "nop") makes the door and runs, at the start, an action that sends it to
// "open" and lists itself twice. The door's clip is the movie's last tag, so
// a movie cut among its labels keeps the rest of the game.
inline Bytes labelledDoorGame(std::size_t moreLabels, std::size_t nops = 0) {
    using namespace swftest;
    enum { kShape = 1, kArt, kDoor, kContent };
    std::vector<Call> const script{
        {"setObject", {"door", obj({{"initLabel", "shut"}})}},
        {"addAction",
         {"a", obj({{"obj", "door"},
                    {"func", "gotoAndStop"},
                    {"value", "open"},
                    {"actions", arr({"a", "a"})}})}},
        {"doAction", {"c", "a"}},
    };
    Bytes tags;
    append(tags, rectShape(kShape, 0, 0, 400, 400, {200, 40, 40, 255}));
    append(tags, defineSprite(kArt, {placeAt(1, kShape)}));
    append(tags,
           defineSprite(kContent, {placeAt(1, kDoor, matrix(1, 0, 0, 1, 2000, 2000), "door")}));
    append(tags, exportAssets({{kContent, kLinkage}}));
    append(tags, ScriptWriter(script, nops).tag());
    Bytes shut = frameLabel("shut");
    append(shut, placeAt(1, kArt, {}, "obj"));
    Bytes open = frameLabel("open");
    Bytes const a = frameLabel("a");
    open.reserve(open.size() + a.size() * moreLabels);
    for (std::size_t i = 0; i < moreLabels; ++i) append(open, a);
    append(tags, defineSprite(kDoor, {shut, open}));
    return movie(tags, 'C');
}

} // namespace minigametest
