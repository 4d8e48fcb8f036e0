// The bitmap font the GL benchmarks lay text out with: every glyph a 5 × 8
// white block advancing 6 (the space 4), one of eight places on a page whose
// gaps are clear, written under "assets/static/data/font/" of a package
// folder that becomes the package root. As on a real font's page, letters
// side by side are different pieces with a gap between them and the page
// has clear pixels, so a text draws as many quads as letters, blended. GL
// thread (the page goes through the engine's PNG writer).
#pragma once

#include "platform/base/FileUtils.h"
#include "platform/render/RasterImage.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

// Every bitmap font the game ships. The benchmarks write them all: a label
// whose font is missing looks for its file on disk again each time it is
// made, which the game, shipping them all, never does.
inline constexpr char const* kGameFonts[] = {
    "area.fnt",        "huge_bold.fnt",       "huge_outlined.fnt",   "huge.fnt",
    "invert.fnt",      "large_bold.fnt",      "large_outlined.fnt",  "large.fnt",
    "normal_bold.fnt", "normal_gradient.fnt", "normal_outlined.fnt", "normal.fnt",
    "small_bold.fnt",  "small_gradient.fnt",  "small_outlined.fnt",  "small.fnt",
    "login_large.fnt", "login_normal.fnt",    "login_small.fnt"};

// `ranges` are inclusive code point ranges; each of `names` and of the
// game's fonts gets the font.
inline bool writeBenchFont(std::filesystem::path const& package,
                           std::initializer_list<std::pair<unsigned, unsigned>> ranges,
                           std::initializer_list<char const*> names = {"normal.fnt"}) {
    auto const fonts = package / "assets/static/data/font";
    std::filesystem::create_directories(fonts);
    constexpr int kPlaces = 8, kPlace = 8, kHeight = 8, kWidth = 5;
    std::string fnt = "info face=\"Bench\" size=10\ncommon lineHeight=10 base=8 scaleW=" +
                      std::to_string(kPlaces * kPlace) + " scaleH=" + std::to_string(kHeight) +
                      " pages=1 packed=0\npage id=0 file=\"font.png\"\n";
    auto glyph = [&fnt](unsigned c, int advance) {
        fnt += "char id=" + std::to_string(c) + " x=" + std::to_string((c % kPlaces) * kPlace) +
               " y=0 width=" + std::to_string(kWidth) + " height=" + std::to_string(kHeight) +
               " xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + " page=0 chnl=15\n";
    };
    for (auto const& [first, last] : ranges)
        for (unsigned c = first; c <= last; ++c) glyph(c, 6);
    glyph(' ', 4);
    for (char const* name : names) std::ofstream(fonts / name) << fnt;
    for (char const* name : kGameFonts)
        if (!std::filesystem::exists(fonts / name)) std::ofstream(fonts / name) << fnt;
    std::vector<std::uint8_t> pixels(std::size_t(kPlaces * kPlace) * kHeight * 4, 255);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kPlaces * kPlace; ++x)
            if (x % kPlace >= kWidth) pixels[(std::size_t(y) * kPlaces * kPlace + x) * 4 + 3] = 0;
    engine::RasterImage page;
    if (!page.initWithPixels(kPlaces * kPlace, kHeight, 4, std::move(pixels))) return false;
    if (!page.saveToPNG((fonts / "font.png").string())) return false;
    engine::FileUtils::shared().setPackagePath(package.string());
    return true;
}

// The program's own files (its settings, the download cache's index) go
// under the package folder rather than the user's folder, which every
// program and test run on this machine reads and writes.
// restoreWritableFolder puts the folder before back.
inline std::string& savedWritableFolder() {
    static std::string saved;
    return saved;
}
inline void useOwnWritableFolder(std::filesystem::path const& package) {
    auto const folder = package / "writable/";
    std::filesystem::create_directories(folder);
    savedWritableFolder() = engine::FileUtils::shared().getWritablePath();
    engine::FileUtils::shared().setWritablePath(folder.string());
}
inline void restoreWritableFolder() {
    engine::FileUtils::shared().setWritablePath(savedWritableFolder());
}

} // namespace bench_support
