// Sprite-frame lists (the atlases' property lists) as an atlas is loaded:
// the bytes are parsed as the background worker parses them, turned into the
// engine's form, the texture key and the video offset are read from the
// metadata, and the frames are added on a texture of a given size (made
// without a GL context, so it keeps its sizes and no GL is needed). The first
// two bytes give the texture's width and height; the rest is the list.

#include "FuzzSupport.h"

#include "app/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::string const kListPath = "static/data/atlas_gui.plist";

bool isPlainName(std::string const& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool finite(engine::Point const& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void checkFrame(engine::SpriteFrame const& frame, engine::Texture const& texture) {
    engine::Rect const& r = frame.getRect();
    MORVIK_FUZZ_CHECK(finite(r.origin) && std::isfinite(r.size.width) &&
                      std::isfinite(r.size.height));
    MORVIK_FUZZ_CHECK(r.origin.x >= 0 && r.origin.y >= 0);
    MORVIK_FUZZ_CHECK(r.size.width > 0 && r.size.height > 0);
    MORVIK_FUZZ_CHECK(r.getMaxX() <= static_cast<float>(texture.getPixelsWide()));
    MORVIK_FUZZ_CHECK(r.getMaxY() <= static_cast<float>(texture.getPixelsHigh()));
    MORVIK_FUZZ_CHECK(finite(frame.getOffset()));
    engine::Size const& original = frame.getOriginalSize();
    MORVIK_FUZZ_CHECK(std::isfinite(original.width) && std::isfinite(original.height));
    MORVIK_FUZZ_CHECK(original.width > 0 && original.height > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 2) return 0;
    int const width = 1 + data[0] * 4;
    int const height = 1 + data[1] * 4;
    auto bytes = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data) + 2, reinterpret_cast<char const*>(data) + size));
    engine::PropertyDict const list = Utils::propertyDictOf(Utils::dictionaryWithData(bytes));

    std::string const key = engine::SpriteFrameCache::textureKeyFor(list, kListPath);
    if (!key.empty() && key != kListPath) {
        // Beside the list, never anywhere else.
        std::string const folder = "static/data/";
        MORVIK_FUZZ_CHECK(key.compare(0, folder.size(), folder) == 0);
        MORVIK_FUZZ_CHECK(isPlainName(key.substr(folder.size())));
    }
    engine::Point offset{-1, -1};
    if (engine::SpriteFrameCache::metadataOffset(list, offset)) {
        MORVIK_FUZZ_CHECK(finite(offset));
    } else {
        MORVIK_FUZZ_CHECK(offset.x == -1 && offset.y == -1);
    }

    auto& cache = engine::SpriteFrameCache::shared();
    cache.removeSpriteFrames();
    MORVIK_FUZZ_CHECK(cache.addSpriteFramesWithDictionary(list, nullptr) == 0);
    auto texture = std::make_shared<engine::Texture>();
    MORVIK_FUZZ_CHECK(texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, width, height));
    int const added = cache.addSpriteFramesWithDictionary(list, texture);
    std::vector<std::string> const names = cache.getNames();
    MORVIK_FUZZ_CHECK(static_cast<std::size_t>(added) == names.size());
    for (std::string const& name : names) {
        auto frame = cache.spriteFrameByName(name);
        MORVIK_FUZZ_CHECK(frame != nullptr && frame->getTexture() == texture);
        checkFrame(*frame, *texture);
    }
    // A second pass keeps every frame already there.
    MORVIK_FUZZ_CHECK(cache.addSpriteFramesWithDictionary(list, texture) == 0);
    cache.removeSpriteFramesFromTexture(texture);
    MORVIK_FUZZ_CHECK(cache.getNames().empty());
    cache.removeSpriteFrames();
    return 0;
}
