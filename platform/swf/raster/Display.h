// One pass of drawing a stage through the render handler: the masks in force
// (a clip-depth object masks the depths above it up to its clip depth) and
// the drawing of one shape. When a mask ends, the handler's masking is
// switched off and the masks that still enclose what follows are submitted
// again. GL thread.
#pragma once

#include "platform/swf/RenderHandler.h"
#include "platform/swf/parse/Characters.h"

#include <vector>

namespace swf {

class DisplayObject;
class MovieDefinition;

struct DisplayContext {
    explicit DisplayContext(RenderHandler& h) : handler(h) {}

    struct Mask {
        DisplayObject const* object = nullptr;
        Matrix matrix;
        CxForm cxform;
        int clipDepth = 0;
    };

    void pushMask(DisplayObject const& object, Matrix const& matrix, CxForm const& cxform);
    void popMask();

    RenderHandler& handler;
    std::vector<Mask> masks;
    bool drawingMask = false;

private:
    void submit(Mask const& mask);
};

void drawShape(DisplayContext& context, MovieDefinition& movie, ShapeDef const& shape,
               Matrix const& matrix, CxForm const& cxform);

} // namespace swf
