// Location movies for the scene tests: a back movie whose clip "Loc" holds
// "back", a bitmap picture (pixels given row by row from the top), and a
// front movie whose "Loc.maps.<sub>" clip holds the fog picture "back" and
// a "flag" spot. Places in pixels.
#pragma once

#include "support/SwfMovies.h"

#include <string>
#include <vector>

namespace areatest {

// Premultiplied A, R, G, B bytes of w × h pixels, `at(x, y)` giving each.
template <class At> swftest::Bytes pixels(int w, int h, At at) {
    swftest::Bytes argb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            swftest::Color const c = at(x, y);
            argb.insert(argb.end(), {c.a, c.r, c.g, c.b});
        }
    return argb;
}

// A sprite `spriteId` whose first object is a w × h shape filled with the
// bitmap `bitmapId`, one bitmap pixel to one movie pixel.
inline swftest::Bytes pictureSprite(int bitmapId, int shapeId, int spriteId, int w, int h,
                                    swftest::Bytes const& argb) {
    using namespace swftest;
    Bytes tags = lossless(bitmapId, w, h, argb, true);
    ShapeBuilder s;
    int const fill = s.addBitmapFill(bitmapId, matrix(20, 0, 0, 20, 0, 0), true);
    s.rectangle(0, 0, w * 20, h * 20, fill);
    append(tags, s.build(shapeId, 0, w * 20, 0, h * 20));
    append(tags, defineSprite(spriteId, {placeAt(1, shapeId)}));
    return tags;
}

inline std::vector<char> backMovie(int w, int h, swftest::Bytes const& argb) {
    using namespace swftest;
    Bytes tags = pictureSprite(1, 2, 3, w, h, argb);
    append(tags, defineSprite(4, {placeAt(1, 3, {}, "back")}));
    append(tags, exportAssets({{4, "Loc"}}));
    return asChars(movie(tags, 'F', w, h));
}

// The sub-area clip `sub` at (ax, ay) in "maps", its fog picture at (bx, by)
// inside it, and a "flag" spot at (fx, fy) inside it.
inline std::vector<char> frontMovie(std::string const& sub, int w, int h,
                                    swftest::Bytes const& argb, int ax, int ay, int bx, int by,
                                    int fx, int fy) {
    using namespace swftest;
    Bytes tags = pictureSprite(1, 2, 3, w, h, argb);
    append(tags, rectShape(4, 0, 0, 20, 20, {255, 255, 255, 255}));
    append(tags, defineSprite(5, {placeAt(1, 4)}));
    append(tags,
           defineSprite(6, {[&] {
                            Bytes f = placeAt(1, 3, matrix(1, 0, 0, 1, bx * 20, by * 20), "back");
                            append(f, placeAt(2, 5, matrix(1, 0, 0, 1, fx * 20, fy * 20), "flag"));
                            return f;
                        }()}));
    append(tags, defineSprite(7, {placeAt(1, 6, matrix(1, 0, 0, 1, ax * 20, ay * 20), sub)}));
    append(tags, defineSprite(8, {placeAt(1, 7, {}, "maps")}));
    append(tags, exportAssets({{8, "Loc"}}));
    return asChars(movie(tags, 'F', w, h));
}

} // namespace areatest
