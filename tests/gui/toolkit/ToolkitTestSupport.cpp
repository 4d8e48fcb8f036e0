/*
 * Builds a throwaway package folder with two bitmap fonts for a test, points the file lookup at
 * it, and registers the skin and picture names the toolkit widgets ask for as aliases of the
 * atlas's test frames. SetUp saves the old package path before replacing it, and TearDown puts it
 * back before deleting the folder. A non-empty dir_ tells TearDown that there is something to
 * undo.
 */
#include "gui/toolkit/ToolkitTestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace guitest {

void ToolkitTest::SetUp() {
    GuiTest::SetUp();
    if (IsSkipped()) return;
    oldPackage_ = engine::FileUtils::shared().getPackagePath();
    // The process id keeps test programs running side by side out of each other's folder.
    dir_ =
        std::filesystem::temp_directory_path() / ("morvik_toolkit_" + std::to_string(::getpid()));
    auto const fonts = dir_ / "assets/static/data/font";
    std::filesystem::create_directories(fonts);
    std::string fnt = "info face=\"Test\" size=10\ncommon lineHeight=10 base=8 scaleW=32 "
                      "scaleH=8 pages=1 packed=0\npage id=0 file=\"font.png\"\nchars count=27\n";
    // All 26 letters share one rectangle and advance by 6, the space by 4, so by these metrics "AB
    // C" advances 6 + 6 + 4 + 6 = 22.
    for (int c = 'A'; c <= 'Z'; ++c)
        fnt += "char id=" + std::to_string(c) +
               " x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n";
    fnt += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 "
           "chnl=15\n";
    for (char const* name : {"normal.fnt", "small_gradient.fnt"})
        std::ofstream(fonts / name) << fnt;
    gltest::Bytes png = gltest::encodePng(32, 8, 4, gltest::Bytes(32 * 8 * 4, 255));
    std::ofstream(fonts / "font.png", std::ios::binary)
        .write(reinterpret_cast<char const*>(png.data()), static_cast<long>(png.size()));
    engine::FileUtils::shared().setPackagePath(dir_.string());

    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    static char const* const patterns[] = {
        "btn_green_",
        "btn_light_green_shadow_h34_",
        "btn_light_green_pressed_h34_",
        "btn_light_yellow_shadow_h34_",
        "btn_light_yellow_pressed_h34_",
        "btn_light_red_shadow_h34_",
        "btn_light_red_pressed_h34_",
        "btn_light_yellow_shadow_h44_",
        "btn_light_yellow_pressed_h44_",
        "btn_green_green_pressed_h44_",
    };
    auto& frames = engine::SpriteFrameCache::shared();
    // Ten patterns times nine pieces make 90 names; "btn_green_BL.png", for one, shows
    // "skinBL.png".
    for (char const* p : patterns)
        for (char const* s : suffix)
            frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                  std::string("static/data/gui/tilesets/general/buttons/") + p + s);
    for (char const* p : {"general_", "big_general_", "super_title_", "title_panel_"})
        for (char const* s : suffix)
            frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                  std::string("static/data/gui/tilesets/windows/") + p + s);
    for (char const* picture :
         {"static/data/gui/windows/close_button.png", "static/data/gui/windows/help_button.png",
          "static/data/gui/buttons/check_box_check_green.png",
          "static/data/gui/buttons/check_box_yellow_normal.png",
          "static/data/gui/buttons/check_box_yellow_pressed.png"})
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), picture);
}

// Needs SetUp's folder as the current package. The cache is purged so that a font already loaded
// under this name is read again.
void ToolkitTest::useNormalFontAs(char const* name) {
    std::filesystem::path const fonts =
        engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font";
    std::filesystem::copy_file(fonts / "normal.fnt", fonts / name,
                               std::filesystem::copy_options::overwrite_existing);
    engine::BitmapFont::purgeCache();
}

void ToolkitTest::TearDown() {
    if (!dir_.empty()) {
        engine::BitmapFont::purgeCache();
        engine::FileUtils::shared().setPackagePath(oldPackage_);
        // With an error code, a failed removal does not throw, and the base TearDown still runs.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    GuiTest::TearDown();
}

} // namespace guitest
