// A look pack: the downloaded archive of one worn look, a tar holding the
// look's texture atlas ("atlas.pvr.ccz") and its frame list
// ("atlas.pvr.plist"). The portraits cut the look's head part out of it. The
// archive is outside input: a missing member, an empty member or a list that
// does not parse gives an empty pack. Any thread; the texture is made by the
// caller on the GL thread.
#pragma once

#include "app/files/FileUtils.h"
#include "platform/base/FileUtils.h"

#include <memory>
#include <string>

namespace Morvik::Looks {

struct LookPack {
    // A view into the archive's bytes (no copy), null when unusable.
    std::shared_ptr<engine::Data> atlas;
    Utils::DictionaryPtr frames;
    explicit operator bool() const { return atlas && frames; }
};

LookPack readLookPack(std::shared_ptr<engine::Data> const& archive);

// The key the pack's texture is cached under: the file's path without its
// extension, then "/atlas.pvr.ccz".
std::string lookPackTextureKey(std::string const& file);
// The frame of the head part: the file's name without its extension, then
// "_head_02.png".
std::string lookPartFrameName(std::string const& file);

} // namespace Morvik::Looks
