// A batch's quads as fewer, larger ones: a run of one atlas piece laid side
// by side (a skin's edges and body, pieces of 16 atlas pixels across a
// window) becomes one quad whose texture repeats within the piece's
// rectangle, drawn with the "sprite_repeat" program. The software renderer
// pays for every triangle it sets up and for the blocks of pixels each
// small triangle only partly covers, far more than for the pixels of one
// large quad. Every other quad passes through unchanged, with the whole
// texture as its rectangle, so it samples exactly what the sprite program
// would. Quads are merged only where the pixels stay the same: runs of the
// same piece, colour and size that touch edge to edge, merged in an order
// that never moves a quad past one it overlaps. GL thread only.
#pragma once

#include "platform/render/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class QuadList;

// One corner of a merged quad: its place, where it falls in the repeat
// (s, t counting pieces from the run's bottom-left, or the plain texture
// coordinates of a quad passed through), the rectangle the repeat samples
// (origin u, v and extent du, dv in texture coordinates) and its colour.
struct RepeatVertex {
    float x, y;
    float s, t;
    float u, v, du, dv;
    std::uint8_t rgba[4];
};

struct RepeatQuad {
    RepeatVertex bl, br, tl, tr;
};

// The quads merged into `out` (emptied first), in an order that draws the
// same pixels. False, with `out` left empty, when a quad's texture
// coordinates leave the texture (a repeating texture's: the repeat program
// would fold them back), or when merging does not at least halve the count.
bool mergeRepeatedQuads(QuadList const& quads, std::vector<RepeatQuad>& out);

} // namespace engine
