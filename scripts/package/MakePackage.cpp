// morvik-makepackage SOURCE_DIR OUT_DIR: writes the package folder the host
// reads, made from nothing but DejaVu and the client's own sources:
//  - the interface atlas with every frame name the sources ask for, the
//    nine pieces of each skin pattern included, drawn as Art.h says (panels,
//    buttons, fields, lines, ornaments, backgrounds and icons), the names
//    listed in frames.txt with how each was drawn;
//  - a locale atlas per language;
//  - the bitmap fonts the sources name, drawn from DejaVu through FreeType
//    (Latin and Cyrillic), with their bold, outlined, gradient and inverted
//    looks;
//  - the splash pictures and the interface particles;
//  - the game's own art for the location, the bag, the fight and the world
//    map, whose marks stand at the local world's areas (GameArt);
//  - the fighters' skeleton packs and look packs (Figures);
//  - the files the local world's data-file list names (under server/).
#include "Art.h"
#include "Figures.h"
#include "GameArt.h"
#include "Pack.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char const* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr char const* kNinePieces[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                        "R.png",  "TL.png", "T.png",  "TR.png"};

// Pieces whose size the layout reads: a panel that takes its width from its
// skin. The login screen's back window holds the login pages, which need a
// page area of about 1000 reference units; a skin scales by XY(2), so its
// art is 600 pixels wide (the 200 units of the page area's margins included).
// The location's passages and the cards on the same skin are as wide as it:
// 320 pixels, a row's title and its cost side by side.
struct SizedPiece {
    char const* name;
    int w;
};
constexpr SizedPiece kSizedPieces[] = {
    {"static/data/gui/login/back_window_B.png", 576},
    {"static/data/gui/login/back_window_C.png", 576},
    {"static/data/gui/login/back_window_T.png", 576},
    {"static/data/gui/tilesets/arealinks/loc_list_B.png", 296},
    {"static/data/gui/tilesets/arealinks/loc_list_C.png", 296},
    {"static/data/gui/tilesets/arealinks/loc_list_T.png", 296},
    {"static/data/gui/tilesets/arealinks/loc_list_B2.png", 296},
};

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Image(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
    void fill(int x0, int y0, int w, int h, std::array<int, 4> c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int k = 0; k < 4; ++k) at(x, y)[k] = std::uint8_t(c[k]);
    }
};

void writePng(fs::path const& path, Image const& image) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("cannot encode " + path.string());
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(&image.rgba[std::size_t(y) * image.width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void writeJpeg(fs::path const& path, Image const& image) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path.string());
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(image.width);
    jpeg.image_height = JDIMENSION(image.height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 85, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(std::size_t(image.width) * 3);
    while (jpeg.next_scanline < jpeg.image_height) {
        std::uint8_t const* from = &image.rgba[std::size_t(jpeg.next_scanline) * image.width * 4];
        for (int x = 0; x < image.width; ++x)
            for (int k = 0; k < 3; ++k) row[std::size_t(x) * 3 + k] = from[x * 4 + k];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(file);
}

// ---- text through FreeType ----

class Face {
public:
    Face(FT_Library library, std::string const& file, int pixels) {
        if (FT_New_Face(library, file.c_str(), 0, &face_))
            throw std::runtime_error("cannot open the font " + file);
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels));
    }
    ~Face() { FT_Done_Face(face_); }
    Face(Face const&) = delete;
    Face& operator=(Face const&) = delete;
    FT_Face get() const { return face_; }
    // Renders the glyph; false when the face has none.
    bool load(char32_t code) const {
        FT_UInt const index = FT_Get_Char_Index(face_, FT_ULong(code));
        if (index == 0 && code != U' ') return false;
        return FT_Load_Glyph(face_, index, FT_LOAD_RENDER) == 0;
    }
    int ascender() const { return int(face_->size->metrics.ascender >> 6); }
    int lineHeight() const { return int(face_->size->metrics.height >> 6); }

private:
    FT_Face face_ = nullptr;
};

// Writes `text` (ASCII) with its baseline at y into the image, in `colour`;
// the width it takes. With draw false it only measures.
int drawText(Image& image, Face const& face, std::string const& text, int x, int y,
             std::array<int, 3> colour, bool draw = true) {
    int const start = x;
    for (char c : text) {
        if (!face.load(char32_t(static_cast<unsigned char>(c)))) continue;
        FT_GlyphSlot const glyph = face.get()->glyph;
        if (!draw) {
            x += int(glyph->advance.x >> 6);
            continue;
        }
        for (unsigned row = 0; row < glyph->bitmap.rows; ++row)
            for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                int const px = x + glyph->bitmap_left + int(column);
                int const py = y - glyph->bitmap_top + int(row);
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                int const a = glyph->bitmap.buffer[row * unsigned(glyph->bitmap.pitch) + column];
                std::uint8_t* p = image.at(px, py);
                for (int k = 0; k < 3; ++k)
                    p[k] = std::uint8_t((colour[k] * a + p[k] * (255 - a)) / 255);
            }
        x += int(glyph->advance.x >> 6);
    }
    return x - start;
}

// ---- the frame names the sources ask for ----

std::vector<std::string> literalsOf(std::string const& source) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (source[i] == '\'') {
            i += (i + 1 < source.size() && source[i + 1] == '\\') ? 3 : 2;
            continue;
        }
        if (source[i] != '"') continue;
        std::string literal;
        std::size_t j = i + 1;
        for (; j < source.size() && source[j] != '"' && source[j] != '\n'; ++j) {
            if (source[j] == '\\' && j + 1 < source.size()) ++j;
            literal += source[j];
        }
        out.push_back(literal);
        i = j;
    }
    return out;
}

bool endsWith(std::string const& text, std::string const& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool plainPart(std::string const& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-')
            return false;
    return true;
}

struct Wanted {
    std::set<std::string> pictures; // whole frame names
    std::set<std::string> skins;    // nine-part patterns, without the piece names
    std::set<std::string> fonts;    // "static/data/font/….fnt"
};

// Whole names as they stand; a folder literal combined with the plain names
// and patterns of the same file, the way the windows put them together.
Wanted scanSources(fs::path const& root) {
    Wanted wanted;
    std::string const gui = "static/data/gui/";
    for (auto const& entry : fs::recursive_directory_iterator(root)) {
        std::string const ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> const literals = literalsOf(text.str());
        std::vector<std::string> folders, parts;
        for (std::string const& literal : literals) {
            if (literal.find('%') != std::string::npos) continue;
            if (literal.rfind("static/data/font/", 0) == 0 && endsWith(literal, ".fnt")) {
                wanted.fonts.insert(literal);
            } else if (literal.rfind(gui, 0) == 0) {
                if (endsWith(literal, "/"))
                    folders.push_back(literal);
                else if (endsWith(literal, ".png"))
                    wanted.pictures.insert(literal);
                else if (endsWith(literal, "_"))
                    wanted.skins.insert(literal);
                else {
                    folders.push_back(literal); // a name that a piece or state completes
                    // ... or a skin's pattern that names its pieces without a "_"
                    // ("panels/default" + "TL.png").
                    if (literal.find('.', literal.rfind('/')) == std::string::npos)
                        wanted.skins.insert(literal);
                }
            } else if (plainPart(literal) && literal.size() > 2) {
                parts.push_back(literal);
            }
        }
        for (std::string const& folder : folders)
            for (std::string const& part : parts) {
                if (endsWith(part, ".png"))
                    wanted.pictures.insert(folder + part);
                else if (endsWith(part, "_") && endsWith(folder, "/"))
                    wanted.skins.insert(folder + part);
            }
    }
    return wanted;
}

// ---- the atlases ----

struct Frame {
    std::string name;
    int w, h;
    std::string label; // written on it when it is big enough
    int x = 0, y = 0;
};

// Where each frame of each atlas is and how it was drawn, by name:
// "atlas x y w h how name" per line, `how` one of art::nameOf's words.
std::ostream* framesList = nullptr;

std::string plistOf(std::vector<Frame> const& frames, std::string const& texture) {
    std::vector<package::Placed> placed;
    for (Frame const& f : frames) placed.push_back({f.name, f.x, f.y, f.w, f.h});
    return package::frameList(placed, texture);
}

// A skin piece's name without ".png" and the digits of a second look of the
// piece ("…_B2.png", which a panel puts in place of its bottom).
std::string pieceStem(std::string const& name) {
    std::string stem = name.substr(0, name.size() - 4);
    while (stem.size() > 1 && std::isdigit(static_cast<unsigned char>(stem.back())))
        stem.pop_back();
    return stem;
}

// The piece a skin piece's name ends with ("TL" of "…_TL.png", of "…defaultTL.png").
std::string pieceOf(std::string const& name) {
    std::string const stem = pieceStem(name);
    for (char const* piece : {"TL", "TR", "BL", "BR"})
        if (endsWith(stem, piece)) return piece;
    return stem.substr(stem.size() - 1);
}

void writeAtlas(fs::path const& out, std::string const& base, std::vector<Frame> frames,
                Face const& labelFace) {
    constexpr int kWidth = 2048;
    std::sort(frames.begin(), frames.end(), [](Frame const& a, Frame const& b) {
        return a.h != b.h ? a.h > b.h : a.name < b.name;
    });
    int x = 0, y = 0, shelf = 0;
    for (Frame& f : frames) {
        if (x + f.w + 2 > kWidth) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        f.x = x + 1;
        f.y = y + 1;
        x += f.w + 2;
        shelf = std::max(shelf, f.h);
    }
    int height = 1;
    while (height < y + shelf + 2) height *= 2;
    Image atlas(kWidth, height);
    art::Canvas const canvas{atlas.rgba.data(), atlas.width};
    art::Writer const write = [&](std::string const& text, int x, int y, std::array<int, 3> colour,
                                  bool draw) {
        return drawText(atlas, labelFace, text, x, y, colour, draw);
    };
    for (Frame const& f : frames) {
        art::Box const box{f.x, f.y, f.w, f.h};
        // A skin's pieces come without a label: "…_TL.png" is piece TL of "…_".
        art::Drawn drawn = art::Drawn::Piece;
        if (f.label.empty()) {
            std::string const piece = pieceOf(f.name);
            std::string const stem = pieceStem(f.name);
            art::drawSkinPiece(canvas, box, stem.substr(0, stem.size() - piece.size()), piece);
        } else {
            drawn = art::drawnAs(f.name);
            art::drawPicture(canvas, box, f.name, write);
        }
        art::extrude(canvas, box);
        if (framesList != nullptr)
            *framesList << base << ".png " << f.x << ' ' << f.y << ' ' << f.w << ' ' << f.h << ' '
                        << art::nameOf(drawn) << ' ' << f.name << '\n';
    }
    writePng(out / (base + ".png"), atlas);
    std::ofstream(out / (base + ".plist")) << plistOf(frames, base + ".png");
}

std::string stem(std::string const& name) {
    std::string s = name.substr(name.rfind('/') + 1);
    if (endsWith(s, ".png")) s.resize(s.size() - 4);
    return s.substr(0, 10);
}

// ---- the bitmap fonts ----

std::vector<char32_t> fontCharacters() {
    std::vector<char32_t> out;
    for (char32_t c = 32; c < 127; ++c) out.push_back(c);
    for (char32_t c = 0x0400; c <= 0x045F; ++c) out.push_back(c);
    for (char32_t c : {U'«', U'»', U'—', U'–', U'…', U'№', U'•', U'×', U'°', U'©'})
        out.push_back(c);
    return out;
}

void writeFont(FT_Library library, fs::path const& folder, std::string const& name) {
    // "normal_bold.fnt" → size "normal", look "bold".
    std::string const base = name.substr(0, name.size() - 4);
    int pixels = 16;
    for (auto const& [prefix, size] : std::map<std::string, int>{{"small", 13},
                                                                 {"normal", 16},
                                                                 {"large", 20},
                                                                 {"huge", 28},
                                                                 {"area", 22},
                                                                 {"invert", 16},
                                                                 {"login_small", 14},
                                                                 {"login_normal", 18},
                                                                 {"login_large", 24}})
        if (base.rfind(prefix, 0) == 0) pixels = size;
    bool const bold = base.find("bold") != std::string::npos;
    bool const outlined = base.find("outlined") != std::string::npos;
    bool const gradient = base.find("gradient") != std::string::npos;
    bool const invert = base.find("invert") != std::string::npos;
    Face const face(library,
                    std::string(kFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"),
                    pixels);
    int const pad = outlined ? 2 : 1;
    std::vector<char32_t> const characters = fontCharacters();
    int const cell = face.lineHeight() + 2 * pad;
    int const perRow = 16;
    int const rows = int((characters.size() + perRow - 1) / perRow);
    int side = 64;
    while (side < perRow * cell || side < rows * cell) side *= 2;
    Image page(side, side);
    std::string chars;
    int count = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!face.load(characters[i])) continue;
        FT_GlyphSlot const g = face.get()->glyph;
        int const cx = int(i % perRow) * cell, cy = int(i / perRow) * cell;
        int const w = int(g->bitmap.width), h = int(g->bitmap.rows);
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                int const a = g->bitmap.buffer[row * g->bitmap.pitch + column];
                if (a == 0) continue;
                if (outlined)
                    for (int dy = -pad; dy <= pad; ++dy)
                        for (int dx = -pad; dx <= pad; ++dx) {
                            std::uint8_t* p = page.at(cx + pad + column + dx, cy + pad + row + dy);
                            p[3] = std::max<std::uint8_t>(p[3], std::uint8_t(a));
                        }
            }
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                int const a = g->bitmap.buffer[row * g->bitmap.pitch + column];
                std::uint8_t* p = page.at(cx + pad + column, cy + pad + row);
                int shade = invert ? 40 : 255;
                // A gradient shades down gently, so its letters read as
                // white does on the dark grounds that carry it.
                if (gradient) shade = 255 - 24 * row / std::max(1, h);
                // Over an outline the glyph is white on black; alone, white with its coverage.
                int const v = outlined ? shade * a / 255 : shade;
                p[0] = p[1] = p[2] = std::uint8_t(v);
                p[3] = std::max<std::uint8_t>(p[3], std::uint8_t(a));
            }
        int const width = w + 2 * pad, height = h + 2 * pad;
        chars += "char id=" + std::to_string(std::uint32_t(characters[i])) +
                 " x=" + std::to_string(cx) + " y=" + std::to_string(cy) +
                 " width=" + std::to_string(w ? width : 0) +
                 " height=" + std::to_string(h ? height : 0) +
                 " xoffset=" + std::to_string(g->bitmap_left - pad) +
                 " yoffset=" + std::to_string(face.ascender() - g->bitmap_top - pad) +
                 " xadvance=" + std::to_string(int(g->advance.x >> 6) + (outlined ? 1 : 0)) +
                 " page=0 chnl=15\n";
        ++count;
    }
    std::string const png = base + ".png";
    writePng(folder / png, page);
    std::ofstream(folder / name) << "info face=\"DejaVu Sans\" size=" << pixels
                                 << " bold=" << (bold ? 1 : 0)
                                 << "\ncommon lineHeight=" << face.lineHeight() + 2 * pad
                                 << " base=" << face.ascender() + pad << " scaleW=" << side
                                 << " scaleH=" << side << " pages=1 packed=0\npage id=0 file=\""
                                 << png << "\"\nchars count=" << count << "\n"
                                 << chars;
}

void writeSplash(fs::path const& path, Face const& title, int index) {
    Image image(1136, 640);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = std::uint8_t(20 + 60 * y / image.height + 20 * index);
            p[1] = std::uint8_t(30 + 40 * x / image.width);
            p[2] = std::uint8_t(70 + 100 * y / image.height);
            p[3] = 255;
        }
    drawText(image, title, "morvik", 440, 340, {240, 220, 160});
    writeJpeg(path, image);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvik-makepackage SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    try {
        fs::path const sources = argv[1], out = argv[2];
        fs::path const data = out / "assets/static/data";
        fs::create_directories(data / "font");
        fs::create_directories(data / "login");
        fs::create_directories(out / "server/data");
        FT_Library library;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("no FreeType");
        std::ofstream frameNames(out / "frames.txt");
        framesList = &frameNames;
        {
            Face const labels(library, std::string(kFontFolder) + "DejaVuSans-Bold.ttf", 14);
            Wanted const wanted = scanSources(sources);
            std::vector<Frame> frames;
            // A skin's piece is drawn as a piece even where a source names it whole.
            std::set<std::string> pieces;
            for (std::string const& skin : wanted.skins)
                for (char const* piece : kNinePieces)
                    if (pieces.insert(skin + piece).second)
                        frames.push_back({skin + piece, 12, 12, ""});
            for (std::string const& name : wanted.pictures) {
                if (pieces.count(name) != 0) continue;
                // A second look of a skin's piece is drawn as that piece.
                if (pieces.count(pieceStem(name) + ".png") != 0) {
                    frames.push_back({name, 12, 12, ""});
                    continue;
                }
                art::Box const size = art::sizeOf(name);
                frames.push_back({name, size.w, size.h, stem(name)});
            }
            for (Frame& frame : frames)
                for (SizedPiece const& sized : kSizedPieces)
                    if (frame.name == sized.name) frame.w = sized.w;
            writeAtlas(data, "atlas_gui", frames, labels);
            for (char const* language : {"en", "de", "ru", "ja", "ko"}) {
                std::string const name =
                    std::string("static/data/locale_") + language + "/logo.png";
                writeAtlas(data, std::string("atlas_locale_") + language,
                           {{name, 96, 32, std::string("logo ") + language}}, labels);
            }
            for (std::string const& font : wanted.fonts)
                writeFont(library, data / "font", font.substr(font.rfind('/') + 1));
            Face const title(library, std::string(kFontFolder) + "DejaVuSans-Bold.ttf", 48);
            for (int i = 0; i < 3; ++i)
                writeSplash(data / "login" / ("screen" + std::to_string(i) + ".jpg"), title, i);
            fs::create_directories(data / "particles");
            Image sparks(16, 16);
            sparks.fill(0, 0, 16, 16, {255, 255, 255, 255});
            writePng(data / "particles/emb_fx.png", sparks);
            std::ofstream(data / "particles/emb_fx.ptc")
                << "# The interface's particles: a spark of the package's own.\n"
                   "spark rate=20 life=0.5 max=20 speed=40 spread=360 size=6,1 "
                   "color=ffe080ff,ff400000 blend=1\n";
            // The world map marks the local world's areas where the client places them.
            std::ifstream areasFile(sources / ".." / "tools/localworld/data/tables/areas.json");
            std::stringstream areas;
            areas << areasFile.rdbuf();
            package::writeGameArt(
                data,
                [](fs::path const& file, int w, int h, std::vector<std::uint8_t> const& rgba) {
                    Image image(w, h);
                    image.rgba = rgba;
                    writePng(file, image);
                },
                package::mapPlacesOf(areas.str()));
            package::writeFigures(data);
            std::printf("morvik-makepackage: %zu pictures, %zu skins, %zu fonts in %s\n",
                        wanted.pictures.size(), wanted.skins.size(), wanted.fonts.size(),
                        out.c_str());
        }
        framesList = nullptr;
        FT_Done_FreeType(library);
        // The start-up video the local world's settings name: the view has
        // no decoder, so any bytes play as an intro that ends at once.
        std::ofstream(out / "server/data/promo.mp4", std::ios::binary) << "no video inside";
    } catch (std::exception const& error) {
        std::fprintf(stderr, "morvik-makepackage: %s\n", error.what());
        return 1;
    }
    return 0;
}
