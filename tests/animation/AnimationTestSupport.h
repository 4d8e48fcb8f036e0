// Helpers of the animation tests: time ticks through the real Updater and
// engine data buffers from strings.
#pragma once

#include "app/bus/Model.h"
#include "platform/base/FileUtils.h"

#include <memory>
#include <string>
#include <vector>

namespace animtest {

// Supplies the animation tests with a clock they step by hand and with small engine inputs built
// in memory. Ticks go through the shared Updater, so whatever is registered there advances as it
// would in a running loop. An atlas and a frame list together make a decoration, whose figure can
// then be registered with the shared managers. Those managers outlive a single test, so what was
// registered has to be dropped afterwards.
inline void tick(int times = 1, float dt = 1.0f / 30) {
    for (int i = 0; i < times; ++i) dispatchTimeTick(*Updater::sharedInstance(), dt);
}

inline std::shared_ptr<engine::Data const> dataOf(std::string const& bytes) {
    return std::make_shared<engine::Data>(std::vector<char>(bytes.begin(), bytes.end()));
}

} // namespace animtest

#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "animation/skeleton/StructDecor.h"
#include "app/files/FileUtils.h"
#include "gl/GLTestSupport.h"
#include "platform/render/SpriteFrameCache.h"

namespace animtest {

// A 4 × 4 white PVR atlas, as the worker hands it back inflated.
inline std::shared_ptr<engine::Data> atlasPvr(std::uint8_t r = 255, std::uint8_t g = 255,
                                              std::uint8_t b = 255) {
    gltest::Bytes pixels;
    // Sixteen RGBA pixels fill the 4 × 4 picture, 64 bytes in all. Alpha stays 255, so the colour
    // is the same whether or not it is premultiplied.
    for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    auto const file =
        gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0x02, 4, 4, pixels);
    return std::make_shared<engine::Data>(std::vector<char>(file.begin(), file.end()));
}

// A frame list naming whole-atlas pictures, with an optional metadata offset.
inline std::string frameList(std::vector<std::string> const& names, std::string const& offset = "") {
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (auto const& name : names)
        xml += "<key>" + name +
               "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
               "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{4,4}</string></dict>";
    xml += "</dict>";
    // With an empty offset the metadata block is left out altogether, which differs from giving an
    // offset of {0,0}.
    if (!offset.empty())
        xml += "<key>metadata</key><dict><key>offset</key><string>" + offset + "</string></dict>";
    return xml + "</dict></plist>";
}

// Each picture named here covers the entire white atlas, so pictures differ by name only. A test
// that needs another colour replaces data afterwards.
inline structDecor decorOf(int type, std::string const& name,
                           std::vector<structLayerDecor> const& layers,
                           std::vector<std::string> const& pictures, int value = 0) {
    structDecor decor;
    decor.data = atlasPvr();
    auto const list = frameList(pictures);
    decor.dict = Utils::dictionaryWithData(
        std::make_shared<engine::Data>(std::vector<char>(list.begin(), list.end())));
    decor.type = type;
    decor.name = name;
    decor.layers = layers;
    decor.value = value;
    return decor;
}

// Drops the figures' packs a test registered and the pictures they cut.
inline void dropFigurePacks() {
    BinaryBattleManager::sharedInstance()->clear();
    SkeletonDecorationManager::sharedInstance()->clear();
    SkeletonAnimationManager::sharedInstance()->clear();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
}

} // namespace animtest
