// The current model transform of a draw pass, in 2D. Node::visit pushes,
// applies its node-to-parent transform, draws and pops; a node's draw reads
// current() to place what it draws. Overrides of visit that place themselves
// differently (a widget translating by its own corner only) use the same
// calls. It is the 2D face of the model-view matrix stack (MatrixStack), so
// what drawing code does there shows here and the other way round.
// GL thread only.
#pragma once

#include "platform/engine/AffineTransform.h"

namespace engine {

class TransformStack {
public:
    static AffineTransform const& current();

    // Saves the current transform; pop() brings it back. A pop without a push
    // leaves the identity.
    static void push();
    static void pop();

    // Applies `t` inside the current transform (t first, then what was there).
    static void concat(AffineTransform const& t);
    static void translate(float x, float y) { concat(AffineTransform::translation(x, y)); }

    static int depth();
    // Back to the identity with nothing saved.
    static void reset();
};

} // namespace engine
