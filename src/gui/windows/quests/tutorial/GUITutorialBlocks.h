// The tips of a running tutorial as the tutorial pad shows them, one block
// per tip, centred every frame on a point of the tip's target (a widget found
// by module name or alias, or a location object after "area_link_").
// GUITutorialBaseBlock reads the tip's "clientData" settings the pad needs:
// the action that completes the tutorial, the glow, its colour and the width
// of the soft edge. GUITutorialSimpleImageBlock shows the tip's picture,
// still, swinging, or travelling in a loop to a second tip's target with an
// optional item icon. GUITutorialShapeBlock is drawn by the pad into its
// darkening mask, where it cuts a lit hole with a soft edge (and an outline
// with the glow); it may carry a circle or rectangle frame, a pulsing live
// copy of its target and a particle effect.
//
// A block keeps a copy of its tip: a new login replaces World's tables
// before the reset reaches the pad. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "platform/gl/DrawPrimitives.h"
#include "templates/TutorialTemplates.h"

#include <memory>
#include <string>

class GUILazySprite;
class GUISurfaceSprite;
class MagicEmitter;

class GUITutorialBaseBlock : public GUIFrame {
public:
    explicit GUITutorialBaseBlock(TutorialTip const& tip);
    ~GUITutorialBaseBlock() override;

    // The target widget: none for an area link; the main GUI itself when no
    // widget answers to "targetCode".
    std::shared_ptr<GUIWidget> getObj() const;
    TutorialTip const& getVo() const { return tip_; }
    int getAreaLinkId() const { return areaLinkId_; }
    std::string const& getAction() const { return action_; }
    float getFadeSize() const { return fadeSize_; }

    void setRendering(bool on) { rendering_ = on; }
    bool getRendering() const { return rendering_; }
    void setBackgroundColor(engine::Color4F const& color) { backgroundColor_ = color; }
    engine::Color4F const& getBackgroundColor() const { return backgroundColor_; }
    void setGlowColor(engine::Color4F const& color) { glowColor_ = color; }
    engine::Color4F const& getGlowColor() const { return glowColor_; }
    void setGlow(bool on) { glow_ = on; }
    bool getGlow() const { return glow_; }

    // Shape blocks are drawn into the pad's mask, the others are not.
    virtual bool isShape() const { return false; }

protected:
    // A "clientData" value, trimmed.
    std::string setting(std::string const& key) const;

private:
    TutorialTip tip_;
    int areaLinkId_ = 0;
    std::string action_;
    bool glow_ = false;
    engine::Color4F glowColor_{0.1f, 0.3f, 0.9f, 1};
    engine::Color4F backgroundColor_{0, 0, 0, 0.7f};
    bool rendering_ = false;
    float fadeSize_ = 40;
};

class GUITutorialSimpleImageBlock : public GUITutorialBaseBlock {
public:
    enum Mode { Still = 0, Vertical = 1, Horizontal = 2, Target = 3 };
    // One row of the travelling loop: progress towards the end along x and
    // y, the picture's scale (before XY) and its opacity.
    struct Keyframe {
        float x, y, scale, alpha;
    };
    static constexpr int kKeyframes = 119;
    static Keyframe keyframe(int row);

    static std::shared_ptr<GUITutorialSimpleImageBlock>
    tutorialSimpleImageBlock(TutorialTip const& tip);
    explicit GUITutorialSimpleImageBlock(TutorialTip const& tip);
    ~GUITutorialSimpleImageBlock() override;
    void init_construct() override;

    // The end of the path in the block's space: the target point of the tip
    // named by "targetName:"; false when there is no such tip.
    bool getTargetAnimPos(engine::Point& result) const;

    void clientUpdate(float dt) override;

    int getMode() const { return mode_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }

private:
    int mode_ = Still;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUILazySprite> icon_;
    float phase_ = 0;
    float speed_ = 360;
    float amplitude_ = 0;
    engine::Point endPoint_;
    std::string targetName_;
};

class GUITutorialShapeBlock : public GUITutorialBaseBlock {
public:
    static constexpr char const* kGradientShader = "tutorial_fade_quad_gradient";
    static constexpr char const* kOutlineShader = "tutorial_fade_quad_gradient_outline";
    // Adds our two programs unless the package ships its own.
    static void ensureShaders();

    static std::shared_ptr<GUITutorialShapeBlock> tutorialShapeBlock(TutorialTip const& tip);
    explicit GUITutorialShapeBlock(TutorialTip const& tip);
    ~GUITutorialShapeBlock() override;
    void init_construct() override;

    bool isShape() const override { return true; }
    void onOpen() override;
    void clientUpdate(float dt) override;
    // Only in the pad's mask pass: the soft-edged quad of the hole.
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

    std::shared_ptr<GUISurfaceSprite> const& getCopy() const { return copy_; }
    std::shared_ptr<MagicEmitter> const& getEffect() const { return effect_; }

private:
    void placeCopy_(GUIWidget& target);

    std::shared_ptr<GUISurfaceSprite> copy_;
    float pulsePhase_ = 0;
    bool copying_ = false;
    bool animate_ = false;
    std::shared_ptr<MagicEmitter> effect_;
};
