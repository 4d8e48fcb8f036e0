// The engine's cache of GL state: the texture bound on each unit, blending on
// or off and its function, the current program, the vertex attribute arrays
// the engine's programs use and the scissor test. Calls through it skip GL
// when nothing changes.
//
// Client code may call GL directly (stencil operations, its own blend pairs,
// glUseProgram, glDrawElements); afterwards it calls invalidate(), so the
// next call through the cache reaches GL whatever it remembers, or resync(),
// which reads the state back from GL. A new context invalidates everything.
// GL thread only.
#pragma once

#include "platform/gl/GL.h"

namespace engine {

// A blend pair as GL takes it: source and destination factors.
struct BlendFunc {
    GLenum src = GL_SRC_ALPHA;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    bool operator==(BlendFunc const&) const = default;
};

// The engine's default pair ("blend type 1"), and the one for colours that
// are already multiplied by their alpha.
constexpr BlendFunc kBlendAlpha{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc kBlendPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

// Attribute slots every engine program binds its inputs to.
enum VertexAttrib : GLuint {
    kAttribPosition = 0,
    kAttribTexCoord = 1,
    kAttribColor = 2,
    kAttribTexRect = 3,
};
enum VertexAttribFlag : unsigned {
    kAttribFlagPosition = 1u << kAttribPosition,
    kAttribFlagTexCoord = 1u << kAttribTexCoord,
    kAttribFlagColor = 1u << kAttribColor,
    kAttribFlagTexRect = 1u << kAttribTexRect,
};

class GLState {
public:
    static constexpr int kMaxTextureUnits = 16;

    static void bindTexture2D(GLuint name) { bindTexture2DN(0, name); }
    static void bindTexture2DN(int unit, GLuint name);
    static GLuint getBoundTexture2D(int unit = 0);
    // Makes a unit below kMaxTextureUnits the active one, for code that sets
    // the parameters of the texture bound there.
    static void activeTexture(int unit);
    static int getActiveTexture();
    // Deletes a texture of the current context and forgets where it was bound.
    static void deleteTexture(GLuint name);

    static void useProgram(GLuint program);
    static GLuint getCurrentProgram();
    static void deleteProgram(GLuint program);

    static void setBlendEnabled(bool on);
    static bool isBlendEnabled();
    static void blendFunc(GLenum src, GLenum dst);
    static void blendFunc(BlendFunc const& f) { blendFunc(f.src, f.dst); }
    static BlendFunc getBlendFunc();

    // The arrays of the set bits (VertexAttribFlag) on, the other arrays of
    // the first eight slots off.
    static void enableVertexAttribs(unsigned flags);

    static void setScissorEnabled(bool on);
    static bool isScissorEnabled();

    // Draws held back so that the next ones of the same texture and program
    // join them (sprite batches, while a frame is drawn): drawQueued() sends
    // them. Any other drawing, and any change of the target, viewport,
    // scissor or a texture's pixels, calls it first. The queue installs its
    // sender; queueing is open from a frame's start until its end.
    static void setQueuedDrawer(void (*draw)());
    static void drawQueued();
    static void setDrawsQueued(bool open);
    static bool areDrawsQueued();

    // The engine's defaults on (blending on with kBlendAlpha, texture unit 0
    // active) or off (blending off), around drawing that sets up its own.
    static void setDefaultStates(bool on);

    // Forget everything: the next call of each kind reaches GL.
    static void invalidate();
    // Read the state back from the current context.
    static void resync();
};

} // namespace engine
