// GUISeaFightWidgets: the sea battle's heads-up layer over the battle scene:
// the ships' strip (GUIShipsProgressBar) under the top panel and, above
// everything, the short-lived popups (GUIDamage): a damage number of a hit
// or of burning shields, or a picture with its localized caption (a new
// round, a miss, an accepted order, a turn). The main GUI makes the layer
// once, at z 4000, closed; Evt 269 (the battle view is prepared) opens it,
// and it hides itself while the chat covers the whole screen. GL thread.
#pragma once

#include "amf/Amf.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class GUIShipsProgressBar;

// One popup: it rises and fades along a fixed curve of 42 keyframes, one a
// battle animation frame (1/26 s), and is done one frame time after the
// last. Opacity reaches its sprites and labels; the offsets are raw units.
class GUIDamage : public GUIFrame {
public:
    static constexpr int kKeyframes = 42;

    // Keys: "x", "y", "dmg", "dot", "colorize", "picture", "digits"; a
    // missing or mistyped one reads as its default.
    static std::shared_ptr<GUIDamage> damage(core::Amf const& data);

    explicit GUIDamage(core::Amf data);
    ~GUIDamage() override;
    void init_construct() override;

    bool isDone() const { return done_; }
    int getFrameIndex() const { return frameIndex_; }
    // Applies the current keyframe's opacity and place.
    void reposition();

    void clientUpdate(float dt) override;

private:
    void makeNumber_(int dmg);
    void makePicture_(std::string const& picture);

    core::Amf data_;
    std::vector<float> offsets_;
    std::vector<float> alphas_;
    int frameIndex_ = 0;
    float originX_ = 0, originY_ = 0;
    float frameTimer_ = 0;
    bool done_ = false;
};

class GUISeaFightWidgets : public GUIFrame {
public:
    static std::shared_ptr<GUISeaFightWidgets> seaFightWidgets() {
        return Morvik::create<GUISeaFightWidgets>();
    }

    GUISeaFightWidgets();
    ~GUISeaFightWidgets() override;
    void init_construct() override;

    // A popup on the popup layer; showMessage is the same.
    void showDamage(core::Amf const& data);
    void showMessage(core::Amf const& data);
    // Hides the top pads, binds the strip to the battle and opens the layer.
    void createSeaFight();

    std::shared_ptr<GUIShipsProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<GUIFrame> const& getPopupLayer() const { return popups_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    std::shared_ptr<GUIShipsProgressBar> progressBar_;
    std::shared_ptr<GUIFrame> popups_;
};
