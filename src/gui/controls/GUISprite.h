// The picture widgets. GUISprite shows one image that is already in the
// engine's caches (an atlas frame, else a texture by key; it never reads a
// file): its size follows the image and its scale, it can be flipped,
// rotated, tinted, drawn with a named shader and its uniforms, darkened while
// pressed and greyed while disabled when "coloured", and pulsed. It is its own
// event dispatcher: every image set or not found is told to its listeners as
// event 325 {"success"}, which windows use to re-lay out when a picture
// arrives later (GUILazySprite).
//
// An image scale s is a sprite scale of XY(2 s); every sprite starts at image
// scale 1.
//
// GUIBatchSprite draws one atlas frame through a batch node: once, mirrored
// into two or four quarters, or as three stacked parts. GUISurfaceSprite shows
// a snapshot of another widget's content. mergeSprites draws two sprites into
// a new texture. Windows and the other controls make them; GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIWidget.h"
#include "platform/gl/GLState.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>

// Dispatched on a sprite's own dispatcher: {"success": bool}.
inline constexpr Evt EvtSpriteImageSet = static_cast<Evt>(325);

class GUISprite : public GUIWidget, public EventDispatcher {
public:
    using Uniforms = std::map<std::string, engine::ShaderUniform>;

    // setSprite(name, false); the flag is not used.
    static std::shared_ptr<GUISprite> spriteWithName(std::string const& name, bool = false);
    static std::shared_ptr<GUISprite>
    spriteWithClientTexture(std::shared_ptr<engine::Texture> const& texture);

    GUISprite();
    ~GUISprite() override;

    // The image from the frame cache, else from the texture cache. An empty
    // name removes the image (found, no event). Not found: the image is
    // removed unless keepOnMiss, and 325 {"success": false} is sent unless
    // keepOnMiss. Returns whether it was found.
    virtual bool setSprite(std::string const& name, bool keepOnMiss);
    // Unless quiet, 325 {"success": texture != null}. Whether an image exists.
    virtual bool setSpriteWithTexture(std::shared_ptr<engine::Texture> const& texture, bool quiet);
    void clearSprite();
    bool applyTexture(std::shared_ptr<engine::Texture> const& texture);
    bool applyFrame(std::shared_ptr<engine::SpriteFrame> const& frame);

    virtual void updateSize();
    virtual void updateColorAndOpacity();

    void setImageScale(float scale);
    void setImageScaleX(float scale);
    void setImageScaleY(float scale);
    float getImageScaleX() const;
    float getImageScaleY() const;
    virtual void setSpriteScale(float scale);
    virtual void setSpriteScaleX(float scale);
    virtual void setSpriteScaleY(float scale);
    float getSpriteScaleX() const { return scaleX_; }
    float getSpriteScaleY() const { return scaleY_; }
    virtual void setSpriteRotation(float degrees);
    float getSpriteRotation() const { return rotation_; }
    virtual void setSpriteFlipX(bool flip);
    virtual void setSpriteFlipY(bool flip);
    virtual void setSpriteBlendFunc(engine::BlendFunc const& blend);
    engine::BlendFunc const& getSpriteBlendFunc() const { return blend_; }

    // The image's own size before scaling; 0 without an image.
    float getSpriteWidth() const;
    float getSpriteHeight() const;
    std::shared_ptr<engine::Texture> getTexture() const;
    std::shared_ptr<engine::Sprite> const& getSprite() const { return sprite_; }

    // Corner colours of a gradient, handed to the image as they are.
    void setBLColor(engine::Color4B const& color);
    void setBRColor(engine::Color4B const& color);
    void setTRColor(engine::Color4B const& color);
    void setTLColor(engine::Color4B const& color);

    void setIsColored(bool colored);
    bool getIsColored() const { return colored_; }
    void setIsDark(bool dark);
    bool getIsDark() const { return dark_; }

    void setCustomShader(std::string const& name);
    std::string const& getCustomShader() const { return shader_; }
    void setCustomUniform1f(std::string const& name, float a);
    void setCustomUniform2f(std::string const& name, float a, float b);
    void setCustomUniform3f(std::string const& name, float a, float b, float c);
    void setCustomUniform4f(std::string const& name, float a, float b, float c, float d);
    void setCustomUniforms(Uniforms uniforms);
    void removeCustomUniform(std::string const& name);
    void clearCustomUniforms();
    Uniforms const& getCustomUniforms() const { return uniforms_; }

    // Opacity swings between half and full with a period of π/2 s.
    void setAnimHilight(bool on);
    bool getAnimHilight() const { return hilight_; }

    void clientUpdate(float dt) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(engine::Color3B const& color) override;
    void setIsEnabled(bool enabled) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;

    // The base under the overlay, drawn into a new texture of the base's
    // size, both centred; the overlay with `blend` and white. Both sprites
    // are restored afterwards. Null when either is missing or no render
    // texture can be made.
    static std::shared_ptr<engine::Texture> mergeSprites(GUISprite* base, GUISprite* overlay,
                                                         engine::BlendFunc const& blend);

protected:
    void sendImageSet_(bool success);

    std::shared_ptr<engine::Sprite> sprite_;
    engine::BlendFunc blend_ = engine::kBlendAlpha;
    float scaleX_ = 0, scaleY_ = 0;
    bool flipX_ = false, flipY_ = false;
    float rotation_ = 0;
    bool hilight_ = false;
    float hilightTime_ = 0;
    std::string shader_;
    Uniforms uniforms_;
    bool colored_ = false;
    bool dark_ = false;
};

class GUIBatchSprite : public GUIWidget {
public:
    // Mode bit 1 mirrors the frame to the right, bit 2 upwards (3: four
    // quarters); mode 4 stacks the frames "<base>_top.png", "_left.png" and
    // "_right.png" at one origin.
    static std::shared_ptr<GUIBatchSprite> batchSprite(std::string const& name, int mode);

    GUIBatchSprite(std::string name, int mode);
    void init_construct() override;

    virtual void setSprite(std::string const& name, int mode);
    virtual void updateSize();
    virtual void updateColorAndOpacity();

    void setImageScale(float scale);
    void setImageScaleX(float scale);
    void setImageScaleY(float scale);
    float getImageScaleX() const;
    float getImageScaleY() const;
    virtual void setSpriteScale(float scale);
    virtual void setSpriteScaleX(float scale);
    virtual void setSpriteScaleY(float scale);
    virtual void setSpriteRotation(float degrees);
    float getSpriteRotation() const { return rotation_; }
    virtual void setSpriteBlendFunc(engine::BlendFunc const& blend);
    engine::BlendFunc const& getSpriteBlendFunc() const { return blend_; }
    float getSpriteWidth() const;
    float getSpriteHeight() const;
    // Handed to the batch at once; a later setSprite loses it.
    void setCustomShader(std::string const& name);
    std::shared_ptr<engine::SpriteBatch> const& getBatch() const { return batch_; }

    void setOpacity(std::uint8_t opacity) override;
    void setColor(engine::Color3B const& color) override;

private:
    std::string name_;
    int mode_;
    std::shared_ptr<engine::SpriteBatch> batch_;
    engine::BlendFunc blend_ = engine::kBlendAlpha;
    float scaleX_ = 0, scaleY_ = 0;
    float rotation_ = 0;
};

class GUISurfaceSprite : public GUISprite {
public:
    static std::shared_ptr<GUISurfaceSprite> surfaceSprite(bool stencil);
    explicit GUISurfaceSprite(bool stencil) : stencil_(stencil) {}

    // Draws the widget's drawing area (written into rect) into the surface,
    // made anew only when the size changed, and shows it (event 325). rect is
    // widened to the surface's size. Nothing of a widget without area.
    void refreshWithContentOfWidget(GUIWidget* widget, engine::Rect& rect);
    std::shared_ptr<engine::RenderTexture> const& getSurfaceTexture() const {
        return surfaceTexture_;
    }

private:
    std::shared_ptr<engine::RenderTexture> surfaceTexture_;
    bool stencil_;
};
