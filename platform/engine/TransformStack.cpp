#include "platform/engine/TransformStack.h"

#include "platform/engine/MatrixStack.h"

namespace engine {

AffineTransform const& TransformStack::current() {
    return MatrixStack::modelViewAffine();
}

void TransformStack::push() {
    MatrixStack::push(MatrixMode::ModelView);
}

void TransformStack::pop() {
    MatrixStack::pop(MatrixMode::ModelView);
}

void TransformStack::concat(AffineTransform const& t) {
    MatrixStack::multiply(MatrixMode::ModelView, Matrix4::fromAffine(t));
}

int TransformStack::depth() {
    return MatrixStack::depth(MatrixMode::ModelView);
}

void TransformStack::reset() {
    MatrixStack::reset(MatrixMode::ModelView);
}

} // namespace engine
