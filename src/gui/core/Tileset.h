// Tileset: a resizable skin of up to nine pieces of the interface atlas
// ("static/data/atlas_gui"), drawn as one batch of quads on the atlas texture.
// Pieces are numbered like a keypad: 1 bottom-left, 2 bottom, 3 bottom-right,
// 4 left, 5 body, 6 right, 7 top-left, 8 top, 9 top-right. Corners keep their
// size; edges and the body repeat across the room between the corners when
// their piece is longer than 8 atlas pixels in the repeat direction and
// stretch when it is 8 or less. Atlas pixels are drawn at XY(2).
//
// Widgets file their tilesets by key (GUIWidget::addTileset), size them with
// their own size and draw them in key order. Every size or piece change lays
// the skin out again: its borders at once, its quads when it is next drawn
// or they are read (a list's rows that never come into view never make
// theirs), from the pieces, scale and size it had then. Only the GL thread
// builds, rebuilds and draws tilesets.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/SpriteFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class Tileset : public engine::SpriteBatch {
public:
    static constexpr std::size_t kDefaultCapacity = 29;
    // The atlas the pieces come from; its texture is this with ".png".
    static char const* const kAtlasName;

    // Each creator gives null when the atlas texture is not in the cache.
    static std::shared_ptr<Tileset> tileset(int key, std::size_t capacity = kDefaultCapacity);
    static std::shared_ptr<Tileset> tilesetWithTile(int key, int index,
                                                    std::string const& frameName,
                                                    std::size_t capacity = kDefaultCapacity);
    static std::shared_ptr<Tileset> tilesetWithBody(int key, std::string const& frameName,
                                                    std::size_t capacity = kDefaultCapacity);
    static std::shared_ptr<Tileset> tilesetWithRow(int key, std::string const& leftName,
                                                   std::string const& middleName,
                                                   std::string const& rightName,
                                                   std::size_t capacity = kDefaultCapacity);
    static std::shared_ptr<Tileset> tilesetWithColumn(int key, std::string const& bottomName,
                                                      std::string const& middleName,
                                                      std::string const& topName,
                                                      std::size_t capacity = kDefaultCapacity);
    // Piece i is the frame `prefix` + "BL.png", "B.png", … "TR.png".
    static std::shared_ptr<Tileset> tilesetWithPattern(int key, std::string const& prefix,
                                                       std::size_t capacity = kDefaultCapacity);

    Tileset(int key, std::size_t capacity);
    ~Tileset() override;

    int getKey() const { return key_; }
    // Re-keys a tileset before a widget adds it.
    void setKey(int key) { key_ = key; }

    // Slot `index` (1 to 9) gets the frame of that name, or none when the
    // frame cache does not know it; rebuilds when asked.
    void setTile(int index, std::string const& frameName, bool rebuild);
    std::shared_ptr<engine::SpriteFrame> getSpriteFrame(int index) const;
    float getTileWidthInPixels(int index) const;
    float getTileHeightInPixels(int index) const;
    static float getFrameWidthInPixels(std::shared_ptr<engine::SpriteFrame> const& frame);
    static float getFrameHeightInPixels(std::shared_ptr<engine::SpriteFrame> const& frame);

    // Borders and smallest size, in the parent's units.
    int getTilesetLeft() const { return left_; }
    int getTilesetRight() const { return right_; }
    int getTilesetTop() const { return top_; }
    int getTilesetBottom() const { return bottom_; }
    int getTilesetWidth() const { return width_; }
    int getTilesetHeight() const { return height_; }

    // Stores the size and rebuilds.
    void setContentSize(engine::Size const& size) override;

    // A clip rectangle in the tileset's own units (origin divided by its
    // scale when drawn); one without positive width and height hides it.
    void setClipRect(engine::Rect const& rect);
    void unsetClipRect() { isClipped_ = false; }
    bool getIsClipped() const { return isClipped_; }

    void setOpacity(std::uint8_t opacity, bool keepColor);
    std::uint8_t getOpacity() const { return opacity_; }
    void setColor(engine::Color3B const& color);
    engine::Color3B getColor() const { return color_; }
    void setCustomShader(std::string const& name);

    void refreshDimensions();
    // The borders now, the quads when next drawn or read.
    void refreshTileset();

    std::shared_ptr<engine::Sprite> buildSprite(std::shared_ptr<engine::SpriteFrame> const& frame);
    // Lay one piece, a row, a column or a block of pieces out from `origin`
    // (atlas pixels) and add their quads at `index` (−1 appends, 0 under all).
    void tileCell(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                  engine::Point origin, int index);
    void tileRow(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                 engine::Point origin, int index);
    void tileColumn(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                    engine::Point origin, int index);
    void tileBody(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                  engine::Point origin, int index);
    void addTileNode(std::shared_ptr<engine::Sprite> const& sprite, int index);

    void visit() override;
    void draw() override;
    bool hashContent(engine::ContentHash& hash) const override;

protected:
    // Lays the quads out, as the last refreshTileset found the skin.
    void makeQuads() override;

private:
    // Every texel drawn replaces what lies under it: an opaque atlas at full
    // opacity on the sprite program and an alpha blend pair.
    bool drawsOpaque_() const;

    static std::shared_ptr<Tileset> make_(int key, std::size_t capacity);

    int key_;
    int left_ = 0, top_ = 0, bottom_ = 0, right_ = 0, width_ = 0, height_ = 0;
    engine::Rect clipRect_;
    bool isClipped_ = false;
    std::uint8_t opacity_ = 255;
    engine::Color3B color_{255, 255, 255};
    std::array<std::shared_ptr<engine::SpriteFrame>, 9> tiles_;
    // Asked for when the quads are first made.
    std::size_t capacity_;
    // The scale at the last refreshTileset, which the quads are laid out by.
    float quadScaleX_ = 1, quadScaleY_ = 1;
    // A colour change's keepColor while the quads wait to be made (the last
    // one counts, as its colour is written over every quad).
    bool colorKept_ = false;
    // The quads leave out rows that a later piece of the skin covers (a skin
    // shorter than its corners), which holds only while the skin is opaque.
    bool coverCut_ = false;
};
