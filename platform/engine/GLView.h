// The engine's view onto the device screen: its frame size in pixels, the
// size in points the game lays itself out in, the scissor box, the soft
// keyboard and the start-up videos (the engine logo and an intro video).
//
// There is no screen, keyboard or video decoder behind it here: it keeps what
// it was asked, in getters and an ordered call log, so tests and the host can
// see it. A video "plays" for the video length (0 s unless set: it ends at the
// next frame the director steps) or until stopped or finished by a test.
// What an intro shows on screen is an installed IntroSurface's to draw (the
// host's is a still picture of the package, IntroPoster). The
// frame itself is the GL layer's (GLContext), sized from the frame size here.
// GL thread only.
#pragma once

#include "platform/engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// What a device's video view shows of an intro on screen, drawn under the
// scene (the login screen leaves the intro's part of the screen to it).
class IntroSurface {
public:
    virtual ~IntroSurface() = default;
    // Into the frame begun, over the whole window of `points`.
    virtual void draw(Size const& points) = 0;
};

class GLView {
public:
    static GLView& shared();
    GLView(GLView const&) = delete;
    GLView& operator=(GLView const&) = delete;

    // Pixels, from the native init call.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return s_.frameSize; }

    // Points; the frame size unless set.
    void setDesignSize(Size const& size);
    Size getDesignSize() const;

    // The GL scissor box in points (Image::scissorTest), handed to the GL
    // layer, which turns it into pixels of the frame. Whether the scissor
    // test is on is GL state (GLState::setScissorEnabled).
    void setScissorInPoints(float x, float y, float width, float height);
    Rect getScissorRect() const { return s_.scissor; }

    // Soft keyboard: shown or hidden with the text it starts from, its kind
    // (0 plain, 1 e-mail, 2 password) and the kind of its return key.
    void setIMEKeyboardState(bool shown, std::string const& text = {});
    bool isKeyboardShown() const { return s_.keyboardShown; }
    std::string const& getKeyboardText() const { return s_.keyboardText; }
    void setKeyboardType(int type);
    int getKeyboardType() const { return s_.keyboardType; }
    void setReturnKeyType(int type);
    int getReturnKeyType() const { return s_.returnKeyType; }

    // The engine logo.
    void startLogo();
    bool isLogoPlaying() const { return s_.logoPlaying; }
    void stopLogo();

    // An intro video from a local file; the meaning of the flags is the
    // device player's, they are only kept here.
    void prepareIntro(std::string const& path, bool flag);
    void playIntro(bool first, bool second);
    bool isIntroPlaying() const { return s_.introPlaying; }
    void stopIntro();
    std::string const& getIntroPath() const { return s_.introPath; }
    // From playIntro until stopIntro: the view keeps the intro's picture on
    // screen after its clock has run out, as a device's video view holds its
    // last frame until it is taken down.
    bool isIntroShown() const { return s_.introShown; }
    // Null (the default): an intro shows nothing. Kept across reset().
    void setIntroSurface(IntroSurface* surface) { introSurface_ = surface; }
    // The director calls it in each drawn frame, before the scene.
    void drawIntro();

    // Seconds a started video plays; below 0, until stopped or finished.
    void setVideoLength(float seconds) { s_.videoLength = seconds; }
    // Runs the videos' clocks; the director calls it once per stepped frame.
    void advance(float dt);

    // Test hooks: the video comes to its end, as a real player's would.
    void finishLogo() { s_.logoPlaying = false; }
    void finishIntro() { s_.introPlaying = false; }

    // Every call above that asks for something, in order, such as
    // "keyboard on hello", "keyboardType 1", "scissor 0 0 10 20",
    // "playIntro 1 0".
    std::vector<std::string> const& calls() const { return s_.calls; }

    // Back to a fresh view with nothing recorded.
    void reset();

private:
    GLView() = default;

    struct State {
        Size frameSize;
        Size designSize;
        bool hasDesignSize = false;
        Rect scissor;
        bool keyboardShown = false;
        std::string keyboardText;
        int keyboardType = 0;
        int returnKeyType = 0;
        bool logoPlaying = false;
        float logoTime = 0;
        bool introPlaying = false;
        bool introShown = false;
        float introTime = 0;
        std::string introPath;
        float videoLength = 0;
        std::vector<std::string> calls;
    };
    State s_;
    IntroSurface* introSurface_ = nullptr;
};

} // namespace engine
