/*
 * Builds and animates the blocks that present single tutorial tips. The base constructor parses
 * the tip's clientData text, init_construct makes the child widgets from those settings, and
 * clientUpdate moves the children frame by frame. Target widgets are not kept in a field: they are
 * looked up from the root frame by targetCode when needed. Picture blocks move a sprite by a sine
 * wave or by keyframe rows. Shape blocks take their size from the tip or the target, and their
 * draw paints a shaded quad while the caller has rendering switched on.
 */
#include "gui/windows/quests/tutorial/GUITutorialBlocks.h"

#include "animation/MagicEmitter.h"
#include "app/platform/XY.h"
#include "app/text/HtmlColor.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLState.h"
#include "platform/gl/ShaderCache.h"
#include "world/World.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

std::string const kClientDataStops = ",{}";
char const kAreaLink[] = "area_link_";
char const kFightSpell[] = "fight_spell_";
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

// The integer after `marker` in `code` (as atoi reads it, 0 for no digits);
// false when the marker is missing.
bool numberAfter(std::string const& code, char const* marker, int& value) {
    // The marker may stand anywhere in the code, and the first occurrence counts.
    std::size_t const at = code.find(marker);
    if (at == std::string::npos) return false;
    // Reading stops at the first character that is not a digit, so "area_link_12_b" gives 12.
    value = std::atoi(code.c_str() + at + std::char_traits<char>::length(marker));
    return true;
}

// Null while there is no current GUIRoot; tutorialTargetOf then finds no target either.
GUIFrame* tutorialRootFrame() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}

// The widget a "targetCode" names, or the main GUI itself.
GUIWidget* tutorialTargetOf(std::string const& code) {
    GUIFrame* root = tutorialRootFrame();
    if (!root) return nullptr;
    // An empty or unmatched code falls back to the root frame, so while there is a GUI this
    // function does not return null.
    GUIWidget* found = code.empty() ? nullptr : root->getModuleByNameOrAlias(code, true, false);
    return found ? found : root;
}

// The tip's target point in the space of `into`: a fraction of the target
// widget's size plus the doubled offsets.
engine::Point tipPointIn(TutorialTip const& tip, GUIWidget& target, engine::Node const& into) {
    // With a target 200 wide, targetRelativeX 0.5 and targetDeltaX 10, local x is 100 + XY(20).
    // The point then goes through world space, because the target and `into` need not share a
    // parent.
    engine::Point const local{
        static_cast<float>(tip.get<"targetRelativeX">() * target.getWidth()) +
            XY(2.0f * static_cast<float>(tip.get<"targetDeltaX">())),
        static_cast<float>(tip.get<"targetRelativeY">() * target.getHeight()) +
            XY(2.0f * static_cast<float>(tip.get<"targetDeltaY">()))};
    return into.convertToNodeSpace(target.convertToWorldSpace(local));
}

// Text without a leading number gives 0, so a missing endX or endY ends up as 0.
float decimalOf(std::string const& text) {
    return static_cast<float>(std::atof(text.c_str()));
}

// The travelling loop's path between its telling rows (row, x, y): x eases
// in and out, y eases out and leads; values between the rows are on the
// straight line, in steps of 0.0005.
struct PathRow {
    int row;
    float x, y;
};
// The rows must ascend, start at 11 and end at 107: keyframe() handles the rows outside that span
// itself and takes the first segment whose end is not before the wanted row.
constexpr std::array<PathRow, 11> kPathRows{{{11, 0, 0.0015f},
                                             {20, 0.003f, 0.034f},
                                             {30, 0.0175f, 0.128f},
                                             {40, 0.063f, 0.2825f},
                                             {50, 0.1625f, 0.481f},
                                             {60, 0.326f, 0.6855f},
                                             {70, 0.532f, 0.849f},
                                             {80, 0.7345f, 0.945f},
                                             {90, 0.889f, 0.984f},
                                             {100, 0.9755f, 0.9945f},
                                             {107, 0.9955f, 0.9955f}}};

// One step is 1/2000; for example 0.0123 becomes 24.6, rounds to 25 and returns 0.0125.
float toStep(float value) {
    return std::round(value * 2000.0f) / 2000.0f;
}

} // namespace

// ---- Base block ---------------------------------------------------------------

GUITutorialBaseBlock::GUITutorialBaseBlock(TutorialTip const& tip) : tip_(tip) {
    std::string const& code = tip_.get<"targetCode">();
    // The result is ignored on purpose of the default: without the marker areaLinkId_ stays 0,
    // which the pad takes as no area link.
    numberAfter(code, kAreaLink, areaLinkId_);
    action_ = setting("action:");
    // The glow needs a non-zero number. A word such as "true" reads as 0 and leaves it off, unlike
    // the shape block's "animate:", which expects that word.
    glow_ = std::atoi(setting("glow:").c_str()) != 0;
    // The colour is read as it stands: a blank before "#" makes it black.
    std::string const color =
        Utils::parseString(tip_.get<"clientData">(), "glowColor:", kClientDataStops);
    if (!color.empty()) {
        HtmlColor parsed;
        parsed.parse(color);
        engine::Color3B const c = parsed;
        // Channels go from 0..255 to 0..1, so 51 becomes 0.2, and alpha is fixed at 1. Without a
        // glowColor the default from the class stays.
        glowColor_ = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    }
    std::string const fade = setting("fadeSize:");
    // An explicit 0 is accepted here; the shaders raise the ramp to at least 1 before dividing by
    // it.
    if (!fade.empty()) fadeSize_ = decimalOf(fade);
}

GUITutorialBaseBlock::~GUITutorialBaseBlock() = default;

// The trimming matters because callers compare the result with exact words such as "target",
// "circle" or "drop".
std::string GUITutorialBaseBlock::setting(std::string const& key) const {
    std::string value = Utils::parseString(tip_.get<"clientData">(), key, kClientDataStops);
    return Utils::trim(value);
}

std::shared_ptr<GUIWidget> GUITutorialBaseBlock::getObj() const {
    // This test has to come before the lookup: an area link names no widget, so tutorialTargetOf
    // would answer with the root frame and the pad would place the block on that instead of on the
    // location.
    if (tip_.get<"targetCode">().find(kAreaLink) != std::string::npos) return nullptr;
    GUIWidget* target = tutorialTargetOf(tip_.get<"targetCode">());
    return target ? target->this_widget() : nullptr;
}

// ---- Picture block ------------------------------------------------------------

GUITutorialSimpleImageBlock::Keyframe GUITutorialSimpleImageBlock::keyframe(int row) {
    // Wraps the row into 0..118. The second remainder is needed because % keeps the sign in C++:
    // -1 gives -1, then 118.
    row = ((row % kKeyframes) + kKeyframes) % kKeyframes;
    // Rows 0 to 10 stay at the start while the picture shrinks from double size and fades in; row
    // 5 has scale 1.5 and alpha 0.5.
    if (row <= 10) {
        float const r = static_cast<float>(row);
        return {0, 0, toStep(2.0f - 0.1f * r), toStep(0.1f * r)};
    }
    if (row == 108) return {1, 1, 1, 1};
    // Rows 109 to 118 stay at the end point while the picture grows from 1.1 to 2 and fades from
    // 0.9 to 0, ready for the loop to start again unseen.
    if (row >= 109) {
        float const r = static_cast<float>(row - 109);
        return {1, 1, toStep(1.1f + 0.1f * r), toStep(0.9f - 0.1f * r)};
    }
    // Rows 11 to 107 interpolate within one segment. Row 65 lies halfway between rows 60 and 70,
    // so x is 0.326 + 0.206 * 0.5 = 0.429.
    for (std::size_t i = 1; i < kPathRows.size(); ++i) {
        PathRow const& a = kPathRows[i - 1];
        PathRow const& b = kPathRows[i];
        if (row > b.row) continue;
        float const t = static_cast<float>(row - a.row) / static_cast<float>(b.row - a.row);
        return {toStep(a.x + (b.x - a.x) * t), toStep(a.y + (b.y - a.y) * t), 1, 1};
    }
    return {1, 1, 1, 1};
}

std::shared_ptr<GUITutorialSimpleImageBlock>
GUITutorialSimpleImageBlock::tutorialSimpleImageBlock(TutorialTip const& tip) {
    return Morvik::create<GUITutorialSimpleImageBlock>(tip);
}

GUITutorialSimpleImageBlock::GUITutorialSimpleImageBlock(TutorialTip const& tip)
    : GUITutorialBaseBlock(tip), amplitude_(XY(20)) {}

GUITutorialSimpleImageBlock::~GUITutorialSimpleImageBlock() = default;

void GUITutorialSimpleImageBlock::init_construct() {
    GUITutorialBaseBlock::init_construct();
    TutorialTip const& tip = getVo();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn);
    picture_ = GUILazySprite::lazySprite(tip.get<"picture">(), 0);
    picture_->setSpriteRotation(static_cast<float>(tip.get<"pictureAngle">()));
    addWidget(picture_, 0);
    std::string const animate = setting("animate:");
    // A missing or unknown value leaves mode_ at Still, for which clientUpdate has no movement.
    if (animate == "horizontal") mode_ = Horizontal;
    if (animate == "vertical") mode_ = Vertical;
    if (animate != "target") return;
    mode_ = Target;
    // This end point is the fallback for when targetName leads to no target; clientUpdate treats
    // it as a world position and converts it.
    endPoint_ = {XY(2 * decimalOf(setting("endX:"))), XY(2 * decimalOf(setting("endY:")))};
    targetName_ = setting("targetName:");
    // In this mode the speed counts keyframe rows per second instead of degrees, so the 119 rows
    // take about 1.5 seconds.
    speed_ = 80;
    int itemTplId = 0;
    // The icon is optional: without a fight spell number or a known item icon_ stays null, and
    // clientUpdate checks for that.
    if (!numberAfter(tip.get<"targetCode">(), kFightSpell, itemTplId)) return;
    ItemTpl const* item = World::sharedInstance().getItemTplById(itemTplId);
    if (!item) return;
    icon_ = GUILazySprite::lazySprite(item->get<"wPicture">(), 0);
    icon_->setImageScale(1.17f);
    addWidget(icon_, -1);
}

bool GUITutorialSimpleImageBlock::getTargetAnimPos(engine::Point& result) const {
    // The tip is looked up by name on each call, so no pointer into World's tables is kept while
    // they may be replaced. `result` is written just before returning true and is left alone on
    // failure.
    TutorialTip const* tip = World::sharedInstance().getTutorialTipByName(targetName_);
    if (!tip) return false;
    GUIWidget* target = tutorialTargetOf(tip->get<"targetCode">());
    if (!target) return false;
    result = tipPointIn(*tip, *target, *this);
    return true;
}

void GUITutorialSimpleImageBlock::clientUpdate(float dt) {
    int const w = getWidth();
    int const h = getHeight();
    // The block sizes itself to its picture, so a zero side means there is nothing to measure the
    // path from yet; the animation and its phase wait until then.
    if (w != 0 && h != 0 && picture_) {
        // The column layout has done its work once the size is known. It is switched off so that
        // it does not compete with the positions set below.
        setLayout(LayoutNone);
        if (mode_ == Target) {
            engine::Point p;
            if (!getTargetAnimPos(p)) p = convertToNodeSpace(endPoint_);
            phase_ += speed_ * dt;
            // phase_ counts rows here; 125.5 wraps to 6.5 and selects row 6.
            Keyframe const row = keyframe(static_cast<int>(std::fmod(phase_, kKeyframes)));
            // Progress 0 is the block's centre and 1 is the end point. With w = 100, p.x = 250 and
            // row.x = 0.5, x is 0.5 * (250 - 50) + 50 = 150.
            int const x = static_cast<int>(row.x * (p.x - w / 2) + w / 2);
            int const y = static_cast<int>(row.y * (p.y - h / 2) + h / 2);
            // The picture hangs on the path point by the middle of its left edge, while the icon
            // is centred on that same point.
            picture_->setPosition(x, y, AnchorLeft | AnchorCenterY);
            picture_->setSpriteScale(XY(row.scale));
            picture_->setOpacity(static_cast<std::uint8_t>(row.alpha * 255));
            if (icon_) {
                icon_->setPosition(x, y, AnchorCenterX | AnchorCenterY);
                // The icon follows the picture's fade but peaks at 192 of 255, about three
                // quarters opaque.
                icon_->setOpacity(static_cast<std::uint8_t>(row.alpha * 192));
            }
        } else if (mode_ == Vertical || mode_ == Horizontal) {
            phase_ += speed_ * dt;
            // phase_ is in degrees here, so at the default speed of 360 one swing takes a second.
            // Taking off a full turn does not change the sine, so the wrap causes no jump.
            if (phase_ > 360) phase_ -= 360;
            float const v = amplitude_ * std::sin(phase_ * kRadiansPerDegree);
            // The centre is one end of the swing, not its middle: horizontally the offset runs
            // from minus twice the amplitude to 0, vertically from 0 to twice the amplitude.
            if (mode_ == Horizontal)
                picture_->setPosition(static_cast<int>(static_cast<float>(static_cast<int>(v)) -
                                                       amplitude_ + static_cast<float>(w / 2)),
                                      h / 2, AnchorCenterX | AnchorCenterY);
            else
                picture_->setPosition(w / 2, static_cast<int>(v + amplitude_) + h / 2,
                                      AnchorCenterX | AnchorCenterY);
        }
    }
    GUITutorialBaseBlock::clientUpdate(dt);
}

// ---- Shape block ----------------------------------------------------------------

namespace {

// The position is handed on untransformed as vLocal. Since the quad runs from 0,0 to w,h, the
// fragment shaders can measure the distance to its edges in the block's own units.
constexpr char kShapeVertex[] = R"(
attribute vec4 vPosition;
uniform mat4 uMVPMatrix;
varying vec2 vLocal;
void main() {
    gl_Position = uMVPMatrix * vPosition;
    vLocal = vPosition.xy;
}
)";

// Lit (transparent) inside, the background colour at the border, a soft
// ramp of gradientSize between.
constexpr char kShapeGradient[] = R"(
precision mediump float;
varying vec2 vLocal;
uniform vec4 quadSize;
uniform vec2 gradientSize;
uniform vec4 backgroundColor;
void main() {
    vec2 edge = min(vLocal, quadSize.xy - vLocal);
    vec2 t = clamp(edge / max(gradientSize, vec2(1.0)), 0.0, 1.0);
    gl_FragColor = vec4(backgroundColor.rgb, backgroundColor.a * (1.0 - t.x * t.y));
}
)";

// The same with an outline in outlineColor along the middle of the ramp.
constexpr char kShapeOutline[] = R"(
precision mediump float;
varying vec2 vLocal;
uniform vec4 quadSize;
uniform vec2 gradientSize;
uniform vec4 backgroundColor;
uniform vec4 outlineColor;
void main() {
    vec2 edge = min(vLocal, quadSize.xy - vLocal);
    vec2 t = clamp(edge / max(gradientSize, vec2(1.0)), 0.0, 1.0);
    vec4 dark = vec4(backgroundColor.rgb, backgroundColor.a * (1.0 - t.x * t.y));
    float ring = clamp(1.0 - abs(min(t.x, t.y) - 0.5) * 4.0, 0.0, 1.0);
    gl_FragColor = mix(dark, outlineColor, ring);
}
)";

} // namespace

// Runs from draw() in the mask pass. Once both programs are in the cache, a call costs just the
// two lookups.
void GUITutorialShapeBlock::ensureShaders() {
    auto& cache = engine::ShaderCache::shared();
    if (!cache.getProgram(kGradientShader))
        cache.addProgram(kGradientShader, kShapeVertex, kShapeGradient);
    if (!cache.getProgram(kOutlineShader))
        cache.addProgram(kOutlineShader, kShapeVertex, kShapeOutline);
}

std::shared_ptr<GUITutorialShapeBlock>
GUITutorialShapeBlock::tutorialShapeBlock(TutorialTip const& tip) {
    return Morvik::create<GUITutorialShapeBlock>(tip);
}

GUITutorialShapeBlock::GUITutorialShapeBlock(TutorialTip const& tip) : GUITutorialBaseBlock(tip) {}

GUITutorialShapeBlock::~GUITutorialShapeBlock() = default;

void GUITutorialShapeBlock::init_construct() {
    GUITutorialBaseBlock::init_construct();
    TutorialTip const& tip = getVo();
    std::shared_ptr<GUIWidget> const target = getObj();
    // A non-zero value is doubled and scaled, so 50 gives XY(100). Zero takes the target's side as
    // it is, or 0 when there is no target.
    auto side = [](int value, int fromTarget) {
        return value != 0 ? static_cast<int>(XY(2.0f * static_cast<float>(value))) : fromTarget;
    };
    int const width = side(tip.get<"width">(), target ? target->getWidth() : 0);
    int const height = side(tip.get<"height">(), target ? target->getHeight() : 0);
    setWidthAndHeight(width, height);
    std::string const shape = setting("shape:");
    if (shape == "circle") {
        auto circle = GUISprite::spriteWithName("static/data/gui/tutorial/tutorial_circle.png");
        float const sw = circle->getSpriteWidth();
        float const sh = circle->getSpriteHeight();
        // The check keeps the scale below from dividing by zero when the image has no size.
        if (sw > 0 && sh > 0) {
            circle->setIsTransparent(true);
            // The larger ratio makes the circle cover both sides: a 200 by 100 block over a 100 by
            // 100 image gives scale 2.
            circle->setSpriteScale(
                std::max(static_cast<float>(width) / sw, static_cast<float>(height) / sh));
            addWidget(circle, 1);
        }
    } else if (shape == "rect") {
        auto rect = GUIWidget::widget();
        rect->setWidthAndHeight(width, height);
        if (auto skin =
                Tileset::tilesetWithPattern(0, "static/data/gui/tutorial/tutorial_shape_", 8))
            rect->addTileset(skin);
        addWidget(rect, 1);
    }
    // Just noted here; onOpen makes the copy, so that it shows the target as it is when the block
    // opens.
    animate_ = setting("animate:") == "true";
    std::string const effect = setting("effect:");
    if (!effect.empty()) {
        effect_ = MagicEmitter::magicEmitter(effect, 0, 0);
        effect_->setAnchorPoint({0.5f, 0.5f});
        effect_->setPosition(
            engine::Point{static_cast<float>(width / 2), static_cast<float>(height / 2)});
        std::string const scale = setting("effect_scale:");
        // A given effect_scale is used as it stands, while the default of 2 goes through XY.
        effect_->setScale(scale.empty() ? XY(2) : decimalOf(scale));
        addChild(effect_, 100);
    }
}

// The refresh has to come first, because it fills `rect` with the copied area that the placing
// relies on. Anchoring the copy at the centre of that area lets the pulse grow evenly to all
// sides: an origin of 30,40 and a size of 100 by 60 give 80,70.
void GUITutorialShapeBlock::placeCopy_(GUIWidget& target) {
    engine::Rect rect;
    copy_->refreshWithContentOfWidget(&target, rect);
    engine::Point const origin = convertToNodeSpace(target.convertToWorldSpace(rect.origin));
    copy_->setPosition(static_cast<int>(origin.x + rect.size.width / 2),
                       static_cast<int>(origin.y + rect.size.height / 2),
                       AnchorCenterX | AnchorCenterY);
}

void GUITutorialShapeBlock::onOpen() {
    GUITutorialBaseBlock::onOpen();
    if (animate_) {
        copying_ = false;
        std::shared_ptr<GUIWidget> const target = getObj();
        // The root frame is what getObj returns when no widget matches, so there is no particular
        // widget to copy in that case.
        if (target && target.get() != tutorialRootFrame()) {
            // Opening again replaces the earlier copy, so copies do not pile up as children.
            if (copy_) removeWidget(copy_);
            copy_ = GUISurfaceSprite::surfaceSprite(false);
            copy_->setSpriteFlipY(true);
            copy_->setSpriteScale(1);
            placeCopy_(*target);
            addWidget(copy_, 0);
            pulsePhase_ = 0;
            copying_ = true;
        }
    }
    if (effect_) effect_->setState(MagicEmitter::Playing, true);
}

void GUITutorialShapeBlock::clientUpdate(float dt) {
    GUITutorialBaseBlock::clientUpdate(dt);
    if (!isOpen() || !copy_) return;
    // Refreshing in each update keeps the copy live and makes it follow a moving target. If the
    // target is gone, the last content stays and goes on pulsing.
    if (std::shared_ptr<GUIWidget> const target = getObj()) placeCopy_(*target);
    pulsePhase_ += 3 * dt;
    // The absolute sine at 3 radians per second gives one beat in about 1.05 seconds, with the
    // scale between 1 and 1.1.
    copy_->setSpriteScale(std::abs(std::sin(pulsePhase_)) * 0.1f + 1);
}

void GUITutorialShapeBlock::draw() {
    // The pad switches rendering on around its mask pass; in the ordinary pass the quad is skipped
    // and the base draw alone runs.
    if (getRendering()) {
        ensureShaders();
        engine::ShaderProgram* program =
            engine::DrawPrimitives::bindProgram(getGlow() ? kOutlineShader : kGradientShader);
        if (program) {
            // A side of at least 1 keeps the reciprocals below finite for a block without a size.
            float const w = static_cast<float>(std::max(getWidth(), 1));
            float const h = static_cast<float>(std::max(getHeight(), 1));
            float const quad[] = {w, h, 1 / w, 1 / h};
            // With fadeSize 40 and no glow, a point 20 from the left edge and far from the top and
            // bottom has t.x = 0.5 and t.y = 1, so it gets half of the background's alpha.
            float const gradient[] = {getFadeSize(), getFadeSize()};
            engine::Color4F const& bg = getBackgroundColor();
            float const background[] = {bg.r, bg.g, bg.b, bg.a};
            program->setUniform("quadSize", quad, 4);
            program->setUniform("gradientSize", gradient, 2);
            program->setUniform("backgroundColor", background, 4);
            // Of the two shaders above, the outline one alone declares outlineColor, and it is the
            // one bound when the glow is on.
            if (getGlow()) {
                engine::Color4F const& glow = getGlowColor();
                float const outline[] = {glow.r, glow.g, glow.b, glow.a};
                program->setUniform("outlineColor", outline, 4);
            }
            // The corners are in strip order, so the two triangles share the diagonal from w,0 to
            // 0,h.
            float const xy[] = {0, 0, w, 0, 0, h, w, h};
            engine::GLState::enableVertexAttribs(engine::kAttribFlagPosition);
            // With no buffer bound, the pointer call below reads `xy` from client memory; with one
            // bound, the address would be taken as an offset into it. The array must live until
            // glDrawArrays has run.
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, xy);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            engine::GLState::useProgram(0);
        }
    }
    GUITutorialBaseBlock::draw();
}
