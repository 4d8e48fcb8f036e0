// The basic records of SWF tags: rectangles, matrices, colour transforms,
// colours, and the definition readers of shapes, buttons and bitmaps. Each
// reads from a tag's own reader, so a record cut short reads zeros and marks
// the reader failed. Any thread.
#pragma once

#include "platform/swf/parse/Characters.h"
#include "platform/swf/parse/Reader.h"

#include <cstddef>
#include <string>

namespace swf {

inline Rect readRect(Reader& r) {
    r.align();
    int const bits = static_cast<int>(r.ub(5));
    Rect rect;
    rect.xMin = static_cast<float>(r.sb(bits));
    rect.xMax = static_cast<float>(r.sb(bits));
    rect.yMin = static_cast<float>(r.sb(bits));
    rect.yMax = static_cast<float>(r.sb(bits));
    r.align();
    return rect;
}

inline Matrix readMatrix(Reader& r) {
    r.align();
    Matrix m;
    if (r.ub(1)) {
        int const bits = static_cast<int>(r.ub(5));
        m.m[0][0] = r.fb(bits);
        m.m[1][1] = r.fb(bits);
    }
    if (r.ub(1)) {
        int const bits = static_cast<int>(r.ub(5));
        m.m[1][0] = r.fb(bits); // rotate-skew 0
        m.m[0][1] = r.fb(bits); // rotate-skew 1
    }
    int const bits = static_cast<int>(r.ub(5));
    m.m[0][2] = static_cast<float>(r.sb(bits));
    m.m[1][2] = static_cast<float>(r.sb(bits));
    r.align();
    return m;
}

inline CxForm readCxForm(Reader& r, bool withAlpha) {
    r.align();
    CxForm cx;
    bool const hasAdd = r.ub(1);
    bool const hasMult = r.ub(1);
    int const bits = static_cast<int>(r.ub(4));
    int const channels = withAlpha ? 4 : 3;
    if (hasMult)
        for (int i = 0; i < channels; ++i) cx.mult[i] = static_cast<float>(r.sb(bits)) / 256.0f;
    if (hasAdd)
        for (int i = 0; i < channels; ++i) cx.add[i] = static_cast<float>(r.sb(bits));
    r.align();
    return cx;
}

inline Rgba readRgb(Reader& r) {
    Rgba c;
    c.r = r.u8();
    c.g = r.u8();
    c.b = r.u8();
    return c;
}

inline Rgba readRgba(Reader& r) {
    Rgba c = readRgb(r);
    c.a = r.u8();
    return c;
}

// Skips a PlaceObject3 or button filter list; false when a filter is of an
// unknown kind (the rest of the record cannot be found then).
bool skipFilterList(Reader& r);

// DefineShape (1–4 by `version`); null when the tag is cut before its styles.
// `edgeBudget` is what the movie may still hold of edges; each edge read
// takes one, and a shape stops reading edges when none is left.
Ref<ShapeDef> readShape(Reader& r, int version, std::size_t& edgeBudget);
// DefineButton (1) and DefineButton2 (2).
Ref<ButtonDef> readButton(Reader& r, int version);

} // namespace swf
