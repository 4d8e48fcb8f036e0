/*
 * Loads picture atlases and hangs their pictures on a skeleton's frame records. A decoration is
 * made from a structDecor, which gives it a type, a texture and layer parts; the skeleton then
 * calls the decorate method for that type. The plain one picks pictures by the record's picture
 * id, while armor, looks and weapons build a layer name and a file pattern from each part and let
 * the record's decorNumber choose the picture. Pictures are appended, so they keep the order in
 * which decorations ran, which sortDecorsFunc helps decide. The manager shares decorations by
 * name.
 */
#include "animation/skeleton/SkeletonDecoration.h"

#include "animation/skeleton/Skeleton.h"
#include "app/files/FileUtils.h"
#include "messages/Look.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "resources/cache/Image.h"
#include "world/World.h"

namespace {

constexpr std::uint8_t kNoDressing = 255;

// The picture of a record's dressing number: the "00" before ".png" of the
// pattern becomes '0' + m / 10 and '0' + m % 10 (not a digit from 100 on,
// which the packs never use).
bool numberedName(std::string const& pattern, std::uint8_t number, std::string& name) {
    if (number == kNoDressing || pattern.size() < 6) return false;
    name = pattern;
    // "00.png" is six characters long: in "arm_00.png" the digits start at 4, and number 7 gives
    // "arm_07.png".
    std::size_t const at = name.size() - 6;
    name[at] = static_cast<char>('0' + number / 10);
    name[at + 1] = static_cast<char>('0' + number % 10);
    return true;
}

std::shared_ptr<engine::SpriteFrame> pictureNamed(std::string const& name) {
    return engine::SpriteFrameCache::shared().spriteFrameByName(name);
}

bool knows(SkeletonAnimation const& animation, std::string const& layer) {
    return animation.getLayerIDbyName(layer) != -1;
}

// Every record of the named layer, when the animation knows it and the
// skeleton has it.
template <typename Each>
void forRecordsOf(Skeleton& skeleton, std::string const& layerName, Each each) {
    auto const& animation = skeleton.getAnimation();
    if (!animation) return;
    short const id = animation->getLayerIDbyName(layerName);
    if (id == -1) return;
    auto layer = skeleton.layers().find(id);
    // The name table may list a layer that no parsed action uses, and such a layer has no entry
    // here.
    if (layer == skeleton.layers().end()) return;
    auto& frames = skeleton.frames();
    // Passes the skeleton's own record by reference, so the callback's changes stay on this
    // figure.
    for (std::int32_t index : layer->second.getFrameIndexes())
        if (index >= 0 && static_cast<std::size_t>(index) < frames.size())
            each(frames[static_cast<std::size_t>(index)]);
}

void appendNumbered(readyFrame& record, std::string const& pattern, int colorKind) {
    std::string name;
    // A record without a usable number, or whose picture isn't in the cache, keeps the pictures it
    // has.
    if (!numberedName(pattern, record.decorNumber, name)) return;
    if (auto picture = pictureNamed(name)) record.pictures.push_back({std::move(picture), colorKind});
}

} // namespace

// Null when nothing could be loaded, except for weapons, so callers must test the result.
std::shared_ptr<SkeletonDecoration> SkeletonDecoration::skeletonDecoration(structDecor const& decor) {
    auto decoration = std::make_shared<SkeletonDecoration>();
    if (!decoration->initFromStructDecor(decor)) return nullptr;
    return decoration;
}

SkeletonDecoration::~SkeletonDecoration() {
    if (!texture_) return;
    // Only this decoration, the texture cache and the atlas's own frames hold
    // it: no figure shows a picture of it any more.
    if (texture_.use_count() <= static_cast<long>(framesAdded_) + 2) {
        engine::SpriteFrameCache::shared().removeSpriteFramesFromTexture(texture_);
        engine::TextureCache::shared().removeTexture(texture_);
    }
}

bool SkeletonDecoration::initFromStructDecor(structDecor const& decor) {
    std::string const key = Utils::getFullPathWithoutExtension(decor.name) + "/atlas.pvr.ccz";
    type_ = decor.type;
    layers_ = decor.layers;
    lookId_ = decor.value;
    name_ = decor.name;
    texture_ = Image::createTexture(key, decor.data, false);
    if (texture_ && decor.dict && !decor.dict->empty()) {
        framesAdded_ = engine::SpriteFrameCache::shared().addSpriteFramesWithDictionary(
            Utils::propertyDictOf(decor.dict), texture_);
        loaded_ = true;
    }
    // A weapon is accepted without its atlas; the other types need both a texture and a non-empty
    // frame dictionary.
    return loaded_ || type_ == decorWeapon;
}

// Dresses at most four layers a call and returns false while undressed ones remain. Progress is
// kept in the skeleton's `dressed` flags and not here, so one decoration can serve several figures
// at once.
bool SkeletonDecoration::decorate_null(Skeleton* skeleton) {
    auto const& animation = skeleton->getAnimation();
    auto& frames = skeleton->frames();
    int taken = 0;
    for (auto& [id, layer] : skeleton->layers()) {
        if (layer.dressed) continue;
        // Checked only on meeting a fifth undressed layer, so eight layers take two calls and nine
        // take three.
        if (taken == 4) return false;
        layer.dressed = true;
        ++taken;
        // The layer is already marked, so a skeleton without an animation still gets through its
        // layers and finishes.
        if (!animation) continue;
        for (std::int32_t index : layer.getFrameIndexes()) {
            if (index < 0 || static_cast<std::size_t>(index) >= frames.size()) continue;
            readyFrame& record = frames[static_cast<std::size_t>(index)];
            // A negative id means the record has no picture; 0 is looked up like any other.
            if (record.pictureId < 0) continue;
            std::string const& name = animation->getFramePictureName(record.pictureId);
            if (name.empty()) continue;
            if (auto picture = pictureNamed(name))
                record.pictures.push_back({std::move(picture), SpriteFrameInfo::Untinted});
        }
    }
    return true;
}

// A paired part "arm" covers the layers "arml" and "armr", both drawn from the same file pattern.
// The side is not part of the picture's name.
bool SkeletonDecoration::decorate_armor(Skeleton* skeleton) {
    auto const& animation = skeleton->getAnimation();
    if (!animation) return true;
    for (structLayerDecor const& part : layers_) {
        std::vector<std::string> names =
            part.pair ? std::vector<std::string>{part.name + "l", part.name + "r"}
                      : std::vector<std::string>{part.name};
        // Decided for each name by itself: if the animation knows "a_arml" but not "a_armr", only
        // the left one moves to its "a_" layer.
        if (part.above)
            for (std::string& name : names)
                if (knows(*animation, "a_" + name)) name = "a_" + name;
        std::string const pattern = part.file + "_00.png";
        for (std::string const& name : names)
            forRecordsOf(*skeleton, name, [&](readyFrame& record) {
                appendNumbered(record, pattern, SpriteFrameInfo::Untinted);
            });
    }
    return true;
}

// Field 8 of the look is tested first: when set, a skin look gets the skin tint and any other type
// none, whatever the group says. Otherwise only a head look can be tinted, by its group, where
// field 5 wins over field 6. A missing look or group means no tint.
int SkeletonDecoration::lookColorKind() const {
    World& world = World::sharedInstance();
    Look const* look = world.getLookById(lookId_);
    if (look == nullptr) return SpriteFrameInfo::Untinted;
    if (look->get<8>()) return type_ == decorSkinLook ? SpriteFrameInfo::SkinTint : 0;
    if (type_ != decorHeadLook) return SpriteFrameInfo::Untinted;
    LookGroup const* group = world.getLookGroupById(look->get<4>());
    if (group == nullptr) return SpriteFrameInfo::Untinted;
    if (group->get<5>()) return SpriteFrameInfo::HairTint;
    return group->get<6>() ? SpriteFrameInfo::SkinTint : SpriteFrameInfo::Untinted;
}

bool SkeletonDecoration::decorate_looks(Skeleton* skeleton) {
    auto const& animation = skeleton->getAnimation();
    if (!animation) return true;
    int const colorKind = lookColorKind();
    for (structLayerDecor const& part : layers_) {
        // Here the part's name belongs to the picture too: file "look" and part "hand" give
        // "look_hand_00.png", used for the layers "handl", "handr" and "hand". Names the animation
        // lacks are skipped in forRecordsOf().
        std::string const pattern = part.file + "_" + part.name + "_00.png";
        for (std::string const& name : {part.name + "l", part.name + "r", part.name})
            forRecordsOf(*skeleton, name, [&](readyFrame& record) {
                appendNumbered(record, pattern, colorKind);
            });
    }
    return true;
}

// Puts the weapon on the part's own layer and on its numbered ones, choosing the female picture
// record by record.
bool SkeletonDecoration::decorate_weapon(Skeleton* skeleton) {
    auto const& animation = skeleton->getAnimation();
    if (!animation) return true;
    bool const female = skeleton->isFemale();
    for (structLayerDecor const& part : layers_) {
        std::vector<std::string> names;
        if (knows(*animation, part.name)) names.push_back(part.name);
        // Stops at the first gap: with "sword_0", "sword_1" and "sword_3" known, "sword_3" is not
        // dressed.
        for (int i = 0;; ++i) {
            std::string const numbered = part.name + "_" + std::to_string(i);
            if (!knows(*animation, numbered)) break;
            names.push_back(numbered);
        }
        std::string const plain = part.file + "_" + part.name + "_00.png";
        std::string const feminine = part.file + "_f" + part.name + "_00.png";
        for (std::string const& name : names)
            forRecordsOf(*skeleton, name, [&](readyFrame& record) {
                std::string picture;
                std::shared_ptr<engine::SpriteFrame> frame;
                if (female && numberedName(feminine, record.decorNumber, picture))
                    frame = pictureNamed(picture);
                // The fallback for a male figure and for a female one whose own picture is
                // missing, so one weapon may mix both sets.
                if (!frame && numberedName(plain, record.decorNumber, picture))
                    frame = pictureNamed(picture);
                if (!frame) return;
                // Set only once a picture is found. It applies to the whole record, so pictures
                // already on it are centred as well.
                record.anchorType = readyFrame::centred;
                record.pictures.push_back({std::move(frame), SpriteFrameInfo::Untinted});
            });
    }
    return true;
}

namespace {

// The layer of a head look's group; false when the look or group is missing.
bool groupLayer(SkeletonDecoration const& decoration, int& layer) {
    World& world = World::sharedInstance();
    Look const* look = world.getLookById(decoration.getLookId());
    if (look == nullptr) return false;
    LookGroup const* group = world.getLookGroupById(look->get<4>());
    if (group == nullptr) return false;
    layer = group->get<4>();
    return true;
}

} // namespace

// True when a must be dressed before b: skin looks come before all other types, head looks before
// all but skin looks, and armor, weapons and the plain type claim no place. Two head looks go by
// their group's layer, so 2 comes before 5; an equal or unknown layer gives false both ways, which
// leaves the pair in the order added.
bool sortDecorsFunc(std::shared_ptr<SkeletonDecoration> const& a,
                    std::shared_ptr<SkeletonDecoration> const& b) {
    if (!a || !b) return false;
    int const ta = a->getType();
    int const tb = b->getType();
    if (ta == SkeletonDecoration::decorSkinLook) return tb != SkeletonDecoration::decorSkinLook;
    if (ta != SkeletonDecoration::decorHeadLook) return false;
    if (tb == SkeletonDecoration::decorSkinLook) return false;
    if (tb != SkeletonDecoration::decorHeadLook) return true;
    int la = 0;
    int lb = 0;
    return groupLayer(*a, la) && groupLayer(*b, lb) && la < lb;
}

std::shared_ptr<SkeletonDecorationManager> const& SkeletonDecorationManager::sharedInstance() {
    static std::shared_ptr<SkeletonDecorationManager> const instance =
        std::make_shared<SkeletonDecorationManager>();
    return instance;
}

// A name already present keeps its first decoration and the new one is not stored, so use
// getDecoration() to get the shared one.
void SkeletonDecorationManager::addDecoration(std::string const& name,
                                              std::shared_ptr<SkeletonDecoration> decoration) {
    decorations_.emplace(name, std::move(decoration));
}

// Null means either that the name is absent or that a null was stored under it.
std::shared_ptr<SkeletonDecoration>
SkeletonDecorationManager::getDecoration(std::string const& name) const {
    auto it = decorations_.find(name);
    return it == decorations_.end() ? nullptr : it->second;
}

void SkeletonDecorationManager::removeUnusedDecorators() {
    for (auto it = decorations_.begin(); it != decorations_.end();) {
        // Figures hold their decorations, so a count of 1 means none uses it. Erasing it runs the
        // destructor above, which may release the atlas as well. Null entries are kept.
        if (it->second && it->second.use_count() == 1)
            it = decorations_.erase(it);
        else
            ++it;
    }
}
