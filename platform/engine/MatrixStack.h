// The engine's two matrix stacks, projection (mode 1) and model-view (mode
// 2), as drawing code sees them: select one, push, pop, load the identity,
// load or multiply a matrix, translate. The model-view stack also carries the
// node transforms of a draw pass (TransformStack is its 2D face), so a draw()
// that loads the identity there draws in world space, and one that pushes and
// multiplies draws inside the node. The director sets the projection for the
// window in points at the start of each frame. GL thread only.
#pragma once

#include "platform/engine/AffineTransform.h"
#include "platform/engine/Matrix4.h"

namespace engine {

enum class MatrixMode { Projection = 1, ModelView = 2 };

class MatrixStack {
public:
    // The stack the unqualified calls act on; model-view unless selected.
    static void select(MatrixMode mode);
    static MatrixMode selected();

    // A pop without a push leaves the identity.
    static void push();
    static void pop();
    static void loadIdentity();
    static void load(Matrix4 const& matrix);
    // Applies `matrix` inside the current top (it first, then the top).
    static void multiply(Matrix4 const& matrix);
    static void translate(float x, float y, float z = 0);

    static void push(MatrixMode mode);
    static void pop(MatrixMode mode);
    static void load(MatrixMode mode, Matrix4 const& matrix);
    static void multiply(MatrixMode mode, Matrix4 const& matrix);

    static Matrix4 const& top(MatrixMode mode);
    // The model-view top as a 2D map (what TransformStack::current answers).
    static AffineTransform const& modelViewAffine();
    // Projection × model-view: what a vertex shader receives.
    static Matrix4 modelViewProjection();
    static int depth(MatrixMode mode);

    // The stack back to the identity with nothing saved.
    static void reset(MatrixMode mode);
    // Both stacks, and model-view selected.
    static void resetAll();
};

} // namespace engine
