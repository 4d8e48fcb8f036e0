// GUIAvatarCircle. GL thread only.
#include "gui/toolkit/GUIAvatarCircle.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/LookPack.h"
#include "messages/Look.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "templates/LookTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr int kCentre = AnchorCenterX | AnchorCenterY;
// Size of the window cut out of a look part's picture in onReceivePart.
constexpr int kPartWidth = 38, kPartHeight = 50;

// Unpacks 0xRRGGBB: 0x402000 gives red 64, green 32 and blue 0.
engine::Color3B colorOf(int rgb) {
    return {std::uint8_t((rgb >> 16) & 0xff), std::uint8_t((rgb >> 8) & 0xff),
            std::uint8_t(rgb & 0xff)};
}

bool operator!=(engine::Color3B const& a, engine::Color3B const& b) {
    return a.r != b.r || a.g != b.g || a.b != b.b;
}

// Scales the channels by by/255, rounding down: 93 at 164 gives 15252 / 255 = 59. The products are
// computed as int, so they can't overflow a byte.
engine::Color3B darkened(engine::Color3B c, int by) {
    return {std::uint8_t(c.r * by / 255), std::uint8_t(c.g * by / 255),
            std::uint8_t(c.b * by / 255)};
}

} // namespace

GUIAvatarCircle::GUIAvatarCircle(std::shared_ptr<GUISprite> background, Style style)
    : style_(style), background_(std::move(background)) {}

GUIAvatarCircle::~GUIAvatarCircle() = default;

// Creates the children once. The background gives the widget its size, so it comes before
// everything placed from w and h. Layers run from the background at 0 through picture, ring and
// composition at 1 to the level and rank plates at 4. Plain style gets no plates, so levelLabel_
// and rankIcon_ stay null there and are checked before use.
void GUIAvatarCircle::init_construct() {
    if (background_) {
        setWidthAndHeight(background_->getWidth(), background_->getHeight());
        background_->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
        addChild(background_, 0);
    }
    int const w = getWidth(), h = getHeight();
    if (style_ != Plain) {
        auto plate = GUISprite::spriteWithName("static/data/gui/toppanel/back_level.png");
        int const lw = plate->getWidth(), lh = plate->getHeight();
        // Mirrored puts the level plate at the left, otherwise it sits equally far from the right.
        // With w 200, lw 40 and XY(10) giving 10, its centre is at 30 or at 170.
        int const px = style_ == Mirrored ? int(float(lw / 2) + XY(10))
                                          : int(float(w) - (XY(10) + float(lw / 2)));
        plate->setPosition(px, int(float(h - lh / 2) + XY(10)), kCentre);
        addChild(plate, 4);
        levelLabel_ = GUILabel::labelWithString("", "static/data/font/small_gradient.fnt", 0, 0,
                                                false);
        levelLabel_->setPosition(lw / 2, int(float(lh / 2) - XY(2)), kCentre);
        levelLabel_->setIsHidden(true);
        plate->addChild(levelLabel_, 1);

        auto rankPlate = GUISprite::spriteWithName("static/data/gui/toppanel/back_rank1.png");
        int const rw = rankPlate->getWidth();
        rankPlate->setPosition(style_ == Mirrored ? -(rw / 2) : w - rw / 2,
                               int(float(h / 2) - XY(10)), AnchorDefault);
        addChild(rankPlate, 4);
        rankIcon_ = GUILazySprite::lazySprite("", 0);
        rankIcon_->setPosition(rankPlate->getWidth() / 2, rankPlate->getHeight() / 2, kCentre);
        rankIcon_->setIsHidden(true);
        rankPlate->addChild(rankIcon_, 1);
    }
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->setPosition(w / 2, h / 2, kCentre);
    picture_->setIsHidden(true);
    // The loaded picture is reported through this event, which leads to onPictureLoaded_.
    picture_->addEventListener(EvtSpriteImageSet, this);
    addChild(picture_, 1);
    ring_ = GUISprite::spriteWithName("");
    ring_->setPosition(w / 2, h / 2, kCentre);
    ring_->setIsHidden(true);
    addChild(ring_, 1);
    // Holds the look parts; it stays hidden until checkDone finds the whole set ready.
    composition_ = GUIFrame::frame(int(XY(140)), int(XY(140)));
    composition_->setPosition(w / 2, h / 2, kCentre);
    composition_->setIsHidden(true);
    addChild(composition_, 1);
    // Files asked for with readFile are answered through the Model's event, which onEvent matches
    // by url.
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
}

void GUIAvatarCircle::showRing_() {
    if (!ring_) return;
    // Index 0 means no ring; index 3 loads ring3.png.
    if (ringIndex_ != 0) {
        ring_->setSprite(Morvik::format("static/data/gui/toppanel/ring%i.png", ringIndex_), false);
        ring_->setIsHidden(false);
    } else {
        ring_->setIsHidden(true);
    }
}

// Shows one ready-made picture without look parts. It stays hidden until its load event has passed
// through onPictureLoaded_ and checkDone.
void GUIAvatarCircle::setBotAvatar(std::string const& picture, int level, int rank,
                                   int ringIndex, bool unscaled) {
    userAvatar_ = false;
    unscaled_ = unscaled;
    // The same picture isn't loaded again; only level and rank are brought up to date.
    if (picture == pictureName_) {
        refreshLevelAndRank(level, rank);
        return;
    }
    // Has to come before the ring index and picture name are stored, since it resets both.
    clearSprites();
    ringIndex_ = ringIndex;
    showRing_();
    pictureName_ = picture;
    if (picture_) {
        // Undoes the flips onPictureLoaded_ set for the previous, merged picture.
        picture_->setSpriteFlipX(false);
        picture_->setSpriteFlipY(false);
        picture_->setIsHidden(true);
        picture_->loadImage(picture, 0);
    }
    refreshLevelAndRank(level, rank);
}

// Updates the avatar step by step: it repaints what is there if the colours changed, asks only for
// files of newly worn looks, drops parts no longer worn, and then picks the body picture from
// gender, kind and level. The result appears through checkDone, at once or when the last file
// arrives.
void GUIAvatarCircle::setUserAvatar(UserLooks const& looks, int level, int rank, int gender,
                                    int kind) {
    userAvatar_ = true;
    unscaled_ = false;
    gender_ = gender;
    kind_ = kind;

    core::Amf const& data = looks.getData();
    engine::Color3B const hair =
        data.isset("hairColor") ? colorOf(int(data["hairColor"])) : engine::Color3B{93, 93, 93};
    engine::Color3B skin{255, 255, 255};
    if (SkinTint const* tint = looks.getSkinTintVO())
        skin = engine::Color3B(tint->get<"color">());
    // Repaints the parts already loaded; parts still on their way are painted with the stored
    // colours when they arrive.
    if (hair != hairColor_ || skin != skinTint_) {
        hairColor_ = hair;
        skinTint_ = skin;
        refreshPaintedSprites();
    }

    // A reference into looks_, so the comparison below must be finished before looks_ is
    // overwritten.
    std::list<int> const& oldIds = looks_.getLooks();
    std::vector<std::string> toLoad;
    int ringIndex = 0;
    for (Look const& look : looks.getLookVOSet()) {
        // If several looks carry a ring, the last one in the set wins.
        if (look.get<"rebornRingIndex">() != 0) ringIndex = look.get<"rebornRingIndex">();
        std::string const& file = look.get<"swfMobile">();
        if (file.empty() || look.get<"skin">()) continue;
        // A look that was already in the previous set was dealt with by an earlier call and isn't
        // requested again.
        if (std::find(oldIds.begin(), oldIds.end(), look.get<"id">()) != oldIds.end()) continue;
        // The name becomes a path to read: only one that stays inside the
        // package is asked for.
        if (!Utils::isSafeRelativePath(file)) continue;
        toLoad.push_back(file);
        // Recorded before the read starts, because onEvent ignores answers for files that aren't
        // pending.
        pendingFiles_.insert(file);
    }
    // The new set must be in place before pruning and before any answer arrives: both find a
    // part's look through looks_.
    looks_ = looks;
    removeUnusedLookParts();
    if (!toLoad.empty()) {
        // Reopens checkDone and hides the old composition, so a half-loaded outfit isn't shown.
        done_ = false;
        if (composition_) composition_->setIsHidden(true);
        for (std::string const& file : toLoad)
            ResourceManager::sharedInstance().readFile(
                file, ResourceManager::getDefaultReadFileNeedData());
    }
    ringIndex_ = ringIndex;
    showRing_();

    World const& world = World::sharedInstance();
    std::string word;
    if (gender == world.getEnum("gender", "male")) {
        // Where the cut window starts in a part's picture, from the left and from the top, and
        // where the cut goes in the composition. The two genders differ in both; for any other
        // gender these values and the picture stay as they were.
        sourceOffset_ = {50, 20};
        placement_ = {XY(34), 0};
        word = "male";
    } else if (gender == world.getEnum("gender", "female")) {
        sourceOffset_ = {44, 34};
        placement_ = {XY(30), XY(10)};
        word = "female";
    }
    if (!word.empty()) {
        // Picks an age step from 1 to 4: level 7 gives 1, level 25 gives 2, and level 40 and up
        // gives 4. A male of kind 2 at level 25 thus uses male_kind2_2.png.
        int const age = level > 49 ? 4 : std::max(level / 10, 1);
        std::string const name =
            word + "_kind" + std::to_string(kind) + "_" + std::to_string(age) + ".png";
        // Kind 0 has no body picture, so the picture counts as ready and only the parts are waited
        // for.
        if (kind == 0) {
            pictureReady_ = true;
            if (picture_) {
                picture_->setIsHidden(true);
                picture_->setSprite("", false);
            }
        } else if (name != pictureName_) {
            // A new name closes the gate again until the picture has loaded; an unchanged name
            // keeps the picture on show.
            done_ = false;
            pictureReady_ = false;
            if (picture_) {
                picture_->setIsHidden(true);
                picture_->setSpriteFlipX(false);
                picture_->setSpriteFlipY(false);
                picture_->loadImage("static/data/gui/avatar/" + name, 0);
            }
        }
        pictureName_ = name;
    }
    refreshLevelAndRank(level, rank);
    // Needed when nothing is left to load, as no event would then trigger the check.
    checkDone();
}

// Brings the loaded parts and the pending files in line with looks_. A file taken off the pending
// list may still arrive, but onEvent then passes over it.
void GUIAvatarCircle::removeUnusedLookParts() {
    std::list<int> const& ids = looks_.getLooks();
    lookParts_.remove_if([&](std::shared_ptr<GUISprite> const& part) {
        return std::find(ids.begin(), ids.end(), part->getId()) == ids.end();
    });
    for (auto it = pendingFiles_.begin(); it != pendingFiles_.end();)
        it = getLookIdByFile(*it) == 0 ? pendingFiles_.erase(it) : std::next(it);
}

// Returns the first look that uses the file, or 0 if none does; removeUnusedLookParts relies on
// that 0.
int GUIAvatarCircle::getLookIdByFile(std::string const& file) const {
    for (Look const& look : looks_.getLookVOSet())
        if (look.get<"swfMobile">() == file) return look.get<"id">();
    return 0;
}

void GUIAvatarCircle::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtResourceData && sender == Model::sharedInstance().get()) {
        std::string const url = getEventData<std::string>(data, "url", std::string());
        // The Model reports other files too, so only those this avatar waits for are taken.
        if (pendingFiles_.count(url)) {
            std::shared_ptr<engine::Data> bytes;
            // A failed read leaves the bytes null but is still passed on, so the file leaves the
            // pending list and can't hold up the avatar for good.
            if (getEventData<bool>(data, "success", false))
                bytes = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
            onReceivePart(url, bytes);
        }
    } else if (evt == EvtSpriteImageSet && picture_ && sender == picture_.get()) {
        if (getEventData<bool>(data, "success", false) && picture_->getTexture())
            onPictureLoaded_();
    }
    GUIWidget::onEvent(evt, sender, data);
}

// Turns a look file into a small sprite: it registers the pack's frames, draws the wanted window
// of the part into a texture of its own and keeps that. A part that can't be made is left out, and
// the avatar is completed without it.
void GUIAvatarCircle::onReceivePart(std::string const& file,
                                    std::shared_ptr<engine::Data> const& data) {
    pendingFiles_.erase(file);
    Morvik::Looks::LookPack const pack = Morvik::Looks::readLookPack(data);
    if (pack) {
        auto texture =
            Image::createTexture(Morvik::Looks::lookPackTextureKey(file), pack.atlas, false);
        // The frames must be in the cache before the sprite below is looked up by its frame name.
        if (texture)
            engine::SpriteFrameCache::shared().addSpriteFramesWithDictionary(
                Utils::propertyDictOf(pack.frames), texture);
        auto part = GUISprite::spriteWithName(Morvik::Looks::lookPartFrameName(file));
        part->setSpriteScale(1);
        // Without a render texture the part is left out.
        auto cut = engine::RenderTexture::create("GUIAvatarCircle", kPartWidth, kPartHeight);
        if (texture && part->getTexture() && cut) {
            // The offset counts from the top but the rectangle from the bottom. For a part 120
            // high and an offset of 20, y is 120 − 20 − 50 = 50, which covers rows 20 to 70 from
            // the top.
            part->contentToSurface(
                cut, {sourceOffset_.x, float(part->getHeight()) - sourceOffset_.y - kPartHeight,
                      float(kPartWidth), float(kPartHeight)});
            part->setSpriteWithTexture(cut->getTexture(), false);
            // The id has to be set before paintSprite, which finds the look and its colour group
            // by it.
            part->setId(getLookIdByFile(file));
            part->setPosition(int(placement_.x),
                              int(float(composition_ ? composition_->getHeight() : 0) -
                                  placement_.y),
                              AnchorLeft | AnchorTop);
            // The cut was drawn into a render texture, which OpenGL keeps bottom row first, so it
            // is turned upright here.
            part->setSpriteFlipY(true);
            if (style_ == Mirrored) part->setSpriteFlipX(true);
            part->setImageScale(1);
            paintSprite(part);
            lookParts_.push_back(part);
        }
    }
    checkDone();
}

void GUIAvatarCircle::onPictureLoaded_() {
    auto mask = GUISprite::spriteWithName("static/data/gui/toppanel/avatar_mask.png");
    mask->setSpriteScale(1);
    // Merged at double size and then drawn at half: 2 × 0.5 = 1. An unscaled picture enters at 1
    // and ends at 0.5.
    picture_->setSpriteScale(unscaled_ ? 1 : 2);
    // The picture survives only where the mask is opaque.
    auto merged = GUISprite::mergeSprites(mask.get(), picture_.get(), {772, 0});
    if (merged) picture_->setSpriteWithTexture(merged, true);
    picture_->setSpriteFlipX(style_ == Mirrored);
    picture_->setSpriteFlipY(true);
    picture_->setImageScale(0.5f);
    pictureReady_ = true;
    checkDone();
}

// The one gate to showing the avatar, called after each step that may complete it. A player needs
// the picture and an empty pending list, a bot just the picture. Once done_ is set, further calls
// do nothing until a new load clears it.
void GUIAvatarCircle::checkDone() {
    if (done_) return;
    if (userAvatar_) {
        if (!pictureReady_ || !pendingFiles_.empty()) return;
        rebuildPictContent();
        if (composition_) composition_->setIsHidden(false);
    } else if (!pictureReady_) {
        return;
    }
    if (picture_) picture_->setIsHidden(false);
    done_ = true;
}

// Adds the parts in the order of the look set, not in the order the files arrived, so the stacking
// doesn't depend on loading times. The sprites survive the removal because lookParts_ also holds
// them.
void GUIAvatarCircle::rebuildPictContent() {
    if (composition_) {
        composition_->removeAllWidgets(false);
        for (Look const& look : looks_.getLookVOSet())
            if (auto part = getSpriteWithId(look.get<"id">())) composition_->addWidget(part, 0);
    }
    contentCache_.reset();
}

// Gives null for a look without a part, such as one with no mobile file or one whose file failed;
// the caller skips it.
std::shared_ptr<GUISprite> GUIAvatarCircle::getSpriteWithId(int id) const {
    for (auto const& part : lookParts_)
        if (part->getId() == id) return part;
    return nullptr;
}

// Picks the colour from the look's group: painted takes the hair colour, tinted the skin tint, and
// anything else, an unknown look included, stays white. Painted is tested first and wins if both
// are set.
void GUIAvatarCircle::paintSprite(std::shared_ptr<GUISprite> const& part) {
    if (!part) return;
    engine::Color3B color{255, 255, 255};
    World const& world = World::sharedInstance();
    if (Look const* look = world.getLookById(part->getId()))
        if (LookGroup const* group = world.getLookGroupById(look->get<"lookGroupId">())) {
            if (group->get<"painted">()) {
                color = hairColor_;
                contentCache_.reset();
            } else if (group->get<"tinted">()) {
                color = skinTint_;
                contentCache_.reset();
            }
        }
    // Touch wins over hover. A white part goes to 164 or 192, the same greys refreshColors gives
    // the picture, so both darken alike.
    if (getIsTouched())
        color = darkened(color, 164);
    else if (getIsMouseOver())
        color = darkened(color, 192);
    part->setColor(color);
}

void GUIAvatarCircle::refreshPaintedSprites() {
    for (auto const& part : lookParts_) paintSprite(part);
}

void GUIAvatarCircle::refreshColors() {
    if (picture_)
        picture_->setColor(getIsTouched()     ? engine::Color3B{164, 164, 164}
                           : getIsMouseOver() ? engine::Color3B{192, 192, 192}
                                              : engine::Color3B{255, 255, 255});
    refreshPaintedSprites();
}

void GUIAvatarCircle::setIsTouched(bool touched) {
    // The base class must store the flag before the colours are worked out from it; setIsMouseOver
    // follows the same order.
    GUIWidget::setIsTouched(touched);
    refreshColors();
}

void GUIAvatarCircle::setIsMouseOver(bool over) {
    GUIWidget::setIsMouseOver(over);
    refreshColors();
}

// Compares with the values last shown, so repeated calls neither reload the rank icon nor reset
// the text. A rank without a record hides the icon, and level 0 hides the label.
void GUIAvatarCircle::refreshLevelAndRank(int level, int rank) {
    if (rank != shownRank_) {
        shownRank_ = rank;
        if (rankIcon_) {
            if (Rank const* record = World::sharedInstance().getRankById(rank)) {
                rankIcon_->loadImage(record->get<"bigIcon">(), 0);
                rankIcon_->setIsHidden(false);
            } else {
                rankIcon_->setIsHidden(true);
            }
        }
    }
    if (level != shownLevel_) {
        shownLevel_ = level;
        if (levelLabel_) {
            levelLabel_->setString(Utils::itoa(level));
            levelLabel_->setIsHidden(level == 0);
        }
    }
}

// Returns to the state before any avatar was set. The shown level and rank are kept, and so are
// userAvatar_ and unscaled_, which setBotAvatar sets before calling this.
void GUIAvatarCircle::clearSprites() {
    if (composition_) {
        composition_->removeAllWidgets(false);
        composition_->setIsHidden(true);
    }
    lookParts_.clear();
    if (picture_) picture_->setIsHidden(true);
    pictureReady_ = false;
    if (ring_) ring_->setIsHidden(true);
    done_ = false;
    // Answers still on their way for the old avatar no longer match and are ignored.
    pendingFiles_.clear();
    looks_.clear();
    pictureName_.clear();
    ringIndex_ = gender_ = kind_ = 0;
    hairColor_ = {0, 0, 0};
    skinTint_ = {255, 255, 255};
    contentCache_.reset();
}

// Draws the whole widget into a texture on first use and returns that same texture until a change
// resets contentCache_. If the render texture can't be created the result is null, and the next
// call tries again.
std::shared_ptr<engine::Texture> GUIAvatarCircle::getContentTexture() {
    if (!contentCache_) {
        contentCache_ = engine::RenderTexture::create("GUIAvatarCircle", getWidth(), getHeight());
        if (!contentCache_) return nullptr;
        contentToSurface(contentCache_,
                         {0, 0, float(getWidth()), float(getHeight())});
    }
    return contentCache_->getSprite() ? contentCache_->getSprite()->getTexture() : nullptr;
}
