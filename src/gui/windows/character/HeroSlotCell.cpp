// HeroSlotCell. GL thread only.
#include "gui/windows/character/HeroSlotCell.h"

#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/improvement/GUIEmptySlotDescrWindow.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <vector>

namespace {

// Stands in for the enum lookup when the slot key is "dualHand". With three bits set it is passed
// to getSlotsByBitValue, so an empty two-hand cell can describe several slots in one window.
constexpr int kSlotCellTwoHandMask = 7;
constexpr int kSlotCellPopup = 1;

bool survivalMode() {
    return World::sharedInstance().getSettings().get<"survival">() > 0;
}

} // namespace

// The mask is worked out once here from the section and slot. The later setters for section, slot
// and mask each change one field and do not recompute the others, so whoever changes one must keep
// the three in step.
HeroSlotCell::HeroSlotCell(std::string section, std::string slot, std::string const& shadowPath,
                           int cellType, bool otherPlayer, float scale)
    : GUIItemCell("", "slots", GUICell::defaultOverlayImageFileName()),
      section_(std::move(section)), slot_(std::move(slot)), scale_(scale), cellType_(cellType),
      otherPlayer_(otherPlayer) {
    // The key is replaced before anything else uses it, so the question mark is looked up and
    // saved under "leftHand", and "dualHand" is never passed to getEnum.
    if (slot_ == "dualHand") {
        slot_ = "leftHand";
        mask_ = kSlotCellTwoHandMask;
    } else {
        mask_ = World::sharedInstance().getEnum(section_, slot_);
    }
    if (cellType_ == CellLong) {
        setBackground("static/data/gui/userInfo/cellLong.png", scale_);
        setIsWPicture(true);
    } else if (cellType_ == CellSmall) {
        setBackground("static/data/gui/userInfo/cellSmall.png", scale_);
    } else {
        setBackground("static/data/gui/userInfo/cellBig.png", scale_);
    }
    // Runs after the background is chosen, because setShadow centres its sprites on the cell's
    // current width and height.
    setShadow(shadowPath);
    setIsVisibleQuantityLabel(false);
    setIsEnabled(true);
}

HeroSlotCell::~HeroSlotCell() = default;

// The first call builds the silhouette and decides whether this cell gets a question mark at all.
// Later calls only swap the picture and leave position, scale and mark as they are.
void HeroSlotCell::setShadow(std::string const& path) {
    if (shadow_) {
        shadow_->loadImage(path, 0);
        return;
    }
    shadow_ = GUILazySprite::lazySprite(path, 0);
    shadow_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    shadow_->setSpriteScale(scale_);
    addWidget(shadow_);
    UserVO const& user = World::sharedInstance().user();
    // This is the only place that leads to a question sprite. A cell turned away here keeps
    // question_ null, and refreshQuestionSprite then does nothing for it.
    if (survivalMode() || otherPlayer_ || !user.isSlotWithQuestionMark(section_, slot_)) return;
    question_ = GUISprite::spriteWithName(cellType_ == CellSmall
                                              ? "static/data/gui/slots/smallQuestionIcon.png"
                                              : "static/data/gui/slots/bigQuestionIcon.png");
    question_->setIsPined(true);
    question_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    question_->setSpriteScale(scale_);
    addWidget(question_, 3);
    // The test above does not ask about the well phase. This call hides a new mark during that
    // phase, and a later refresh can bring it up.
    refreshQuestionSprite();
}

void HeroSlotCell::refreshQuestionSprite() {
    if (!question_) return;
    UserVO const& user = World::sharedInstance().user();
    question_->setIsVisible(!otherPlayer_ && !user.isBgWellPhase() &&
                            user.isSlotWithQuestionMark(section_, slot_));
}

void HeroSlotCell::setCompareText(std::string const& text) {
    compareText_ = text;
    putCompareIntoHint_();
}

void HeroSlotCell::setCompareTextColor(engine::Color3B const& colour) {
    compareColour_ = colour;
    putCompareIntoHint_();
}

void HeroSlotCell::setCompareItem(ItemData const& item) {
    compareItem_ = item;
    putCompareIntoHint_();
}

// Reads the whole hint data, replaces its own five keys and writes it back, so other keys survive.
// Each setter comes through here with all the stored values, so they may be called in any order.
void HeroSlotCell::putCompareIntoHint_() {
    EventData alt = getAltData();
    alt["compareText"] = compareText_;
    alt["compareTextColorR"] = int(compareColour_.r);
    alt["compareTextColorG"] = int(compareColour_.g);
    alt["compareTextColorB"] = int(compareColour_.b);
    alt["compareItem"] = compareItem_;
    setAltData(alt);
}

void HeroSlotCell::clearCell(std::string const& place) {
    GUIItemCell::clearCell(place);
    // A verdict belongs to the item it was made for: the next fill decides
    // anew, so an item without a counterpart never shows an old one.
    compareText_.clear();
    compareColour_ = {};
    compareItem_ = ItemData();
    // An empty cell must still take a tap, since defaultAction then describes what the slot is
    // for.
    setIsEnabled(true);
}

void HeroSlotCell::showItemInfo() {
    auto root = GUIRoot::current();
    if (!root) return;
    EventData payload{{"place", getPlace()},       {"itemTplId", getItemTplId()},
                      {"itemData", getItemData()}, {"npcItem", getNpcItem()},
                      {"maxLevel", getMaxLevel()}, {"msgText", compareText_},
                      {"msgColor", compareColour_}};
    // The key is left out when there is no counterpart, while "msgText" and "msgColor" are always
    // sent, even when blank.
    if (!compareItem_.isEmpty()) payload["compareItem"] = compareItem_;
    root->openItemInfo(payload);
}

// Clears the question mark first, then shows the worn item if there is one. The mode and ownership
// checks come after that, so they hold back only the description of an empty slot.
void HeroSlotCell::defaultAction() {
    UserVO& user = World::sharedInstance().user();
    // Any tap on a visible mark counts as having seen the slot, even when one of the returns below
    // ends the tap without a window.
    if (question_ && question_->getIsVisible()) {
        question_->setIsVisible(false);
        user.saveSlotWithoutQuestionMark(section_, slot_);
    }
    if (getItemTplId() != 0) {
        showItemInfo();
        return;
    }
    if (survivalMode()) return;
    // On another player's doll only the empty ship slot goes on to its description.
    if (otherPlayer_ && slot_ != "shipSlot") return;
    if (user.isBgWellPhase()) return;

    World const& world = World::sharedInstance();
    std::vector<Slot const*> slots;
    // Drops null lookups, so the window receives only slots that exist.
    auto one = [&slots](Slot const* slot) {
        if (slot) slots.push_back(slot);
    };
    // The section picks the lookup, except for the ship, which is known by its slot key and is
    // tested before "dragonformSlotMask". Only "slotMask" can give more than one slot.
    if (section_ == "slotMask") {
        for (Slot const* slot : world.getSlotsByBitValue(mask_)) one(slot);
    } else if (section_ == "dragonSlotMask") {
        one(world.getSlotByDragonMask(mask_));
    } else if (section_ == "mountSlotMask") {
        one(world.getSlotByMountMask(mask_));
    } else if (slot_ == "shipSlot") {
        one(world.getSlotByShipMask(mask_));
    } else if (section_ == "dragonformSlotMask") {
        one(world.getSlotByDragonformMask(mask_));
    }
    // A section without a branch or a mask without a record ends here, and no popup opens.
    if (slots.empty()) return;
    Gui::PopupParams params(kSlotCellPopup, GUIEmptySlotDescrWindow::createEmptySlotWindow(slots),
                            this_widget());
    WindowsScreenPort::currentOrNone()->openPopup(params);
}
