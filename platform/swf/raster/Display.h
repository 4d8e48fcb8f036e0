// One pass of drawing a stage through the render handler: the masks in force
// (a clip-depth object masks the depths above it up to its clip depth) and
// the drawing of one shape. The handler can only switch all masking off, so
// when a mask ends the masks that still enclose what follows are submitted
// again, once, before the next thing is drawn (a run of masks ending
// together costs one re-submission, not one per mask). Masks nest at most
// as deep as the stencil counts; one display submits at most `budget` masks,
// after which the rest of the stage is not drawn (cut). GL thread.
#pragma once

#include "platform/swf/RenderHandler.h"
#include "platform/swf/parse/Characters.h"

#include <cstddef>
#include <vector>

namespace swf {

class DisplayObject;
class MovieDefinition;

struct DisplayContext {
    DisplayContext(RenderHandler& h, std::size_t submissions) : handler(h), budget(submissions) {}
    explicit DisplayContext(RenderHandler& h) : DisplayContext(h, ~std::size_t{0}) {}

    struct Mask {
        DisplayObject const* object = nullptr;
        Matrix matrix;
        CxForm cxform;
        int clipDepth = 0;
    };

    // The stencil's levels: a mask nested deeper is not applied.
    static constexpr std::size_t kMaxMaskLevels = 255;

    void pushMask(DisplayObject const& object, Matrix const& matrix, CxForm const& cxform);
    void popMask();
    // Before drawing: the masks in force are those the handler holds.
    void syncMasks();

    RenderHandler& handler;
    std::vector<Mask> masks;
    bool drawingMask = false;
    // Set once the submissions ran out: nothing more is drawn.
    bool cut = false;

private:
    void submit(Mask const& mask);

    std::size_t budget;
    std::size_t submitted_ = 0; // masks the handler holds, from the first
};

void drawShape(DisplayContext& context, MovieDefinition& movie, ShapeDef const& shape,
               Matrix const& matrix, CxForm const& cxform);

} // namespace swf
