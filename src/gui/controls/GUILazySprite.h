// GUILazySprite: a picture widget showing an image by name: a frame of the
// interface atlases, else a texture already in the cache. The box and check
// images of checkboxes and the pictures beside labels are these. Sized to the
// picture at XY(2) per image pixel. GL thread only.
#pragma once

#include "gui/core/GUIWidget.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>

class GUILazySprite : public GUIWidget {
public:
    static std::shared_ptr<GUILazySprite> lazySprite(std::string const& name, float delay);

    GUILazySprite(std::string name, float delay);
    void init_construct() override;

    // Shows the picture when it is at hand; a picture not at hand leaves the
    // widget empty.
    void loadImage(std::string const& name, float delay);
    std::string const& getImageName() const { return name_; }
    std::shared_ptr<engine::Sprite> const& getSprite() const { return sprite_; }

    void setColor(engine::Color3B const& color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    std::string name_;
    float delay_;
    std::shared_ptr<engine::Sprite> sprite_;
};
