// Look packs as the round portrait reads them: the archive is indexed, both
// atlas members are taken as views into its bytes, the frame list is parsed
// and its frames are added on a texture made without a GL context; the head
// part's frame is then looked up. A pack is usable only with both members
// and a list; a view never reaches past the archive.

#include "FuzzSupport.h"

#include "gui/toolkit/LookPack.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto bytes = std::make_shared<engine::Data>(
        std::vector<char>(reinterpret_cast<char const*>(data),
                          reinterpret_cast<char const*>(data) + size));
    Morvik::Looks::LookPack const pack = Morvik::Looks::readLookPack(bytes);
    if (!pack) return 0;
    MORVIK_FUZZ_CHECK(!pack.atlas->empty() && !pack.frames->empty());
    char const* const begin = bytes->bytes();
    char const* const end = begin + bytes->size();
    MORVIK_FUZZ_CHECK(pack.atlas->bytes() >= begin &&
                      pack.atlas->bytes() + pack.atlas->size() <= end);

    auto& cache = engine::SpriteFrameCache::shared();
    cache.removeSpriteFrames();
    auto texture = std::make_shared<engine::Texture>();
    MORVIK_FUZZ_CHECK(texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, 64, 64));
    cache.addSpriteFramesWithDictionary(Utils::propertyDictOf(pack.frames), texture);
    std::string const file = "static/data/looks/look7.tar";
    MORVIK_FUZZ_CHECK(Morvik::Looks::lookPartFrameName(file) == "look7_head_02.png");
    MORVIK_FUZZ_CHECK(Morvik::Looks::lookPackTextureKey(file) ==
                      "static/data/looks/look7/atlas.pvr.ccz");
    if (auto frame = cache.spriteFrameByName(Morvik::Looks::lookPartFrameName(file)))
        MORVIK_FUZZ_CHECK(frame->getTexture() == texture);
    cache.removeSpriteFrames();
    return 0;
}
