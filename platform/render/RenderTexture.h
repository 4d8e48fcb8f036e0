// A texture the engine draws into: hit masks, snapshots of widgets, the
// tutorial's cut-outs, battle surfaces and label outlines. It is a node whose
// one child is the sprite that shows its texture. Drawing into it happens
// between begin() and end(), also in the middle of the main draw pass (from a
// node's draw): begin saves the framebuffer binding, the viewport, the
// scissor test and both matrix stacks and end restores them, so the frame
// goes on as it was. Between the two the projection is the texture's own
// pixels (origin at the bottom left, one point per pixel) and the model-view
// the identity.
//
// Orientation: GL keeps the texture's row 0 at the bottom of what was drawn,
// and its sprite shows row 0 at the top, so the sprite shows the drawing
// upside down; callers flip it (setFlipY or a negative y scale). readPixels
// gives the rows in the texture's order, bottom of the drawing first.
//
// After a context loss it is made anew, empty, at the next begin (or
// recreate()); the names of the dead context are forgotten, never deleted.
// GL thread only.
#pragma once

#include "platform/engine/Node.h"
#include "platform/gl/GL.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RasterImage;

class RenderTexture : public Node {
public:
    // `name` says what it is for ("GUIWidget", "ALPHAMASK"...). Pixel formats
    // 0 and 1 are what the client passes; both make RGBA8. `depthStencil` is
    // 0 for none, or GL_DEPTH_COMPONENT16, GL_STENCIL_INDEX8 or
    // GL_DEPTH24_STENCIL8_OES. Null without a GL context, for a side outside
    // 1..16384, or when GL cannot make the framebuffer.
    static std::shared_ptr<RenderTexture> create(std::string const& name, int width, int height,
                                                 int pixelFormat = 0, GLenum depthStencil = 0);
    RenderTexture() = default;
    ~RenderTexture() override;

    std::string const& getName() const { return name_; }
    int getPixelFormat() const { return pixelFormat_; }
    GLenum getDepthStencilFormat() const { return depthStencil_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    std::shared_ptr<Texture> const& getTexture() const { return texture_; }
    std::shared_ptr<Sprite> const& getSprite() const { return sprite_; }

    // False (nothing changed) when it cannot be drawn into. A second begin
    // before end is refused.
    bool begin();
    bool beginWithClear(float r, float g, float b, float a);
    bool beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    // begin, clear to the colour, end.
    void clear(float r, float g, float b, float a);
    // begin for drawing the caller keeps inside `bounds` (pixels of the
    // drawing, origin bottom left): the texture is the colour outside them
    // afterwards, as after beginWithClear, but only they and what the last
    // such drawing covered are cleared (all of it the first time, after
    // other drawing or a new colour), and the sprite shows only them, at
    // their place in the whole picture (its content size stays the
    // texture's), so what the caller did not draw costs nothing to show.
    bool beginWithClearIn(Rect const& bounds, float r, float g, float b, float a);
    bool isDrawing() const { return drawing_; }

    // The pixels as RGBA8, width × height × 4 bytes, bottom row of the drawing
    // first; empty when it cannot be read.
    std::vector<std::uint8_t> readPixels();
    // The same rows in an image; false when there is nothing to read.
    bool newImage(RasterImage& image);

    // True while its GL objects belong to the live context.
    bool isUsable() const;
    // Makes its GL objects anew in the live context, empty; false without one.
    bool recreate();

private:
    bool build();
    // The sprite shows `part` of the drawing where it stands in the whole.
    void showPart(Rect const& part);
    // After other drawing: the sprite shows the whole texture.
    void showWhole();
    bool framebufferLive() const;
    void forgetGL();

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    int pixelFormat_ = 0;
    GLenum depthStencil_ = 0;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Sprite> sprite_;
    GLuint framebuffer_ = 0;
    GLuint renderbuffer_ = 0;
    unsigned generation_ = 0;

    // What beginWithClearIn last covered, with its colour; outside it the
    // texture is that colour while `cleared_` holds.
    Rect drawn_;
    float clearColor_[4] = {0, 0, 0, 0};
    bool cleared_ = false;

    bool drawing_ = false;
    GLint savedFramebuffer_ = 0;
    GLint savedViewport_[4] = {0, 0, 0, 0};
    bool savedScissor_ = false;
};

} // namespace engine
