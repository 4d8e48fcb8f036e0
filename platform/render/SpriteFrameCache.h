// The engine's sprite frames by name: the pictures of every atlas of the
// client, added from the atlas's frame list on its texture, found by name
// (then by alias) when a widget, skin or animation shows one.
//
// A frame list is outside data: a property list with "frames" (name → frame
// dictionary) and an optional "metadata" dictionary. A frame is given either
// as "frame" "{{x,y},{w,h}}" with "offset" "{x,y}", "rotated" and
// "sourceSize" "{w,h}", or as "textureRect", "spriteOffset",
// "textureRotated", "spriteSourceSize" and "aliases" (one alias name, or a
// dictionary whose texts are alias names), or with the plain numbers "x",
// "y", "width", "height", "offsetX", "offsetY", "originalWidth",
// "originalHeight". Every number is checked: a frame whose rectangle is not
// inside its texture, or whose numbers are not finite and in range, is left
// out; the others are added. GL thread only.
#pragma once

#include "platform/base/PropertyDict.h"
#include "platform/render/SpriteFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    SpriteFrameCache(SpriteFrameCache const&) = delete;
    SpriteFrameCache& operator=(SpriteFrameCache const&) = delete;

    // Adds the frames of a frame list on `texture`; a name that is already
    // there keeps its frame. The number of frames added; 0 without a texture.
    int addSpriteFramesWithDictionary(PropertyDict const& list,
                                      std::shared_ptr<Texture> const& texture);
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, std::string const& name);

    // By name, then by alias; null when neither knows it.
    std::shared_ptr<SpriteFrame> spriteFrameByName(std::string const& name) const;
    // The same, as the cache's own slot: null when unknown, and valid while
    // getGeneration() stays the same.
    std::shared_ptr<SpriteFrame> const* findSpriteFrame(std::string const& name) const;
    // Changes whenever a frame or an alias is added, replaced or removed.
    std::uint64_t getGeneration() const { return generation_; }

    void removeSpriteFrameByName(std::string const& name);
    void removeSpriteFramesFromTexture(std::shared_ptr<Texture> const& texture);
    void removeSpriteFrames();
    // In name order.
    std::vector<std::string> getNames() const;

    // The texture key a frame list names: its "metadata"/"textureFileName"
    // in the list file's own folder, or the list's own path without one. ""
    // when the name is not a plain file name (a folder part, "..", a control
    // character), so it can never reach outside that folder.
    static std::string textureKeyFor(PropertyDict const& list, std::string const& listPath);
    // The "metadata"/"offset" text "x;y" of a video frame list; false (and
    // `offset` unchanged) when there is none or it is not two finite numbers.
    static bool metadataOffset(PropertyDict const& list, Point& offset);

private:
    SpriteFrameCache() = default;

    // Hashed: every skin piece, icon and picture a widget shows is looked up
    // here by a long path, which an ordered map compares again at each level.
    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::string> aliases_;
    std::uint64_t generation_ = 1;
};

} // namespace engine
