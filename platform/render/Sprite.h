// A textured quad in the node tree: the pictures of every window, icon and
// animation are sprites. It shows a rectangle of its texture (all of it
// unless set) at its content size, tinted by its colour and opacity,
// mirrored by its flips, placed by its anchor (the centre unless set) and
// blended with its blend pair, which follows the texture's alpha: straight
// alpha (SRC_ALPHA, ONE_MINUS_SRC_ALPHA), premultiplied (ONE,
// ONE_MINUS_SRC_ALPHA) until set. With premultiplied alpha the opacity also
// scales the colour.
//
// It draws when the visit reaches it, so the drawing order is the visit
// order. GL thread only.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Node.h"
#include "platform/gl/GLState.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>

namespace engine {

class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels, origin at the top left of the picture (as
    // atlas files give frames).
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture,
                                                     Rect const& rect);
    Sprite();

    // Shows the whole texture, sized to it; the blend pair follows its alpha
    // unless one was set.
    void setTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> const& getTexture() const { return texture_; }

    // Also sets the content size to the rectangle's size.
    void setTextureRect(Rect const& rect);
    Rect getTextureRect() const { return rect_; }

    void setColor(Color3B const& color) { color_ = color; }
    Color3B getColor() const { return color_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc const& blend);
    BlendFunc getBlendFunc() const { return blend_; }

    void draw() override;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Color3B color_{255, 255, 255};
    std::uint8_t opacity_ = 255;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = kBlendAlpha;
    bool blendSet_ = false;
};

} // namespace engine
