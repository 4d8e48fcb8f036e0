// A texture atlas of the particle kit and the changes the kit makes to its
// atlases. The device makes each atlas (Device::NewAtlas) when the kit's
// manager processes the change that creates it; loads and cleans of a
// rectangle reach the atlas the same way, in the order they were queued.
// An atlas is made from a picture file (the kit's atlases name one) or
// empty. GL thread only.
#pragma once

#include "platform/particles/ParticleFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::particles {

struct AtlasChange {
    enum Kind { Create, Delete, Load, Clean };
    Kind kind = Create;
    int index = 0;
    AtlasRect rect; // Create: width and height of the atlas
    std::string fileName;
    // Load: an encoded picture, owned by the change until it is processed.
    std::vector<std::uint8_t> data;
};

class Atlas {
public:
    Atlas(int width, int height, std::string fileName)
        : width_(width), height_(height), fileName_(std::move(fileName)) {}
    virtual ~Atlas() = default;
    Atlas(Atlas const&) = delete;
    Atlas& operator=(Atlas const&) = delete;

    // The file the atlas is made from again after a lost context; none by
    // default.
    virtual std::string getRestoreFileName() const { return {}; }
    // Lets go of the texture (the kit's manager ends).
    virtual void destroy() = 0;
    virtual void loadTexture(AtlasChange const& change) = 0;
    virtual void cleanRectangle(AtlasChange const& change) = 0;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    std::string const& getFileName() const { return fileName_; }

private:
    int width_;
    int height_;
    std::string fileName_;
};

} // namespace engine::particles
