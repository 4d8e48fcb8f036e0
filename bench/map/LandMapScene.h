// The scene the map benchmarks stand on: a 1600 × 1000 scene with the map's
// fonts, a 2,000 × 1,000 land picture in the texture cache, one public land
// map and `areas` areas spread over its picture, the player on the first.
// The world's tables are put back when it goes.
#pragma once

#include "amf/AmfLongMap.h"
#include "platform/render/RasterImage.h"
#include "resources/cache/Image.h"
#include "support/BenchScene.h"
#include "templates/AreaTemplates.h"
#include "templates/MapTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace map_bench {

struct LandMapScene : bench_support::BenchScene {
    LandMapScene(int areas, char const* picture)
        : BenchScene("map", 1600, 1000, {{'0', '9'}, {'A', 'Z'}},
                     {"normal.fnt", "small_gradient.fnt", "huge_bold.fnt", "normal_bold.fnt"}) {
        if (!ok) return;
        engine::RasterImage image;
        ok = image.initWithPixels(2000, 1000, 4, std::vector<std::uint8_t>(2000 * 1000 * 4, 90)) &&
             Image::createTextureFromImage(std::make_shared<engine::RasterImage>(image), picture);
        using bench_support::object;
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"mainMapId", 1}})));
        world.setMaps(AmfLongMap<Map>(object(
            {{"1",
              object({{"id", 1}, {"title", "LAND"}, {"mapBg", picture}, {"publicMap", true}})}})));
        core::Amf all;
        for (int i = 1; i <= areas; ++i)
            all[std::to_string(i)] = object({{"id", i},
                                             {"mapId", 1},
                                             {"mapPosX", 10.0 + (i * 37) % 980},
                                             {"mapPosY", 10.0 + (i * 53) % 480},
                                             {"mapTitle", "AREA " + std::to_string(i)}});
        world.setAreas(AmfLongMap<Area>(all));
        world.user().setArea(1);
    }
    ~LandMapScene() {
        World& world = World::sharedInstance();
        world.setMaps({});
        world.setAreas({});
        world.setSettings(Settings());
    }
};

} // namespace map_bench
