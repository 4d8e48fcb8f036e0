// Writes the seed corpus of every fuzz target: a few small, real inputs each
// (messages, template files, pictures, containers, settings and index files,
// stream bytes, addresses), made with the library's own encoders and the test
// suite's picture writers. Run by hand when a seed changes:
//     build/test/fuzz/fuzz_make_seeds fuzz/corpus
// With --check it writes nothing and fails when a committed seed differs from
// what it would write (CTest runs it so: a seed whose bytes moved, say a
// table byte after the key table changed, no longer tests what it names).
// Inputs that once failed sit beside the seeds under names of their own and
// are never rewritten here.

#include "gl/GLTestSupport.h"
#include "gui/minigames/MiniGameFixtures.h"
#include "support/BafWriter.h"
#include "support/SwfWriter.h"
#include "support/TarWriter.h"

#include "amf/Amf.h"
#include "amf/Strap.h"
#include "app/files/StringCompress.h"
#include "app/text/Base64.h"
#include "templates/TemplateKeys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "SeedValues.h"

namespace fs = std::filesystem;
using core::Amf;
using seeds::amf;
using seeds::Bytes;
using seeds::dense;
using seeds::object;

namespace {

fs::path root;
bool checking = false;          // compare with the corpus, write nothing
std::vector<std::string> stale; // what a check found missing or different

void put(std::string const& target, std::string const& name, Bytes const& bytes) {
    fs::path const path = root / target / ("seed-" + name);
    if (checking) {
        std::ifstream in(path, std::ios::binary);
        Bytes const committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.is_open() || committed != bytes) stale.push_back(target + "/seed-" + name);
        return;
    }
    fs::create_directories(root / target);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<char const*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void put(std::string const& target, std::string const& name, std::string const& text) {
    put(target, name, Bytes(text.begin(), text.end()));
}

// The first byte of a template seed: the key's place among the loaded keys,
// the table the target parses the rest into.
std::uint8_t templateTable(std::string_view key) {
    std::uint8_t index = 0;
    for (auto const& row : Morvik::Templates::kTemplateKeys) {
        if (!row.enabled) continue;
        if (key == row.key) return index;
        ++index;
    }
    std::cerr << "not a loaded key: " << key << "\n";
    std::exit(1);
}

Bytes cat(Bytes a, Bytes const& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The head bytes, then the text.
Bytes cat(Bytes a, std::string_view text) {
    a.insert(a.end(), text.begin(), text.end());
    return a;
}

Bytes frame(Bytes const& body) {
    auto n = static_cast<std::uint32_t>(body.size());
    Bytes out = {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                 static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    return cat(out, body);
}

// One ustar header block for a member of `size` bytes, then its data padded
// to whole blocks.
Bytes tarMember(std::string const& name, char type, Bytes const& body) {
    Bytes block(512, 0);
    std::copy(name.begin(), name.end(), block.begin());
    auto field = [&](std::size_t at, std::string const& text) {
        std::copy(text.begin(), text.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
    };
    char octal[16];
    field(100, "0000644");
    field(108, "0000000");
    field(116, "0000000");
    std::snprintf(octal, sizeof octal, "%011o",
                  type == '0' ? static_cast<unsigned>(body.size()) : 0u);
    field(124, octal);
    field(136, "00000000000");
    block[156] = static_cast<std::uint8_t>(type);
    field(257, "ustar");
    field(263, "00");
    std::fill(block.begin() + 148, block.begin() + 156, ' ');
    unsigned sum = 0;
    for (std::uint8_t const b : block) sum += b;
    std::snprintf(octal, sizeof octal, "%06o", sum);
    std::copy(octal, octal + 7, block.begin() + 148);
    Bytes data = body;
    data.resize((data.size() + 511) / 512 * 512, 0);
    return type == '0' ? cat(block, data) : block;
}

Bytes tar(std::initializer_list<Bytes> members) {
    Bytes out;
    for (Bytes const& member : members) out = cat(out, member);
    return cat(out, Bytes(1024, 0));
}

Bytes pixels(std::size_t n, int seed) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>((i * 37 + seed) % 251);
    return out;
}

Bytes jpegOf(int w, int h, bool progressive, bool grey) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    Bytes image = pixels(std::size_t(w) * std::size_t(h) * std::size_t(info.input_components), 3);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = image.data() + info.next_scanline * w * info.input_components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    checking = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !checking) {
        std::cerr << "usage: fuzz_make_seeds [--check] <corpus folder>\n";
        return 2;
    }
    root = argv[argc - 1];
    Amf const message = object({{"evt", "enter"},
                                {"seq", 12},
                                {"status", true},
                                {"id", 7},
                                {"name", "Ärger & <b>bold</b>"},
                                {"time", 1.7e12},
                                {"items", dense({object({{"id", 1}, {"cnt", 3}}), Amf(2)})}});

    // AMF3: plain values, arrays with both parts, and hand-made objects with
    // traits, references and byte arrays.
    put("amf", "message", amf(message));
    put("amf", "scalars",
        amf(dense({Amf(), Amf(Amf::TypeNull), Amf(false), Amf(true), Amf(-5), Amf(268435455),
                   Amf(0.5), Amf("text")})));
    put("amf", "bytes", amf(Amf(std::vector<char>{'\0', '\x01', '\xff'})));
    // Typed object with two sealed members, then a reference to its traits
    // and to the first string, then a date and an object reference.
    put("amf", "traits", Bytes{0x09, 0x07, 0x01, 0x0A, 0x23, 0x03, 'P',  0x03, 'x',  0x03, 'y',
                               0x04, 0x01, 0x04, 0x02, 0x0A, 0x01, 0x04, 0x03, 0x04, 0x04, 0x08,
                               0x01, 0x42, 0x76, 0x3B, 0x2A, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x02});
    // Dynamic anonymous object, string references among its keys.
    put("amf", "dynamic",
        Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x00, 0x03, 'b', 0x06, 0x02, 0x01});

    // Two inputs read with one table: the first byte is the first input's
    // length. References from the second reach strings, keys and arrays of
    // the first.
    auto twoInputs = [](Bytes const& first, Bytes const& second) {
        Bytes out{static_cast<std::uint8_t>(first.size())};
        out.insert(out.end(), first.begin(), first.end());
        out.insert(out.end(), second.begin(), second.end());
        return out;
    };
    put("amfcontext", "key-reference",
        twoInputs({0x09, 0x01, 0x03, 'x', 0x06, 0x00, 0x01},
                  {0x09, 0x03, 0x00, 0x06, 0x00, 0x01, 0x00}));
    put("amfcontext", "utf8-in-array",
        twoInputs({0x06, 0x0D, 0xD0, 0xBF, 0xD1, 0x80, 0xD0, 0xB8},
                  {0x09, 0x03, 0x01, 0x06, 0x00}));
    put("amfcontext", "string", twoInputs({0x06, 0x07, 'a', 'b', 'c'}, {0x06, 0x00}));
    put("amfcontext", "empty-not-indexed",
        twoInputs({0x09, 0x05, 0x01, 0x06, 0x01, 0x06, 0x03, 'b'}, {0x06, 0x00}));
    put("amfcontext", "long-string",
        twoInputs(amf(Amf("a string of some length")), {0x09, 0x03, 0x01, 0x06, 0x00}));
    put("amfcontext", "array-reference", twoInputs(amf(message), {0x09, 0x00}));

    for (auto const& [name, bytes] : seeds::doorSeeds()) put("door", name, bytes);

    // Events: one pushed event, a reply with its events, nested events.
    put("events", "event", amf(message));
    put("events", "events",
        amf(object({{"events", object({{"0", object({{"evt", "chat"}, {"msg", "hi"}})},
                                       {"1", object({{"evt", "fight"}, {"id", 4}})}})}})));
    put("events", "nested",
        amf(object({{"evt", "user"},
                    {"events", dense({object({{"evt", "item"},
                                              {"events", dense({object({{"evt", "x"}})})}})})}})));
    put("events", "plain", amf(Amf("enter")));
    for (auto const& [target, name, bytes] : seeds::battleSeeds()) put(target, name, bytes);

    // Template files: the first byte picks the table.
    Amf const records = object({{"1", object({{"id", 1},
                                              {"name", "Sword"},
                                              {"type", 2},
                                              {"cond", object({{"func", "cond.ctrue"}})}})},
                                {"2", object({{"id", 2}, {"title", "Shield"}, {"level", 5}})}});
    for (std::uint8_t table : {0, 3, 7, 12, 25, 40})
        put("templates", "table" + std::to_string(table), cat(Bytes{table}, amf(records)));
    put("templates", "settings", cat(Bytes{0}, amf(object({{"version", "1.0"}, {"x", 1}}))));
    // Tables with colours, optional texts, expressions, maps by text and by
    // number, and the farm records the collectors walk.
    auto table = [](std::string_view key, Amf const& rows) {
        put("templates", std::string(key), cat(Bytes{templateTable(key)}, amf(rows)));
    };
    Amf const condition = object({{"func", "cond.cand"}, {"a.0", true}, {"b.1", false}});
    table("skinTints", object({{"1", object({{"id", 1}, {"color", "#FFCC99"}, {"order", 2.5}})},
                               {"2", object({{"color", 16711680}})},
                               {"3", object({{"color", "0x"}})}}));
    table(
        "eventCounters",
        dense({object({{"eventId", 4}, {"order", 1.5}, {"color", "0x00FF00"}, {"color2", "#"}})}));
    table("recipes", object({{"1", object({{"id", 1}, {"learnDescription", ""}})},
                             {"2", object({{"id", 2}, {"learnDescription", Amf()}})}}));
    table("collections", object({{"5", object({{"id", 5},
                                               {"activators", object({{"501", 2}, {"x", 1}})},
                                               {"items", dense({Amf(301), Amf(302)})},
                                               {"condExchange", condition}})}}));
    table("farms", object({{"2", object({{"id", 2},
                                         {"resourceFarmId", 5},
                                         {"code", 7},
                                         {"improvementDuration", 3600.5},
                                         {"condStart", condition}})}}));
    table("farmPoints", object({{"1", object({{"id", 1},
                                              {"areaId", 10},
                                              {"farmId", 2},
                                              {"farmPointTypeId", 3},
                                              {"resourceId", 0}})}}));
    table("farmBots", object({{"9", object({{"botTplId", 100}, {"noHunter", "1"}})}}));
    table("dragonTalents",
          object({{"3", object({{"cond", condition}, {"cost", object({{"9", 3}, {"08", 1}})}})}}));
    table("fightSoundsPackMobile",
          object({{"1", object({{"sounds", dense({Amf(7), Amf(Amf::TypeNull)})}})}}));
    table("catacombImages", object({{"cell_01", object({{"code", "x"}, {"picture", "c.png"}})}}));
    // Records keyed by id and by name with the shapes of the later tables:
    // condition trees, skill maps, id lists, level ranges, colours, names.
    Amf const shaped =
        object({{"3", object({{"id", 3},
                              {"code", 4},
                              {"roundDuration", 30.5},
                              {"prevTplId", 3},
                              {"buildCond", object({{"func", "cond.ctrue"}})},
                              {"skills", object({{"maxTeamSize", 3}, {"rapidity", 1.5}})},
                              {"ammoTplIds", dense({Amf(4), Amf(5)})},
                              {"levelGroups", object({{"1", 10}, {"11", 20}})}})},
                {"gold.100", object({{"bundleId", "gold.100"},
                                     {"price", 105},
                                     {"color", "#ff8000"},
                                     {"video", "a.mp4"},
                                     {"userCondition", object({{"func", "value.level"}})}})}});
    for (std::uint8_t table : {60, 90, 120, 139})
        put("templates", "shaped" + std::to_string(table), cat(Bytes{table}, amf(shaped)));

    // Expressions.
    Amf const value = object({{"func", "value.add"}, {"a.0", 2}, {"b.1", 3.5}});
    put("expressions", "add", amf(value));
    put("expressions", "condition",
        amf(object({{"func", "cond.cand"},
                    {"a.0", object({{"func", "cond.gt"}, {"a.0", value}, {"b.1", 1}})},
                    {"b.1", object({{"func", "cond.cnot"}, {"a.0", false}})}})));
    put("expressions", "variables",
        amf(object({{"func", "value.setVar"},
                    {"a.0", "v"},
                    {"b.1", object({{"func", "value.getVar"}, {"a.0", "v"}})}})));
    put("expressions", "error",
        amf(object({{"func", "cond.err"}, {"a.0", "not yet"}, {"b.1", false}})));

    // Pictures.
    put("png", "rgb", gltest::encodePng(5, 3, 3, pixels(5 * 3 * 3, 1)));
    put("png", "rgba", gltest::encodePng(4, 4, 4, pixels(4 * 4 * 4, 2)));
    put("jpeg", "baseline", jpegOf(16, 16, false, false));
    put("jpeg", "progressive", jpegOf(24, 8, true, false));
    put("jpeg", "grey", jpegOf(8, 8, false, true));

    // PVR: both versions, mipmaps, PVRTC, and the gzip and ccz wrappings.
    Bytes const rgba = pixels(4 * 2 * 4, 5);
    put("pvr", "v2-rgba8888", gltest::pvrV2(0x12, 4, 2, rgba));
    put("pvr", "v2-rgb565-mipmaps", gltest::pvrV2(0x13 | 0x100, 4, 2, pixels(16 + 4 + 2, 6), 2));
    put("pvr", "v3-rgba8888",
        gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0x02, 4, 2, rgba, 1,
                      Bytes(8, 'm')));
    put("pvr", "v3-pvrtc4", gltest::pvrV3(3, 0, 0, 8, 8, pixels(32, 7)));
    put("pvr", "v2-pvrtc2", gltest::pvrV2(0x18 | 0x200, 16, 8, pixels(32, 8)));
    put("pvr", "v2-gzip", gltest::gzipOf(gltest::pvrV2(0x12, 4, 2, rgba)));
    put("pvr", "v3-ccz",
        gltest::cczOf(gltest::pvrV3(gltest::chars4("la"), gltest::bits4(8, 8, 0, 0), 0, 4, 2,
                                    pixels(16, 9))));

    // Containers and compressed texts.
    Bytes const text = {'t', 'e', 'x', 't', ' ', 't', 'e', 'x', 't', ' ', 't', 'e', 'x', 't'};
    put("gzip", "text", gltest::gzipOf(text));
    put("gzip", "empty", gltest::gzipOf({}));
    put("ccz", "text", gltest::cczOf(text));
    put("ccz", "pixels", gltest::cczOf(pixels(300, 4)));
    put("strings", "text",
        StringCompress::compress("the fight log's description, twice: "
                                 "the fight log's description",
                                 6));
    put("strings", "cyrillic", StringCompress::compress("Мир обновляется", 9));

    // Stored settings: a key byte, then Base64 of one AMF3 value.
    auto entry = [](char key, Amf const& value) {
        Bytes const bytes = amf(value);
        return std::string(1, key) + Base64::encode(std::string(bytes.begin(), bytes.end()));
    };
    put("customdata", "belt", entry('\0', object({{"0", 501}, {"1", 0}, {"2", 7}})));
    put("customdata", "bag",
        entry('\2', object({{"types", object({{"3", true}, {"5", false}})},
                            {"quality", object({{"0", 2}, {"1", 4}})},
                            {"minLevel", 1}})));
    put("customdata", "filters",
        entry('\6', object({{"all", object({{"levelFrom", 2}, {"levelTo", 0}})}})));

    // Quest goal texts: a byte picking the reader (even: targets, odd: the
    // additional info), then the text.
    auto goalText = [](char reader, std::string const& text) {
        return std::string(1, reader) + text;
    };
    put("questtargets", "targets",
        goalText('\0', "{type:bot,src:77,id:3,iconX:1.5,iconY:-2}"
                       "{type:interface,subType:findInBag,action:openModule}"));
    put("questtargets", "shop",
        goalText('\0', "{type:interface,subType:buyInNonGlobalStore,src:5,npcAreaLinkId:12,"
                       "id:4/ 5//x}{type:farmSeed,src:[(9)]}{type:farmTplId,src:99999999999}"));
    put("questtargets", "info", goalText('\1', "{action:open,caption:[(Bag, {one})],code:7}"));

    // Map-object strings and zones files of the locations.
    put("mapstrings", "link",
        std::string("{type:swf,src:12,x:340,y:510,status:talk,label:[(Old mill, north)]}"
                    "{type:bot,src:17,zone:z1,scale:2,mirror:-1,rotate:30}"));
    put("clientdata", "area",
        std::string("{type:swf,src:7,x:10,y:20}{type: focus ,focusPointX:300,focusPointY:-2}"
                    "{type:focus,focusPointX:99999999999}{type:other}\n{"));
    put("clientdata", "size", std::string("400,300"));
    put("mapstrings", "base",
        std::string("{ghost:#FF8000,iconX: 4 ,iconY:30,sub:2,animSpeed:1e999,x:99999999999}"
                    "{label:[(a,b},enabled:,noFog:1,focusPointX:1,focusPointY:2}"));
    {
        auto zone = [](int subdivs, std::string const& fills) {
            return amf(object({{"name", "z1"},
                               {"x", 10},
                               {"y", 20},
                               {"width", 300},
                               {"height", 200},
                               {"subdivs", subdivs},
                               {"fills", fills}}));
        };
        auto bytes = [](Bytes const& b) { return Amf(std::vector<char>(b.begin(), b.end())); };
        put("areazones", "grid",
            amf(object({{"masks", dense({bytes(zone(3, "001111111")), bytes(zone(0, ""))})}})));
        put("areazones", "short", amf(object({{"masks", dense({bytes(zone(4, "11"))})}})));
    }

    // Property lists.
    put("plist", "frames",
        std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
                    "<key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
                    "<key>rotated</key><false/></dict></dict><key>metadata</key><dict>"
                    "<key>format</key><integer>2</integer></dict></dict></plist>"));
    put("plist", "flat",
        std::string("<plist><dict><key>name</key><string>x</string><key>n</key><real>1.5"
                    "</real><key>list</key><array><string>a</string></array></dict></plist>"));

    // Bitmap fonts and frame lists: two bytes for the pictures' width and
    // height (1 + 4 × byte), then the file.
    Bytes const side64 = {16, 16};
    put("fnt", "font",
        cat(side64, std::string_view(
                        "info face=\"Arial\" size=16 bold=0 italic=0 charset=\"\" unicode=1\r\n"
                        "common lineHeight=18 base=14 scaleW=64 scaleH=64 pages=2 packed=0\r\n"
                        "page id=0 file=\"font_0.png\"\r\npage id=1 file=\"font_1.png\"\r\n"
                        "chars count=4\r\n"
                        "char id=65 x=0 y=0 width=10 height=12 xoffset=0 yoffset=2 "
                        "xadvance=11 page=0 chnl=15\r\n"
                        "char id=86 x=10 y=0 width=10 height=12 xoffset=-1 yoffset=2 "
                        "xadvance=10 page=0 chnl=15\r\n"
                        "char id=1046 x=0 y=20 width=14 height=12 xoffset=0 yoffset=2 "
                        "xadvance=15 page=1 chnl=15\r\n"
                        "char id=32 x=60 y=60 width=0 height=0 xoffset=0 yoffset=0 "
                        "xadvance=4 page=0 chnl=15\r\n"
                        "kernings count=2\r\nkerning first=65 second=86 amount=-2\r\n"
                        "kerning first=86 second=65 amount=-1\r\n")));
    // Glyphs beyond a picture smaller than the file says, a bad page name and
    // numbers out of range.
    put("fnt", "edges",
        cat(Bytes{4, 2}, std::string_view("common lineHeight=9 base=7 scaleW=40 scaleH=40 pages=3\n"
                                          "page id=0 file=a.png\npage id=2 file=\"../b.png\"\n"
                                          "page id=3 file=c.png\n"
                                          "char id=97 x=0 y=0 width=8 height=8 xadvance=9\n"
                                          "char id=98 x=30 y=30 width=10 height=10 page=2\n"
                                          "char id=99 x=39 y=0 width=2 height=1\n"
                                          "char id=100 x=-1 y=0 width=2 height=1\n"
                                          "char id=101 x=99999999999999999999 y=0\n"
                                          "common lineHeight=1 pages=16\n")));
    std::string const frameList =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>frames</key><dict>"
        "<key>btn.png</key><dict><key>frame</key><string>{{2,2},{20,10}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{20,10}</string></dict>"
        "<key>turned.png</key><dict><key>textureRect</key><string>{{24,2},{10,30}}</string>"
        "<key>spriteOffset</key><string>{1,-1}</string><key>textureRotated</key><true/>"
        "<key>spriteSourceSize</key><string>{12,32}</string>"
        "<key>aliases</key><dict><key>0</key><string>turned_alias</string></dict></dict>"
        "<key>plain.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
        "<integer>40</integer><key>width</key><integer>16</integer><key>height</key>"
        "<integer>16</integer><key>offsetX</key><real>0.5</real><key>offsetY</key>"
        "<real>0</real><key>originalWidth</key><integer>18</integer>"
        "<key>originalHeight</key><integer>18</integer></dict>"
        "<key>outside.png</key><dict><key>frame</key><string>{{60,60},{10,10}}</string></dict>"
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>atlas_gui.png</string>"
        "<key>offset</key><string>12.5;-3</string></dict></dict></plist>";
    put("spriteframes", "atlas", cat(side64, frameList));
    std::string const badList =
        "<plist><dict><key>frames</key><dict>"
        "<key>nan.png</key><dict><key>frame</key><string>{{nan,0},{4,4}}</string></dict>"
        "<key>huge.png</key><dict><key>frame</key><string>{{0,0},{1e30,4}}</string></dict>"
        "<key>short.png</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>"
        "<key>alias.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
        "<key>aliases</key><string>other</string></dict></dict>"
        "<key>metadata</key><dict><key>textureFileName</key><string>../up.png</string>"
        "<key>offset</key><string>inf;1</string></dict></dict></plist>";
    put("spriteframes", "bad", cat(Bytes{1, 1}, badList));

    // The file cache index, current and of another version.
    Amf index = object({{"version", 7}});
    index["data"] = dense(
        {object({{"s", "https://game.test"},
                 {"n", "/img/a.png"},
                 {"v", "3"},
                 {"l", "cache/game.test/img/a.png?3"}}),
         object(
             {{"s", "anydomain"}, {"n", "b.plist"}, {"v", ""}, {"l", "cache/anydomain/b.plist"}}),
         object({{"s", "https://x.test"}, {"n", "c"}, {"v", "1"}, {"l", "../outside"}})});
    put("filecache", "index", amf(index));
    put("filecache", "old-version", amf(object({{"version", 6}, {"data", dense({})}})));

    // The settings file.
    put("settings", "current",
        amf(object({{"version", 0},
                    {"data", object({{"ccid", "0123456789ABCDEF"},
                                     {"screenScale", 80},
                                     {"tcpDisabled", true},
                                     {"tcpTemporaryDisabledTimeInSeconds", 1.7e9},
                                     {"forceBackgroundDownloadOn3g", false}})}})));
    put("settings", "old-version", amf(object({{"version", 3}, {"data", object({{"x", 1}})}})));

    // The stored account: a guest on the test list, case twins among the
    // cookies, another version, mistyped values.
    put("authfile", "guest",
        amf(object({{"version", 2},
                    {"data", object({{"email", "a@b.c"},
                                     {"cookies", object({{"sid", "1"}, {"SID", "2"}})}})},
                    {"gustShardCode", "s1"},
                    {"isShardTest", true}})));
    put("authfile", "old-version", amf(object({{"version", 1}, {"data", object({})}})));
    put("authfile", "mistyped",
        amf(object({{"version", "2"}, {"data", object({{"email", 5}, {"cookies", 7}})}})));

    // The local world's forms: a sign-in body, a cookie header, odd escapes.
    put("worldform", "form", std::string("email=a%40b.c&password=p%26s%3D1+x&mobile=android"));
    put("worldform", "cookies", std::string("account=0f3a; user=U2; Morvik-Platform=android"));
    put("worldform", "odd", std::string("action=login&output=amf&&=&x&%zz=%4"));

    // The play record: the current layout, the older one, another version.
    // Chat mark-up: the tags of a message line, escaped outside text, a tag
    // without its closing brace; the clan chest's date text.
    put("chatmarkup", "line",
        std::string("<b>{user bob,0,0x7E3B30}</b> » <b>{privateuser eve,0,0xB10000}</b>: "
                    "<font color=#123456>&lt;b&gt;&#123;sys x&#44;0xFF0000&#125;</font>"));
    put("chatmarkup", "open", std::string("{sys Глас,0x7E3B30 {users a,b} <i"));
    put("chatmarkup", "date", std::string("05-03-2021"));

    // Saved channel tabs: the record the strip writes, a bare "tabs" object
    // with a shared place and mistyped fields, and ids that would clash.
    put("chattabs", "saved",
        amf(object({{"tabs", object({{"chatTab#common", object({{"id", "chatTab#common"},
                                                                {"title", "Основной"},
                                                                {"mask", 3},
                                                                {"sysOff", dense({"log"})},
                                                                {"showUnread", false},
                                                                {"order", 0}})},
                                     {"own", object({{"id", "own"},
                                                     {"title", "Мой"},
                                                     {"mask", 2147483647},
                                                     {"sysOff", dense({})},
                                                     {"showUnread", true},
                                                     {"order", 3}})}})}})));
    put("chattabs", "mistyped",
        amf(object({{"a", object({{"order", 1}, {"mask", "x"}, {"sysOff", 5}})},
                    {"b", object({{"order", 1}, {"id", ""}, {"title", object({})}})},
                    {"c", Amf(4)}})));
    put("chattabs", "clash",
        amf(object({{"tabs", object({{"x", object({{"id", "same"}, {"order", 1}})},
                                     {"y", object({{"id", "same"}, {"order", 2}})}})}})));

    // Rich-text mark-up: blocks of every kind with lone openers and an
    // unclosed tag, game tags with arguments, every handler over the
    // target's tables, a lone site link and nested literal tags, escaped
    // entities and colour words.
    put("richtext", "blocks",
        std::string("Ab <b>cd</b>\r\n\n*#ff0000red (smile) { x <font color=#00ff00>g</font>"
                    "</b><br /> Северо-запад ( <"));
    put("richtext", "tags",
        std::string("{money 5, 6,,7,}{ money 5}{ITEM<b>x</b>,y}{a{b}c}{repicon 3}"
                    "see https://info.example/a,b https://evil.example/?info.example"));
    put("richtext", "handlers",
        std::string("{item 7}{item 8,}{aucitem 7, auc }{useritem 7, x }{itemicon 7.9}{achiev 5}"
                    "{money 2147483647}{real -5}{expnorm 1e30}{level 0}{rank 0}{rep 1,2}"
                    "{module text:[(a,b)]<b>,moduleId:store,color:#ff0000}{selfnick}{obj tasks,1}"
                    "{bank}{img alert,,https://x}{badge 1, 2}{ship a,b}{sys a, #bbdc1e}{clear x}"
                    "{user Ann,0,1}{usermenu Me}{users a,b,a}{privateusers}{invis}{party}"
                    "{clan c,0,1,5}{event k,War,clanwar}{fight 1,x}{link a, https://y,#fff,true}"
                    "{info}{period 99}{bot 4}{botinfo 4,n}{collection 9}(a)(a)(a)(a)(b)"));
    put("richtext", "entities",
        std::string("&lt;b&gt;&#42;#ff0000&#123;user x&#44;0&#125;&amp;&#39;&quot;&#4"));

    put("playrecord", "current",
        amf(object(
            {{"version", 0},
             {"data", object({{"gameLoadCount", 3},
                              {"promo", object({{"[ab, 15]", false}, {"[ab, -3]", true}})}})}})));
    put("playrecord", "older-layout",
        amf(object({{"version", 0}, {"data", object({{"isFirstGameLoad", false}})}})));
    put("playrecord", "other-version",
        amf(object({{"version", 2}, {"data", object({{"gameLoadCount", 9}})}})));

    // Catacomb maps: a stamp with "\r\n" row ends, one with lone "\r" and
    // "\n", sizes beyond the stamp, negative and huge sizes, no stamp.
    put("catacomb", "rows",
        amf(object({{"id", 4}, {"width", 2}, {"height", 2}, {"mapStamp", "01\r\n10"}})));
    put("catacomb", "lone-ends",
        amf(object({{"id", 5}, {"width", 3}, {"height", 3}, {"mapStamp", "0\r1\n0\r\r\n\nB"}})));
    put("catacomb", "short-stamp",
        amf(object({{"id", 6}, {"width", 40}, {"height", 40}, {"mapStamp", "1V0"}})));
    put("catacomb", "extreme-sizes",
        amf(object({{"width", -2147483647 - 1}, {"height", 2147483647}, {"mapStamp", "111"}})));
    put("catacomb", "no-stamp", amf(object({{"width", 3.9}, {"height", "2"}})));

    // Data-file lists: sizes as integers and doubles, one negative, one not
    // a number; and a list whose "files" is no keyed array.
    put("datafiles", "list",
        amf(object({{"files", object({{"img/a.png", 1200},
                                      {"img/b.plist", 3.5e9},
                                      {"snd/c.ogg", -4},
                                      {"text/d.txt", "12"},
                                      {"e", -0.5}})}})));
    put("datafiles", "not-keyed", amf(object({{"files", Amf(7)}, {"other", dense({Amf(1)})}})));

    // Tar archives: plain members (one named "./"), a folder; names that lead
    // out of the archive; a member cut short by the end of the bytes.
    Bytes const hello = {'h', 'e', 'l', 'l', 'o', '\n'};
    Bytes const long_ = pixels(768, 3);
    Bytes const two = tar({tarMember("./a.txt", '0', hello), tarMember("dir/", '5', {}),
                           tarMember("dir/b.bin", '0', long_)});
    put("tar", "two", two);
    put("tar", "outside",
        tar({tarMember("../up", '0', {'x'}), tarMember("/abs", '0', {'y'}),
             tarMember("a/../b", '0', {'z'}), tarMember("ok..name", '0', {})}));
    Bytes const cut = tarMember("dir/b.bin", '0', long_);
    put("tar", "truncated", Bytes(cut.begin(), cut.begin() + 512 + 600));

    // Look packs: an atlas with its frame list; one without the list; one
    // whose list is no property list.
    Bytes const lookAtlas = gltest::cczOf(
        gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0, 4, 4, pixels(64, 11)));
    std::string const lookList =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>frames</key><dict><key>look7_head_02.png</key><dict><key>frame</key>"
        "<string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>"
        "<key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string></dict>"
        "<key>look7_body.png</key><dict><key>frame</key><string>{{2,2},{90,90}}</string>"
        "</dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "</dict></dict></plist>";
    put("lookpack", "atlas",
        tar({tarMember("atlas.pvr.ccz", '0', lookAtlas),
             tarMember("atlas.pvr.plist", '0', Bytes(lookList.begin(), lookList.end()))}));
    put("lookpack", "no-list", tar({tarMember("atlas.pvr.ccz", '0', lookAtlas)}));
    put("lookpack", "bad-list",
        tar({tarMember("atlas.pvr.ccz", '0', lookAtlas),
             tarMember("atlas.pvr.plist", '0', {'<', 'p', 'l'})}));

    // Particle files: emitters with settings, a comment, blank and CRLF
    // lines, a repeated name, settings without a key or "=".
    put("particles", "emitters",
        std::string("fire rate=30 color=ff8000 life=1.5\n# comment line\n  smoke\tsize=4 =bad "
                    "noeq\r\nfire rate=1\n\nspark a=b=c\n"));
    put("particles", "edges", std::string("x\r\n\r\n#a b=c\n y=1 z= w"));
    // Every typed key in range, then out of range or mistyped, a duration,
    // a full emitter, an atlas of its own and a frame inside it.
    put("particles", "typed",
        std::string("sparks rate=200 life=0.5 duration=1 max=50 speed=120 angle=45 spread=90 "
                    "size=4,16 color=ff8000,ffff0000 blend=1 atlas=emb_fx.png "
                    "frame=0,0,64,64\n"
                    "bad rate=1e9 life=-1 duration=inf max=65536 speed=nan angle=1e30 "
                    "spread=720 size=2000 color=xyz blend=9 atlas=../../x frame=1000,0,64,64\n"
                    "full rate=10000 life=60 max=16383 speed=10000 size=1024\n"
                    "own atlas=other.png frame=512,512,512,512 color=00ff00\n"));

    // Stream bytes: limit byte, read size byte, then frames.
    Bytes stream = cat(frame(amf(message)), frame({}));
    stream = cat(stream, frame(amf(Amf(5))));
    put("frames", "three", cat(Bytes{200, 7}, stream));
    put("frames", "too-long", cat(Bytes{1, 3}, frame(amf(message))));
    // The TCP connection's rule: a negative length is an empty frame.
    put("frames", "tcp-negative",
        cat(Bytes{200, 0x85}, cat(Bytes{0xFF, 0xFF, 0xFF, 0xFB}, frame(amf(Amf(9))))));
    put("frames", "split", cat(Bytes{255, 1}, Bytes(stream.begin(), stream.end() - 3)));

    // SWF movies: one stage under the three headers, a script block with a
    // mini-game constructor, a sprite that places itself, and a cut file.
    {
        namespace w = swftest;
        Bytes t;
        w::append(t, w::backgroundColor({10, 20, 30}));
        w::append(t, w::lossless(7, 2, 2, Bytes(16, 200), true));
        w::append(t, w::rectShape(1, 0, 0, 2000, 1000, {255, 0, 0}));
        w::ShapeBuilder ring;
        int const fill = ring.addFill({0, 0, 255});
        w::circle(ring, 0, 0, 800, fill, 0);
        w::circle(ring, 0, 0, 300, 0, fill);
        w::append(t, ring.build(2, -800, 800, -800, 800));
        w::ShapeBuilder bitmap;
        bitmap.rectangle(0, 0, 40, 40, bitmap.addBitmapFill(7, w::matrix(20, 0, 0, 20), false));
        w::append(t, bitmap.build(3, 0, 40, 0, 40));
        std::vector<Bytes> frames(4);
        frames[0] = w::placeAt(1, 1, {}, "mask", 3);
        w::append(frames[0], w::placeAt(2, 2, w::matrix(2, 0, 0, 2, 100, 100), "ring"));
        w::append(frames[0], w::frameLabel("start"));
        frames[2] = w::placeAt(3, 3, {}, "pic");
        w::append(frames[2], w::frameLabel("end"));
        frames[3] = w::removeObject2(2);
        w::append(t, w::defineSprite(4, frames));
        w::append(t, w::exportAssets({{4, "clip"}, {1, "box"}}));
        w::append(t, w::placeAt(1, 4));
        w::append(t, w::showFrame());
        put("swf", "fws", w::movie(t, 'F'));
        put("swf", "cws", w::movie(t, 'C'));
        put("swf", "zws", w::movie(t, 'Z'));
        Bytes cut = w::movie(t, 'C', 550, 400, 31, 1, 0xffffffffu);
        cut.resize(cut.size() * 2 / 3);
        put("swf", "cut", cut);

        w::AbcWriter abc;
        int const unit = abc.qname("MiniGameUnit_v1");
        int const game = abc.qname("game");
        int const call = abc.qname("addGlobal");
        Bytes code = {0xd0, 0x30, 0x60, static_cast<std::uint8_t>(unit), 0x42,
                      0,    0xd0, 0x68, static_cast<std::uint8_t>(game)};
        Bytes const calls = {0xd0,
                             0x66,
                             static_cast<std::uint8_t>(game),
                             0x24,
                             200,
                             0x2c,
                             static_cast<std::uint8_t>(abc.string("x")),
                             0x26,
                             0x56,
                             2,
                             0x4f,
                             static_cast<std::uint8_t>(call),
                             2,
                             0x47};
        w::append(code, calls);
        abc.body(abc.method(), code);
        put("swf", "doabc", w::movie(abc.tag(), 'F'));
        // The instance table: labelled sprites inside labelled sprites, one
        // of them placing its own parent, and an unnamed child.
        Bytes table;
        w::append(table, w::rectShape(1, -200, -100, 200, 100, {255, 0, 0}));
        Bytes inner0 = w::frameLabel("a");
        w::append(inner0, w::placeAt(1, 1, {}, "leaf"));
        w::append(inner0, w::placeAt(2, 7, {}, "back"));
        Bytes inner1 = w::frameLabel("b");
        w::append(inner1, w::placeAt(3, 1));
        w::append(table, w::defineSprite(6, {inner0, inner1}));
        Bytes outer = w::frameLabel("idle");
        w::append(outer, w::placeAt(1, 6, w::matrix(1, 0, 0, 1, 400, 200), "bg"));
        w::append(table, w::defineSprite(7, {outer, w::frameLabel("walk")}));
        w::append(table, w::exportAssets({{7, "object"}, {6, "part"}}));
        put("swf", "instance-table", w::movie(table, 'F'));
        put("swf", "self-placing",
            w::movie(cat(w::defineSprite(5, {w::placeAt(1, 5)}), w::placeAt(1, 5)), 'C'));
    }

    // Skeleton animation files: a whole one, one cut inside a record, one
    // whose counts claim far more than its bytes, and one action of 16,000
    // records at step 0 and 16,000 steps, which a sprite plays in one pass.
    {
        using namespace testing_support;
        BafRecord r;
        r.x = 3, r.flags = 0x2a, r.decorNumber = 7, r.pictureId = 9;
        BafRecord late = r;
        late.frameNumber = 3;
        std::string const whole =
            bafFile({{1, "idle"}, {2, "attack_1"}}, {{3, "body"}, {4, "weapon1"}},
                    {{9, "torso.png"}}, {{1, {{3, {r, late}}, {4, {r}}}}, {2, {{3, {r}}}}});
        put("baf", "two-actions", whole);
        put("baf", "cut", whole.substr(0, whole.size() - 12));
        BafWriter liar;
        for (int i = 0; i < 3; ++i) liar.i16(0);
        for (int i = 0; i < 4; ++i) liar.i16(32767);
        put("baf", "claims", liar.bytes);
        put("baf", "wide-first-step", wideFirstStepBaf(16000, 16000));
    }

    // Arena packages: a whole one, one without its layout, and one whose
    // numbers are no numbers.
    {
        using testing_support::tarOf;
        std::string const list =
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
            "<key>floor.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
            "</dict></dict></plist>";
        std::string const xml =
            "<Arena width=\"1060\" height=\"374\"><Layer file=\"floor.png\" "
            "type=\"floor\" x=\"0\" y=\"374\" anchorX=\"0\" anchorY=\"0\"/>"
            "<Layer file=\"tree.png\" type=\"objects\" x=\"300\" y=\"280\"/></Arena>";
        std::string const atlas(64, '\x7f');
        put("arena", "whole",
            tarOf({{"arena.c4bpp.pvr.ccz", atlas},
                   {"arena.c4bpp.pvr.plist", list},
                   {"arena.xml", xml}}));
        put("arena", "no-layout",
            tarOf({{"arena.c4bpp.pvr.ccz", atlas}, {"arena.c4bpp.pvr.plist", list}}));
        put("arena", "odd-numbers",
            tarOf({{"arena.c4bpp.pvr.ccz", atlas},
                   {"arena.c4bpp.pvr.plist", list},
                   {"arena.xml", "<Arena width=\"nan\" height=\"1e300\"><Layer x=\"inf\" "
                                 "y=\"-1e39\"/></Arena>"}}));
    }

    // Addresses, query texts and cookies.
    put("uri", "static", std::string("static/images/a.png?12"));
    put("uri", "shared", std::string("/shared/images/u/clan/7.png?ux=5"));
    put("uri", "query", std::string("https://game.test/p.php?name=Мир и мы&x=1&&=&y"));
    put("uri", "cookie", std::string("account=abc123"));
    // One tap per link tag: [tag][key, type, length, bytes]... (fuzz/linktags.cpp).
    {
        std::vector<std::string> const keys = {
            "tplId", "elementId", "itemTplId", "itemId", "fightId",      "url",      "code", "nick",
            "nicks", "private",   "subtypeId", "kindId", "collectionId", "achievId", "item", "tag"};
        std::vector<std::string> const tags = {
            "obj",         "auction",  "iteminfo", "fight",      "link",       "smile",
            "bank",        "helpInfo", "user",     "usermenu",   "userinfo",   "users",
            "privateuser", "event",    "store",    "collection", "achievement"};
        auto index = [](std::vector<std::string> const& names, std::string const& name) {
            return static_cast<std::uint8_t>(std::find(names.begin(), names.end(), name) -
                                             names.begin());
        };
        auto rec = [&](std::string const& key, int type, std::string const& value) {
            Bytes out{index(keys, key), static_cast<std::uint8_t>(type),
                      static_cast<std::uint8_t>(value.size())};
            out.insert(out.end(), value.begin(), value.end());
            return out;
        };
        auto i32 = [](int v) {
            std::string out(4, '\0');
            for (int b = 0; b < 4; ++b) out[b] = static_cast<char>((unsigned(v) >> (8 * b)) & 0xFF);
            return out;
        };
        using Recs = std::vector<Bytes>;
        std::vector<std::pair<std::string, Recs>> const taps = {
            {"obj", {rec("tplId", 1, "queueTpls"), rec("elementId", 0, i32(4))}},
            {"auction", {rec("itemTplId", 0, i32(7))}},
            {"iteminfo", {rec("itemTplId", 0, i32(7)), rec("itemId", 1, "i1")}},
            {"fight", {rec("fightId", 1, "f 1&x")}},
            {"link", {rec("url", 1, "https://info.example/news")}},
            {"smile", {rec("code", 1, "a")}},
            {"bank", {}},
            {"helpInfo", {}},
            {"user", {rec("nick", 1, "Вася")}},
            {"usermenu", {rec("item", 0, "\x01"), rec("nick", 1, "Вася")}},
            {"userinfo", {rec("nick", 1, "Вася")}},
            {"users", {rec("nicks", 4, "a,b"), rec("private", 2, "\x01")}},
            {"privateuser", {rec("nick", 1, "Вася")}},
            {"event", {rec("url", 1, "e/1?x=2")}},
            {"store", {rec("subtypeId", 1, "12"), rec("kindId", 1, "-3x")}},
            {"collection", {rec("collectionId", 0, i32(9))}},
            {"achievement", {rec("achievId", 0, i32(5))}},
        };
        for (auto const& [tag, recs] : taps) {
            Bytes seed{index(tags, tag)};
            for (Bytes const& r : recs) seed.insert(seed.end(), r.begin(), r.end());
            put("linktags", tag, seed);
        }
        Bytes bad{index(tags, "obj")};
        for (Bytes const& r : {rec("tplId", 0, i32(1)), rec("elementId", 1, "4")})
            bad.insert(bad.end(), r.begin(), r.end());
        put("linktags", "badtypes", bad);
    }

    // Mini-game scripts, one token a byte: a mnemonic is its place in the
    // target's table (low bits 0), a small int n is (n + 4) << 3 | 2, a whole
    // int is 3 then four bytes, a one-letter string is its letter << 3 | 7.
    {
        enum : std::uint8_t {
            local,
            prop,
            game,
            call,
            pint,
            pbyte,
            pshort,
            pstr,
            pnull,
            ptrue,
            pfalse,
            narray,
            nobject,
            addGlobal,
            key
        };
        auto m = [](std::uint8_t k) { return static_cast<std::uint8_t>(k << 3); };
        auto n = [](int v) { return static_cast<std::uint8_t>((v + 4) << 3 | 2); };
        auto letter = [](char c) { return static_cast<std::uint8_t>((c - 'a') << 3 | 7); };
        Bytes const marker{m(local), m(prop), m(game)};
        put("minigamescript", "calls",
            cat(cat(marker, Bytes{m(pbyte), n(5), m(pstr), letter('a'), m(ptrue), m(pnull), m(call),
                                  m(addGlobal), n(4)}),
                cat(marker, Bytes{m(pstr), m(key), m(pshort), n(3), m(pstr), m(key), m(pint), n(1),
                                  n(2) /* stray */, m(nobject), n(2), m(pstr), letter('b'),
                                  m(pfalse), m(narray), n(2), m(call), m(addGlobal), n(2)})));
        put("minigamescript", "huge-counts",
            cat(marker, Bytes{m(pint), n(1), m(narray), 3, 0xff, 0xff, 0xff, 0x7f, m(call),
                              m(addGlobal), 3, 0xff, 0xff, 0xff, 0x7f}));
        Bytes nested = marker;
        for (int i = 0; i < 80; ++i) nested.insert(nested.end(), {m(pnull)});
        for (int i = 0; i < 80; ++i) nested.insert(nested.end(), {m(narray), n(1)});
        nested.insert(nested.end(), {m(call), m(addGlobal), n(1)});
        put("minigamescript", "deep", nested);
    }
    // Mini-game movies played by the rules: a small game of states, actions,
    // a click and a condition; an action listing itself twice (a chain that
    // doubles at every level); and a call whose argument is 63 arrays, each
    // inside the last, each claiming 128,000 entries over 128,100 nulls.
    {
        using namespace minigametest;
        namespace w = swftest;
        put("minigamerules", "game",
            gameMovie(
                {{"cup", 1, 10, 10}, {"key", 2, 100, 50, 20, 20, {"idle", "open"}}},
                {{"setGlobal", {obj({{"winTextId", "won"}, {"gameOverTimeOut", 0}})}},
                 {"addState",
                  {"found", obj({{"value", 0}, {"targets", arr({2})}, {"winOnTarget", true}})}},
                 {"addAction",
                  {"take",
                   obj({{"obj", "_root"}, {"func", "setState"}, {"value", "found"}, {"arg", 2}})}},
                 {"addAction",
                  {"open",
                   obj({{"obj", "key"},
                        {"func", "gotoAndStop"},
                        {"value", "open"},
                        {"ifBlock", obj({{"state", "found"}, {"value", 0}, {"operation", "=="}})},
                        {"thenBlock", obj({{"actions", arr({"take"})}})}})}},
                 {"regClick", {"key", obj({{"actions", arr({"open"})}})}},
                 {"onAnyStateChange", {obj({{"always", obj({{"actions", "open"}})}})}}}));
        put("minigamerules", "fan-out",
            w::movie(ScriptWriter({{"addAction", {"a", obj({{"actions", arr({"a", "a"})}})}},
                                   {"doAction", {"c", "a"}}})
                         .tag(),
                     'F'));
        w::AbcWriter abc;
        int const unit = abc.qname("MiniGameUnit_v1");
        int const game = abc.qname("game");
        int const call = abc.qname("setGlobal");
        auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
        // The unit made and stored in "game", then one call read from "game".
        Bytes code = {0xd0, 0x30, 0x60,     u8(unit), 0x42, 0,
                      0xd0, 0x68, u8(game), 0xd0,     0x66, u8(game)};
        code.insert(code.end(), 128100, 0x20);
        for (int i = 0; i < 63; ++i) {
            code.push_back(0x56);
            w::AbcWriter::u30(code, 128000);
        }
        w::append(code, Bytes{0x4f, u8(call), 1, 0x47});
        abc.body(abc.method(), code);
        put("minigamerules", "nested-claims", w::movie(abc.tag(), 'C'));
    }
    for (auto const& [target, name, bytes] : seeds::miniGameSeeds()) put(target, name, bytes);
    // Script blocks as movies: a mini-game constructor, and one string of
    // 64 KiB pushed 8,192 times.
    {
        namespace w = swftest;
        put("scripttokens", "minigame",
            w::movie(
                minigametest::ScriptWriter({{"addState", {"s", minigametest::obj({{"value", 1}})}},
                                            {"doAction", {"c", "a"}}})
                    .tag(),
                'F'));
        w::AbcWriter abc;
        int const text = abc.string(std::string(std::size_t{64} << 10, 'w'));
        int const game = abc.qname("game");
        Bytes code = {0xd0, 0x68, static_cast<std::uint8_t>(game)};
        for (int i = 0; i < 8192; ++i)
            code.insert(code.end(), {0x2c, static_cast<std::uint8_t>(text)});
        code.push_back(0x47);
        abc.body(abc.method(), code);
        put("scripttokens", "one-string-many-pushes", w::movie(abc.tag(), 'C'));
    }
    // Sea routes: a table of routes by key, an array of routes, one route
    // alone, doubles and a route without control points, nesting past the
    // bound, and text that does not parse.
    {
        std::string const curve =
            R"({"startPoint":{"x":97,"y":101},"finishPoint":{"x":477.9,"y":253},)"
            R"("curvePoints":[{"x":151,"y":181},{"x":391}]})";
        put("searoutes", "table",
            R"({"wer":{"title":"wer","id":0,"color":255,"pathCollection":[)" + curve + "]}}");
        put("searoutes", "array",
            "[" + std::string(R"({"title":"a","pathCollection":[)") + curve + "," + curve +
                "]},7]");
        put("searoutes", "single",
            R"({"title":"s","pathCollection":[{"startPoint":{"x":1},"finishPoint":{"y":2}}]})");
        put("searoutes", "deep", std::string(40, '[') + std::string(40, ']'));
        put("searoutes", "broken", std::string(R"({"wer":{"title":"wer",)"));
    }
    if (!checking) {
        std::cout << "seeds written under " << root << "\n";
        return 0;
    }
    for (std::string const& seed : stale) std::cerr << "stale seed: " << seed << "\n";
    if (stale.empty()) return 0;
    std::cerr << "write them again: fuzz_make_seeds " << root << "\n";
    return 1;
}
