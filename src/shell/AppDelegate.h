// The application object: the engine calls its hooks when the application is
// launched (the first native init), when it goes to the background and comes
// back, and when the GL context was re-created. One per process, made by the
// first native init. GL thread only.
#pragma once

class AppDelegate {
public:
    AppDelegate() = default;
    AppDelegate(AppDelegate const&) = delete;
    AppDelegate& operator=(AppDelegate const&) = delete;

    // Runs the application: the instance hook, then the launch hook.
    bool run();

    // Makes the main-thread dispatcher.
    bool initInstance();
    // Platform facts and settings, the network worker, 30 frames a second,
    // the main GUI, the root scene; running the scene hands it to World.
    bool applicationDidFinishLaunching();
    // Pauses the director and stops its frame timer.
    void applicationDidEnterBackground();
    // Starts the frame timer again and resumes the director.
    void applicationWillEnterForeground();
    // The GL context was re-created under the running game.
    void applicationDidRecreateGLContext();
    // The surface took a new size (the device turned, the window was
    // resized): the GL view's frame size, then the root scene and the main
    // GUI follow the window's new size.
    void applicationDidChangeFrameSize(int width, int height);
};
