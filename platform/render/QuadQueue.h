// The draws of sprite batches held back while a frame is drawn, so that
// batches of one texture, program and blend pair drawn one after another
// (the labels of a window, each its own node and batch of one font page)
// go to GL as one draw: the software renderer pays far more for each draw
// than for the quads in it. A batch's quads are queued in world space (the
// model-view applied here, the projection kept with the draw). A draw joins
// the last queued draw of its kind unless a draw queued after that one
// overlaps it, so every pixel is blended in the order the scene gives; the
// screen comes out the same. GLState::drawQueued sends the queue; every
// other drawing and the frame's end call it first. GL thread only.
#pragma once

#include "platform/gl/GLState.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <cstddef>
#include <memory>

namespace engine {

// Queues `count` quads of `texture` drawn with `program`, blending on or
// off with `blend`, through the current model-view and projection. False,
// queueing nothing, when no queue is open or the model-view is not a plane
// map: the caller then draws them itself, after GLState::drawQueued.
bool queueQuads(std::shared_ptr<ShaderProgram> const& program,
                std::shared_ptr<Texture> const& texture, bool blendOn, BlendFunc const& blend,
                Quad const* quads, std::size_t count);

// The element buffer of quad indices (two triangles a quad) bound, with
// room for `quads` quads of one draw; false without it.
bool bindQuadIndices(std::size_t quads);

} // namespace engine
