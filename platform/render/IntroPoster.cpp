#include "platform/render/IntroPoster.h"

#include "platform/base/FileUtils.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

#include <algorithm>

namespace engine {

IntroPoster::IntroPoster(std::string file) : file_(std::move(file)) {}

IntroPoster::~IntroPoster() = default;

void IntroPoster::draw(Size const& points) {
    if (!loaded_) {
        // Read once: a picture that is not there stays absent.
        loaded_ = true;
        Data const bytes = FileUtils::shared().getFileData(file_);
        bool const png = file_.size() > 4 && file_.compare(file_.size() - 4, 4, ".png") == 0;
        RasterImage image;
        if (!bytes.empty() &&
            image.initWithImageData(bytes.bytes(), bytes.size(),
                                    png ? RasterImage::Format::PNG : RasterImage::Format::JPEG))
            if (auto texture = TextureCache::shared().addImage(image, file_))
                sprite_ = Sprite::createWithTexture(texture);
    }
    if (!sprite_) return;
    Size const size = sprite_->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    sprite_->setAnchorPoint({0.5f, 0.5f});
    sprite_->setPosition({points.width / 2, points.height / 2});
    sprite_->setScale(std::max(points.width / size.width, points.height / size.height));
    sprite_->visit();
}

} // namespace engine
