#include "platform/engine/MatrixStack.h"

#include <vector>

namespace engine {

Matrix4 Matrix4::translation(float x, float y, float z) {
    Matrix4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

Matrix4 Matrix4::ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Matrix4 o;
    float w = right - left, h = top - bottom, d = farZ - nearZ;
    // A degenerate box keeps the identity rather than dividing by zero.
    if (w == 0 || h == 0 || d == 0) return o;
    o.m[0] = 2 / w;
    o.m[5] = 2 / h;
    o.m[10] = -2 / d;
    o.m[12] = -(right + left) / w;
    o.m[13] = -(top + bottom) / h;
    o.m[14] = -(farZ + nearZ) / d;
    return o;
}

Matrix4 Matrix4::fromAffine(AffineTransform const& t) {
    Matrix4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

Matrix4 Matrix4::operator*(Matrix4 const& right) const {
    Matrix4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            r.m[col * 4 + row] = m[row] * right.m[col * 4] + m[4 + row] * right.m[col * 4 + 1] +
                                 m[8 + row] * right.m[col * 4 + 2] +
                                 m[12 + row] * right.m[col * 4 + 3];
    return r;
}

Point Matrix4::apply(Point const& p) const {
    float x = m[0] * p.x + m[4] * p.y + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[13];
    float w = m[3] * p.x + m[7] * p.y + m[15];
    if (w != 0 && w != 1) return {x / w, y / w};
    return {x, y};
}

namespace {

struct Stack {
    Matrix4 top;
    std::vector<Matrix4> saved;
};

struct State {
    Stack projection;
    Stack modelView;
    AffineTransform modelViewAffine;
    MatrixMode selected = MatrixMode::ModelView;
};

State& state() {
    static State s;
    return s;
}

Stack& stackOf(MatrixMode mode) {
    return mode == MatrixMode::Projection ? state().projection : state().modelView;
}

// The 2D face is kept beside the model-view top so that TransformStack can
// hand out a reference to it.
void changed(MatrixMode mode) {
    if (mode == MatrixMode::ModelView) state().modelViewAffine = state().modelView.top.toAffine();
}

} // namespace

void MatrixStack::select(MatrixMode mode) {
    state().selected = mode == MatrixMode::Projection ? mode : MatrixMode::ModelView;
}

MatrixMode MatrixStack::selected() {
    return state().selected;
}

void MatrixStack::push() {
    push(state().selected);
}
void MatrixStack::pop() {
    pop(state().selected);
}
void MatrixStack::loadIdentity() {
    load(state().selected, Matrix4::identity());
}
void MatrixStack::load(Matrix4 const& matrix) {
    load(state().selected, matrix);
}
void MatrixStack::multiply(Matrix4 const& matrix) {
    multiply(state().selected, matrix);
}

void MatrixStack::translate(float x, float y, float z) {
    multiply(state().selected, Matrix4::translation(x, y, z));
}

void MatrixStack::push(MatrixMode mode) {
    Stack& s = stackOf(mode);
    s.saved.push_back(s.top);
}

void MatrixStack::pop(MatrixMode mode) {
    Stack& s = stackOf(mode);
    if (s.saved.empty()) {
        s.top = Matrix4::identity();
    } else {
        s.top = s.saved.back();
        s.saved.pop_back();
    }
    changed(mode);
}

void MatrixStack::load(MatrixMode mode, Matrix4 const& matrix) {
    stackOf(mode).top = matrix;
    changed(mode);
}

void MatrixStack::multiply(MatrixMode mode, Matrix4 const& matrix) {
    Stack& s = stackOf(mode);
    s.top = s.top * matrix;
    changed(mode);
}

Matrix4 const& MatrixStack::top(MatrixMode mode) {
    return stackOf(mode).top;
}

AffineTransform const& MatrixStack::modelViewAffine() {
    return state().modelViewAffine;
}

Matrix4 MatrixStack::modelViewProjection() {
    return state().projection.top * state().modelView.top;
}

int MatrixStack::depth(MatrixMode mode) {
    return static_cast<int>(stackOf(mode).saved.size());
}

void MatrixStack::reset(MatrixMode mode) {
    stackOf(mode) = Stack{};
    changed(mode);
}

void MatrixStack::resetAll() {
    reset(MatrixMode::Projection);
    reset(MatrixMode::ModelView);
    state().selected = MatrixMode::ModelView;
}

} // namespace engine
