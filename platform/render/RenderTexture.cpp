/*
 * Draws into a texture through a framebuffer of its own and shows the result with a child sprite.
 * create builds the GL objects; begin flushes queued drawing, rebuilds those objects if they are
 * no longer usable, saves the caller's state and binds the framebuffer; end flushes again and puts
 * the state back. generation_ ties the GL names to the context that made them, and framebufferLive
 * checks it before they are used or deleted. While cleared_ holds, the texture is clearColor_
 * everywhere outside drawn_, which lets beginWithClearIn clear only a box; the other ways to begin
 * drop that state through showWhole.
 */
#include "platform/render/RenderTexture.h"

#include "platform/engine/MatrixStack.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDepthRange = 1024;

bool depthStencilKnown(GLenum format) {
    return format == 0 || format == GL_DEPTH_COMPONENT16 || format == GL_STENCIL_INDEX8 ||
           format == GL_DEPTH24_STENCIL8_OES;
}

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(std::string const& name, int width, int height,
                                                     int pixelFormat, GLenum depthStencil) {
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
    if (!depthStencilKnown(depthStencil) || !GLContext::shared().isValid()) return nullptr;
    auto rt = std::make_shared<RenderTexture>();
    rt->name_ = name;
    rt->width_ = width;
    rt->height_ = height;
    rt->pixelFormat_ = pixelFormat;
    rt->depthStencil_ = depthStencil;
    rt->texture_ = std::make_shared<Texture>();
    if (!rt->build()) return nullptr;
    // The sprite takes its rectangle and size from the texture, so it is made only after build has
    // given the texture its size.
    rt->sprite_ = Sprite::createWithTexture(rt->texture_);
    rt->addChild(rt->sprite_);
    rt->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return rt;
}

RenderTexture::~RenderTexture() {
    // Ending first gives the caller back its framebuffer binding and matrices, which are saved
    // only in this object and in the stacks it pushed.
    if (drawing_) end();
    forgetGL();
}

// A new context can hand out the same numbers for other objects, so a nonzero name counts only
// together with the generation that made it.
bool RenderTexture::framebufferLive() const {
    GLContext& context = GLContext::shared();
    return framebuffer_ != 0 && context.isValid() && generation_ == context.getGeneration();
}

bool RenderTexture::isUsable() const {
    return framebufferLive() && texture_ && texture_->isUsable();
}

void RenderTexture::forgetGL() {
    // Names of a dead context mean nothing in the live one: never deleted.
    if (framebufferLive()) {
        glDeleteFramebuffers(1, &framebuffer_);
        if (renderbuffer_) glDeleteRenderbuffers(1, &renderbuffer_);
    }
    framebuffer_ = 0;
    renderbuffer_ = 0;
}

bool RenderTexture::build() {
    GLContext& context = GLContext::shared();
    if (!context.isValid()) return false;
    // Queued drawing is meant for the target bound now, so it goes out before the old objects are
    // dropped and the binding changes.
    GLState::drawQueued();
    forgetGL();
    showWhole();
    if (!texture_->initWithData(nullptr, PixelFormat::RGBA8888, width_, height_) ||
        !texture_->isUsable())
        return false;
    // Set before the framebuffer is made: forgetGL deletes only names of the current generation,
    // so with an old value the failure path below would drop the new names without deleting them.
    generation_ = context.getGeneration();

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(),
                           0);
    if (depthStencil_ != 0) {
        glGenRenderbuffers(1, &renderbuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencil_, width_, height_);
        // The two tests exclude rather than select, so the packed format passes both and one
        // renderbuffer serves as depth and stencil. GL_DEPTH_COMPONENT16 passes only the first,
        // GL_STENCIL_INDEX8 only the second.
        if (depthStencil_ != GL_STENCIL_INDEX8)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      renderbuffer_);
        if (depthStencil_ != GL_DEPTH_COMPONENT16)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      renderbuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A new texture starts transparent.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The caller's target is bound again before the failure path deletes the framebuffer, so a
    // failed build leaves the binding as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        forgetGL();
        texture_->releaseGLObject();
        return false;
    }
    return true;
}

bool RenderTexture::recreate() {
    // build would replace the framebuffer that is bound for drawing.
    if (drawing_) return false;
    return build();
}

bool RenderTexture::begin() {
    if (drawing_ || !texture_) return false;
    // What is queued belongs to the target before this one.
    GLState::drawQueued();
    // A failure here comes before anything is saved or pushed and leaves drawing_ false, so the
    // caller has nothing to end.
    if (!isUsable() && !build()) return false;
    // Other drawing may reach anywhere: the sprite shows all of it again.
    showWhole();
    // There is one set of saved values, which is why a second begin is refused. Different render
    // textures can nest, since each keeps the binding it found, as long as they end in reverse
    // order.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, savedViewport_);
    savedScissor_ = GLState::isScissorEnabled();
    // glClear obeys the scissor test, so the frame's box would otherwise cut both the clears that
    // follow and the drawing.
    GLState::setScissorEnabled(false);
    MatrixStack::push(MatrixMode::Projection);
    MatrixStack::load(MatrixMode::Projection,
                      Matrix4::ortho(0, static_cast<float>(width_), 0, static_cast<float>(height_),
                                     -kDepthRange, kDepthRange));
    MatrixStack::push(MatrixMode::ModelView);
    MatrixStack::load(MatrixMode::ModelView, Matrix4{});
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    drawing_ = true;
    return true;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (!begin()) return false;
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    if (!begin()) return false;
    glClearColor(r, g, b, a);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    // Only buffers the framebuffer has are cleared; without a depth or stencil format the matching
    // argument is ignored.
    if (depthStencil_ == GL_DEPTH_COMPONENT16 || depthStencil_ == GL_DEPTH24_STENCIL8_OES) {
        glClearDepthf(depth);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (depthStencil_ == GL_STENCIL_INDEX8 || depthStencil_ == GL_DEPTH24_STENCIL8_OES) {
        glClearStencil(stencil);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    return true;
}

bool RenderTexture::beginWithClearIn(Rect const& bounds, float r, float g, float b, float a) {
    // Worked out before begin, which resets cleared_ through showWhole. isUsable is part of it
    // because begin may build a new, transparent texture, where the remembered colour no longer
    // holds.
    bool const known = cleared_ && isUsable() && clearColor_[0] == r && clearColor_[1] == g &&
                       clearColor_[2] == b && clearColor_[3] == a;
    if (!begin()) return false;
    // Whole pixels inside the texture.
    float const left = std::clamp(std::floor(bounds.getMinX()), 0.0f, float(width_));
    float const bottom = std::clamp(std::floor(bounds.getMinY()), 0.0f, float(height_));
    float const right = std::clamp(std::ceil(bounds.getMaxX()), left, float(width_));
    float const top = std::clamp(std::ceil(bounds.getMaxY()), bottom, float(height_));
    // In a texture 64 wide, bounds from 10.3 to 20.2 give 10 to 21. Bounds wholly outside, such as
    // 70 to 80, give 64 to 64: an empty part, never a negative width.
    Rect const part{left, bottom, right - left, top - bottom};
    glClearColor(r, g, b, a);
    if (known) {
        // The box spans the last part and the new one. With 10 to 30 drawn before and 50 to 60
        // now, 10 to 60 is cleared; the gap already had the colour, so clearing it changes
        // nothing.
        float const x0 = std::min(part.getMinX(), drawn_.getMinX());
        float const y0 = std::min(part.getMinY(), drawn_.getMinY());
        float const x1 = std::max(part.getMaxX(), drawn_.getMaxX());
        float const y1 = std::max(part.getMaxY(), drawn_.getMaxY());
        // The frame's scissor box stays as it was.
        GLint box[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        GLState::setScissorEnabled(true);
        glScissor(GLint(x0), GLint(y0), GLsizei(x1 - x0), GLsizei(y1 - y0));
        glClear(GL_COLOR_BUFFER_BIT);
        GLState::setScissorEnabled(false);
        glScissor(box[0], box[1], box[2], box[3]);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The new part alone is kept, not the larger box just cleared: outside the part the texture is
    // now the plain colour.
    drawn_ = part;
    clearColor_[0] = r;
    clearColor_[1] = g;
    clearColor_[2] = b;
    clearColor_[3] = a;
    cleared_ = true;
    showPart(part);
    return true;
}

void RenderTexture::showPart(Rect const& part) {
    if (!sprite_) return;
    float const w = float(width_), h = float(height_);
    // From the whole picture's centre to the part's; a flipped sprite shows
    // the drawing upright, an unflipped one upside down.
    float x = part.getMidX() - w / 2, y = part.getMidY() - h / 2;
    // The sprite's flips mirror the picture within its own quad but leave the frame offset alone,
    // so the offset is turned here. With a width of 100 and a part from 10 to 30, x is 20 - 50 =
    // -30, or 30 when flipped. The flips are read now, so they have to be set before
    // beginWithClearIn.
    if (sprite_->isFlipX()) x = -x;
    if (!sprite_->isFlipY()) y = -y;
    sprite_->setDisplayFrame(SpriteFrame::create(texture_, part, false, {x, y}, {w, h}));
}

void RenderTexture::showWhole() {
    // With nothing narrowed by beginWithClearIn the sprite is left alone, so a rectangle the
    // caller gave it survives an ordinary begin.
    if (!cleared_) return;
    cleared_ = false;
    if (sprite_) sprite_->setTextureRect({0, 0, float(width_), float(height_)});
}

void RenderTexture::end() {
    if (!drawing_) return;
    // Flushed while the framebuffer and the matrices are still this texture's; later, the queued
    // drawing would land in the caller's target.
    GLState::drawQueued();
    drawing_ = false;
    // Sprite's content hash includes the texture's writes, so a kept picture that shows this
    // texture can tell that its pixels changed.
    if (texture_) texture_->markWritten();
    // begin pushed both matrices, so they are popped even when the context is gone and the GL
    // state below cannot be restored.
    MatrixStack::pop(MatrixMode::ModelView);
    MatrixStack::pop(MatrixMode::Projection);
    if (!GLContext::shared().isValid()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(savedFramebuffer_));
    glViewport(savedViewport_[0], savedViewport_[1], savedViewport_[2], savedViewport_[3]);
    GLState::setScissorEnabled(savedScissor_);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (beginWithClear(r, g, b, a)) end();
}

std::vector<std::uint8_t> RenderTexture::readPixels() {
    std::vector<std::uint8_t> pixels;
    if (!isUsable()) return pixels;
    // Lets drawing still in the queue reach its target before the pixels are read, also when
    // called between begin and end.
    GLState::drawQueued();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    // Rows are packed without padding to match the buffer's size. At a width of 3 a row is 12
    // bytes, which an alignment of 8 would stretch to 16, past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

bool RenderTexture::newImage(RasterImage& image) {
    std::vector<std::uint8_t> pixels = readPixels();
    if (pixels.empty()) return false;
    return image.initWithPixels(width_, height_, 4, std::move(pixels));
}

} // namespace engine
