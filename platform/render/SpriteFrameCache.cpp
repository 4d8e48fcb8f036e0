/*
 * Turns parsed frame lists into SpriteFrames and finds them by name or alias. Each list entry is
 * read into a FrameData in doubles, turned into the rectangle as stored and checked against the
 * texture; an entry that fails is skipped while the rest load. Names map to frames and aliases map
 * to names, so an alias lookup takes two steps. Every call that adds or removes frames by name,
 * texture or in bulk raises generation_.
 */
#include "platform/render/SpriteFrameCache.h"

#include "platform/render/RasterImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Sizes and offsets beyond the largest texture are not pictures.
constexpr double kMaxCoordinate = kMaxImageSide;

// Reads the numbers of a text such as "{{1,2},{3,4}}", "{5,6}" or "7;8":
// exactly `count` finite numbers in range, separated by braces, commas,
// semicolons or blanks.
bool readNumbers(std::string const& text, double* out, int count) {
    // On failure the numbers already read stay in `out`, so callers use it only after true.
    int n = 0;
    char const* p = text.c_str();
    while (*p) {
        char c = *p;
        if (c == '{' || c == '}' || c == ',' || c == ';' || c == ' ' || c == '\t') {
            ++p;
            continue;
        }
        // Tested before the write, so a surplus number fails the text instead of running past the
        // caller's array.
        if (n == count) return false;
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // strtod also accepts "nan" and "inf", hence the finite test; end == p means no number
        // starts here.
        if (end == p || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
        out[n++] = v;
        p = end;
    }
    return n == count;
}

bool readNumber(PropertyDict const& d, char const* key, double& out, double fallback) {
    std::string const* text = d.text(key);
    // Only an absent key takes the fallback; a key with malformed text fails the whole frame.
    if (!text) {
        out = fallback;
        return true;
    }
    return readNumbers(*text, &out, 1);
}

bool readFlag(PropertyDict const& d, char const* key) {
    std::string const* text = d.text(key);
    return text && (*text == "1" || *text == "true");
}

// w and h are the upright size, before storedRect swaps them; an original size left at 0 counts as
// not given.
struct FrameData {
    double x = 0, y = 0, w = 0, h = 0;
    double offX = 0, offY = 0;
    double origW = 0, origH = 0;
    bool rotated = false;
};

bool readFrame(PropertyDict const& d, FrameData& f) {
    double v[4];
    std::string const* rect = d.text("frame");
    char const* offsetKey = "offset";
    char const* sizeKey = "sourceSize";
    // The rectangle's key picks the names of the offset and size keys too, so the two layouts are
    // not mixed within an entry.
    if (!rect) {
        rect = d.text("textureRect");
        offsetKey = "spriteOffset";
        sizeKey = "spriteSourceSize";
    }
    if (rect) {
        if (!readNumbers(*rect, v, 4)) return false;
        f.x = v[0], f.y = v[1], f.w = v[2], f.h = v[3];
        f.rotated = readFlag(d, "rotated") || readFlag(d, "textureRotated");
        if (std::string const* off = d.text(offsetKey)) {
            if (!readNumbers(*off, v, 2)) return false;
            f.offX = v[0], f.offY = v[1];
        }
        if (std::string const* size = d.text(sizeKey)) {
            if (!readNumbers(*size, v, 2)) return false;
            f.origW = v[0], f.origH = v[1];
        }
        return true;
    }
    // A missing position becomes -1 and a missing size 0, values fitsTexture refuses, so an entry
    // without them is dropped there. This layout has no rotated flag.
    return readNumber(d, "x", f.x, -1) && readNumber(d, "y", f.y, -1) &&
           readNumber(d, "width", f.w, 0) && readNumber(d, "height", f.h, 0) &&
           readNumber(d, "offsetX", f.offX, 0) && readNumber(d, "offsetY", f.offY, 0) &&
           readNumber(d, "originalWidth", f.origW, 0) &&
           readNumber(d, "originalHeight", f.origH, 0);
}

// The rectangle as it lies on the texture: a rotated frame takes its height
// across.
Rect storedRect(FrameData const& f) {
    // A rotated frame read as 10 wide and 20 high takes 20 across and 10 down on the texture.
    return Rect(static_cast<float>(f.x), static_cast<float>(f.y),
                static_cast<float>(f.rotated ? f.h : f.w),
                static_cast<float>(f.rotated ? f.w : f.h));
}

// Checked as stored, in single precision: a size that is positive as read
// may round to 0 (1e-300), an edge may round past the texture's.
bool fitsTexture(FrameData const& f, Rect const& rect, Texture const& texture) {
    return rect.origin.x >= 0 && rect.origin.y >= 0 && rect.size.width > 0 &&
           rect.size.height > 0 && rect.getMaxX() <= static_cast<float>(texture.getPixelsWide()) &&
           rect.getMaxY() <= static_cast<float>(texture.getPixelsHigh()) && f.origW >= 0 &&
           f.origH >= 0;
}

// Refuses separators, control characters and the dot names, so textureKeyFor adds exactly one path
// component to the list's directory.
bool isPlainName(std::string const& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    // Allocated once and never deleted, so the frames it holds are not released by static
    // destruction at exit.
    static SpriteFrameCache* instance = new SpriteFrameCache;
    return *instance;
}

int SpriteFrameCache::addSpriteFramesWithDictionary(PropertyDict const& list,
                                                    std::shared_ptr<Texture> const& texture) {
    PropertyDict const* frames = list.dict("frames");
    if (!texture || !frames) return 0;
    // Raised before any entry is read, so it changes even when the list adds nothing.
    ++generation_;
    int added = 0;
    for (auto const& [name, entry] : frames->dicts) {
        // The first frame under a name stays: loading a list twice adds nothing the second time,
        // whereas addSpriteFrame replaces.
        if (!entry || frames_.count(name)) continue;
        FrameData f;
        if (!readFrame(*entry, f)) continue;
        Rect const rect = storedRect(f);
        if (!fitsTexture(f, rect, *texture)) continue;
        Size original{static_cast<float>(f.origW), static_cast<float>(f.origH)};
        // One zero side discards both: 0 by 40 becomes the frame's w by h, upright even when it is
        // stored rotated.
        if (original.width == 0 || original.height == 0)
            original = {static_cast<float>(f.w), static_cast<float>(f.h)};
        frames_[name] =
            SpriteFrame::create(texture, rect, f.rotated,
                                {static_cast<float>(f.offX), static_cast<float>(f.offY)}, original);
        ++added;
        // Aliases come as one text or as a dictionary whose values are the aliases and whose keys
        // are ignored. A later frame claiming the same alias takes it over.
        if (std::string const* alias = entry->text("aliases")) {
            aliases_[*alias] = name;
        } else if (PropertyDict const* names = entry->dict("aliases")) {
            for (auto const& [key, aliasName] : names->texts) aliases_[aliasName] = name;
        }
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, std::string const& name) {
    if (!frame) return;
    ++generation_;
    frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::spriteFrameByName(std::string const& name) const {
    std::shared_ptr<SpriteFrame> const* frame = findSpriteFrame(name);
    return frame ? *frame : nullptr;
}

// The pointer refers to the cache's own entry, so it must not be used once that frame is removed;
// spriteFrameByName returns a shared copy instead.
std::shared_ptr<SpriteFrame> const*
SpriteFrameCache::findSpriteFrame(std::string const& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return &it->second;
    // A real name wins over an equal alias. An alias leads to a frame name, not to another alias,
    // and gives null while that frame is gone.
    auto alias = aliases_.find(name);
    if (alias == aliases_.end()) return nullptr;
    it = frames_.find(alias->second);
    return it == frames_.end() ? nullptr : &it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string const& name) {
    ++generation_;
    // Aliases of the name stay behind and work again if a frame is added under it.
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(std::shared_ptr<Texture> const& texture) {
    ++generation_;
    // erase returns the next entry, so the loop must not advance again after it. Frames held
    // elsewhere live on.
    for (auto it = frames_.begin(); it != frames_.end();)
        it = it->second->getTexture() == texture ? frames_.erase(it) : std::next(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    ++generation_;
    frames_.clear();
    aliases_.clear();
}

std::vector<std::string> SpriteFrameCache::getNames() const {
    std::vector<std::string> names;
    names.reserve(frames_.size());
    for (auto const& [name, frame] : frames_) names.push_back(name);
    // Sorted so the result does not depend on the map's order; aliases are not listed.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SpriteFrameCache::textureKeyFor(PropertyDict const& list, std::string const& listPath) {
    PropertyDict const* meta = list.dict("metadata");
    std::string const* file = meta ? meta->text("textureFileName") : nullptr;
    // Without a texture name the list's own path is the key.
    if (!file || file->empty()) return listPath;
    if (!isPlainName(*file)) return {};
    std::size_t slash = listPath.find_last_of('/');
    // "ui/a.plist" naming "b.png" gives "ui/b.png"; a list path without a slash gives just
    // "b.png".
    return slash == std::string::npos ? *file : listPath.substr(0, slash) + "/" + *file;
}

bool SpriteFrameCache::metadataOffset(PropertyDict const& list, Point& offset) {
    PropertyDict const* meta = list.dict("metadata");
    std::string const* text = meta ? meta->text("offset") : nullptr;
    double v[2];
    // Only the semicolon form counts: "3;4" gives (3, 4), while "{3,4}" returns false and leaves
    // `offset` untouched.
    if (!text || text->find(';') == std::string::npos || !readNumbers(*text, v, 2)) return false;
    offset = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    return true;
}

} // namespace engine
