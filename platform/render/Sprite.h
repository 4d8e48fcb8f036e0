// A textured quad in the node tree: the pictures of every window, icon and
// animation are sprites. It shows a rectangle of its texture (all of it
// unless set) or a sprite frame of an atlas at its content size (a frame's
// untrimmed size, the trimmed picture placed by the frame's offset), tinted
// by its colour and opacity (or by four corner colours for a gradient),
// mirrored by its flips, placed by its anchor (the centre unless set) and
// blended with its blend pair, which follows the texture's alpha: straight
// alpha (SRC_ALPHA, ONE_MINUS_SRC_ALPHA), premultiplied (ONE,
// ONE_MINUS_SRC_ALPHA) until set. With premultiplied alpha the opacity also
// scales the colour. It draws with the "sprite" program unless given the
// name of another one, with a map of uniforms set before each draw.
//
// Batches copy a sprite's quad (getQuad) instead of drawing the sprite. It
// draws when the visit reaches it, so the drawing order is the visit order.
// GL thread only.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Node.h"
#include "platform/gl/GLState.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

// One corner of a quad: position, texture coordinates, colour.
struct QuadVertex {
    float x, y;
    float u, v;
    std::uint8_t rgba[4];
};

// Corners in strip order.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

// A uniform value of a named shader: kind 0 to 3 for one to four floats.
struct ShaderUniform {
    int kind = 0;
    float values[4] = {0, 0, 0, 0};
};

// A texture as a kept picture of what draws it depends on it: which one,
// its GL object and its writes.
void hashTexture(ContentHash& hash, Texture const* texture);

class Sprite : public Node {
public:
    enum Corner { kBottomLeft = 0, kBottomRight = 1, kTopRight = 2, kTopLeft = 3 };

    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels, origin at the top left of the picture (as
    // atlas files give frames).
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture,
                                                     Rect const& rect);
    // Null for a null frame.
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // From the shared frame cache; null when it has no such frame.
    static std::shared_ptr<Sprite> createWithSpriteFrameName(std::string const& name);
    Sprite();

    // Shows the whole texture, sized to it; the blend pair follows its alpha
    // unless one was set.
    void setTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> const& getTexture() const { return texture_; }

    // Also sets the content size to the rectangle's size (untrimmed).
    void setTextureRect(Rect const& rect);
    Rect getTextureRect() const { return rect_; }

    // The frame's texture and rectangle, trimmed placement and untrimmed
    // size (video frames). A null frame changes nothing.
    void setDisplayFrame(std::shared_ptr<SpriteFrame> const& frame);
    bool isFrameDisplayed(std::shared_ptr<SpriteFrame> const& frame) const;

    // Each resets the four corner colours to colour × opacity.
    void setColor(Color3B const& color);
    Color3B getColor() const { return color_; }
    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    // One corner's colour as it is drawn, until the next colour or opacity.
    void setCornerColor(Corner corner, Color4B const& color);
    Color4B getCornerColor(Corner corner) const { return corners_[corner]; }

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc const& blend);
    BlendFunc getBlendFunc() const { return blend_; }

    // A program of the shader cache by name; "" for the sprite program. A
    // name the cache cannot build draws with the sprite program.
    void setShaderName(std::string name) { shaderName_ = std::move(name); }
    std::string const& getShaderName() const { return shaderName_; }
    void setShaderUniforms(std::map<std::string, ShaderUniform> uniforms) {
        uniforms_ = std::move(uniforms);
    }
    std::map<std::string, ShaderUniform> const& getShaderUniforms() const { return uniforms_; }

    // The quad as drawn, in the sprite's own space or (inParent) through its
    // transform into its parent's (a batch's) space.
    Quad getQuad(bool inParent = false) const;

    void draw() override;
    bool hashContent(ContentHash& hash) const override;

private:
    void resetCorners();

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    std::shared_ptr<SpriteFrame> frame_;
    Color3B color_{255, 255, 255};
    std::uint8_t opacity_ = 255;
    std::array<Color4B, 4> corners_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = kBlendAlpha;
    bool blendSet_ = false;
    std::string shaderName_;
    std::map<std::string, ShaderUniform> uniforms_;
};

} // namespace engine
