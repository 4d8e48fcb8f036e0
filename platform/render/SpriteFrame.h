// One picture of an atlas: the texture it lies on, the rectangle it takes
// there (pixels, origin at the top left of the texture, as frame lists give
// it), whether it is stored turned a quarter clockwise, the offset of the
// trimmed picture's centre from the centre of the untrimmed one (points, y
// up) and the untrimmed size. Sprites made from a frame take the untrimmed
// size as their content size. A frame holds its texture, so an atlas stays
// while frames of it are held. Tileset edits the untrimmed size and the
// rectangle of its copies. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/render/Texture.h"

#include <memory>

namespace engine {

class SpriteFrame {
public:
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, Rect const& rect,
                                               bool rotated, Point const& offset,
                                               Size const& originalSize);
    // The whole rectangle, untrimmed.
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, Rect const& rect);

    std::shared_ptr<Texture> const& getTexture() const { return texture_; }
    // The rectangle as it lies on the texture (width and height swapped when
    // rotated).
    Rect const& getRect() const { return rect_; }
    void setRect(Rect const& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    Point const& getOffset() const { return offset_; }
    void setOffset(Point const& offset) { offset_ = offset; }
    Size const& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(Size const& size) { originalSize_ = size; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

} // namespace engine
