// Image: the client's face of the engine's texture cache and of the GL
// scissor test. Skins look their atlas texture up without loading it
// (getTexture), and frames, skins and lists clip what they draw through a
// stack of clip rectangles in world (window) coordinates, each one the
// intersection of itself with the one below. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

class Image {
public:
    // The texture the engine's cache holds under `key`, or null; loads nothing.
    static std::shared_ptr<engine::Texture> getTexture(std::string const& key);

    // Intersects `rect` with the rectangle on top of the stack (if any),
    // pushes the result and turns the scissor test on for it.
    static void pushClipRect(engine::Rect const& rect);
    // Drops the top rectangle: the one below is the scissor box again, or
    // the scissor test goes off when the stack is empty. Nothing on an empty
    // stack.
    static void popClipRect();
    static int getClipDepth();
};
