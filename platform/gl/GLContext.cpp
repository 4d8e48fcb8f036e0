#include "platform/gl/GLContext.h"

#include "platform/engine/RenderBackend.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLRenderer.h"
#include "platform/gl/GLState.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr int kMaxFrameSide = 16384;

bool hasToken(char const* list, char const* token) {
    if (!list || !token || !*token) return false;
    std::size_t n = std::strlen(token);
    for (char const* p = list; (p = std::strstr(p, token)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

EGLDisplay openDisplay() {
    char const* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasToken(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY) return d;
        }
    }
    // Elsewhere (a device, a desktop with a display) the default one.
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

struct GLContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    int width = 0;
    int height = 0;
    unsigned generation = 0;
    std::string extensions;
    bool adopted = false; // a window's context, current and owned elsewhere

    bool openDisplayOnce() {
        if (display != EGL_NO_DISPLAY) return true;
        EGLDisplay d = openDisplay();
        if (d == EGL_NO_DISPLAY) return false;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) return false;
        // Name and value pairs: a pbuffer of RGBA8 with an 8-bit stencil
        // that OpenGL ES 2 can draw into.
        // clang-format off
        EGLint const attributes[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
            EGL_STENCIL_SIZE, 8,
            EGL_NONE};
        // clang-format on
        EGLint count = 0;
        if (!eglChooseConfig(d, attributes, &config, 1, &count) || count < 1 ||
            !eglBindAPI(EGL_OPENGL_ES_API)) {
            eglTerminate(d);
            return false;
        }
        display = d;
        return true;
    }

    bool makeSurface(int w, int h) {
        EGLint const attributes[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
        EGLSurface s = eglCreatePbufferSurface(display, config, attributes);
        if (s == EGL_NO_SURFACE) return false;
        if (!eglMakeCurrent(display, s, s, context)) {
            eglDestroySurface(display, s);
            return false;
        }
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        surface = s;
        width = w;
        height = h;
        return true;
    }

    bool makeContext(int w, int h) {
        EGLint const attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT) return false;
        if (!makeSurface(w, h)) {
            dropContext();
            return false;
        }
        ++generation;
        char const* ext = reinterpret_cast<char const*>(glGetString(GL_EXTENSIONS));
        extensions = ext ? ext : "";
        return true;
    }

    void dropContext() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        surface = EGL_NO_SURFACE;
        context = EGL_NO_CONTEXT;
        extensions.clear();
    }
};

GLContext& GLContext::shared() {
    // Never destroyed: textures and programs held by statics may still ask
    // about the context while the process ends.
    static GLContext* instance = new GLContext;
    return *instance;
}

GLContext::GLContext() : impl_(std::make_unique<Impl>()) {}

GLContext::~GLContext() = default;

bool GLContext::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) return false;
    if (isValid()) return resize(width, height);
    if (!impl_->openDisplayOnce() || !impl_->makeContext(width, height)) return false;
    GLState::invalidate();
    GLRenderer::shared().restoreDefaults();
    RenderBackend::install(&GLRenderer::shared());
    return true;
}

bool GLContext::adoptCurrent(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) return false;
    if (impl_->context != EGL_NO_CONTEXT) return false;
    char const* ext = reinterpret_cast<char const*>(glGetString(GL_EXTENSIONS));
    if (ext == nullptr) return false; // nothing current on this thread
    impl_->adopted = true;
    impl_->extensions = ext;
    impl_->width = width;
    impl_->height = height;
    ++impl_->generation;
    GLState::invalidate();
    GLRenderer::shared().restoreDefaults();
    RenderBackend::install(&GLRenderer::shared());
    return true;
}

bool GLContext::isAdopted() const {
    return impl_->adopted;
}

bool GLContext::isValid() const {
    return impl_->adopted || impl_->context != EGL_NO_CONTEXT;
}

int GLContext::getWidth() const {
    return impl_->width;
}

int GLContext::getHeight() const {
    return impl_->height;
}

bool GLContext::resize(int width, int height) {
    if (!isValid() || width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide)
        return false;
    if (width == impl_->width && height == impl_->height) return true;
    if (impl_->adopted) {
        impl_->width = width;
        impl_->height = height;
        return true;
    }
    return impl_->makeSurface(width, height);
}

unsigned GLContext::getGeneration() const {
    return impl_->generation;
}

bool GLContext::hasExtension(char const* name) const {
    return hasToken(impl_->extensions.c_str(), name);
}

bool GLContext::simulateContextLoss() {
    if (!isValid() || impl_->adopted) return false;
    int w = impl_->width, h = impl_->height;
    impl_->dropContext();
    if (!impl_->makeContext(w, h)) {
        RenderBackend::install(nullptr);
        return false;
    }
    // Nothing the cache remembers is true of the new context.
    GLState::invalidate();
    return true;
}

void GLContext::destroy() {
    if (RenderBackend::installed() == &GLRenderer::shared()) RenderBackend::install(nullptr);
    if (impl_->adopted) {
        impl_->adopted = false;
        impl_->extensions.clear();
    } else {
        impl_->dropContext();
    }
    impl_->width = impl_->height = 0;
}

} // namespace engine
