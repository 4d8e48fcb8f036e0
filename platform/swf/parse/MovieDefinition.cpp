/*
 * Builds a movie from file bytes and answers lookups on it afterwards. The parser gathers the
 * placement commands of the root timeline into frames and passes other tags to definition, which
 * fills the characters, exports, bitmaps and script blocks and goes back into timeline for a
 * sprite. Budgets shared by the whole parse can end it early, keeping what was read. Labels are
 * indexed when their timeline ends and exports after the parse, so both lookups rely on that
 * order. A reload walks the tags again with a fresh parser and changes only the pixels of existing
 * bitmaps.
 */
#include "platform/swf/parse/MovieDefinition.h"

#include "platform/render/RasterImage.h"
#include "platform/swf/Kit.h"
#include "platform/swf/instance/Root.h"
#include "platform/swf/parse/Bitmaps.h"
#include "platform/swf/parse/Inflate.h"
#include "platform/swf/parse/Records.h"

#include <algorithm>

namespace swf {

namespace {

enum Tag {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    PlaceObject = 4,
    RemoveObject = 5,
    DefineButton = 7,
    JPEGTables = 8,
    SetBackgroundColor = 9,
    DefineFont = 10,
    DefineText = 11,
    DefineSound = 14,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineText2 = 33,
    DefineButton2 = 34,
    DefineEditText = 37,
    DefineSprite = 39,
    FrameLabelTag = 43,
    DefineMorphShape = 46,
    DefineFont2 = 48,
    ExportAssets = 56,
    DefineVideoStream = 60,
    PlaceObject3 = 70,
    DoABCOld = 72,
    DefineFont3 = 75,
    SymbolClass = 76,
    DoABC = 82,
    DefineShape4 = 83,
    DefineMorphShape2 = 84,
    DefineFont4 = 91,
};

// A timeline never has more frames than a frame count can say.
constexpr std::size_t kMaxFrames = 65535;

struct TagHeader {
    int code = 0;
    Reader body;
};

// The next whole tag; false at the end or when the rest is cut.
bool nextTag(Reader& r, TagHeader& tag) {
    if (r.left() < 2) return false;
    std::uint16_t const head = r.u16();
    // The low six bits are the length and the rest is the code; 0x3f means a 32-bit length
    // follows. So 0x0040 is code 1 with no body, and 0x09FF is code 39 with a long length.
    std::size_t length = head & 0x3f;
    if (length == 0x3f) {
        if (r.left() < 4) return false;
        length = r.u32();
    }
    if (length > r.left()) return false;
    tag.code = head >> 6;
    tag.body = r.sub(length);
    return true;
}

// Fields come in a fixed order and the flags say which are present, so each one must be read even
// if unused. Flags 0x06 give a character and a matrix, 0x05 a move with a matrix; absent fields
// stay unset. A short body is not reported here: the caller tests the reader before it keeps the
// command.
PlaceCommand readPlace(int code, Reader& r) {
    PlaceCommand place;
    if (code == PlaceObject) {
        place.characterId = r.u16();
        place.depth = r.u16();
        place.matrix = readMatrix(r);
        // This tag has no flags; bytes left after the matrix are what tells that a colour
        // transform follows.
        if (!r.atEnd()) place.cxform = readCxForm(r, false);
        return place;
    }
    std::uint8_t const flags = r.u8();
    std::uint8_t const flags2 = code == PlaceObject3 ? r.u8() : 0;
    place.depth = r.u16();
    place.move = flags & 0x01;
    if (code == PlaceObject3 && (flags2 & 0x08)) r.string(); // class name
    if (flags & 0x02) place.characterId = r.u16();
    if (flags & 0x04) place.matrix = readMatrix(r);
    if (flags & 0x08) place.cxform = readCxForm(r, true);
    if (flags & 0x10) place.ratio = r.u16();
    if (flags & 0x20) place.name = r.string();
    if (flags & 0x40) place.clipDepth = r.u16();
    // The filters lie before the blend mode, so when they cannot be skipped the blend mode cannot
    // be found and stays unset.
    if ((flags2 & 0x01) && !skipFilterList(r)) return place;
    if (flags2 & 0x02) place.blendMode = r.u8();
    return place;
}

} // namespace

// The state of one pass over a movie, which it fills through a borrowed reference. The budgets,
// the JPEG tables and the cut flag span the root timeline and its sprites, so one parser must
// serve the whole pass.
class MovieParser {
public:
    MovieParser(MovieDefinition& movie) : m_(movie) {}

    void parseRoot(Reader r) {
        m_.frameRect_ = readRect(r);
        // The rate is 8.8 fixed point: 7680 / 256 is 30 frames a second.
        m_.frameRate_ = static_cast<float>(r.u16()) / 256.0f;
        r.u16(); // the frame count; the ShowFrame tags say it
        m_.root_ = Ref<SpriteDef>(new SpriteDef(0));
        timeline(r, *m_.root_, true);
    }

    // Commands collect in `frame` until a ShowFrame closes it. Definitions are taken only in the
    // root timeline, so a sprite inside a sprite is ignored and the recursion is one level deep.
    void timeline(Reader& r, SpriteDef& sprite, bool root) {
        std::vector<PlaceCommand> frame;
        TagHeader tag;
        // cut_ belongs to the parser, so a budget spent inside a sprite also ends the root
        // timeline around it.
        while (!cut_ && nextTag(r, tag)) {
            if (tag.code == End) break;
            Reader& b = tag.body;
            switch (tag.code) {
            case ShowFrame:
                // One frame is held back for the push after the loop, which keeps the total within
                // kMaxFrames. When a frame is refused its commands stay and run on into the next.
                if (sprite.frames.size() + 1 < kMaxFrames && spend()) {
                    sprite.frames.push_back(std::move(frame));
                    // A moved-from vector has no promised content, so it is emptied before the
                    // next frame uses it.
                    frame.clear();
                }
                break;
            case PlaceObject:
            case PlaceObject2:
            case PlaceObject3: {
                PlaceCommand place = readPlace(tag.code, b);
                if (!b.failed() && spend()) frame.push_back(std::move(place));
                break;
            }
            case RemoveObject:
                // The older tag has a character id before the depth; the depth alone picks what is
                // removed.
                b.u16();
                [[fallthrough]];
            case RemoveObject2: {
                PlaceCommand remove;
                remove.remove = true;
                remove.depth = b.u16();
                if (!b.failed() && spend()) frame.push_back(remove);
                break;
            }
            case FrameLabelTag: {
                std::string label = b.string();
                if (spend()) sprite.addLabel(std::move(label));
                break;
            }
            default:
                if (root) definition(tag.code, b);
                break;
            }
        }
        // The frame being read stays when it holds commands; a cut one also
        // when it holds labels, so that they keep their frame.
        std::vector<FrameLabel> const& labels = sprite.getLabels();
        bool const labelled = !labels.empty() && labels.back().frame == sprite.getFrameCount();
        // A timeline without any frame gets an empty one, so the frame count is never 0.
        if (!frame.empty() || sprite.frames.empty() || (cut_ && labelled))
            sprite.frames.push_back(std::move(frame));
        // This must follow the last push, because the table of labels in force has one slot per
        // frame.
        sprite.indexLabels();
        m_.longestTimeline_ = std::max(m_.longestTimeline_, sprite.getFrameCount());
    }

    void definition(int code, Reader& b) {
        switch (code) {
        case SetBackgroundColor:
            m_.background_ = readRgb(b);
            return;
        case JPEGTables:
            // The tables are copied for the image tags that come later; a bitmap read before this
            // tag is decoded without them.
            tables_.assign(b.here(), b.here() + b.left());
            return;
        case DefineShape:
        case DefineShape2:
        case DefineShape3:
        case DefineShape4: {
            int const version = code == DefineShape    ? 1
                                : code == DefineShape2 ? 2
                                : code == DefineShape3 ? 3
                                                       : 4;
            if (Ref<ShapeDef> shape = readShape(b, version, edgeBudget_)) {
                // The shapes hold the same counter, not copies of it, so points spent by one are
                // gone for the others, and it outlives the parser.
                shape->curvePointBudget = curveBudget_;
                add(shape);
            }
            return;
        }
        case DefineButton:
        case DefineButton2:
            add(readButton(b, code == DefineButton ? 1 : 2));
            return;
        case DefineSprite: {
            Ref<SpriteDef> sprite(new SpriteDef(b.u16()));
            b.u16(); // frame count
            if (b.failed()) return;
            // The sprite becomes a character only after its timeline is read; a cut one is still
            // added with the frames it has.
            timeline(b, *sprite, false);
            add(sprite);
            return;
        }
        case ExportAssets:
        case SymbolClass: {
            int const count = b.u16();
            // The count is not relied on: a failed read ends the loop and the half-read entry is
            // dropped.
            for (int i = 0; i < count && !b.failed(); ++i) {
                int const id = b.u16();
                std::string name = b.string();
                if (b.failed()) break;
                // The document class (id 0) is the movie itself, not a symbol.
                if (code == SymbolClass && id == 0) continue;
                m_.exports_.push_back({std::move(name), id});
            }
            return;
        }
        case DoABC:
        case DoABCOld: {
            std::string name;
            // Only the newer tag has a 32-bit field and a name before the script data.
            if (code == DoABC) {
                b.u32();
                name = b.string();
            }
            if (b.failed()) return;
            // The script's tokens are bounded by the file, as its timeline
            // is: every block of the movie shares one budget of them.
            std::size_t const budget = m_.getWorkBudget();
            // The inner min keeps the subtraction from wrapping. With a budget of 20384 and 20000
            // tokens held, this block may keep 384; once the budget is used up it may keep 0.
            m_.abc_.push_back(readAbcTokens(b.here(), b.left(), std::move(name),
                                            budget - std::min(budget, tokens_)));
            tokens_ += m_.abc_.back().tokens.size();
            return;
        }
        case DefineFont:
        case DefineText:
        case DefineSound:
        case DefineText2:
        case DefineEditText:
        case DefineMorphShape:
        case DefineFont2:
        case DefineVideoStream:
        case DefineFont3:
        case DefineMorphShape2:
        case DefineFont4: {
            int const id = b.u16();
            if (!b.failed()) add(Ref<CharacterDef>(new CharacterDef(CharacterKind::Empty, id)));
            return;
        }
        default:
            if (isBitmapTag(code)) bitmap(code, b);
            return;
        }
    }

    void bitmap(int code, Reader& b) {
        std::optional<DecodedBitmap> decoded = decodeBitmap(code, b, tables_);
        // The id is known only after decoding. Testing it before the render handler is called
        // means no bitmap is made for an id already taken by a character of any kind, and keeps
        // the ids in bitmaps_ unique.
        if (!decoded || m_.characters_.count(decoded->id)) return;
        Ref<BitmapCharacter> ch(new BitmapCharacter(decoded->id));
        ch->engineDecoded = decoded->engineDecoded;
        ch->width = decoded->image->getWidth();
        ch->height = decoded->image->getHeight();
        // Without a handler the character still gets its size, but its bitmap stays null and a
        // reload passes over it.
        if (RenderHandler* handler = getRenderHandler()) {
            if (ch->engineDecoded) {
                ch->bitmap = handler->create_bitmap_info_texture(bitmapName(m_.name_, ch->getId()),
                                                                 decoded->image);
            } else {
                Image image;
                image.kind = Image::RGB;
                image.width = ch->width;
                image.height = ch->height;
                // Rows are packed at three bytes a pixel: a width of 10 gives a pitch of 30.
                image.pitch = ch->width * 3;
                image.data = decoded->image->getPixels();
                ch->bitmap = handler->create_bitmap_info_rgb(image);
            }
        }
        m_.bitmaps_.push_back(ch);
        add(ch);
    }

    // Images only, for a reload: the same bitmaps get the new pixels.
    void reloadImages(Reader r) {
        // The stage, frame rate and frame count are read only to reach the first tag.
        readRect(r);
        r.u16();
        r.u16();
        TagHeader tag;
        while (nextTag(r, tag) && tag.code != End) {
            if (tag.code == JPEGTables) {
                // This parser starts with empty tables, so they have to be gathered again before
                // the images that use them.
                tables_.assign(tag.body.here(), tag.body.here() + tag.body.left());
                continue;
            }
            if (!isBitmapTag(tag.code)) continue;
            std::optional<DecodedBitmap> decoded = decodeBitmap(tag.code, tag.body, tables_);
            if (!decoded) continue;
            // An image whose id matches no bitmap kept by the first parse is dropped.
            for (Ref<BitmapCharacter> const& ch : m_.bitmaps_)
                if (ch->getId() == decoded->id && ch->bitmap) {
                    ch->bitmap->setImage(decoded->image);
                    break;
                }
        }
    }

private:
    // One timeline entry (a command, a frame or a label) out of the movie's budget: a
    // tag of four bytes becomes an entry of a hundred, so an inflated body
    // of megabytes of them would become gigabytes. The first entry past the
    // budget cuts the movie there.
    bool spend() {
        // A file of 1000 bytes has a budget of 16384 + 4 * 1000 = 20384 entries; the call after
        // those sets cut_, which is never reset, so later calls fail too.
        if (entries_ >= m_.getWorkBudget()) cut_ = true;
        if (cut_) return false;
        ++entries_;
        return true;
    }

    void add(Ref<CharacterDef> ch) {
        // emplace leaves an existing entry alone, so the first character defined under an id wins;
        // a null one is ignored.
        if (ch) m_.characters_.emplace(ch->getId(), std::move(ch));
    }

    MovieDefinition& m_;
    std::vector<std::uint8_t> tables_;
    // Edges of all the movie's shapes: bounds what a hostile file makes us hold.
    std::size_t edgeBudget_ = std::size_t{1} << 21;
    std::shared_ptr<std::size_t> curveBudget_ = std::make_shared<std::size_t>(std::size_t{1} << 22);
    std::size_t entries_ = 0;
    std::size_t tokens_ = 0; // of the script blocks read so far
    bool cut_ = false;
};

void SpriteDef::addLabel(std::string name) {
    // The frame being read is not in `frames` yet, so the count is its index: after three finished
    // frames a label gets frame 3.
    labels_.push_back({std::move(name), getFrameCount()});
}

void SpriteDef::indexLabels() {
    byName_.resize(labels_.size());
    for (std::size_t i = 0; i < labels_.size(); ++i) byName_[i] = static_cast<int>(i);
    // The stable sort keeps equal names in file order, which is what lets findLabel return the
    // first of them.
    std::stable_sort(byName_.begin(), byName_.end(),
                     [this](int a, int b) { return labels_[a].name < labels_[b].name; });
    // A label names the frame it was read in, so their frames only grow.
    labelAtFrame_.assign(frames.size(), -1);
    int current = -1;
    std::size_t next = 0;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // Labels and frames are walked together, once each. A label replaces the current one only
        // if its frame differs, so the first of a frame stays. With A and B at frame 2 and C at 5,
        // frames 0 and 1 get -1, 2 to 4 get A, and 5 onwards C.
        for (; next < labels_.size() && labels_[next].frame <= static_cast<int>(f); ++next)
            if (current < 0 || labels_[current].frame != labels_[next].frame)
                current = static_cast<int>(next);
        labelAtFrame_[f] = current;
    }
}

int SpriteDef::findLabel(std::string const& label) const {
    auto it = std::lower_bound(byName_.begin(), byName_.end(), label,
                               [this](int i, std::string const& l) { return labels_[i].name < l; });
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name, so equality is tested as well.
    return it != byName_.end() && labels_[*it].name == label ? labels_[*it].frame : -1;
}

std::string const* SpriteDef::getLabelAt(int frame) const {
    // Before indexLabels has run the table is empty, so any frame gives null. The pointer returned
    // below points into labels_ and lasts only while no label is added.
    if (frame < 0 || frame >= static_cast<int>(labelAtFrame_.size())) return nullptr;
    int const i = labelAtFrame_[static_cast<std::size_t>(frame)];
    return i < 0 ? nullptr : &labels_[static_cast<std::size_t>(i)].name;
}

Ref<MovieDefinition> MovieDefinition::create(std::uint8_t const* data, std::size_t size,
                                             std::string const& name) {
    int version = 0;
    std::optional<std::vector<std::uint8_t>> body =
        data ? movieBody(data, size, getInflateCap(), &version) : std::nullopt;
    if (!body) return nullptr;
    Ref<MovieDefinition> movie(new MovieDefinition());
    movie->name_ = name;
    movie->version_ = version;
    movie->dataSize_ = body->size();
    // The name and file size must be set before parsing: bitmap names use the first, the work
    // budget the second. It is the size of the file as given, not inflated, so a highly compressed
    // movie gets no larger budget.
    movie->fileSize_ = size;
    MovieParser(*movie).parseRoot(Reader(body->data(), body->size()));
    // emplace keeps the first entry of a repeated name; exports_ still lists them all.
    for (ExportEntry const& e : movie->exports_)
        movie->exportByName_.emplace(e.name, e.characterId);
    movie->loaded_ = true;
    return movie;
}

int MovieDefinition::findExport(std::string const& name) const {
    auto it = exportByName_.find(name);
    return it == exportByName_.end() ? -1 : it->second;
}

CharacterDef* MovieDefinition::getCharacter(int id) const {
    auto it = characters_.find(id);
    return it == characters_.end() ? nullptr : it->second.get();
}

void MovieDefinition::prepareTextures(std::vector<std::shared_ptr<engine::Texture>>& textures) {
    if (RenderHandler* handler = getRenderHandler()) handler->PrepareTextures(*this, textures);
    // The flag is set even when no handler is installed and nothing was made.
    prepared_ = true;
}

void MovieDefinition::reinitTextures() {
    if (RenderHandler* handler = getRenderHandler()) handler->reinitTextures(*this);
    prepared_ = true;
}

// Null or unreadable bytes leave the old pixels in place, yet the movie counts as loaded again. It
// stays unprepared until prepareTextures or reinitTextures is called.
void MovieDefinition::reloadAllImages(std::uint8_t const* data, std::size_t size) {
    loaded_ = false;
    prepared_ = false;
    std::optional<std::vector<std::uint8_t>> body =
        data ? movieBody(data, size, getInflateCap()) : std::nullopt;
    if (body) MovieParser(*this).reloadImages(Reader(body->data(), body->size()));
    loaded_ = true;
}

Ref<Root> MovieDefinition::createInstance() {
    return Ref<Root>(new Root(Ref<MovieDefinition>(this)));
}

void MovieDefinition::instantiateRegisteredClass(DisplayObject*) {}

std::string bitmapName(std::string const& movieName, int id) {
    // With no slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is kept.
    std::string stem = movieName.substr(movieName.find_last_of('/') + 1);
    // The match is case-sensitive: "Dice.SWF" and 7 give "Dice.SWF_7".
    if (stem.size() >= 4 && stem.compare(stem.size() - 4, 4, ".swf") == 0)
        stem.resize(stem.size() - 4);
    return stem + "_" + std::to_string(id);
}

} // namespace swf
