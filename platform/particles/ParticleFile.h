// The particle files (".ptc") the preloader hands to the kit, and one
// emitter of them as the kit keeps it. The format is the team's own text:
// one emitter a line, its name first, then "key=value" settings separated by
// blanks. A line whose name opens with '#' is a comment; CR LF ends a line as
// LF does; a line of more than 4096 bytes is passed over. Keys:
//
//   rate=N             particles born a second, 0 to 10000            (10)
//   life=S             seconds a particle lives, above 0 up to 60     (1)
//   duration=S         seconds of births, 0 for no end, up to 3600    (0)
//   max=N              live particles at most, 1 to 16383, so that
//                      four vertices each fit 16-bit indices          (100)
//   speed=N            pixels a second, 0 to 10000                    (0)
//   angle=D            direction of flight in degrees, anticlockwise
//                      from +x, -3600 to 3600                         (90)
//   spread=D           width of the cone of directions, 0 to 360      (0)
//   size=A[,B]         edge in pixels at birth [and at death], 0 to
//                      1024                                           (8)
//   color=C[,C]        RRGGBB or RRGGBBAA in hex at birth [and at
//                      death]                                         (ffffffff)
//   blend=N            0 normal, 1 additive, 2 opaque                 (0)
//   atlas=NAME         the atlas picture's file name, a plain name    (emb_fx.png)
//   frame=X,Y,W,H      the atlas rectangle a particle shows, in
//                      pixels, inside the atlas                       (all of it)
//
// A value that does not read as its type or lies out of range keeps the
// default; every setting is also kept as written (unknown keys included).
// Any thread: plain parsing.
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
