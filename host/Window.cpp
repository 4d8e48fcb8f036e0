/*
 * Opens an SDL window with an OpenGL ES 2 context, lends that context to the engine's GLContext,
 * and turns mouse and keyboard events into the engine's touches, wheel moves, key actions and
 * text. After open() succeeds, pump() drains the waiting events and present() shows the drawn
 * frame; close() takes everything down again. The drawable size kept in width_ and height_ is
 * shared by the resize handling and the mapping of mouse positions, so both must see the same
 * values.
 */
#include "host/Window.h"

#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Touch.h"
#include "platform/gl/GLContext.h"
#include "platform/text/IMEDispatcher.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace host {

namespace {

// The one finger the left button is.
constexpr int kPointerTouchId = 1;

// A variable that exists but is empty counts as unset.
bool set(char const* name) {
    char const* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Each event gets a new Touch, and the constant id is what ties a press, its moves and its release
// together. The pressure carries the wheel's delta when the wheel is turned and is 0 otherwise.
std::shared_ptr<engine::Touch> touchAt(engine::Point const& point, float pressure = 0) {
    return std::make_shared<engine::Touch>(kPointerTouchId, point, pressure);
}

} // namespace

Window::~Window() {
    close();
}

bool Window::displayPresent() {
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

bool Window::open(int width, int height, std::string& error) {
    if (!displayPresent()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    // The program keeps its own SIGINT and SIGTERM handlers; on X11 the
    // context is made through EGL, as on the device and headless.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The signal hint has to be in place before this call, as SDL reads it while starting. On
    // failure sdlStarted_ stays false, so close() will not call SDL_Quit.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("the display cannot be opened: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // SDL picks the window's pixel format from these attributes, so they are set before the window
    // is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("morvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        // The message is taken before close(), whose own SDL calls could replace the error text.
        error = std::string("the window cannot be made: ") + SDL_GetError();
        close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("no OpenGL ES 2 context for the window: ") + SDL_GetError();
        close();
        return false;
    }
    // The host keeps the frame rhythm itself.
    SDL_GL_SetSwapInterval(0);
    // The size in pixels of what was really made, which can differ from the size asked for. The
    // context is already current here, since SDL_GL_CreateContext makes it so, and adoptCurrent
    // relies on that.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (!engine::GLContext::shared().adoptCurrent(width_, height_)) {
        error = "the window's GL context cannot be used";
        close();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

// Undoes open() in reverse order, the engine letting go of the context before SDL deletes it. Each
// stage is tested and then reset, so this serves a half-finished open() and may run again from the
// destructor.
void Window::close() {
    if (context_ != nullptr) {
        if (engine::GLContext::shared().isAdopted()) engine::GLContext::shared().destroy();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

// Goes from window units to surface pixels, then from frame pixels to the director's points. With
// a window 800 wide, surface and frame 1600 and points 1024, x = 400 becomes 800 and then 512. A
// size of zero or less makes its ratio 1, so nothing is divided by zero. The y axis is not turned
// over.
engine::Point Window::toView(float x, float y, engine::Size window, engine::Size surface,
                             engine::Size frame, engine::Size points) {
    auto ratio = [](float to, float from) { return from > 0 && to > 0 ? to / from : 1.0f; };
    float const px = x * ratio(surface.width, window.width);
    float const py = y * ratio(surface.height, window.height);
    return {px * ratio(points.width, frame.width), py * ratio(points.height, frame.height)};
}

engine::Point Window::viewPoint_(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return toView(float(x), float(y), {float(w), float(h)}, {float(width_), float(height_)},
                  engine::GLView::shared().getFrameSize(), engine::Director::shared().getWinSize());
}

// Empties the queue even after a close request, so events behind it are still delivered; the false
// result comes at the end. It is also false when there is no window.
bool Window::pump(Handlers const& handlers) {
    if (window_ == nullptr) return false;
    engine::Director& director = engine::Director::shared();
    engine::IMEDispatcher& ime = engine::IMEDispatcher::shared();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                open = false;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(window_, &w, &h);
                // Empty and unchanged sizes are passed over. The stored size and the GL context
                // are updated before the handler runs, so it already finds the new size in place.
                if (w > 0 && h > 0 && (w != width_ || h != height_)) {
                    width_ = w;
                    height_ = h;
                    engine::GLContext::shared().resize(w, h);
                    if (handlers.resized) handlers.resized(w, h);
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // pressed_ pairs each began with one ended: a second press, or a release without a
            // press, is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && !pressed_) {
                pressed_ = true;
                director.handleTouchesBegan({touchAt(viewPoint_(event.button.x, event.button.y))});
            }
            break;
        case SDL_MOUSEMOTION: {
            engine::Point const at = viewPoint_(event.motion.x, event.motion.y);
            director.handleMouseMoved(touchAt(at));
            // The engine hears of a drag only while the button is down, though the mouse move
            // above is always reported.
            if (pressed_) director.handleTouchesMoved({touchAt(at)});
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                pressed_ = false;
                director.handleTouchesEnded({touchAt(viewPoint_(event.button.x, event.button.y))});
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float delta = float(event.wheel.y);
            // A flipped wheel reports the opposite sign, so 1 becomes -1 here and both settings
            // scroll alike. A purely sideways turn leaves 0 and is not sent.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            if (delta != 0) director.handleMouseWheel(touchAt(viewPoint_(x, y), delta));
            break;
        }
        case SDL_TEXTINPUT:
            // Whole characters, whatever the layout: Cyrillic arrives as UTF-8.
            if (ime.getCurrent() != nullptr)
                ime.dispatchInsertText(event.text.text, int(std::strlen(event.text.text)));
            break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
            case SDLK_ESCAPE:
                // Holding the key makes SDL repeat the event; only the first one counts, so one
                // press goes back one step. Backspace and Delete let repeats through and keep
                // deleting.
                if (event.key.repeat == 0) director.handleKeyBackClicked();
                break;
            case SDLK_F12:
                if (event.key.repeat == 0 && handlers.screenshot) handlers.screenshot();
                break;
            case SDLK_F11:
                if (event.key.repeat == 0 && handlers.logButton) handlers.logButton();
                break;
            case SDLK_BACKSPACE:
                if (ime.getCurrent() != nullptr) ime.dispatchDeleteBackward();
                break;
            case SDLK_DELETE:
                if (ime.getCurrent() != nullptr) ime.dispatchDeleteForward();
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                // A typed newline: the field cuts it and reports its return key.
                if (ime.getCurrent() != nullptr) ime.dispatchInsertText("\n", 1);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    return open;
}

void Window::present() {
    if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

} // namespace host
