/*
 * Builds atlas frames; the short form passes through the full one, so a frame's fields are first
 * filled in one place.
 */
#include "platform/render/SpriteFrame.h"

#include <utility>

namespace engine {

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture, Rect const& rect,
                                                 bool rotated, Point const& offset,
                                                 Size const& originalSize) {
    // A null texture is stored as given; nothing here checks it or the rectangle against it.
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture_ = std::move(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return frame;
}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture,
                                                 Rect const& rect) {
    return create(std::move(texture), rect, false, {}, rect.size);
}

} // namespace engine
