// CharacterViewBase. GL thread only.
#include "gui/windows/character/CharacterViewBase.h"

#include "animation/MagicEmitter.h"
#include "animation/skeleton/BattleSprite.h"
#include "animation/skeleton/SkeletonAnimation.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerRecords.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// The character window was opened or closed.
constexpr Evt EvtDollPersWindow = static_cast<Evt>(344);
// The slot value of an item that takes both hands; updateSlots swaps the hand cells when it meets
// one.
constexpr int kDollTwoHandSlot = 7;

} // namespace

CharacterViewBase::CharacterViewBase(std::string slotsName, int width, int height, bool otherPlayer,
                                     bool compare)
    : slotsName_(std::move(slotsName)), otherPlayer_(otherPlayer), compare_(compare),
      requestedWidth_(width), requestedHeight_(height) {}

CharacterViewBase::~CharacterViewBase() = default;

void CharacterViewBase::init_construct() {
    GUIFrame::init_construct();
    // The smaller ratio wins so that the doll fits both ways. A request of 205 × 402 gives
    // min(0.5, 1) = 0.5 and a view of 205 × 201.
    scale_ = std::min(float(requestedWidth_) / 410, float(requestedHeight_) / 402);
    setWidthAndHeight(int(410 * scale_), int(402 * scale_));
    int const margin = int(XY(4));
    setClientMargin(margin, margin, margin, margin);
    // Read after the resize, so everything below is centred in the final size, not the requested
    // one.
    int const w = getWidth(), h = getHeight();

    clip_ = GUIFrame::frame(w, h);
    clip_->setIsClipChildren(true, true);
    clip_->setIsPined(true);
    clip_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    // The z values stack the layers: background 1, clipped model 2, effect 3, then the gear and
    // the buff strip at 11.
    addWidget(clip_, 2);

    // Created without a picture; load picks one by the storage place.
    background_ = GUILazySprite::lazySprite("", 0);
    background_->setIsPined(true);
    background_->setSpriteScale(scale_);
    background_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    addWidget(background_, 1);

    emitter_ = MagicEmitter::magicEmitter("", 0, 0);
    emitter_->setAnchorPoint({0.5f, 0.5f});
    emitter_->setScale(scale_ / 2);
    emitter_->setPosition(engine::Point{float(w) / 2, float(h) / 2});
    addChild(emitter_, 3);

    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    gear_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    addWidget(gear_, 11);

    // Only the player's own doll reacts to the character window opening or closing, which
    // refreshes the question sprites of its cells.
    if (!otherPlayer_) Model::sharedInstance()->addEventListener(EvtDollPersWindow, this);
    background_->addEventListener(EvtSpriteImageSet, this);
}

std::shared_ptr<GUIFrame> CharacterViewBase::createSlots() {
    return GUIFrame::frame();
}

void CharacterViewBase::load() {
    // Any place name containing "mount" gets the mount picture, the rest get the hall.
    background_->loadImage(slotsName_.find("mount") != std::string::npos
                               ? "static/data/gui/userInfo/mountBg.jpg"
                               : "static/data/gui/userInfo/userInfoHall.jpg",
                           0);
    // Needed on each load after the first, because unload removes this listener.
    background_->addEventListener(EvtSpriteImageSet, this);
    // The model is kept across unload, so coming back to the tab does not create it again.
    // onHeroCreated runs once, after model_ is set, since it positions that model.
    if (!model_) {
        model_ = BattleSprite::battleSprite();
        model_->setAnchorPoint({0.5f, 0});
        model_->setFramesOffset(0, 0);
        model_->setScale(scale_);
        onHeroCreated();
        clip_->addChild(model_, 0);
    }
    emitter_->setName("userinfo_bg", "");
    emitter_->checkEmitter();
    // A picture that already has its size may send no further event, so the effect starts here;
    // otherwise onEvent starts it when the picture arrives.
    if (background_->getWidth() > 0 && background_->getHeight() > 0) emitter_->setState(1, true);
    // Comes last because a derived view applies its looks to the model, which must exist by now.
    refresh();
}

void CharacterViewBase::unload() {
    emitter_->setState(0, false);
    // Without this, a picture arriving after the tab was left would start the effect again.
    background_->removeEventListener(EvtSpriteImageSet, this);
    SkeletonAnimationManager::sharedInstance()->removeUnusedAnimations();
    SkeletonDecorationManager::sharedInstance()->removeUnusedDecorators();
}

void CharacterViewBase::onHeroCreated() {
    // For a 205 × 201 view at scale 0.5 the point is (102.5, 30). The model's anchor is the middle
    // of its bottom edge, so this is where it stands.
    if (model_) model_->setPosition(engine::Point{float(getWidth()) / 2, 60 * scale_});
}

// Meant to be called every frame: it polls the load state and keeps nothing between calls.
void driveIdleFigure(BattleSprite& figure, GUIWidget& gear, std::string const& action) {
    switch (figure.getLoadState()) {
    case BattleSprite::Loaded:
        gear.setIsVisible(false);
        // Looping is done by restarting, so a changed action name takes effect only when the
        // running animation has ended.
        if (figure.isAnimationEnded()) figure.playAnim(action, 0, 0);
        break;
    case BattleSprite::LoadFailed:
        // A failed load hides the gear too, or it would turn forever over an empty doll.
        gear.setIsVisible(false);
        break;
    default:
        gear.setIsVisible(true);
        break;
    }
}

void CharacterViewBase::clientUpdate(float dt) {
    // Reads the field, not the virtual getIdleAction, so the action played is the one stored in
    // idleAction_.
    if (model_) driveIdleFigure(*model_, *gear_, idleAction_);
    GUIFrame::clientUpdate(dt);
}

void CharacterViewBase::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && sender == background_.get()) {
        emitter_->setState(1, true);
    } else if (evt == EvtDollPersWindow) {
        for (auto const& cell : cells_) cell->refreshQuestionSprite();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void CharacterViewBase::setSlotsName(std::string const& name) {
    if (name == slotsName_) return;
    // Must be stored before the refill, which picks items by this place name.
    slotsName_ = name;
    updateSlots();
}

std::shared_ptr<GUIFrame> CharacterViewBase::layoutFrame(int kind, int anchor, float space) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(kind, static_cast<int>(space));
    frame->setLayoutAnchor(anchor);
    return frame;
}

std::shared_ptr<HeroSlotCell> CharacterViewBase::addSlotStatic(std::string const& section,
                                                               std::string const& slot,
                                                               std::string const& shadowName,
                                                               int cellType) {
    // The empty name is tested first, since the prefix alone would pass a bare folder as the
    // picture path.
    return addSlotLoad(
        section, slot,
        shadowName.empty() ? std::string() : "static/data/gui/userInfo/" + shadowName, cellType);
}

std::shared_ptr<HeroSlotCell> CharacterViewBase::addSlotLoad(std::string const& section,
                                                             std::string const& slot,
                                                             std::string const& shadowPath,
                                                             int cellType) {
    auto cell =
        HeroSlotCell::slotCell(section, slot, shadowPath, cellType, otherPlayer_, scale_ * 0.95f);
    // updateSlots takes the first cell whose mask fits, so the order of adding decides between
    // cells with equal masks.
    cells_.push_back(cell);
    return cell;
}

void CharacterViewBase::clearCells() {
    for (auto const& cell : cells_) cell->clearCell(slotsName_);
}

int CharacterViewBase::compareItems(ItemData const& a, ItemData const& b) const {
    ItemTpl const* ta = a.getArticle();
    ItemTpl const* tb = b.getArticle();
    // Zero therefore means either equal sums or an item without a template. Otherwise sums of 120
    // and 100 give 1, and the reverse gives -1.
    if (!ta || !tb) return 0;
    double const sa = ta->getSkillsSum(), sb = tb->getSkillsSum();
    return sa > sb ? 1 : sa < sb ? -1 : 0;
}

// Empties all cells, then walks the items of the shown side and puts those worn at slotsName_ into
// the cell with the matching mask. Cells that no item reaches stay cleared.
void CharacterViewBase::updateSlots() {
    clearCells();
    UserVO& user = World::sharedInstance().user();
    AmfMap<ItemData> const& own = user.getBag().getItems();
    AmfMap<ItemData> const& other = user.getExtUser().getItems();
    // The flag swaps the two sides: the doll shows one player's items and compares them with the
    // other's.
    AmfMap<ItemData> const& shown = otherPlayer_ ? other : own;
    AmfMap<ItemData> const& compared = otherPlayer_ ? own : other;
    // The swap needs all three cells; a layout that lacks one is left as it is.
    bool const hands = leftHandCell_ && rightHandCell_ && twoHandCell_;
    if (hands) {
        // Starts from two separate hands on every refill, so taking off a two-handed item brings
        // the one-hand cells back.
        twoHandCell_->setIsVisible(false);
        leftHandCell_->setIsVisible(true);
        rightHandCell_->setIsVisible(true);
    }
    for (auto const& [id, item] : shown) {
        if (item.getPlaceCount(slotsName_) == 0) continue;
        if (item.getSlot() == kDollTwoHandSlot && hands) {
            twoHandCell_->setIsVisible(true);
            leftHandCell_->setIsVisible(false);
            rightHandCell_->setIsVisible(false);
        }
        auto const slot = item.getSlot();
        auto it = std::find_if(cells_.begin(), cells_.end(),
                               [&](auto const& cell) { return cell->getMask() == slot; });
        // An item whose slot has no cell in this layout is not shown.
        if (it == cells_.end()) continue;
        HeroSlotCell& cell = **it;
        cell.setItem(item, 1, 0);
        // A later item in the same cell starts without the earlier verdict.
        cell.setCompareText("");
        cell.setCompareItem(ItemData());
        cell.setCompareIcon(0);
        if (compare_) compareCell_(cell, item, compared);
    }
}

void CharacterViewBase::compareCell_(HeroSlotCell& cell, ItemData const& item,
                                     AmfMap<ItemData> const& compared) {
    int const healer = World::sharedInstance().getSettings().get<"healerItemKindId">();
    ItemTpl const* tpl = item.getArticle();
    // Items of the healer kind are not compared, on either side; the cell then keeps the blank
    // verdict set by updateSlots.
    if (!tpl || tpl->get<"kindId">() == healer) return;
    // The counterpart is sought in the same slot and at the same place among the other side's
    // items.
    ItemData const counterpart = World::sharedInstance().user().getItemInSlotWithPlace(
        tpl->get<"slotId">(), slotsName_, compared);
    ItemTpl const* other = counterpart.getArticle();
    if (!other || other->get<"kindId">() == healer) return;
    int const r = compareItems(item, counterpart);
    cell.setCompareIcon(r);
    if (r != 0) {
        // Told from the side of the player who looks: on another player's
        // doll a better item is bad news.
        bool const good = (r > 0) != otherPlayer_;
        // On the player's own doll r = 1 gives good = true and green; on another player's doll the
        // same r gives false and red, and r = -1 gives green.
        char const* text =
            r > 0 ? (otherPlayer_ ? "Экипированный предмет лучше, чем у вас"
                                  : "Экипированный предмет лучше, чем у сравниваемого персонажа")
                  : (otherPlayer_ ? "Экипированный предмет хуже, чем у вас"
                                  : "Экипированный предмет хуже, чем у сравниваемого персонажа");
        cell.setCompareText(Morvik::translate(text));
        cell.setCompareTextColor(Gui::Default::Color(good ? "green" : "red"));
    }
    // Set for a tie as well, where the cell has a counterpart but no text.
    cell.setCompareItem(counterpart);
}

// Call it after init_construct, because the strip is placed from the view's final size.
void CharacterViewBase::addBuffStrip() {
    static constexpr char const* kBuffBackground = "static/data/gui/toppanel/buff_frame.png";
    // The strip is as tall as a buff cell's background.
    auto const measure = GUISprite::spriteWithName(kBuffBackground);
    // Without the picture the strip gets height 0.
    int const stripHeight = measure ? measure->getHeight() : 0;
    buffList_ = GUIListPanel::listPanel(true, false);
    // Clamped because a small view can be narrower than the reserved XY(520): a client width of
    // 400 less 520 would give -120.
    buffList_->setWidthAndHeight(std::max(0, int(float(getClientWidth()) - XY(520))), stripHeight);
    buffList_->setScrollMode(GUIScroll::ModeHidden);
    buffList_->setDelegate(this, 0);
    buffList_->setLowShadow(nullptr, nullptr);
    buffList_->setHighShadow(nullptr, nullptr);
    buffList_->setMinListAnchor(AnchorCenterX);
    buffList_->setIsPined(true);
    buffList_->setPosition(getWidth() / 2, int(float(getHeight()) - XY(20)),
                           AnchorCenterX | AnchorTop);
    addWidget(buffList_, 11);
    buffFrame_ = GUIBuffFrame::buffFrameRow(kBuffBackground, 0);
    // The whole buff row is a single list item, so the list scrolls it as one piece.
    buffList_->addListItem(buffFrame_);
}
