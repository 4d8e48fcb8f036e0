// The world map tests' fixture: a main GUI of the normal state against a game
// server peer on loopback, the extra fonts the map draws with, and four maps:
// the land (id 1, "order" 3, a 1200 × 1000 background), the sea (2, "order"
// 1, the seaport's map, a 1200 × 1000 background), a catacomb (3, "order" 2)
// and a public single map (4, "order" 9). XY(1) is 1. Areas: 10 at (100, 50) and 11 at (300, 200)
// on the land, 14 on the land with only a y, 20 without a map id (so on the main map, the land), 12
// on the sea, 13 on the single map; a link 5 from 10 to 11 costing 300. The catacombs open at level
// 20; the player is "Hero", of level 10, kind 1, in area 10. The tables, the player and the clock
// are put back in TearDown.
#pragma once

#include "gui/main/MainScreenTestSupport.h"

#include "amf/AmfLongMap.h"
#include "app/bus/EventRead.h"
#include "app/text/Base64.h"
#include "app/thread/Dispatcher.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/map/GUIMap.h"
#include "messages/records/AreaRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "resources/cache/Image.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "templates/AreaTemplates.h"
#include "templates/MapTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

using testing_support::dense;
using testing_support::object;

constexpr char const* kLandBg = "static/data/gui/map/test_land.png";
constexpr char const* kSeaBg = "static/data/gui/map/test_sea.png";
constexpr int kPictureWidth = 1200;

class MapTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"huge_bold.fnt", "normal_bold.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        templates_test::resetWorldTables();
        setViewScale(1);
        // At XY(1) = 1 a texture pixel is two layout units.
        makePicture(kLandBg, kPictureWidth / 2, 500);
        makePicture(kSeaBg, kPictureWidth / 2, 500);
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"mainMapId", 1}, {"minLevelCatacomb", 20}})));
        world.setSeaportSettings(SeaportSettings(object({{"mapId", 2}})));
        world.setMaps(AmfLongMap<Map>(object({
            {"1", object({{"id", 1},
                          {"title", "LAND"},
                          {"mapBg", kLandBg},
                          {"publicMap", true},
                          {"order", 3}})},
            {"2", object({{"id", 2},
                          {"title", "SEA"},
                          {"mapBg", kSeaBg},
                          {"publicMap", true},
                          {"order", 1}})},
            {"3", object({{"id", 3}, {"title", "CAT"}, {"isCatacomb", true}, {"order", 2}})},
            {"4", object({{"id", 4},
                          {"title", "ONE"},
                          {"publicMap", true},
                          {"singleMap", true},
                          {"order", 9}})},
        })));
        world.setAreas(AmfLongMap<Area>(object({
            {"10", area(10, 1, 100, 50)},
            {"11", area(11, 1, 300, 200)},
            {"12", area(12, 2, 50, 50)},
            {"13", area(13, 4, 60, 60)},
            {"14", area(14, 1, 0, 30)},
            {"20", area(20, 0, 400, 400)},
        })));
        world.setAndReInitAreaLinks(AmfLongMap<AreaLink>(object({
            {"5",
             object({{"id", 5}, {"fromId", 10}, {"toId", 11}, {"cost", 300}, {"agilAmount", 1}})},
        })));
        UserVO& user = world.user();
        user.getImpl().nick = "Hero";
        user.setLevel(10);
        user.setKind(1);
        user.getImpl().areaId = 10;
        makeGui(1600, 1000);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-97"));
        map = slots().map;
        ASSERT_TRUE(map);
        drain();
    }
    void TearDown() override {
        if (map) map->close();
        map.reset();
        drain();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.user().reset("init");
        world.user().setLevel(0);
        templates_test::resetWorldTables();
        world.setSettings(Settings());
        world.setSeaportSettings(SeaportSettings());
        maintest::MainScreenTest::TearDown();
    }

    static core::Amf area(int id, int mapId, double x, double y) {
        return object({{"id", id},
                       {"mapId", mapId},
                       {"mapPosX", x},
                       {"mapPosY", y},
                       {"mapTitle", "AREA"},
                       {"title", "PLACE"}});
    }
    // A flat-coloured picture of that size in pixels, kept in the texture
    // cache for the whole program.
    static void makePicture(char const* name, int width, int height) {
        if (Image::getTexture(name)) return;
        gltest::Bytes const pixels(std::size_t(width) * height * 4, 90);
        gltest::Bytes const file = gltest::encodePng(width, height, 4, pixels);
        Image::createTexture(
            name, std::make_shared<engine::Data>(std::vector<char>(file.begin(), file.end())),
            true);
    }
    // Frames of the game, of Model and of the widgets.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
    // The commands of that name after "enter", once at least `count` came.
    std::vector<core::Amf> commands(std::string const& name, std::size_t count) {
        std::vector<core::Amf> out;
        network_test::runUntil([&] {
            out = network_test::commandsNamed(peer, name);
            return out.size() >= count;
        });
        return out;
    }
    static core::Amf decodeStored(std::string const& text) {
        core::Amf value;
        if (auto bytes = Base64::decode(text)) value.decode(bytes->data(), int(bytes->size()));
        return value;
    }
    std::vector<int> tabIds() const {
        std::vector<int> ids;
        for (auto const& tab : map->getMapTabs()->getTabs()) ids.push_back(tab->getId());
        return ids;
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<GUIMap> map;
};

} // namespace maptest
