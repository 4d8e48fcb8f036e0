// GUIButtonPanelItem: a main-menu button. GL thread only.
#include "gui/main/hud/GUIButtonPanelItem.h"

#include "gui/main/MainGUI.h"

#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/offers/SpellBadge.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Builds a menu button from a back image, an optional icon and title, and a hidden arrow, and
// opens the module named by code_ when the button or the arrow is pushed. MainGUI decides whether
// the module may open; the same question, asked without a title, sets the greyed look. Two badge
// slots, red and green, are built on demand and dropped whole when their value falls below 1. The
// items with code "map" and "book" also listen to Model events and fill their own badges from the
// user's state.
constexpr char const* kBadgeFont = "static/data/font/normal_bold.fnt";
constexpr char const* kTitleFont = "static/data/font/small_gradient.fnt";
// Farm point news and map settings for the "map" item.
constexpr int kMapCodes[] = {140, 141, 142, 389};
// Level, attributes and spell book changes for the "book" item's badge.
constexpr int kBookCodes[] = {106, 157, 165};
constexpr char const* kSpellBadge = "static/data/gui/icons/tabUpgrade.png";

// Null when the current root is not a MainGUI. Callers count that as refused: a push opens
// nothing, the colour goes grey and the spell badge stays away.
std::shared_ptr<MainGUI> mainGui() {
    return std::dynamic_pointer_cast<MainGUI>(GUIRoot::current());
}

} // namespace

GUIButtonPanelItem::GUIButtonPanelItem(std::string back, std::string icon, std::string title,
                                       std::string code, float iconScale)
    : back_(std::move(back)), iconName_(std::move(icon)), title_(std::move(title)),
      code_(std::move(code)), iconScale_(iconScale) {}

GUIButtonPanelItem::~GUIButtonPanelItem() = default;

// The order matters: the icon is placed from the background's size, and the pointer from the
// item's height once the title and the button frame are in it. The badges are not filled here;
// they wait for a setter or an event.
void GUIButtonPanelItem::init_construct() {
    GUIFrame::init_construct();
    setTextAlt(title_, false);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // A bitmap title overlaps the button a little.
    setLayout(LayoutColumn, MorvikPlatforms::useTtfFonts() ? 0 : -int(XY(6)));

    buttonFrame_ = GUIFrame::frameAuto();
    buttonFrame_->setLayout(LayoutRow);
    buttonFrame_->setDelegate(this, 0);
    buttonFrame_->setSoundForAction(EvtWidgetPush, "");
    buttonFrame_->setModuleName("button_" + code_);
    buttonFrame_->setEffectForAction(EvtWidgetPress, "tap_uni");
    buttonFrame_->setIsTransparent(false);

    background_ = GUISprite::spriteWithName(back_);
    background_->setIsColored(true);
    buttonFrame_->addWidget(background_);
    if (!iconName_.empty()) {
        icon_ = GUILazySprite::lazySprite(iconName_, 0);
        icon_->setIsPined(true);
        icon_->setPosition(background_->getWidth() / 2, background_->getHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
        icon_->setImageScale(iconScale_);
        icon_->setIsColored(true);
        buttonFrame_->addWidget(icon_);
    }
    if (!title_.empty()) {
        titleLabel_ = GUILabel::labelWithString(title_, kTitleFont, 0, 1, false);
        addWidget(titleLabel_);
    }
    addWidget(buttonFrame_);

    // Made for each item and kept hidden, so setHilight can use it without a null check, provided
    // init_construct has run.
    pointer_ = ActionPointer::actionPointer(ActionPointer::Right, XY(2));
    pointer_->setIsPined(true);
    pointer_->setPosition(-int(XY(20)), getHeight() / 2, AnchorRight | AnchorCenterY);
    pointer_->setDelegate(this, 0);
    pointer_->setIsHidden(true);
    addWidget(pointer_);

    // The codes registered here are listed again in onEvent. A code added to the array alone would
    // arrive and refresh nothing.
    if (code_ == "map")
        for (int c : kMapCodes)
            Model::sharedInstance()->addEventListener(static_cast<Evt>(c), this);
    if (code_ == "book")
        for (int c : kBookCodes)
            Model::sharedInstance()->addEventListener(static_cast<Evt>(c), this);
}

void GUIButtonPanelItem::setButtonsDark_(bool dark) {
    if (background_) background_->setIsDark(dark);
    if (icon_) icon_->setIsDark(dark);
}

// A push counts from the button frame or from the arrow; press, release and hover count from the
// frame alone. The title goes along with the question here, so a refusal need not be silent as it
// is in refreshColor.
void GUIButtonPanelItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    bool const fromButton = sender && sender == buttonFrame_.get();
    if (evt == EvtWidgetPush && (fromButton || (sender && sender == pointer_.get()))) {
        auto gui = mainGui();
        if (gui && gui->isInterfaceAvailable(code_, title_, 0))
            scheduleOpenModule(code_, EventData{});
    } else if (fromButton &&
               (evt == EvtWidgetPress || evt == EvtWidgetRelease || evt == EvtWidgetMouseOver)) {
        // Read from the frame's present state, not from the event: a release with the mouse still
        // over the button leaves it dark.
        setButtonsDark_(buttonFrame_->getIsTouched() || buttonFrame_->getIsMouseOver());
    }
}

void GUIButtonPanelItem::refreshColor() {
    auto gui = mainGui();
    bool const allowed = gui && gui->isInterfaceAvailable(code_, "", 0);
    if (background_) background_->setIsEnabled(allowed);
    if (icon_) icon_->setIsEnabled(allowed);
}

// "hand" stays "hand", while "a/b" becomes "mouse" because of the slash. The result is fit for the
// image path that setHilight builds.
std::string GUIButtonPanelItem::pointerName(std::string const& status) {
    bool const plain = Utils::isSafeRelativePath(status) && status.find('/') == std::string::npos;
    return plain ? status : std::string("mouse");
}

// The colour is refreshed even when the highlight is being removed. With "mouse" the arrow takes
// "static/data/gui/follow/mouseActionIcon.png".
void GUIButtonPanelItem::setHilight(std::string const& name) {
    refreshColor();
    hilight_ = name;
    if (!name.empty()) {
        pointer_->setIcon("static/data/gui/follow/" + name + "ActionIcon.png");
        pointer_->playAnim();
        pointer_->setIsHidden(false);
    } else {
        pointer_->setIcon("");
        pointer_->stopAnim();
        pointer_->setIsHidden(true);
    }
}

namespace {

// An auto-sized badge frame round its circle, pinned at (x, y) of the item.
std::shared_ptr<GUIFrame> makeBadge(GUIFrame& item, int x, std::string const& circleImage,
                                    std::shared_ptr<GUISprite>& circle) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    circle = GUISprite::spriteWithName(circleImage);
    frame->addWidget(circle);
    frame->setIsPined(true);
    // Measured from the item's height at this moment: with a height of 120 and XY(36) equal to 36,
    // the centre lies at 84. A later change of the item's height does not move a badge that
    // already stands.
    frame->setPosition(x, item.getHeight() - int(XY(36)), AnchorCenterX | AnchorCenterY);
    item.addWidget(frame, 10);
    return frame;
}

// The white number in the middle of a badge, made on first use.
void showBadgeNumber(GUIFrame& frame, std::shared_ptr<GUILabel>& label, int value) {
    // The label lives as long as its badge, so later values change just the text and the position.
    if (!label) {
        label = GUILabel::labelWithString("", kBadgeFont, 0, 1, false);
        label->setIsPined(true);
        label->setColor({255, 255, 255});
        frame.addWidget(label);
    }
    label->setString(std::to_string(value));
    label->setPosition(frame.getWidth() / 2, frame.getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

} // namespace

// Does nothing when the badge exists. The red badge sits near the right edge and the green one
// near the left, so both can show together.
void GUIButtonPanelItem::setupExclamationFrame() {
    if (!badgeFrame_)
        badgeFrame_ = makeBadge(*this, getWidth() - int(XY(36)),
                                "static/data/gui/map/exclmCircle.png", badgeCircle_);
}

void GUIButtonPanelItem::setupExclamationSeaportFrame() {
    if (!seaFrame_)
        seaFrame_ =
            makeBadge(*this, int(XY(36)), "static/data/gui/map/exclmGreenCircle.png", seaCircle_);
}

// 3 builds the badge if needed and writes "3"; 0 or a negative count takes the whole badge away.
void GUIButtonPanelItem::setExclamationValue(int value) {
    if (value < 1) return removeExclamationIcon();
    setupExclamationFrame();
    showBadgeNumber(*badgeFrame_, badgeLabel_, value);
}

void GUIButtonPanelItem::setExclamationSeaportValue(int value) {
    if (value < 1) return removeExclamationSeaportIcon();
    setupExclamationSeaportFrame();
    showBadgeNumber(*seaFrame_, seaLabel_, value);
}

void GUIButtonPanelItem::setExclamationSprite(std::shared_ptr<GUISprite> const& sprite) {
    if (!sprite) return removeExclamationIcon();
    setupExclamationFrame();
    // The former picture has to leave the frame before the member is overwritten, or it would stay
    // there with nothing left to remove it by.
    if (badgePicture_) badgeFrame_->removeWidget(badgePicture_);
    badgePicture_ = sprite;
    badgePicture_->setIsPined(true);
    badgePicture_->setPosition(badgeFrame_->getWidth() / 2, badgeFrame_->getHeight() / 2,
                               AnchorCenterX | AnchorCenterY);
    badgeFrame_->addWidget(badgePicture_);
}

// The members are reset along with the frame because showBadgeNumber makes a label only when there
// is none: a label kept from the old frame would not be added to the next one.
void GUIButtonPanelItem::removeExclamationIcon() {
    if (badgeFrame_) removeWidget(badgeFrame_);
    badgeFrame_.reset();
    badgeLabel_.reset();
    badgePicture_.reset();
    badgeCircle_.reset();
}

void GUIButtonPanelItem::removeExclamationSeaportIcon() {
    if (seaFrame_) removeWidget(seaFrame_);
    seaFrame_.reset();
    seaLabel_.reset();
    seaCircle_.reset();
}

// The red badge counts active farm points on the main map, the green one those on the seaport map.
// The two are set separately, so one can vanish while the other stays.
void GUIButtonPanelItem::refreshMapCounters_() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    setExclamationValue(user.getFilteredActiveFarmPoints(world.getSettings().get<"mainMapId">()));
    setExclamationSeaportValue(
        user.getFilteredActiveFarmPoints(world.getSeaportSettings().get<"mapId">()));
}

void GUIButtonPanelItem::refreshSpellBadge_() {
    auto gui = mainGui();
    // Both must hold: a spell can be upgraded, and the "book" module is open to the player.
    bool const shown = Modules::Events::Detail::getIsSpellButtonUpgradable() && gui &&
                       gui->isInterfaceAvailable("book", "", 0);
    if (!shown) return removeExclamationIcon();
    // Kept while it shows: the events repeat.
    if (!badgePicture_) setExclamationSprite(GUISprite::spriteWithName(kSpellBadge));
}

// The base class gets the event too, whether or not a badge was refreshed.
void GUIButtonPanelItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    if (code_ == "map" && (code == 140 || code == 141 || code == 142 || code == 389))
        refreshMapCounters_();
    if (code_ == "book" && (code == 106 || code == 157 || code == 165)) refreshSpellBadge_();
    GUIFrame::onEvent(evt, sender, data);
}
