// A batch of sprite quads on one texture, drawn in one call: the skins of
// every window (Tileset) and the mirrored pictures of GUIBatchSprite. Sprites
// lend it their quads (insertQuadFromSprite) and may be dropped afterwards;
// the quads stay in the batch's space. Its capacity grows as quads arrive.
// Colour and opacity are written into every quad at once (updateColor), and
// it draws with its blend pair (from its texture's alpha until set) and with
// the "sprite" program or a named one. The quads live in a GL buffer between
// frames: a draw sends only the quads changed since the last one, and the
// batches share one buffer of indices. A batch on the sprite program whose
// quads are mostly runs of one piece (a skin's edges and body) draws them
// merged into quads whose texture repeats (RepeatQuads), the same pixels
// from far fewer triangles. Opaque quads of an opaque texture draw without
// blending. A subclass may make its quads on demand (a skin of a row its
// list never shows need not make them): it marks them stale, and they are
// made before they are next read or changed and before it draws. GL thread
// only.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Node.h"
#include "platform/gl/GLState.h"
#include "platform/render/RepeatQuads.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A batch's quads: an array that grows as they arrive. A batch made with
// room of its own (a label's glyph page, made by the thousand for a few
// dozen glyphs) keeps them there until they outgrow it, and so asks the
// heap for nothing.
class QuadList {
public:
    QuadList() = default;
    QuadList(Quad* room, std::size_t roomSize) : data_(room), capacity_(roomSize), room_(room) {}
    QuadList(QuadList const&) = delete;
    QuadList& operator=(QuadList const&) = delete;
    ~QuadList();

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    Quad* data() { return data_; }
    Quad const* data() const { return data_; }
    Quad* begin() { return data_; }
    Quad* end() { return data_ + size_; }
    Quad const* begin() const { return data_; }
    Quad const* end() const { return data_ + size_; }
    Quad& operator[](std::size_t i) { return data_[i]; }
    Quad const& operator[](std::size_t i) const { return data_[i]; }
    Quad const& front() const { return data_[0]; }
    Quad const& back() const { return data_[size_ - 1]; }

    void reserve(std::size_t capacity);
    void clear() { size_ = 0; }
    // Only ever shorter.
    void truncate(std::size_t size) { size_ = size < size_ ? size : size_; }
    void push_back(Quad const& quad);
    // `count` copies of `quad` before `at`; the first of them.
    Quad* insert(Quad* at, std::size_t count, Quad const& quad);
    Quad* insert(Quad* at, Quad const& quad) { return insert(at, 1, quad); }
    Quad* erase(Quad* first, Quad* last);

private:
    // Room for at least `size` quads, doubling.
    void grow_(std::size_t size);

    Quad* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    Quad* room_ = nullptr; // the owner's, never freed here
};

class SpriteBatch : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null for a null texture.
    static std::shared_ptr<SpriteBatch> createWithTexture(std::shared_ptr<Texture> texture,
                                                          std::size_t capacity = kDefaultCapacity);
    SpriteBatch() = default;
    ~SpriteBatch() override;

    // Empties the batch and takes the texture (null leaves it without one).
    void initWithTexture(std::shared_ptr<Texture> texture, std::size_t capacity = kDefaultCapacity);
    std::shared_ptr<Texture> const& getTexture() const { return texture_; }

    // Copies the sprite's quad, through its transform, in at quad `index`:
    // −1 appends, 0 puts it under all others, an index past the end appends.
    // False for a null sprite, a batch without texture, a sprite of another
    // texture (by GL name and object) or an index below −1.
    bool insertQuadFromSprite(Sprite const* sprite, int index = -1);
    // A quad made by its owner (the glyphs of a label), same indexes.
    bool insertQuad(Quad const& quad, int index = -1);
    void removeAllQuads() {
        quadsStale_ = false;
        quads_.clear();
        repeatsStale_ = true;
    }
    // Drops the quads from index `first` on.
    void removeQuadsFrom(std::size_t first) {
        settleQuads();
        quads_.truncate(first);
        repeatsStale_ = true;
    }
    // Makes the `count` quads from `first` `newCount` quads (a label's
    // edited glyphs), the others keeping their order, and returns the first
    // of them for the caller to fill (the new ones are blank).
    Quad* spliceQuads(std::size_t first, std::size_t count, std::size_t newCount);
    // Moves the quads from `first` on by (dx, dy).
    void moveQuads(std::size_t first, float dx, float dy);
    // Puts the quads from `first` on before the others, the last of them
    // first: the order inserting each at index 0 gives, in one pass.
    void moveQuadsToFront(std::size_t first);
    std::size_t getQuadCount() const {
        settleQuads();
        return quads_.size();
    }
    std::size_t getCapacity() const {
        settleQuads();
        return quads_.capacity();
    }
    QuadList const& getQuads() const {
        settleQuads();
        return quads_;
    }

    // Every quad's colour becomes (colour, opacity); on a texture with
    // premultiplied alpha, unless `keepColor`, the colour is first scaled by
    // opacity / 255. Only the quads from index `first` up to `last`.
    void updateColor(Color3B const& color, std::uint8_t opacity, bool keepColor,
                     std::size_t first = 0, std::size_t last = SIZE_MAX);

    void setBlendFunc(BlendFunc const& blend);
    BlendFunc getBlendFunc() const { return blend_; }
    void setShaderName(std::string name) { shaderName_ = std::move(name); }
    std::string const& getShaderName() const { return shaderName_; }

    void draw() override;
    bool hashContent(ContentHash& hash) const override;

protected:
    // A batch whose quads start in `room` (the subclass's own) until they
    // outgrow it.
    SpriteBatch(Quad* room, std::size_t roomSize) : quads_(room, roomSize) {}

    // Quads made on demand: once marked stale, makeQuads runs (the mark
    // taken off first) before the quads are next read or changed; a
    // subclass that draws them so made settles them before its draw.
    void markQuadsStale() { quadsStale_ = true; }
    bool getQuadsStale() const { return quadsStale_; }
    void settleQuads() const {
        if (quadsStale_) settleQuadsNow_();
    }
    virtual void makeQuads() {}
    // Room for `capacity` quads (a skin's, asked for when it makes them).
    void reserveQuads(std::size_t capacity);

private:
    // The quads from `first` up to `last` are to be sent again.
    void markChanged(std::size_t first, std::size_t last = SIZE_MAX) {
        changedFrom_ = std::min(changedFrom_, first);
        changedTo_ = std::max(changedTo_, last);
        repeatsStale_ = true;
    }
    // The buffer holds every quad; false when GL could not make it.
    bool upload();
    // Merges the quads again and sees whether all are at full opacity.
    void refreshRepeats();
    // Draws the quads merged into repeating ones; false when they do not
    // merge (or GL lacks the program), and nothing is drawn.
    bool drawRepeats(bool blend);
    void finishDraw(bool blended);
    void settleQuadsNow_() const;

    std::shared_ptr<Texture> texture_;
    QuadList quads_;
    // The quads' GL buffer, its size in quads, the context it was made in,
    // and the range of quads changed since it was last written.
    GLuint buffer_ = 0;
    std::size_t bufferQuads_ = 0;
    unsigned bufferGeneration_ = 0;
    std::size_t changedFrom_ = 0, changedTo_ = SIZE_MAX;
    BlendFunc blend_ = kBlendAlpha;
    bool blendSet_ = false;
    // The merged quads are to be made again from the quads; every quad's
    // alpha full when they were last made.
    bool repeatsStale_ = true;
    bool opaqueQuads_ = false;
    std::string shaderName_;
    // The merged quads and their GL buffer, while merging pays.
    struct Repeats {
        std::vector<RepeatQuad> quads;
        GLuint buffer = 0;
        unsigned generation = 0;
        // In the buffer; made and not yet drawn.
        bool sent = false;
        bool fresh = false;

        ~Repeats();
    };
    std::unique_ptr<Repeats> repeats_;
    // Set between a subclass's markQuadsStale and the making of its quads;
    // read and cleared by the const readers too.
    mutable bool quadsStale_ = false;
};

} // namespace engine
