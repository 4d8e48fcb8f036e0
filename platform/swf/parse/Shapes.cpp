/*
 * Turns the tag bodies of shapes and buttons into definitions. readShape takes the id, the bounds
 * and a first group of styles, then a bit-packed run of style changes and edges, which it cuts
 * into paths that each keep one pair of fills and one line style. A style change may bring a
 * further group, which is appended to the same lists. readButton collects its records up to a zero
 * flag byte. What is read before a cut is mostly kept, so callers may get a partial definition.
 */
#include "platform/swf/parse/Records.h"

namespace swf {
namespace {

// Returns false on an unknown type as well as on a failed reader. An unknown type has no known
// length, so nothing after it can be located.
bool readFillStyle(Reader& r, int version, FillStyle& style) {
    std::uint8_t const type = r.u8();
    switch (type) {
    case 0x00:
        style.type = FillStyle::Solid;
        style.color = version >= 3 ? readRgba(r) : readRgb(r);
        break;
    case 0x10:
    case 0x12:
    case 0x13: {
        style.type = type == 0x10 ? FillStyle::LinearGradient : FillStyle::RadialGradient;
        style.matrix = readMatrix(r);
        std::uint8_t const head = r.u8();
        // The low four bits count the stops, so at most 15 follow; the high bits are dropped.
        int const count = head & 0x0f;
        for (int i = 0; i < count && !r.failed(); ++i) {
            GradientStop stop;
            stop.ratio = r.u8();
            stop.color = version >= 3 ? readRgba(r) : readRgb(r);
            style.stops.push_back(stop);
        }
        if (type == 0x13) r.u16(); // focal point: drawn as a plain radial gradient
        break;
    }
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        style.type = FillStyle::Bitmap;
        style.bitmapId = r.u16();
        style.matrix = readMatrix(r);
        // The odd types clamp and the even ones repeat. 0x42 and 0x43 are otherwise handled like
        // 0x40 and 0x41.
        style.clamp = type == 0x41 || type == 0x43;
        break;
    default:
        return false;
    }
    return !r.failed();
}

std::size_t readCount(Reader& r, int version) {
    std::size_t count = r.u8();
    // From version 2 on, 0xff announces a 16-bit count. In version 1 it is the count 255 itself.
    if (count == 0xff && version >= 2) count = r.u16();
    return count;
}

bool readStyles(Reader& r, int version, ShapeDef& shape) {
    std::size_t const fills = readCount(r, version);
    // A fill takes at least one byte, so a larger count cannot be true and is refused before the
    // list grows.
    if (fills > r.left()) return false;
    for (std::size_t i = 0; i < fills; ++i) {
        FillStyle style;
        if (!readFillStyle(r, version, style)) return false;
        shape.fills.push_back(std::move(style));
    }
    std::size_t const lines = readCount(r, version);
    // A line style starts with a two-byte width, which bounds the count by half of what is left,
    // with one to spare.
    if (lines > r.left() / 2 + 1) return false;
    for (std::size_t i = 0; i < lines && !r.failed(); ++i) {
        LineStyle line;
        line.width = r.u16();
        if (version == 4) {
            std::uint8_t const a = r.u8();
            std::uint8_t const b = r.u8();
            if (((a >> 4) & 3) == 2) r.u16(); // miter limit
            if (a & 0x08) {
                FillStyle fill;
                if (!readFillStyle(r, version, fill)) return false;
                // Lines are drawn in one colour, so a filled line takes its solid colour or its
                // first gradient stop. A bitmap fill has no stops and gives the default colour.
                line.color = fill.type == FillStyle::Solid ? fill.color
                             : fill.stops.empty()          ? Rgba{}
                                                           : fill.stops.front().color;
            } else {
                line.color = readRgba(r);
            }
            (void)b;
        } else {
            line.color = version >= 3 ? readRgba(r) : readRgb(r);
        }
        shape.lines.push_back(line);
    }
    return !r.failed();
}

} // namespace

Ref<ShapeDef> readShape(Reader& r, int version, std::size_t& edgeBudget) {
    Ref<ShapeDef> shape(new ShapeDef(r.u16()));
    shape->bounds = readRect(r);
    if (version == 4) {
        readRect(r); // edge bounds
        r.u8();
    }
    // A cut tag gives null. Styles refused for another reason, such as an unknown fill type, give
    // a shape with bounds but no paths.
    if (!readStyles(r, version, *shape)) return r.failed() ? nullptr : shape;
    int fillBits = static_cast<int>(r.ub(4));
    int lineBits = static_cast<int>(r.ub(4));
    // Style indexes of later style groups continue after the earlier ones.
    int fillBase = 0;
    int lineBase = 0;
    Point pen;
    ShapePath path;
    // Closes the current path if it has edges and starts the next at the pen with the same styles,
    // because a style change record names just the styles that change. Without edges the path
    // stays and its start moves.
    auto flush = [&] {
        if (!path.segments.empty()) {
            ShapePath next;
            next.fill0 = path.fill0;
            next.fill1 = path.fill1;
            next.line = path.line;
            shape->paths.push_back(std::move(path));
            path = std::move(next);
        }
        path.start = pen;
    };
    while (!r.failed()) {
        if (r.ub(1) == 0) {
            std::uint32_t const flags = r.ub(5);
            // A style change without flags ends the shape.
            if (flags == 0) break;
            flush();
            if (flags & 0x01) {
                int const bits = static_cast<int>(r.ub(5));
                // A move is absolute, measured from the shape's origin and not from the pen.
                pen.x = static_cast<float>(r.sb(bits));
                pen.y = static_cast<float>(r.sb(bits));
                path.start = pen;
            }
            auto styleIndex = [&](int bits, int base, std::size_t count) {
                int const i = static_cast<int>(r.ub(bits));
                // Index 0 means no style, and one past the list becomes 0, so stored indexes can
                // be used as index - 1. With 5 fills and a base of 3, a read 2 gives 5 and a read
                // 3 gives 0.
                return i == 0 || base + i > static_cast<int>(count) ? 0 : base + i;
            };
            if (flags & 0x02) path.fill0 = styleIndex(fillBits, fillBase, shape->fills.size());
            if (flags & 0x04) path.fill1 = styleIndex(fillBits, fillBase, shape->fills.size());
            if (flags & 0x08) path.line = styleIndex(lineBits, lineBase, shape->lines.size());
            if ((flags & 0x10) && version >= 2) {
                // The bases are taken before the new group is appended: with 4 fills so far, index
                // 1 of the new group becomes 5.
                fillBase = static_cast<int>(shape->fills.size());
                lineBase = static_cast<int>(shape->lines.size());
                r.align();
                if (!readStyles(r, version, *shape)) break;
                fillBits = static_cast<int>(r.ub(4));
                lineBits = static_cast<int>(r.ub(4));
                path.fill0 = path.fill1 = path.line = 0;
            }
            continue;
        }
        // With the budget spent the loop ends, and the flush below keeps the edges read so far.
        if (edgeBudget == 0) break;
        --edgeBudget;
        ShapePath::Segment seg;
        bool const straight = r.ub(1);
        // The width is stored less two, so 0 means 2 bits and 15 means 17.
        int const bits = static_cast<int>(r.ub(4)) + 2;
        if (straight) {
            float dx = 0, dy = 0;
            if (r.ub(1)) {
                dx = static_cast<float>(r.sb(bits));
                dy = static_cast<float>(r.sb(bits));
            } else if (r.ub(1)) {
                dy = static_cast<float>(r.sb(bits));
            } else {
                dx = static_cast<float>(r.sb(bits));
            }
            pen = {pen.x + dx, pen.y + dy};
            // A straight edge has its control point on its anchor, and curved stays unset.
            seg.control = seg.anchor = pen;
        } else {
            float const cx = pen.x + static_cast<float>(r.sb(bits));
            float const cy = pen.y + static_cast<float>(r.sb(bits));
            // The anchor is relative to the control point, not to the old pen. Braces evaluate
            // left to right, so x is read before y, as the stream needs.
            pen = {cx + static_cast<float>(r.sb(bits)), cy + static_cast<float>(r.sb(bits))};
            seg.control = {cx, cy};
            seg.anchor = pen;
            seg.curved = true;
        }
        // An edge cut short was filled up with zeros, so it is dropped.
        if (r.failed()) break;
        path.segments.push_back(seg);
    }
    flush();
    return shape;
}

bool skipFilterList(Reader& r) {
    int const count = r.u8();
    for (int i = 0; i < count && !r.failed(); ++i) {
        switch (r.u8()) {
        case 0:
            r.skip(23);
            break; // drop shadow
        case 1:
            r.skip(9);
            break; // blur
        case 2:
            r.skip(15);
            break; // glow
        case 3:
            r.skip(27);
            break; // bevel
        case 4:
        case 7: { // gradient glow, gradient bevel
            int const colours = r.u8();
            // Each colour takes four bytes plus one for its ratio: 2 colours skip 2 * 5 + 19 = 29
            // bytes.
            r.skip(static_cast<std::size_t>(colours) * 5 + 19);
            break;
        }
        case 5: { // convolution
            int const x = r.u8();
            int const y = r.u8();
            // The matrix holds x * y four-byte values: a 3 by 3 one skips 8 + 36 + 5 = 49 bytes.
            r.skip(8 + static_cast<std::size_t>(x) * y * 4 + 5);
            break;
        }
        case 6:
            r.skip(80);
            break; // colour matrix
        default:
            return false;
        }
    }
    return !r.failed();
}

Ref<ButtonDef> readButton(Reader& r, int version) {
    Ref<ButtonDef> button(new ButtonDef(r.u16()));
    if (version == 2) {
        r.u8();  // track as menu
        // Both header fields are read just to reach the records.
        r.u16(); // offset of the actions
    }
    while (!r.failed()) {
        std::uint8_t const flags = r.u8();
        if (flags == 0) break;
        ButtonRecord record;
        record.states = flags & 0x0f;
        record.characterId = r.u16();
        record.depth = r.u16();
        record.matrix = readMatrix(r);
        if (version == 2) record.cxform = readCxForm(r, true);
        // The blend mode follows the filters, so filters that cannot be skipped end the list. This
        // record is dropped and the earlier ones stay.
        if (version == 2 && (flags & 0x10) && !skipFilterList(r)) break;
        if (version == 2 && (flags & 0x20)) record.blendMode = r.u8();
        if (r.failed()) break;
        button->records.push_back(record);
    }
    return button;
}

} // namespace swf
