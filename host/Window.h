// The host's window on a desktop: an SDL2 window with an OpenGL ES 2 context
// (EGL on Mesa), taken as the engine's GL context, so the frames are drawn by
// the same GL code as headless, into the window's surface. Its events are
// read on the GL thread only, in pump, and handed on as a device's input
// would come: the left button's press, drag and release as one touch, the
// pointer's moves and the wheel as the pointer hooks, typed text, Backspace,
// Delete and Enter to the IME dispatcher while a text field is attached,
// Escape as the back key. F12 and a new size are the host's business.
#pragma once

#include "platform/engine/Geometry.h"

#include <functional>
#include <string>

struct SDL_Window;

namespace host {

class Window {
public:
    struct Handlers {
        std::function<void()> screenshot;                 // F12
        std::function<void()> logButton;                  // F11
        std::function<void(int, int)> resized;            // the surface's new size, pixels
    };

    Window() = default;
    ~Window();
    Window(Window const&) = delete;
    Window& operator=(Window const&) = delete;

    // Whether a display is there to open a window on.
    static bool displayPresent();

    // Opens a window of width × height pixels and makes its GL context the
    // engine's; false with `error` set when it cannot.
    bool open(int width, int height, std::string& error);

    // Reads every waiting event; false once the window was closed.
    bool pump(Handlers const& handlers);
    // Shows the frame drawn since the last one.
    void present();
    void close();

    // The size of the surface in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // A point of the window (its own units, as events give them) in the GL
    // view's coordinates: points, origin at the top left. The window's units
    // scale to the surface's pixels, the pixels to the points the game lays
    // itself out in, as a device's screen does.
    static engine::Point toView(float x, float y, engine::Size window, engine::Size surface,
                                engine::Size frame, engine::Size points);

private:
    engine::Point viewPoint_(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool pressed_ = false;
    bool sdlStarted_ = false;
};

} // namespace host
