// One parsed SWF movie: its stage, frame rate and main timeline, its
// characters by id, the export table, its bitmaps (handed to the render
// handler as they are read) and the instruction tokens of its script blocks.
// Made by Player::createMovie from bytes (uncompressed "FWS", zlib "CWS" or
// LZMA "ZWS"); anything else is no movie.
//
// Two flags follow the movie's images: loaded (the image data is read) and
// prepared (textures were made from them, by the render handler's
// PrepareTextures or reinitTextures). After a lost GL context
// reloadAllImages re-reads the image tags from fresh bytes and hands the same
// bitmaps their new pixels; it runs at once, on the calling thread.
//
// Parsed on any one thread; afterwards read-only, used on the GL thread.
#pragma once

#include "platform/swf/RenderHandler.h"
#include "platform/swf/abc/AbcTokens.h"
#include "platform/swf/parse/Characters.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace swf {

class Root;
class DisplayObject;

struct ExportEntry {
    std::string name;
    int characterId = 0;
};

class MovieDefinition : public RefCounted {
public:
    // Null when the bytes are not a movie this kit reads.
    static Ref<MovieDefinition> create(std::uint8_t const* data, std::size_t size,
                                       std::string const& name);

    std::string const& getName() const { return name_; }
    int getVersion() const { return version_; }
    // The stage rectangle in twips, and its size in pixels.
    Rect const& getFrameRect() const { return frameRect_; }
    float getWidthPixels() const { return twipsToPixels(frameRect_.xMax - frameRect_.xMin); }
    float getHeightPixels() const { return twipsToPixels(frameRect_.yMax - frameRect_.yMin); }
    float getFrameRate() const { return frameRate_; }
    int getFrameCount() const { return root_->getFrameCount(); }
    Rgba getBackgroundColor() const { return background_; }
    // Bytes of the movie after inflating (at most the inflate cap).
    std::size_t getDataSize() const { return dataSize_; }

    SpriteDef& getRootSprite() { return *root_; }
    CharacterDef* getCharacter(int id) const;
    // Export names and SymbolClass names, in file order, exactly as written.
    std::vector<ExportEntry> const& getExports() const { return exports_; }
    // The character of the first export of that name (exact), or -1.
    int findExport(std::string const& name) const;
    std::vector<Ref<BitmapCharacter>> const& getBitmapCharacters() const { return bitmaps_; }
    // The longest timeline of the movie: an advance never steps more.
    int getLongestTimeline() const { return longestTimeline_; }

    std::vector<AbcBlock> const& getAbcBlocks() const { return abc_; }

    bool isLoaded() const { return loaded_; }
    bool isPrepared() const { return prepared_; }
    // Through the installed render handler; both set "prepared".
    void prepareTextures(std::vector<std::shared_ptr<engine::Texture>>& textures);
    void reinitTextures();
    void reloadAllImages(std::uint8_t const* data, std::size_t size);

    // A new root instance of the movie (its own display list and clock).
    Ref<Root> createInstance();
    // Script classes are not run here: a hook that does nothing.
    void instantiateRegisteredClass(DisplayObject* object);

    // Instances of the movie alive on every stage: a movie whose sprites
    // place each other many times over gets no more than kMaxInstances.
    static constexpr std::size_t kMaxInstances = std::size_t{1} << 17;
    bool mayInstantiate() const { return liveInstances_ < kMaxInstances; }
    void instanceMade() {
        ++liveInstances_;
        ++workDone_;
    }
    void instanceGone() { --liveInstances_; }

    // What one step of the movie may cost, in proportion to its file: the
    // timeline entries (commands, frames, labels) the parser keeps, the
    // tokens its script blocks keep, the instances one advance makes,
    // the masks one display submits, the entries of the client's instance
    // table. Past it the movie is cut, as a cut file is.
    static constexpr std::size_t kMinWork = std::size_t{1} << 14;
    static constexpr std::size_t kWorkPerByte = 4;
    std::size_t getWorkBudget() const { return kMinWork + kWorkPerByte * fileSize_; }
    // A step (an advance, the building of a table) starts with the whole
    // budget for the instances it makes.
    void beginWork() { workDone_ = 0; }
    bool hasWorkLeft() const { return workDone_ < getWorkBudget(); }

private:
    friend class MovieParser;
    MovieDefinition() = default;

    std::string name_;
    int version_ = 0;
    Rect frameRect_;
    float frameRate_ = 0;
    Rgba background_{255, 255, 255, 255};
    std::size_t dataSize_ = 0;
    std::size_t fileSize_ = 0;
    Ref<SpriteDef> root_;
    std::map<int, Ref<CharacterDef>> characters_;
    std::vector<ExportEntry> exports_;
    std::unordered_map<std::string, int> exportByName_;
    std::vector<Ref<BitmapCharacter>> bitmaps_;
    std::vector<AbcBlock> abc_;
    int longestTimeline_ = 1;
    bool loaded_ = false;
    bool prepared_ = false;
    std::size_t liveInstances_ = 0;
    std::size_t workDone_ = 0;
};

// "a/dice.swf" and 7 give "dice_7".
std::string bitmapName(std::string const& movieName, int id);

} // namespace swf
