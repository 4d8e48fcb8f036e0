// The engine's director: it runs the scene the game shows, steps one frame at
// the frame interval (the scene's update step, then its draw pass), pauses
// and stops the frame timer when the application goes to the background,
// knows the GL view and the window size in points, and hands touches and the
// back key to the scene that receives input.
//
// Running the first scene registers it as the receiver of all touches and the
// keypad and hands it to the first-scene handler the application installs
// (the world's entry point); later scenes do neither. There is no frame timer
// of its own here: the host program and tests call mainLoop(dt) once per
// frame. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"

#include <functional>
#include <memory>

namespace engine {

class GLView;

class Director {
public:
    using FirstSceneHandler = std::function<void(std::shared_ptr<Scene>)>;

    static Director& shared();
    Director(Director const&) = delete;
    Director& operator=(Director const&) = delete;

    // Start-up.
    void setFirstSceneHandler(FirstSceneHandler handler) { s_.handler = std::move(handler); }

    void setOpenGLView(GLView* view) { s_.view = view; }
    GLView* getOpenGLView() const { return s_.view; }
    // True on a second native init: the GL context was lost and re-created.
    bool hasOpenGLView() const { return s_.view != nullptr; }

    // Kept only: points and pixels are the GL view's business here.
    void setHighResolution(bool on) { s_.highResolution = on; }
    bool isHighResolution() const { return s_.highResolution; }

    // Seconds per frame; 1/30 unless set.
    void setAnimationInterval(double seconds) { s_.interval = seconds; }
    double getAnimationInterval() const { return s_.interval; }

    // Restores the engine's GL state after a lost context (the installed
    // RenderBackend does the work) and counts the restores.
    void restoreGLDefaults();
    int getGLDefaultsRestoreCount() const { return s_.glDefaultsRestored; }

    void runWithScene(std::shared_ptr<Scene> scene);
    void replaceScene(std::shared_ptr<Scene> scene);
    std::shared_ptr<Scene> getRunningScene() const { return s_.running; }

    // Background and foreground.
    void pause() { s_.paused = true; }
    void resume() { s_.paused = false; }
    bool isPaused() const { return s_.paused; }
    void stopAnimation() { s_.animating = false; }
    void startAnimation() { s_.animating = true; }
    bool isAnimating() const { return s_.animating; }

    // Window and screen. The window size is the GL view's size in points,
    // (0, 0) without a view.
    Size getWinSize() const;
    // Borders the screen's cut-outs and rounded corners take, in points; 0
    // where there are none.
    void setSafeZone(float left, float top, float right, float bottom);
    float getSafeZoneLeft() const { return s_.safeLeft; }
    float getSafeZoneTop() const { return s_.safeTop; }
    float getSafeZoneRight() const { return s_.safeRight; }
    float getSafeZoneBottom() const { return s_.safeBottom; }
    // How the screen is turned against the GL view: 0 (not turned) unless
    // set; 1 upside down, 2 and 3 turned a quarter either way.
    int getOrientation() const { return s_.orientation; }

    // Device facts the platform reports: whether the game supports the
    // device (true unless set) and the free bytes of its writable storage
    // (plenty unless set).
    bool isDeviceSupported() const { return s_.deviceSupported; }
    void setDeviceSupported(bool supported) { s_.deviceSupported = supported; }
    double getFreeDiskSpace() const { return s_.freeDiskSpace; }
    void setFreeDiskSpace(double bytes) { s_.freeDiskSpace = bytes; }
    void setOrientation(int orientation) { s_.orientation = orientation; }

    // View coordinates (origin top left) ↔ GL coordinates (origin bottom
    // left), in points.
    Point convertToGL(Point const& viewPoint) const;
    Point convertToUI(Point const& glPoint) const;

    // One frame: unless paused or stopped, the videos' clocks, the running
    // scene's update step with dt, then its draw pass, framed by the installed
    // RenderBackend (clear before, flush after) when there is one.
    void mainLoop(float dt);

    // Input from the host (or a test), delivered to the receiving scene;
    // nothing before a scene has run.
    void handleTouchesBegan(TouchSet const& touches);
    void handleTouchesMoved(TouchSet const& touches);
    void handleTouchesEnded(TouchSet const& touches);
    void handleTouchesCancelled(TouchSet const& touches);
    void handleKeyBackClicked();
    void handleMouseMoved(std::shared_ptr<Touch> const& pointer);
    void handleMouseWheel(std::shared_ptr<Touch> const& pointer);

    // Drops the scenes, the handler and the view and returns every setting to
    // its default, so the next run is a first run again (tests, shut-down).
    void end();

private:
    Director() = default;

    struct State {
        FirstSceneHandler handler;
        GLView* view = nullptr;
        bool highResolution = false;
        double interval = 1.0 / 30;
        int glDefaultsRestored = 0;
        std::shared_ptr<Scene> running;
        // Weak: input goes nowhere once the game has let its scene go.
        std::weak_ptr<Scene> receiver;
        bool firstSceneRun = false;
        bool paused = false;
        bool animating = true;
        float safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
        int orientation = 0;
        bool deviceSupported = true;
        double freeDiskSpace = 64.0 * 1024 * 1024 * 1024;
    };
    State s_;
};

} // namespace engine
