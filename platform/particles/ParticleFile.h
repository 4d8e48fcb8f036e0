// One line of a particle file (".ptc") read into an emitter's definition:
// the format and its keys are described in ParticleKit.h. A value that does
// not read as its type or lies out of range keeps the default; every
// setting is also kept as written. Any thread: plain parsing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine::particles {

inline constexpr std::size_t kMaxLine = 4096;
inline constexpr int kMaxParticles = 16383;

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(Rgba const&) const = default;
};

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(AtlasRect const&) const = default;
};

struct Definition {
    std::string name;
    std::map<std::string, std::string> settings;

    double rate = 10;
    double life = 1;
    double duration = 0;
    int max = 100;
    float speed = 0;
    float angle = 90;
    float spread = 0;
    float sizeStart = 8, sizeEnd = 8;
    Rgba colorStart, colorEnd;
    int blend = 0;
    std::string atlas = "emb_fx.png";
    AtlasRect frame; // an empty one: the whole atlas
};

// Reads one line into `out`: false for a blank line, a comment or a line
// over the limit. `atlasWidth` × `atlasHeight` bounds the frame.
bool readDefinition(std::string_view line, int atlasWidth, int atlasHeight, Definition& out);

} // namespace engine::particles
