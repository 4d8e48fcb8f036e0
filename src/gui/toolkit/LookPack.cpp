// The look pack reader.
#include "gui/toolkit/LookPack.h"

#include "resources/io/TarExtractor.h"

namespace Morvik::Looks {

LookPack readLookPack(std::shared_ptr<engine::Data> const& archive) {
    LookPack pack;
    if (!archive || archive->empty()) return pack;
    // Both members must be present and non-empty before the list is parsed.
    TarExtractor tar(archive);
    auto atlas = tar.extractNoCopy("atlas.pvr.ccz");
    auto list = tar.extractNoCopy("atlas.pvr.plist");
    if (!atlas || !list || atlas->empty() || list->empty()) return pack;
    auto frames = Utils::dictionaryWithData(list);
    if (!frames || frames->empty()) return pack;
    // The fields are filled only after every check has passed, so a pack is either complete or
    // empty, never half set.
    pack.atlas = std::move(atlas);
    pack.frames = std::move(frames);
    return pack;
}

// With "looks/a.tar" the key is "looks/a/atlas.pvr.ccz".
std::string lookPackTextureKey(std::string const& file) {
    return Utils::getFullPathWithoutExtension(file) + "/atlas.pvr.ccz";
}

// With "looks/a.tar" the directory drops out as well and the frame is "a_head_02.png".
std::string lookPartFrameName(std::string const& file) {
    return Utils::getFileNameWithoutExtension(file) + "_head_02.png";
}

} // namespace Morvik::Looks
