#include "gui/core/Tileset.h"

#include "app/platform/XY.h"
#include "platform/base/BlockPool.h"
#include "platform/engine/TransformStack.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/cache/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

char const* const Tileset::kAtlasName = "static/data/atlas_gui";

namespace {

// Name suffixes of the nine pieces, slot i for piece i + 1.
std::array<std::string, 9> const& suffixes() {
    static std::array<std::string, 9> const table{"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                                  "R.png",  "TL.png", "T.png",  "TR.png"};
    return table;
}

// The frame cache's slots of a skin's nine pieces by the skin's name prefix,
// looked up again only after the cache has changed: a screen makes its few
// skins by the hundred. GL thread.
using PieceSlots = std::array<std::shared_ptr<engine::SpriteFrame> const*, 9>;
PieceSlots const& pieceSlots(std::string const& prefix) {
    struct Known {
        std::uint64_t generation = 0;
        PieceSlots slots{};
    };
    static std::unordered_map<std::string, Known> known;
    engine::SpriteFrameCache const& cache = engine::SpriteFrameCache::shared();
    // Skins are named in the code, so this stays small; a bound all the same.
    if (known.size() > 512) known.clear();
    Known& entry = known[prefix];
    if (entry.generation != cache.getGeneration()) {
        std::string name;
        name.reserve(prefix.size() + 8);
        for (std::size_t i = 0; i < 9; ++i) {
            name.assign(prefix).append(suffixes()[i]);
            entry.slots[i] = cache.findSpriteFrame(name);
        }
        entry.generation = cache.getGeneration();
    }
    return entry.slots;
}

// Pieces longer than this are repeated, shorter ones stretched.
constexpr float kStretchLimit = 8;

// Rounds a length to whole pixels the way the skins always have: adding the
// single-precision constant just under one half, so 0.5 → 0, 2.5 → 3.
int roundLength(float length) {
    float const sum = length + 0.49999991f;
    return static_cast<int>(sum);
}

// A frame's trim on its left and bottom, from the offset of the trimmed
// picture's centre against the untrimmed one's.
float leftTrim(engine::SpriteFrame const& frame) {
    return frame.getOriginalSize().width / 2 + frame.getOffset().x - frame.getRect().size.width / 2;
}
float bottomTrim(engine::SpriteFrame const& frame) {
    return frame.getOriginalSize().height / 2 + frame.getOffset().y -
           frame.getRect().size.height / 2;
}

std::shared_ptr<engine::SpriteFrame> copyFrame(engine::SpriteFrame const& frame) {
    return engine::SpriteFrame::create(frame.getTexture(), frame.getRect(), frame.isRotated(),
                                       frame.getOffset(), frame.getOriginalSize());
}

// A frame drawn as its whole rectangle: not rotated, not trimmed.
bool isWhole(engine::SpriteFrame const& frame) {
    engine::Rect const& rect = frame.getRect();
    engine::Size const& size = frame.getOriginalSize();
    return !frame.isRotated() && frame.getOffset().x == 0 && frame.getOffset().y == 0 &&
           rect.size.width == size.width && rect.size.height == size.height &&
           rect.size.width == std::trunc(rect.size.width) &&
           rect.size.height == std::trunc(rect.size.height);
}

// The bottom `rows` of a whole frame's picture (its rectangle counts rows
// from the top).
std::shared_ptr<engine::SpriteFrame> bottomRows(engine::SpriteFrame const& frame, float rows) {
    auto cut = copyFrame(frame);
    engine::Rect rect = cut->getRect();
    rect.origin.y += rect.size.height - rows;
    rect.size.height = rows;
    cut->setRect(rect);
    cut->setOriginalSize(rect.size);
    return cut;
}

// `count` pieces of one sprite into `batch`, the first at `at`, each `step`
// past the one before; gives the place past the last. The sprite's quad is
// made once: a piece's quad is that quad placed by the sprite's transform at
// the piece's place, of which only the translation changes, so each is the
// quad the sprite itself would give there. A quad made afresh for every
// piece was most of a wide skin's refresh.
engine::Point addPieces(engine::SpriteBatch& batch, engine::Sprite& sprite, engine::Point at,
                        engine::Point step, int count, int index) {
    if (count <= 0) return at;
    sprite.setPosition(at);
    bool const taken = batch.getTexture() && batch.insertQuadFromSprite(&sprite, index);
    engine::Quad const local = sprite.getQuad(false);
    engine::AffineTransform t = sprite.nodeToParentTransform();
    engine::Point const anchor = sprite.getAnchorPointInPoints();
    // Only the axis the pieces run along moves, as it did piece by piece.
    auto advance = [&step](engine::Point& p) {
        if (step.x != 0) p.x += step.x;
        if (step.y != 0) p.y += step.y;
    };
    for (int i = 1; i < count; ++i) {
        advance(at);
        if (!taken) continue;
        t.tx = at.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = at.y - (t.b * anchor.x + t.d * anchor.y);
        engine::Quad quad = local;
        for (engine::QuadVertex* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
            engine::Point const p = t.apply(engine::Point{v->x, v->y});
            v->x = p.x;
            v->y = p.y;
        }
        batch.insertQuad(quad, index);
    }
    advance(at);
    return at;
}

} // namespace

Tileset::Tileset(int key, std::size_t capacity) : key_(key), capacity_(capacity) {
    static std::string const texture = std::string(kAtlasName) + ".png";
    // The room for the quads is asked for when they are made: most skins of
    // a long list never are.
    if (auto atlas = Image::getTexture(texture)) initWithTexture(std::move(atlas), 0);
    setScale(XY(2));
}

Tileset::~Tileset() = default;

std::shared_ptr<Tileset> Tileset::make_(int key, std::size_t capacity) {
    auto tileset = engine::makePooled<Tileset>(key, capacity);
    if (!tileset->getTexture()) return nullptr;
    return tileset;
}

std::shared_ptr<Tileset> Tileset::tileset(int key, std::size_t capacity) {
    return make_(key, capacity);
}

std::shared_ptr<Tileset> Tileset::tilesetWithTile(int key, int index, std::string const& frameName,
                                                  std::size_t capacity) {
    auto tileset = make_(key, capacity);
    if (tileset) tileset->setTile(index, frameName, true);
    return tileset;
}

std::shared_ptr<Tileset> Tileset::tilesetWithBody(int key, std::string const& frameName,
                                                  std::size_t capacity) {
    return tilesetWithTile(key, 5, frameName, capacity);
}

std::shared_ptr<Tileset> Tileset::tilesetWithRow(int key, std::string const& leftName,
                                                 std::string const& middleName,
                                                 std::string const& rightName,
                                                 std::size_t capacity) {
    auto tileset = make_(key, capacity);
    if (!tileset) return nullptr;
    tileset->setTile(4, leftName, false);
    tileset->setTile(5, middleName, false);
    tileset->setTile(6, rightName, false);
    tileset->refreshTileset();
    return tileset;
}

std::shared_ptr<Tileset> Tileset::tilesetWithColumn(int key, std::string const& bottomName,
                                                    std::string const& middleName,
                                                    std::string const& topName,
                                                    std::size_t capacity) {
    auto tileset = make_(key, capacity);
    if (!tileset) return nullptr;
    tileset->setTile(2, bottomName, false);
    tileset->setTile(5, middleName, false);
    tileset->setTile(8, topName, false);
    tileset->refreshTileset();
    return tileset;
}

std::shared_ptr<Tileset> Tileset::tilesetWithPattern(int key, std::string const& prefix,
                                                     std::size_t capacity) {
    auto tileset = make_(key, capacity);
    if (!tileset) return nullptr;
    PieceSlots const& slots = pieceSlots(prefix);
    for (std::size_t i = 0; i < 9; ++i) tileset->tiles_[i] = slots[i] ? *slots[i] : nullptr;
    tileset->refreshTileset();
    return tileset;
}

void Tileset::setTile(int index, std::string const& frameName, bool rebuild) {
    // Quads waiting to be made are made from the pieces laid out last.
    if (!rebuild) settleQuads();
    tiles_[index - 1] = engine::SpriteFrameCache::shared().spriteFrameByName(frameName);
    if (rebuild) refreshTileset();
}

std::shared_ptr<engine::SpriteFrame> Tileset::getSpriteFrame(int index) const {
    return tiles_[index - 1];
}

float Tileset::getTileWidthInPixels(int index) const {
    return getFrameWidthInPixels(tiles_[index - 1]);
}

float Tileset::getTileHeightInPixels(int index) const {
    return getFrameHeightInPixels(tiles_[index - 1]);
}

float Tileset::getFrameWidthInPixels(std::shared_ptr<engine::SpriteFrame> const& frame) {
    return frame ? frame->getOriginalSize().width : 0;
}

float Tileset::getFrameHeightInPixels(std::shared_ptr<engine::SpriteFrame> const& frame) {
    return frame ? frame->getOriginalSize().height : 0;
}

void Tileset::setContentSize(engine::Size const& size) {
    engine::SpriteBatch::setContentSize(size);
    refreshTileset();
}

void Tileset::setClipRect(engine::Rect const& rect) {
    clipRect_ = rect;
    isClipped_ = true;
}

void Tileset::setOpacity(std::uint8_t opacity, bool keepColor) {
    opacity_ = opacity;
    // Translucent, the rows left out under covering pieces would show.
    if (coverCut_ && opacity != 255) markQuadsStale();
    if (getQuadsStale()) {
        colorKept_ = keepColor;
        return;
    }
    updateColor(color_, opacity_, keepColor);
}

void Tileset::setColor(engine::Color3B const& color) {
    color_ = color;
    if (getQuadsStale()) {
        colorKept_ = false;
        return;
    }
    updateColor(color_, opacity_, false);
}

void Tileset::setCustomShader(std::string const& name) {
    if (getTexture()) setShaderName(name);
}

void Tileset::refreshDimensions() {
    if (!getTexture()) return;
    auto w = [this](int i) { return getTileWidthInPixels(i); };
    auto h = [this](int i) { return getTileHeightInPixels(i); };
    left_ = static_cast<int>(w(4));
    right_ = static_cast<int>(w(6));
    bottom_ = static_cast<int>(h(2));
    top_ = static_cast<int>(h(8));
    if (left_ == 0) left_ = static_cast<int>(std::max(w(1), w(7)));
    if (right_ == 0) right_ = static_cast<int>(std::max(w(3), w(9)));
    if (bottom_ == 0) bottom_ = static_cast<int>(std::max(h(1), h(3)));
    if (top_ == 0) top_ = static_cast<int>(std::max(h(7), h(9)));
    width_ = left_ + right_;
    height_ = bottom_ + top_;
    if (tiles_[4]) {
        width_ = static_cast<int>(static_cast<float>(width_) + w(5));
        height_ = static_cast<int>(static_cast<float>(height_) + h(5));
    }
    float const sx = getScaleX(), sy = getScaleY();
    left_ = static_cast<int>(static_cast<float>(left_) * sx);
    right_ = static_cast<int>(static_cast<float>(right_) * sx);
    width_ = static_cast<int>(static_cast<float>(width_) * sx);
    top_ = static_cast<int>(static_cast<float>(top_) * sy);
    bottom_ = static_cast<int>(static_cast<float>(bottom_) * sy);
    height_ = static_cast<int>(static_cast<float>(height_) * sy);
}

void Tileset::refreshTileset() {
    if (!getTexture()) return;
    refreshDimensions();
    quadScaleX_ = getScaleX();
    quadScaleY_ = getScaleY();
    colorKept_ = false;
    markQuadsStale();
}

void Tileset::makeQuads() {
    if (!getTexture()) return;
    removeAllQuads();
    reserveQuads(capacity_);
    engine::Size const size = getContentSize();
    float const sx = quadScaleX_, sy = quadScaleY_;
    // A zero scale would make the room infinite; such a skin has no room.
    float const W = sx != 0 ? std::trunc(size.width / sx) : 0;
    float const H = sy != 0 ? std::trunc(size.height / sy) : 0;
    auto tw = [this](int i) { return std::trunc(getTileWidthInPixels(i)); };
    auto th = [this](int i) { return std::trunc(getTileHeightInPixels(i)); };
    auto has = [this](int i) { return tiles_[i - 1] != nullptr; };

    // A skin shorter than its top and bottom pieces together draws its top
    // row over its bottom one. When the skin is opaque the covered rows of
    // the bottom pieces are left out: the software renderer pays for every
    // pixel it fills, and the pixels on screen stay the same. A piece is cut
    // only where the piece above it spans its whole width.
    std::array<std::shared_ptr<engine::SpriteFrame>, 9> drawn = tiles_;
    coverCut_ = false;
    if (drawsOpaque_()) {
        // The edges run between the top corners where there are some, as
        // laid out below.
        float const left = has(7) ? tw(7) : has(1) ? tw(1) : 0;
        float const right = has(9) ? tw(9) : has(3) ? tw(3) : 0;
        float const edgeLength = std::max(W - left - right, 0.0f);
        auto extent = [&](int piece) {
            if (piece != 2 && piece != 8) return tw(piece);
            return getTileWidthInPixels(piece) > kStretchLimit
                       ? static_cast<float>(roundLength(edgeLength))
                       : edgeLength;
        };
        for (int under = 1; under <= 3; ++under) {
            int const over = under + 6;
            auto const &u = tiles_[under - 1], &o = tiles_[over - 1];
            if (!u || !o || !isWhole(*u) || !isWhole(*o) || extent(over) < extent(under)) continue;
            // Without room for the edges neither is drawn.
            if (under == 2 && edgeLength < 1) continue;
            float const keep = H - th(over);
            if (th(under) > H || keep >= th(under)) continue;
            drawn[under - 1] = keep > 0 ? bottomRows(*u, keep) : nullptr;
            coverCut_ = true;
        }
    }

    float L = 0, R = 0, B = 0, T = 0;
    if (has(1)) {
        if (drawn[0]) tileCell(drawn[0], 0, 0, {0, 0}, -1);
        L = tw(1);
        B = th(1);
    }
    if (has(3)) {
        if (drawn[2]) tileCell(drawn[2], 0, 0, {W - tw(3), 0}, -1);
        R = tw(3);
        B = th(3);
    }
    if (has(7)) {
        tileCell(tiles_[6], 0, 0, {0, H - th(7)}, -1);
        L = tw(7);
        T = th(7);
    }
    if (has(9)) {
        tileCell(tiles_[8], 0, 0, {W - tw(9), H - th(9)}, -1);
        R = tw(9);
        T = th(9);
    }
    float const midW = W - L - R;
    float const midH = H - B - T;

    float bottomBand = B, topBand = T, leftBand = L, rightBand = R;
    auto horizontalEdge = [&](int piece, float y) {
        float const along = std::max(midW, 0.0f);
        if (!drawn[piece - 1]) return;
        if (getTileWidthInPixels(piece) > kStretchLimit)
            tileRow(drawn[piece - 1], along, 0, {L, y}, -1);
        else
            tileCell(drawn[piece - 1], along, 0, {L, y}, -1);
    };
    auto verticalEdge = [&](int piece, float x) {
        float const along = std::max(midH, 0.0f);
        if (getTileHeightInPixels(piece) > kStretchLimit)
            tileColumn(tiles_[piece - 1], 0, along, {x, B}, -1);
        else
            tileCell(tiles_[piece - 1], 0, along, {x, B}, -1);
    };
    if (midW >= 1 && has(2)) {
        horizontalEdge(2, 0);
        bottomBand = getTileHeightInPixels(2);
    }
    if (midW >= 1 && has(8)) {
        horizontalEdge(8, H - getTileHeightInPixels(8));
        topBand = getTileHeightInPixels(8);
    }
    if (midH >= 1 && has(4)) {
        verticalEdge(4, 0);
        leftBand = getTileWidthInPixels(4);
    }
    if (midH >= 1 && has(6)) {
        verticalEdge(6, W - getTileWidthInPixels(6));
        rightBand = getTileWidthInPixels(6);
    }

    float const bodyW = W - leftBand - rightBand;
    float const bodyH = H - bottomBand - topBand;
    if (bodyW > 0 && bodyH > 0 && has(5)) {
        auto const& body = tiles_[4];
        bool const wide = getTileWidthInPixels(5) > kStretchLimit;
        bool const tall = getTileHeightInPixels(5) > kStretchLimit;
        engine::Point const at{leftBand, bottomBand};
        // The body is drawn under the edges, its last piece first. The pieces
        // go at the end and then to the front in one pass: putting each at
        // the front moved every quad before it, which a window's body of
        // thousands of pieces made quadratic.
        std::size_t const edges = getQuadCount();
        if (wide && tall)
            tileBody(body, bodyW, bodyH, at, -1);
        else if (wide)
            tileRow(body, bodyW, bodyH, at, -1);
        else if (tall)
            tileColumn(body, bodyW, bodyH, at, -1);
        else
            tileCell(body, bodyW, bodyH, at, -1);
        moveQuadsToFront(edges);
    }
    updateColor(color_, opacity_, colorKept_);
    colorKept_ = false;
}

std::shared_ptr<engine::Sprite>
Tileset::buildSprite(std::shared_ptr<engine::SpriteFrame> const& frame) {
    auto sprite = engine::Sprite::createWithSpriteFrame(frame);
    if (sprite) sprite->setAnchorPoint({0, 0});
    return sprite;
}

void Tileset::tileCell(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                       engine::Point origin, int index) {
    auto sprite = buildSprite(frame);
    if (!sprite) return;
    sprite->setPosition(origin);
    engine::Size const size = sprite->getContentSize();
    if (width != 0 && width != size.width && size.width != 0) sprite->setScaleX(width / size.width);
    if (height != 0 && height != size.height && size.height != 0)
        sprite->setScaleY(height / size.height);
    addTileNode(sprite, index);
}

void Tileset::tileRow(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                      engine::Point origin, int index) {
    if (width == 0 || !frame) return;
    int const total = roundLength(width);
    int const pw = static_cast<int>(getFrameWidthInPixels(frame));
    int const ph = static_cast<int>(getFrameHeightInPixels(frame));
    // Pieces shorter than a pixel cannot be repeated; the callers never ask.
    if (pw <= 0) return;
    int const count = total / pw;
    float scaleY = 1;
    if (height != 0 && height != static_cast<float>(ph) && ph != 0)
        scaleY = height / static_cast<float>(ph);
    float x = origin.x;
    // One sprite moved along the row gives every whole piece's quad: a node
    // per piece cost more than the quads themselves on wide windows.
    if (count > 0) {
        auto sprite = buildSprite(frame);
        sprite->setScaleY(scaleY);
        float const step = sprite->getContentSize().width;
        x = addPieces(*this, *sprite, {x, origin.y}, {step, 0}, count, index).x;
    }
    int const rest = total - count * pw;
    if (rest == 0) return;
    // The last piece keeps its left part, cut to what is left of the row.
    auto cut = copyFrame(*frame);
    float const trim = leftTrim(*frame);
    engine::Rect rect = cut->getRect();
    float const restW = static_cast<float>(rest);
    if (restW < rect.size.width + trim) rect.size.width = std::max(restW - trim, 0.0f);
    cut->setRect(rect);
    cut->setOriginalSize({restW, frame->getOriginalSize().height});
    cut->setOffset({trim + rect.size.width / 2 - restW / 2, frame->getOffset().y});
    auto sprite = buildSprite(cut);
    sprite->setScaleY(scaleY);
    sprite->setPosition({x, origin.y});
    addTileNode(sprite, index);
}

void Tileset::tileColumn(std::shared_ptr<engine::SpriteFrame> const& frame, float width,
                         float height, engine::Point origin, int index) {
    if (height == 0 || !frame) return;
    int const total = roundLength(height);
    int const pw = static_cast<int>(getFrameWidthInPixels(frame));
    int const ph = static_cast<int>(getFrameHeightInPixels(frame));
    if (ph <= 0) return;
    int const count = total / ph;
    float scaleX = 1;
    if (width != 0 && width != static_cast<float>(pw) && pw != 0)
        scaleX = width / static_cast<float>(pw);
    float y = origin.y;
    if (count > 0) {
        auto sprite = buildSprite(frame);
        sprite->setScaleX(scaleX);
        float const step = sprite->getContentSize().height;
        y = addPieces(*this, *sprite, {origin.x, y}, {0, step}, count, index).y;
    }
    int const rest = total - count * ph;
    if (rest == 0) return;
    // The last piece keeps the part at its rectangle's origin.
    auto cut = copyFrame(*frame);
    float const trim = bottomTrim(*frame);
    engine::Rect rect = cut->getRect();
    float const restH = static_cast<float>(rest);
    float const oldH = rect.size.height;
    rect.size.height = restH;
    cut->setRect(rect);
    float const untrimmed = frame->getOriginalSize().height - (oldH - restH);
    cut->setOriginalSize({frame->getOriginalSize().width, untrimmed});
    cut->setOffset({frame->getOffset().x, trim + restH / 2 - untrimmed / 2});
    auto sprite = buildSprite(cut);
    sprite->setScaleX(scaleX);
    sprite->setPosition({origin.x, y});
    addTileNode(sprite, index);
}

void Tileset::tileBody(std::shared_ptr<engine::SpriteFrame> const& frame, float width, float height,
                       engine::Point origin, int index) {
    if (height == 0 || !frame) return;
    int const total = static_cast<int>(std::ceil(height));
    int const ph = static_cast<int>(getFrameHeightInPixels(frame));
    if (ph <= 0) return;
    int const rows = total / ph;
    float y = origin.y;
    for (int i = 0; i < rows; ++i) {
        tileRow(frame, width, 0, {origin.x, y}, index);
        y += static_cast<float>(ph);
    }
    int const rest = total - rows * ph;
    if (rest != 0) tileRow(frame, width, static_cast<float>(rest), {origin.x, y}, index);
}

void Tileset::addTileNode(std::shared_ptr<engine::Sprite> const& sprite, int index) {
    if (!sprite || !getTexture()) return;
    insertQuadFromSprite(sprite.get(), index);
}

bool Tileset::drawsOpaque_() const {
    auto const& texture = getTexture();
    engine::BlendFunc const blend = getBlendFunc();
    std::string const& shader = getShaderName();
    return texture && texture->isOpaque() && opacity_ == 255 &&
           (blend == engine::kBlendAlpha || blend == engine::kBlendPremultiplied) &&
           (shader.empty() || shader == engine::ShaderCache::kSprite);
}

void Tileset::draw() {
    // Rows left out under a covering piece would show once the skin is no
    // longer opaque (its opacity, blend pair or program changed since).
    if (coverCut_ && !getQuadsStale() && !drawsOpaque_()) markQuadsStale();
    settleQuads();
    engine::SpriteBatch::draw();
}

bool Tileset::hashContent(engine::ContentHash& hash) const {
    if (!engine::SpriteBatch::hashContent(hash)) return false;
    hash.add(isClipped_);
    for (float value :
         {clipRect_.origin.x, clipRect_.origin.y, clipRect_.size.width, clipRect_.size.height})
        hash.add(value);
    return true;
}

void Tileset::visit() {
    if (!getIsVisible()) return;
    if (!isClipped_) {
        engine::SpriteBatch::visit();
        return;
    }
    float const sx = getScaleX(), sy = getScaleY();
    engine::Point const local{sx != 0 ? clipRect_.origin.x / sx : 0,
                              sy != 0 ? clipRect_.origin.y / sy : 0};
    // The clip origin goes to world space through the current draw transform
    // and this node's own placement.
    engine::AffineTransform const world =
        engine::AffineTransform::concat(nodeToParentTransform(), engine::TransformStack::current());
    engine::Point const origin = world.apply(local);
    if (clipRect_.size.width <= 0 || clipRect_.size.height <= 0) return;
    Image::pushClipRect(origin.x, origin.y, clipRect_.size.width, clipRect_.size.height);
    engine::SpriteBatch::visit();
    Image::popClipRect();
}
