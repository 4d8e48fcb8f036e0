// The SWF kit's small value types: twips, 2×3 matrices, colours, colour
// transforms and rectangles, and the kit's intrusive reference count.
//
// Positions inside the kit are twips (1/20 pixel). A matrix maps (x, y) to
// (a·x + b·y + tx, c·x + d·y + ty): its first row is scale-x, rotate-skew,
// translate-x, its second rotate-skew, scale-y, translate-y. Any thread; the
// values are plain data.
#pragma once

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace swf {

constexpr float kTwipsPerPixel = 20.0f;
inline float twipsToPixels(float twips) {
    return twips / kTwipsPerPixel;
}
inline float pixelsToTwips(float pixels) {
    return pixels * kTwipsPerPixel;
}

// Objects of the kit handed out by counted references (Ref<T>): the count
// lives in the object, so a raw pointer from a display list can be held
// again at any time.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(RefCounted const&) : count_(0) {}
    RefCounted& operator=(RefCounted const&) { return *this; }
    virtual ~RefCounted() = default;

    void addRef() const { count_.fetch_add(1, std::memory_order_relaxed); }
    void dropRef() const {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    int getRefCount() const { return count_.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<int> count_{0};
};

inline void intrusive_ptr_add_ref(RefCounted const* object) {
    object->addRef();
}
inline void intrusive_ptr_release(RefCounted const* object) {
    object->dropRef();
}

template <class T> using Ref = boost::intrusive_ptr<T>;

struct Point {
    float x = 0;
    float y = 0;
};

// x-min, x-max, y-min, y-max; empty while x-min > x-max.
struct Rect {
    float xMin = 1;
    float xMax = 0;
    float yMin = 1;
    float yMax = 0;

    bool isEmpty() const { return xMin > xMax || yMin > yMax; }
    void expandTo(float x, float y) {
        if (isEmpty()) {
            xMin = xMax = x;
            yMin = yMax = y;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    void expandTo(Rect const& r) {
        if (r.isEmpty()) return;
        expandTo(r.xMin, r.yMin);
        expandTo(r.xMax, r.yMax);
    }
    bool contains(float x, float y) const {
        return !isEmpty() && x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
};

struct Matrix {
    // m[0] = (a, b, tx), m[1] = (c, d, ty).
    float m[2][3] = {{1, 0, 0}, {0, 1, 0}};

    static Matrix translation(float tx, float ty) {
        Matrix r;
        r.m[0][2] = tx;
        r.m[1][2] = ty;
        return r;
    }
    static Matrix scale(float sx, float sy) {
        Matrix r;
        r.m[0][0] = sx;
        r.m[1][1] = sy;
        return r;
    }

    // This matrix applied after `inner`: (this × inner)(p) = this(inner(p)).
    Matrix operator*(Matrix const& inner) const {
        Matrix r;
        for (int row = 0; row < 2; ++row) {
            r.m[row][0] = m[row][0] * inner.m[0][0] + m[row][1] * inner.m[1][0];
            r.m[row][1] = m[row][0] * inner.m[0][1] + m[row][1] * inner.m[1][1];
            r.m[row][2] = m[row][0] * inner.m[0][2] + m[row][1] * inner.m[1][2] + m[row][2];
        }
        return r;
    }
    Point apply(Point p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2]};
    }
    Rect apply(Rect const& r) const {
        Rect out;
        if (r.isEmpty()) return out;
        for (Point p : {Point{r.xMin, r.yMin}, Point{r.xMax, r.yMin}, Point{r.xMin, r.yMax},
                        Point{r.xMax, r.yMax}}) {
            Point q = apply(p);
            out.expandTo(q.x, q.y);
        }
        return out;
    }
    float determinant() const { return m[0][0] * m[1][1] - m[0][1] * m[1][0]; }
    // A matrix that maps nothing to an area: no inverse, hits nothing.
    bool isSingular() const {
        float const det = determinant();
        return !std::isfinite(det) || std::fabs(det) < 1e-12f;
    }
    // The inverse; identity for a singular matrix (callers check first).
    Matrix inverse() const;
    // The lengths of the two columns: how far a unit step in x (or y) goes.
    float getXScale() const { return std::hypot(m[0][0], m[1][0]); }
    float getYScale() const { return std::hypot(m[0][1], m[1][1]); }

    bool operator==(Matrix const&) const = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(Rgba const&) const = default;
};

// Colour transform: channel × multiplier + addend, multipliers as floats
// (1 keeps the channel), addends in channel units (0–255), the result
// clamped to 0–255.
struct CxForm {
    float mult[4] = {1, 1, 1, 1};
    float add[4] = {0, 0, 0, 0};

    // This transform applied after `inner`.
    CxForm operator*(CxForm const& inner) const {
        CxForm r;
        for (int i = 0; i < 4; ++i) {
            r.mult[i] = mult[i] * inner.mult[i];
            r.add[i] = mult[i] * inner.add[i] + add[i];
        }
        return r;
    }
    Rgba transform(Rgba c) const {
        auto one = [this](int i, std::uint8_t v) {
            float const f = v * mult[i] + add[i];
            if (!(f > 0)) return std::uint8_t{0};
            return f >= 255 ? std::uint8_t{255} : static_cast<std::uint8_t>(f);
        };
        return {one(0, c.r), one(1, c.g), one(2, c.b), one(3, c.a)};
    }
    // Multipliers to 0–1 and addends to −255–255; a value that is not a
    // number becomes the neutral one.
    void clamp() {
        for (int i = 0; i < 4; ++i) {
            mult[i] = std::isnan(mult[i]) ? 1 : std::clamp(mult[i], 0.0f, 1.0f);
            add[i] = std::isnan(add[i]) ? 0 : std::clamp(add[i], -255.0f, 255.0f);
        }
    }
    bool operator==(CxForm const&) const = default;
};

} // namespace swf
