// GUIBottomPanel: the belts, the linked bar and their sliders. GL thread only.
#include "gui/main/hud/GUIBottomPanel.h"

#include "gui/main/MainGUI.h"
#include "gui/main/hud/GUIBeltSwitcher.h"
#include "gui/main/hud/GUIShopButton.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/QuestTargets.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char const* kSliderImage = "static/data/gui/bottom/bottom_slider.png";
constexpr char const* kChatImage = "static/data/gui/bottom/bottom_btn_chat.png";
constexpr char const* kMorokBelt = "moroksBelt";
constexpr int kChatTag = 0;

// Battle model codes: the belt source type set, the state, the end, item
// and spell state.
constexpr int kFightCodes[] = {40, 73, 75, 51};
// Model codes: item info shown, money and player info, level, belts
// changed, one item changed or removed, the whole item list.
constexpr int kModelCodes[] = {101, 102, 106, 114, 144, 145, 148};

// Null when the current root is not a MainGUI, so callers test the result before reading sizes or
// panels from it.
std::shared_ptr<MainGUI> mainGui() {
    return std::dynamic_pointer_cast<MainGUI>(GUIRoot::current());
}

UserVO& user() {
    return World::sharedInstance().user();
}

// A widget that is null counts as hidden, which lets the layout add up insets without separate
// null checks.
bool shown(std::shared_ptr<GUIWidget> const& widget) {
    return widget && widget->getIsVisible();
}

} // namespace

GUIBottomPanel::GUIBottomPanel() = default;

GUIBottomPanel::~GUIBottomPanel() = default;

// The build order matters. The cell size feeds the slider positions, the chat and shop buttons
// give their widths to the switchers beside them, and the right slider is placed from the left
// one. The lists and load bars must all exist before the first slidePanel, which tests only the
// sliders for null.
void GUIBottomPanel::init_construct() {
    GUIFrame::init_construct();
    setIsTransparent(false);
    {
        // This sprite is made only to be measured: its width is the snapping step and its height
        // becomes the panel's own height.
        auto cell = GUISprite::spriteWithName(kCellImage);
        cellWidth_ = cell->getSpriteWidth();
        cellHeight_ = cell->getSpriteHeight();
    }
    auto gui = mainGui();
    setWidthAndHeight(gui ? gui->getWidth() : 0, int(cellHeight_));
    int const width = getWidth();

    chatFrame_ = GUIFrame::frameAuto();
    chatFrame_->setLayout(LayoutRow);
    chatFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    chatFrame_->setPosition(0, 0, AnchorDefault);
    chatButton_ = GUISpriteButton::buttonWithName(kChatImage);
    chatButton_->setDelegate(this, kChatTag);
    chatButton_->setTextAlt(Morvik::translate("Чат"), false);
    chatFrame_->addWidget(chatButton_, 0);
    addWidget(chatFrame_, 110);

    shopButton_ = GUIShopButton::shopButton();
    shopButton_->setIsPined(true);
    shopButton_->setPosition(width, 0, AnchorRight | AnchorBottom);
    addWidget(shopButton_, 110);

    beltSwitcher_ = GUIBeltSwitcher::beltSwitcher();
    // Pushes on both switchers go to the main GUI, not to this panel; the new place comes back
    // through setActiveBelt or setActiveLinked.
    beltSwitcher_->setDelegate(gui.get(), MainGuiEventSwitchBelt);
    // The switcher overlaps the chat button by XY(8). slidePanel subtracts the same amount when it
    // works out where the belt starts, so change the two together.
    beltSwitcher_->setPosition(chatButton_->getWidth() - int(XY(8)), 0, AnchorDefault);
    addWidget(beltSwitcher_, 5);

    linkSwitcher_ = GUIBeltSwitcher::beltSwitcher();
    linkSwitcher_->setDelegate(gui.get(), MainGuiEventSwitchLinked);
    linkSwitcher_->setPosition(width - shopButton_->getWidth(), 0, AnchorRight | AnchorBottom);
    linkSwitcher_->setIsVisible(false);
    addWidget(linkSwitcher_, 5);

    beltBar_ = GUIBeltProgress::beltProgress();
    addWidget(beltBar_, 1);
    morokBar_ = GUIBeltProgress::beltProgress();
    morokBar_->setIsVisible(false);
    addWidget(morokBar_, 1);

    auto makeSlider = [this](int tag) {
        auto slider = GUISpriteButton::buttonWithName(kSliderImage);
        slider->setDelegate(this, tag);
        slider->setIsMovableX(true);
        slider->setIsMovableY(false);
        slider->setHoverCursor(2);
        return slider;
    };
    leftSlider_ = makeSlider(kLeftSliderTag);
    // Starting division: with cells 50 wide and a width of 1200 the left slider is centred at 100
    // + 400 = 500, and the right one two cells further on, at 600. The slidePanel calls below then
    // limit and snap both.
    leftSlider_->setPosition(int(2 * cellWidth_) + width / 3, 0, AnchorCenterX | AnchorBottom);
    rightSlider_ = makeSlider(kRightSliderTag);
    rightSlider_->setPosition(int(2 * cellWidth_) + leftSlider_->getLeft() +
                                  leftSlider_->getWidth() / 2,
                              0, AnchorCenterX | AnchorBottom);
    // Stays hidden until refreshBelt finds that the morok belt is to be shown.
    rightSlider_->setIsVisible(false);
    addWidget(leftSlider_, 5);
    addWidget(rightSlider_, 5);

    // Builds one single-row bar: the cells go into the member passed by reference, and the
    // scrolling list that holds them is returned. Inertia snaps by one cell width, so a bar comes
    // to rest on a cell's edge.
    auto makeBar = [this](std::shared_ptr<GUIItemCells>& cells, int columns,
                          std::string const& place, float z) {
        cells = GUIItemCells::createItemCells(kCellImage, columns, 1, place);
        auto list = GUIListPanel::listPanel(true);
        list->addListItem(cells);
        list->resizeByContent(true, true);
        list->setScrollMode(GUIScroll::ModeHidden);
        list->setInertiaMode(GUIListPanel::InertiaSnap, int(cellWidth_));
        addWidget(list, z);
        return list;
    };
    UserVO const& player = user();
    beltList_ = makeBar(beltCells_, 32, player.getCurrentBelt(), 1);
    morokList_ = makeBar(morokCells_, 24, kMorokBelt, 2);
    morokList_->setIsVisible(false);
    linkedList_ = makeBar(linkedCells_, 64, player.getCurrentLinked(), 3);

    // The left slider goes first because the right one measures from its edge. Nothing is saved,
    // so this provisional division does not replace the one stored for the player.
    slidePanel(leftSlider_.get(), false, false);
    slidePanel(rightSlider_.get(), false, false);

    for (int code : kFightCodes)
        FightModel::shared()->addEventListener(static_cast<Evt>(code), this);
    for (int code : kModelCodes)
        Model::sharedInstance()->addEventListener(static_cast<Evt>(code), this);
}

// ---- Layout ----

void GUIBottomPanel::moveSlider_(GUISpriteButton& slider, float x) {
    // Here x is the left edge, as read by getLeft, even for a slider first placed by its centre.
    // Fractions are cut off.
    slider.setPosition(int(x), slider.getBottom(), AnchorDefault);
}

float GUIBottomPanel::snapShift_(float distance) const {
    // A cell image that failed to load has no width: whole pixels then.
    int const cell = std::max(1, int(cellWidth_));
    // The remainder decides the direction. With cells of 50, a distance of 130 leaves 30, at least
    // half a cell, and gives +20 to reach 150; 120 leaves 20 and gives -20 to reach 100. A
    // negative distance has a negative remainder and moves up towards zero.
    int const rest = int(distance) % cell;
    if (rest == 0) return 0;
    return float(-rest) + (2 * rest >= cell ? cellWidth_ : 0);
}

void GUIBottomPanel::slideLeft_(float inset, float rightInset, bool moving) {
    GUISpriteButton& left = *leftSlider_;
    float const width = float(getWidth());
    float const leftWidth = float(left.getWidth());
    float const x = float(left.getLeft());
    // The belt keeps at least one cell, and this limit is tested first, so it wins when the strip
    // is too narrow for both. The upper limit leaves one cell for the next bar: the morok belt
    // when the right slider is shown, otherwise the linked bar.
    if (inset + cellWidth_ > x)
        moveSlider_(left, std::trunc(inset + cellWidth_));
    else if (shown(rightSlider_) && x > float(rightSlider_->getLeft()) - cellWidth_ - leftWidth)
        moveSlider_(left, float(rightSlider_->getLeft()) - cellWidth_ - leftWidth);
    else if (!shown(rightSlider_) && x > width - rightInset - cellWidth_ - leftWidth)
        moveSlider_(left, width - rightInset - cellWidth_ - leftWidth);
    if (!moving) {
        // Measured from the belt's start, so the belt itself comes out in whole cells. With an
        // inset of 100, cells of 50 and the slider at 337, the distance 237 leaves 37, the shift
        // is +13 and the belt is 250 long, five cells.
        float const shift = snapShift_(float(left.getLeft()) - inset);
        if (shift != 0) moveSlider_(left, float(left.getLeft()) + shift);
    }
    // Done while dragging too, so the load bar follows the slider.
    beltBar_->setLength(float(left.getLeft()) - inset);
}

void GUIBottomPanel::slideRight_(float rightInset, bool moving) {
    GUISpriteButton& right = *rightSlider_;
    GUISpriteButton const& left = *leftSlider_;
    float const width = float(getWidth());
    // Keeps one cell for the linked bar on the right and one for the morok belt on the left.
    auto limit = [&] {
        float const most = width - rightInset - cellWidth_ - float(right.getWidth());
        float const least = cellWidth_ + float(left.getLeft()) + float(left.getWidth());
        if (float(right.getLeft()) > most)
            moveSlider_(right, most);
        else if (float(right.getLeft()) < least)
            moveSlider_(right, least);
    };
    limit();
    if (!moving) {
        float const from = float(left.getLeft() + left.getWidth());
        float const shift = snapShift_(float(right.getLeft()) - from);
        if (shift != 0) moveSlider_(right, float(right.getLeft()) + shift);
        // Snapping can push the slider past a limit again, and the limit wins over whole cells.
        // With the left slider ending at 400, cells of 50 and a rightmost place of 540, a slider
        // at 530 snaps to 550 and is then brought back to 540.
        limit();
    }
}

// Recomputes the whole strip in one pass: the insets taken by the visible buttons, then the limits
// and snap of the given slider, then the sizes and places of the lists from where both sliders
// ended up. Only the given slider is adjusted, so callers that change an inset call this once for
// each, left first.
void GUIBottomPanel::slidePanel(GUIWidget* slider, bool moving, bool save) {
    if (!leftSlider_ || !rightSlider_) return;
    // Start of the belt. With a chat button 90 wide, XY(8) equal to 8 and a visible switcher 30
    // wide, it is 90 - 8 + 30 = 112; hidden widgets take no room.
    float inset = shown(chatButton_) ? float(chatButton_->getWidth()) - XY(8) : 0;
    if (shown(beltSwitcher_)) inset += float(beltSwitcher_->getWidth());
    beltBar_->setPosition(int(inset), getHeight(), AnchorDefault);
    float rightInset = shown(shopButton_) ? float(shopButton_->getWidth()) : 0;
    if (shown(linkSwitcher_)) rightInset += float(linkSwitcher_->getWidth());

    if (slider == leftSlider_.get())
        slideLeft_(inset, rightInset, moving);
    else if (slider == rightSlider_.get())
        slideRight_(rightInset, moving);

    GUISpriteButton const& left = *leftSlider_;
    GUISpriteButton const& right = *rightSlider_;
    int const middle = getHeight() / 2;
    int const cellHeight = int(cellHeight_);
    int const leftEnd = left.getLeft() + left.getWidth();
    beltList_->setWidthAndHeight(left.getLeft() - int(inset), cellHeight);
    beltList_->setPosition(int(inset), middle, AnchorLeft | AnchorCenterY);
    // refreshBelt shows and hides the morok list and the right slider together. This test reads
    // the list while slideLeft_ reads the slider, so the two must agree.
    bool const morok = shown(morokList_);
    if (morok) {
        int const length = right.getLeft() - leftEnd;
        morokList_->setWidthAndHeight(length, cellHeight);
        morokList_->setPosition(leftEnd, middle, AnchorCenterY);
        morokBar_->setPosition(leftEnd, getHeight(), AnchorDefault);
        morokBar_->setLength(float(length));
    }
    // The linked bar starts after the last visible slider and takes all the room left. With a
    // width of 1200, a right inset of 200, a slider ending at 700 and XY(4) equal to 4, it gets
    // 304.
    GUISpriteButton const& last = morok ? right : left;
    int const lastEnd = last.getLeft() + last.getWidth();
    linkedList_->setWidthAndHeight(int(float(getWidth()) - rightInset - float(lastEnd) + XY(4)),
                                   cellHeight);
    linkedList_->setPosition(lastEnd, middle, AnchorLeft | AnchorCenterY);

    // A drag passes save as true on each step, but nothing is stored until the slider settles.
    // Positions are divided by the master scale first: a left edge of 300 at scale 2 is stored as
    // 150. Both sliders are stored, whichever one moved.
    if (save && !moving) {
        float const scale = MorvikPlatforms::getMasterScale();
        user().saveSlidersSettings(int(float(left.getLeft()) / scale),
                                   int(float(right.getLeft()) / scale));
    }
}

// Takes the positions as they are, with no scaling here, so they must already be in the units of
// getLeft.
void GUIBottomPanel::refreshSliders(int leftX, int rightX) {
    if (leftX < 1 || rightX < 1) return;
    // Both sliders are moved before either is fitted, because the limits of each depend on the
    // other; fitting the left one at once would test it against the right one's old place.
    moveSlider_(*leftSlider_, float(leftX));
    moveSlider_(*rightSlider_, float(rightX));
    slidePanel(leftSlider_.get(), false, false);
    slidePanel(rightSlider_.get(), false, false);
}

void GUIBottomPanel::onGuiResized() {
    auto gui = mainGui();
    // The new width must be set first, since the right-hand widgets and the slider limits are all
    // computed from it.
    if (gui) setWidth(gui->getWidth());
    shopButton_->setPosition(getWidth(), 0, AnchorRight | AnchorBottom);
    linkSwitcher_->setPosition(getWidth() - shopButton_->getWidth(), 0, AnchorRight | AnchorBottom);
    // The sliders keep their left edges and are only limited and snapped to the new width. Nothing
    // is saved, so resizing the window leaves the player's stored division alone.
    slidePanel(leftSlider_.get(), false, false);
    slidePanel(rightSlider_.get(), false, false);
}

// ---- Bars ----

void GUIBottomPanel::fillBelt_(GUIItemCells& cells, std::string const& place, bool fight) {
    Bag const& bag = user().getBag();
    // The player's list sets the order of the cells. An article with none left in this place keeps
    // a cell by its template id outside a battle, but is dropped during one, where refreshBelt
    // decides from the filled cells whether to show the morok belt.
    for (int id : user().getBeltArticles(place)) {
        ItemData const* item = bag.getItemByArticleId(id, "");
        if (item && item->getPlaceCount(place) >= 1)
            cells.setItem(*item, item->getPlaceCount(place), "", 0);
        else if (!fight)
            cells.setItemWithTplId(id, 0);
    }
}

// Order matters here: fill the cells, append missing items, decide what is visible, and only then
// call refreshCapacity, which re-fits the strip from that visibility. The belt shown is the one
// named by the cells' place, so setActiveBelt sets that place first.
void GUIBottomPanel::refreshBelt(bool autoAdd) {
    ++beltRefreshes_;
    auto gui = mainGui();
    bool const fight = gui && gui->isFightMode();
    UserVO& player = user();
    std::string const belt = beltCells_->getPlace();
    beltCells_->clearCells();
    morokCells_->clearCells();
    fillBelt_(*beltCells_, belt, fight);
    fillBelt_(*morokCells_, kMorokBelt, fight);
    if (autoAdd) {
        bool added = false;
        for (auto const& entry : player.getBag().getItems()) {
            ItemData const& item = entry.second;
            int const id = item.getItemTplId();
            // An index of -1 means the list does not name the item. The current belt is tried
            // first, so an item lying in both places and missing from both lists joins only the
            // current belt in this pass.
            if (item.getPlaceCount(belt) >= 1 && player.getBeltArticleIndx(id, belt) == -1) {
                player.justAddToBelt(id, belt);
                beltCells_->setItem(item, item.getPlaceCount(belt), "", 0);
                added = true;
            } else if (item.getPlaceCount(kMorokBelt) >= 1 &&
                       player.getBeltArticleIndx(id, kMorokBelt) == -1) {
                player.justAddToBelt(id, kMorokBelt);
                morokCells_->setItem(item, item.getPlaceCount(kMorokBelt), "", 0);
                added = true;
            }
        }
        // Saved once after the loop, and only when something was appended, so an ordinary rebuild
        // stores nothing.
        if (added) {
            player.saveBeltsCells(belt);
            player.saveBeltsCells(kMorokBelt);
        }
    }
    // In a battle the morok belt appears only if it has something in it; outside one the skill
    // alone decides, so an empty belt is still shown.
    bool const morok =
        fight ? morokCells_->getTotalFillCells() >= 1 : player.getSkill("moroksBeltSize") >= 1;
    morokList_->setIsVisible(morok);
    rightSlider_->setIsVisible(morok);
    morokBar_->setIsVisible(morok && beltWeightVisible_);
    updateCellsEnableState();
    refreshCapacity();
    // Cleared by a rebuild from any caller, so clientUpdate does not repeat the work for changes
    // marked before it.
    beltDirty_ = false;
}

// Updates the load bars and the belt switcher, then re-fits the strip. The switcher's visibility
// has to be set before the slidePanel calls, because its width is part of the belt's inset. With a
// morok size below 1 that bar is left as it was.
void GUIBottomPanel::refreshCapacity() {
    UserVO const& player = user();
    beltBar_->refreshBeltProgress(beltCells_->getTotalWeight(), player.getSkill("beltSize"));
    beltSwitcher_->switchBelt(beltCells_->getPlace());
    beltSwitcher_->setIsVisible(int(player.getAttr("addBelt")) != 0);
    int const morokSize = player.getSkill("moroksBeltSize");
    if (morokSize >= 1) morokBar_->refreshBeltProgress(morokCells_->getTotalWeight(), morokSize);
    slidePanel(leftSlider_.get(), false, false);
    slidePanel(rightSlider_.get(), false, false);
}

// Linked articles are counted in the bag, not in a belt place. One with none left keeps its cell
// by template id in a battle too, unlike in fillBelt_.
void GUIBottomPanel::refreshShortcuts() {
    std::string const& place = linkedCells_->getPlace();
    linkSwitcher_->switchBelt(place);
    linkedCells_->clearCells();
    Bag const& bag = user().getBag();
    for (int id : user().getLinkedArticles(place)) {
        ItemData const* item = bag.getItemByArticleId(id, "");
        if (!item || item->getPlaceCount("bag") <= 0)
            linkedCells_->setItemWithTplId(id, 0);
        else
            linkedCells_->setItem(*item, item->getPlaceCount("bag"), "", 0);
    }
    linkedCells_->updateEnableState();
    linkedCells_->refreshAutocharge();
}

void GUIBottomPanel::refreshAutocharge() {
    linkedCells_->refreshAutocharge();
}

void GUIBottomPanel::updateCellsEnableState() {
    beltCells_->updateEnableState();
    morokCells_->updateEnableState();
    linkedCells_->updateEnableState();
    shopButton_->refreshColor();
}

void GUIBottomPanel::setActiveBelt(std::string const& place) {
    // The place comes first because refreshBelt reads it back from the cells to choose the list.
    // The scroll is reset so the new belt is seen from its first cell.
    beltCells_->setPlace(place);
    beltList_->setScrollPosition(0);
    refreshBelt(true);
}

void GUIBottomPanel::setActiveLinked(std::string const& place) {
    linkedCells_->setPlace(place);
    linkedList_->setScrollPosition(0);
    refreshShortcuts();
}

// Locks the switcher until battle code 75 arrives, then turns the numeric type into its key and
// gives it to the player as the belt's name. The cells are not touched here; they change when
// setActiveBelt is called.
void GUIBottomPanel::setActiveBeltSrcType(int srcType) {
    beltSwitcher_->setIsEnabled(false);
    user().setActiveBelt(World::sharedInstance().getFightConstKey("spellSrcType", srcType), true);
}

void GUIBottomPanel::disableBeltSwitcher() {
    beltSwitcher_->setIsEnabled(false);
}

// The flag is kept because refreshBelt uses it when it shows the morok bar later. That bar is
// opened or closed here only while its belt is shown.
void GUIBottomPanel::setBeltWeightVisible(bool visible) {
    beltWeightVisible_ = visible;
    visible ? beltBar_->open() : beltBar_->close();
    if (shown(morokList_)) visible ? morokBar_->open() : morokBar_->close();
}

int GUIBottomPanel::getCurBeltTotalWeight() const {
    return beltCells_ ? beltCells_->getTotalWeight() : 0;
}

int GUIBottomPanel::getMorokBeltTotalWeight() const {
    return morokCells_ ? morokCells_->getTotalWeight() : 0;
}

// An index without a cell and an empty cell both give 0, as does a call before the cells are
// built.
int GUIBottomPanel::getBeltItemTplId(int index) const {
    GUIItemCell const* cell = beltCells_ ? beltCells_->getItemByIndex(index) : nullptr;
    return cell && !cell->isEmptyCell() ? cell->getItemTplId() : 0;
}

// Availability is tested before fightUseItem, so a disabled cell starts no action. True means that
// call succeeded, not merely that the cell was found.
bool GUIBottomPanel::useBeltItem(int tplId) {
    GUIItemCell* cell = beltCells_ ? beltCells_->getItemByTplId(tplId) : nullptr;
    return cell && cell->getIsAvailable() && cell->fightUseItem();
}

void GUIBottomPanel::showPointer(bool show) {
    if (show)
        linkedCells_->showPointerForCell(0, "static/data/gui/follow/mouseActionIcon.png");
    else
        linkedCells_->hidePointerForCell(0);
}

void GUIBottomPanel::refreshLinkSwitcher_() {
    // A setting of 0 turns the switcher off at every level; with 10 it is hidden at level 9 and
    // shown at 10. The strip is re-fitted only when the visibility changes, since that alters the
    // right inset.
    int const least = World::sharedInstance().getSettings().get<"minLevelForMultipleLinkPresets">();
    bool const wanted = least != 0 && user().getLevel() >= least;
    if (wanted == linkSwitcher_->getIsVisible()) return;
    linkSwitcher_->setIsVisible(wanted);
    slidePanel(leftSlider_.get(), false, false);
    slidePanel(rightSlider_.get(), false, false);
}

// ---- Chat badge and goals ----

void GUIBottomPanel::setExclamationChatValue(int value) {
    // The value is only a switch: anything above 0 shows the same "!" and no count, and 0 or less
    // takes the badge away.
    if (value <= 0) return removeExclamationChatIcon();
    if (!chatFrame_) return;
    // Built on first need and reused until removed. The circle goes in before the label is placed,
    // because the label is centred from the frame's size.
    if (!badgeFrame_) {
        badgeFrame_ = GUIFrame::frameAuto();
        badgeFrame_->setLayout(LayoutRow);
        badgeFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        badgeFrame_->addWidget(GUISprite::spriteWithName("static/data/gui/map/exclmCircle.png"), 0);
        badgeLabel_ =
            GUILabel::labelWithString("!", "static/data/font/normal_bold.fnt", 0, 1, false);
        badgeLabel_->setIsPined(true);
        badgeLabel_->setColor({255, 255, 255});
        badgeFrame_->addWidget(badgeLabel_, 0);
        badgeLabel_->setPosition(badgeFrame_->getWidth() / 2, badgeFrame_->getHeight() / 2,
                                 AnchorCenterX | AnchorCenterY);
        badgeFrame_->setIsPined(true);
        badgeFrame_->setPosition(chatFrame_->getWidth() - int(XY(36)),
                                 chatFrame_->getHeight() - int(XY(36)),
                                 AnchorCenterX | AnchorCenterY);
        chatFrame_->addWidget(badgeFrame_, 10);
    }
    badgeLabel_->setString("!");
}

void GUIBottomPanel::removeExclamationChatIcon() {
    if (!chatFrame_ || !badgeFrame_) return;
    chatFrame_->removeWidget(badgeFrame_);
    // Dropping both pointers makes the next positive value build a new badge; until then
    // getChatBadgeLabel returns null.
    badgeFrame_.reset();
    badgeLabel_.reset();
}

// Reacts to the shop goal only; a target of another sub-type leaves the present highlight as it
// is.
void GUIBottomPanel::setGoalHilight(TargetObjectVO const& target) {
    if (shopButton_ && target.getSubType() == "buyInStore")
        shopButton_->setHilight(GUIButtonPanelItem::pointerName(target.getStatus()));
}

void GUIBottomPanel::removeGoalHilight() {
    if (shopButton_) shopButton_->setHilight("");
}

std::string GUIBottomPanel::getGoalHilight() const {
    return shopButton_ ? shopButton_->getHilight() : std::string();
}

// ---- Input and events ----

void GUIBottomPanel::onChatPush_() {
    auto gui = mainGui();
    // Without a main GUI or a chat panel the push does nothing. Otherwise the stored chat state is
    // changed along with the window, so the two stay in step.
    auto chat = gui ? gui->getChatPanel() : nullptr;
    if (!chat) return;
    if (chat->isOpen()) {
        // An open chat stays open through a battle.
        if (gui->isFightMode()) return;
        scheduleCloseModule("chat");
        user().setChatState(false);
    } else {
        scheduleOpenModule("chat", EventData{});
        user().setChatState(true);
    }
}

// Sliders are told apart by their tags, the chat button by the sender itself. Dragging moves a
// slider freely within its limits; release snaps it and stores the division.
void GUIBottomPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (eventId == kLeftSliderTag || eventId == kRightSliderTag) {
        GUIWidget* slider = eventId == kLeftSliderTag ? leftSlider_.get() : rightSlider_.get();
        if (evt == EvtWidgetDrag)
            slidePanel(slider, true, true);
        else if (evt == EvtWidgetRelease)
            slidePanel(slider, false, true);
    } else if (evt == EvtWidgetPush && sender && sender == chatButton_.get()) {
        onChatPush_();
    }
}

void GUIBottomPanel::clientUpdate(float dt) {
    // Several item changes in one frame lead to a single rebuild here, ahead of the children's
    // update. Auto-add is on, so items that have just arrived in a belt place get a cell.
    if (beltDirty_) refreshBelt(true);
    GUIFrame::clientUpdate(dt);
}

void GUIBottomPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    // Both sources send plain numeric codes, so each code is read together with its sender. No
    // branch returns early: the base class gets every event at the end.
    bool const fromFight = sender == FightModel::shared().get();
    if (fromFight && code == 40) {
        // The server's payload may lack the type: the first belt then.
        setActiveBeltSrcType(getEventData<int>(data, "activeBeltSrcType", 0));
    } else if (fromFight && code == 73) {
        FightUserVO const* self = FightModel::shared()->getSelfInfo();
        // Type 0 leaves the belt alone here, while for code 40 a missing type counts as 0 and is
        // applied.
        if (self && self->getActiveBeltSrcType() != 0)
            setActiveBeltSrcType(self->getActiveBeltSrcType());
    } else if (fromFight && code == 75) {
        beltSwitcher_->setIsEnabled(true);
        updateCellsEnableState();
        linkedCells_->hidePointerForCell(0);
    } else if ((fromFight && code == 51) || (!fromFight && code == 102)) {
        updateCellsEnableState();
    } else if (!fromFight) {
        switch (code) {
        case 101:
            linkedCells_->hidePointerForCell(0);
            break;
        case 106:
            refreshLinkSwitcher_();
            break;
        case 114:
            // Auto-add is off: with it on, an item still lying in the belt's place but no longer
            // in the list would be appended again and the list saved.
            refreshBelt(false);
            break;
        case 144:
        case 145:
            beltDirty_ = true;
            break;
        case 148:
            refreshBelt(true);
            break;
        default:
            break;
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}
