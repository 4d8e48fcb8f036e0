// The main GUI the main-screen benchmarks measure: made with the location's
// and battle's window makers, sized to the benchmark frame, put on a scene,
// installed and in its play state; and its removal.
#pragma once

#include "area/AreaScreens.h"
#include "bench/gui/GuiBenchSetUp.h"
#include "fight/gui/BattleScreens.h"
#include "gui/main/MainGUI.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Scene.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchPictures.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace GuiBench {

// Builds and removes the main GUI that several benchmark programs share. Callers run
// GuiBench::setUp() first, then makeMainScreen(), measure, and hand the result to dropMainScreen()
// before GuiBench::tearDown(). The two window-maker ports and the installed main GUI are global
// state, so each make needs its drop. MainScreenFonts is a separate scope guard for benchmarks
// that need real glyphs and pictures; it is created before the main GUI and must outlive its use.
struct MainScreen {
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<MainGUI> gui;
};

// The pictures the main GUI's windows show when they are made.
inline std::vector<std::string> const& mainScreenPictures() {
    // Built on the first call and then shared by reference. The names are cache keys, so they must
    // match the paths the windows ask for exactly.
    static std::vector<std::string> const names{
        "static/data/arena/lowHpAlert.png",
        "static/data/gui/ammostore.png",
        "static/data/gui/auction/numpad_btn_large.png",
        "static/data/gui/auction/numpad_del.png",
        "static/data/gui/bottom/bottom_bar_switcher.png",
        "static/data/gui/bottom/bottom_btn_chat.png",
        "static/data/gui/bottom/bottom_slider.png",
        "static/data/gui/buttons/check_box_check_green.png",
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/chat/buttons/minimizeButtonBg.png",
        "static/data/gui/chat/buttons/settingsButtonUnpressed.png",
        "static/data/gui/clans/tabs/clans.png",
        "static/data/gui/clans/tabs/registr.png",
        "static/data/gui/dice/dice_dice.png",
        "static/data/gui/fight/button_player_2.png",
        "static/data/gui/fight/obsAvatarCloseBtn.png",
        "static/data/gui/follow/actionBottom.png",
        "static/data/gui/follow/actionRight.png",
        "static/data/gui/icons/axe.png",
        "static/data/gui/icons/editbutton.png",
        "static/data/gui/icons/gear_normal.png",
        "static/data/gui/icons/presetEdit.png",
        "static/data/gui/icons/presetsList.png",
        "static/data/gui/icons/tabDragon.png",
        "static/data/gui/icons/tabEvents.png",
        "static/data/gui/icons/tabGiftsBox.png",
        "static/data/gui/icons/tabHero.png",
        "static/data/gui/icons/tabInstances.png",
        "static/data/gui/icons/tabMounts.png",
        "static/data/gui/icons/tabNefelim.png",
        "static/data/gui/icons/tabPartyLoot.png",
        "static/data/gui/icons/tabPartyLootOptions.png",
        "static/data/gui/location/monster_info.png",
        "static/data/gui/main_menu/iconAchievements.png",
        "static/data/gui/main_menu/iconAuction.png",
        "static/data/gui/main_menu/iconClans.png",
        "static/data/gui/main_menu/iconCollections.png",
        "static/data/gui/main_menu/iconForum.png",
        "static/data/gui/main_menu/iconMap.png",
        "static/data/gui/main_menu/iconProfession.png",
        "static/data/gui/main_menu/iconProfile.png",
        "static/data/gui/main_menu/iconQuests.png",
        "static/data/gui/main_menu/iconRating.png",
        "static/data/gui/main_menu/iconReputation.png",
        "static/data/gui/main_menu/iconSettings.png",
        "static/data/gui/main_menu/iconShop.png",
        "static/data/gui/main_menu/iconSpellbook.png",
        "static/data/gui/main_menu/main_scroll_btn.png",
        "static/data/gui/map/back_teleport_arrow_right.png",
        "static/data/gui/scroll/big_arrow_active.png",
        "static/data/gui/scroll/big_arrow_unactive.png",
        "static/data/gui/scroll/scroll_button_small.png",
        "static/data/gui/shipBuff.png",
        "static/data/gui/tabpanel/big_button_scroll_left.png",
        "static/data/gui/tabpanel/big_button_scroll_left_active.png",
        "static/data/gui/tabpanel/small_button_scroll_left.png",
        "static/data/gui/tabpanel/small_button_scroll_left_active.png",
        "static/data/gui/toppanel/btn_bank.png",
        "static/data/gui/toppanel/btn_fights.png",
        "static/data/gui/toppanel/buf_arrow0.png",
        "static/data/gui/toppanel/icon_progress.png",
        "static/data/gui/toppanel/vip_buff_button.png",
        "static/data/gui/tutorial/tutorialHero.png",
        "static/data/gui/userInfo/tabSkull.png",
        "static/data/gui/windows/close_button.png",
        "static/data/gui/windows/help_button.png",
    };
    return names;
}

// The game's fonts written into a package folder of its own while it
// lives, and the windows' pictures loaded (the main GUI's labels and
// pictures would otherwise look for their files on disk each time they are
// made); the package before comes back after.
struct MainScreenFonts {
    // The process id in the folder name keeps two benchmark programs running at once from writing
    // to, or deleting, each other's fonts. The old package path is saved in the initialiser list,
    // before the body can change it.
    MainScreenFonts()
        : package(std::filesystem::temp_directory_path() /
                  ("morvik_bench_main_" + std::to_string(getpid()))),
          before(engine::FileUtils::shared().getPackagePath()) {
        // The two ranges are printable ASCII and Unicode's Cyrillic block, which the game's
        // Russian texts need. If the font cannot be written, the pictures are not tried; the
        // constructor does not report this itself, so callers must check `ok`.
        ok = bench_support::writeBenchFont(package, {{' ', '~'}, {0x400, 0x4FF}}) &&
             bench_support::cachePictures(mainScreenPictures());
    }
    // Cached fonts go first, as they came from this package; then the old path returns, and only
    // then is the folder deleted, so the package path never names a removed folder. The error code
    // keeps a failed deletion from throwing, which in a destructor would end the program.
    ~MainScreenFonts() {
        engine::BitmapFont::purgeCache();
        engine::FileUtils::shared().setPackagePath(before);
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    // A copy would restore the path and delete the folder a second time, while the first object
    // still relied on them.
    MainScreenFonts(MainScreenFonts const&) = delete;
    MainScreenFonts& operator=(MainScreenFonts const&) = delete;

    // Members are initialised in the order they are declared here, whatever order the constructor
    // lists them in.
    std::filesystem::path package;
    std::string before;
    bool ok = false;
};

inline MainScreen makeMainScreen() {
    // The makers are installed before the play state is set, because that change creates the
    // windows, and the location's and battle's windows come from these ports.
    AreaPort::install(Morvik::Area::areaScreenMakers());
    BattleScreenPort::install(Morvik::Fight::battleScreenMakers());
    MainScreen s{engine::Scene::create(), MainGUI::create()};
    s.gui->setWidthAndHeight(kWidth, kHeight);
    s.scene->addChild(s.gui);
    // The main GUI is sized, on its scene and installed before it enters play, so code run by the
    // state change can already reach it through the global instance.
    MainGUI::install(s.gui);
    s.gui->setState(MainGUI::StateNormal);
    return s;
}

// Takes the main GUI and the window makers out again.
inline void dropMainScreen(MainScreen& s) {
    // The state is left while the main GUI and both ports are still installed; after that the
    // global pointer and the makers are emptied. `s` keeps its own references until the caller
    // lets go of it.
    s.gui->setState(MainGUI::StateNone);
    MainGUI::install(nullptr);
    AreaPort::install({});
    BattleScreenPort::install({});
}

} // namespace GuiBench
