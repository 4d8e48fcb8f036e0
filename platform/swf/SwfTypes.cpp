/*
 * Inverts a matrix: the 2×2 part is the adjugate over the determinant, and the translation is (tx,
 * ty) sent through it and negated.
 */
#include "platform/swf/SwfTypes.h"

namespace swf {

Matrix Matrix::inverse() const {
    if (isSingular()) return {};
    float const det = determinant();
    Matrix r;
    r.m[0][0] = m[1][1] / det;
    r.m[0][1] = -m[0][1] / det;
    r.m[1][0] = -m[1][0] / det;
    r.m[1][1] = m[0][0] / det;
    r.m[0][2] = -(r.m[0][0] * m[0][2] + r.m[0][1] * m[1][2]);
    r.m[1][2] = -(r.m[1][0] * m[0][2] + r.m[1][1] * m[1][2]);
    return r;
}

} // namespace swf
