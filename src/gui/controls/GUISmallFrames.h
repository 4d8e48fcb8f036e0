// Three small frames of the toolkit.
//
// GUIFilledRect: a frame whose background is one solid colour with an
// opacity (the widget's own), drawn directly rather than from a skin; the
// log viewer puts it behind its records.
//
// GUIFlyPanel: a framed box with a small arrow on its top edge pointing up
// at what opened it, holding one content widget; made closed and hidden,
// shown by open().
//
// GUISimpleGear: the small busy indicator, a ring picture turning around a
// fixed centre picture while enabled, visible and not hidden.
//
// GL thread only.
#pragma once

#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class GUIFilledRect : public GUIFrame {
public:
    // Size 0 × 0: the caller sizes it.
    static std::shared_ptr<GUIFilledRect> fillRect(engine::Color3B const& color,
                                                   std::uint8_t opacity);
    // Black at opacity 216.
    static std::shared_ptr<GUIFilledRect> fillRect(int width, int height);

    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
};

class GUIFlyPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIFlyPanel> flyPanel();

    void init_construct() override;
    // The old content leaves without clean-up; an empty pointer leaves the
    // arrow alone.
    void setContent(std::shared_ptr<GUIWidget> content);
    std::shared_ptr<GUIWidget> const& getContent() const { return content_; }
    std::shared_ptr<GUISprite> const& getArrow() const { return arrow_; }

    void onOpen() override;

private:
    std::shared_ptr<GUISprite> arrow_;
    std::shared_ptr<GUIWidget> content_;
};

class GUISimpleGear : public GUIFrame {
public:
    // Degrees per second.
    static std::shared_ptr<GUISimpleGear> simpleGear(float speed);

    explicit GUISimpleGear(float speed);

    // The angle is kept.
    void setRotateSpeed(float speed) { speed_ = speed; }
    float getAngle() const { return angle_; }
    std::shared_ptr<GUISprite> const& getRing() const { return ring_; }
    std::shared_ptr<GUISprite> const& getCentre() const { return centre_; }

    void clientUpdate(float dt) override;

private:
    std::shared_ptr<GUISprite> centre_;
    std::shared_ptr<GUISprite> ring_;
    float angle_ = 0;
    float speed_ = 0;
};
