// The GL context the engine draws with. On Linux it is an EGL context on
// Mesa's surfaceless platform with a pbuffer of the frame size (RGBA8, 8-bit
// stencil) as the default framebuffer: no window and no display are needed,
// and Mesa's software renderer (llvmpipe) draws into it. The frame is read
// back with FrameReadback.
//
// Creating the context installs the engine's renderer into the director, so
// mainLoop clears, visits and flushes each frame. Every new context (first
// creation or a simulated loss) bumps the generation: GL names made under an
// older one are dead and are never deleted in the new one. The context is
// current on the thread that created it: the GL thread only.
#pragma once

#include <memory>

namespace engine {

class GLContext {
public:
    static GLContext& shared();
    GLContext(GLContext const&) = delete;
    GLContext& operator=(GLContext const&) = delete;

    // Makes a context with a frame of width × height pixels current. False,
    // with no context, where EGL or OpenGL ES 2 cannot be had; a second call
    // resizes the frame of the context there is.
    bool create(int width, int height);
    bool isValid() const;
    int getWidth() const;
    int getHeight() const;

    // Takes the context a window toolkit made current on this thread as the
    // engine's: its default framebuffer (the window's surface) is the frame,
    // width × height pixels, and the engine's renderer is installed as by
    // create. The window owns the context: resize only records the size the
    // surface has taken, a simulated loss is refused, and destroy lets it go
    // without destroying it.
    bool adoptCurrent(int width, int height);
    bool isAdopted() const;

    // A new frame of that size; its content is undefined until drawn.
    bool resize(int width, int height);

    unsigned getGeneration() const;
    // True for a GL extension the context reports, such as
    // "GL_IMG_texture_compression_pvrtc".
    bool hasExtension(char const* name) const;

    // What the device does to a backgrounded app: the context goes with every
    // GL object in it, and a new empty one of the same size is made current.
    // The caller then restores, as after a real loss: Director::
    // restoreGLDefaults, then the texture cache's releaseAllGLObjects and the
    // re-creation of the textures.
    bool simulateContextLoss();

    // Drops the context and uninstalls the renderer.
    void destroy();

private:
    GLContext();
    ~GLContext();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
