/*
 * Builds the button's two skins with its caption, icon and pointer, and swaps the skins as it is
 * pressed or touched. A factory picks a constructor, which adds the normal skin as tileset 0 and
 * the pressed one as tileset 1 and ends in finishSetup_, so that the button starts out looking
 * released. The factory then hands its caption to setLabel_, which the column layout centres. From
 * there on setIsPressed and setIsTouched both end in refreshSkins_, which works out the look from
 * the two flags.
 */
#include "gui/toolkit/GUIAuctionButton.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ActionPointer.h"

#include <algorithm>

namespace {

constexpr engine::Color3B abKCaptionColor{64, 32, 0};
constexpr std::size_t abKCapacity = 8;

int abXy(float length) {
    return int(XY(length));
}

// A button narrower than its padding would give a negative wrap width, so the width is held at 0
// or more.
std::shared_ptr<GUILabel> abCaption(std::string const& text, std::string const& font, int width,
                                    int alignment) {
    auto label = GUILabel::labelWithString(text, font, std::max(width, 0), alignment, false);
    label->setColor(abKCaptionColor);
    return label;
}

} // namespace

std::shared_ptr<GUIAuctionButton> GUIAuctionButton::buttonWithLabel2(int width, int height,
                                                                     std::string const& text,
                                                                     std::string const& font) {
    auto button = Morvik::create<GUIAuctionButton>(width, height);
    // XY(16) is the room taken by the two side margins of XY(8) that finishSetup_ sets, apart from
    // rounding.
    button->setLabel_(abCaption(text, font, width - abXy(16), 1));
    return button;
}

std::shared_ptr<GUIAuctionButton>
GUIAuctionButton::buttonWithLabel(int width, std::string const& text, std::string const& font) {
    auto button = Morvik::create<GUIAuctionButton>(width, kNormalSkin, kPressedSkin);
    button->setLabel_(abCaption(text, font, width - abXy(16), 1));
    return button;
}

std::shared_ptr<GUIAuctionButton>
GUIAuctionButton::buttonSmallWithLabel(int width, std::string const& text,
                                       std::string const& normalPattern,
                                       std::string const& pressedPattern) {
    auto button = Morvik::create<GUIAuctionButton>(width, normalPattern, pressedPattern);
    auto label = GUILabel::labelWithString(text, "static/data/font/normal.fnt",
                                           std::max(width - abXy(16), 0), 1, false);
    label->setColor(Gui::Default::Color("title"));
    label->setLineSpace(-8);
    button->setLabel_(label);
    return button;
}

std::shared_ptr<GUIAuctionButton> GUIAuctionButton::buttonWithIcon(
    int width, std::string const& icon, std::string const& text, int textLeft,
    std::string const& font, std::string const& normalPattern, std::string const& pressedPattern) {
    auto button = Morvik::create<GUIAuctionButton>(
        width, normalPattern.empty() ? std::string(kNormalSkin) : normalPattern,
        pressedPattern.empty() ? std::string(kPressedSkin) : pressedPattern);
    if (!icon.empty()) {
        auto sprite = GUILazySprite::lazySprite(icon, 0);
        // The icon is pinned and placed by hand, unlike the caption, which gets its place from the
        // layout.
        sprite->setIsPined(true);
        sprite->setPosition(abXy(16), button->getHeight() / 2, AnchorLeft | AnchorCenterY);
        button->addWidget(sprite);
    }
    if (!text.empty()) {
        int const margin = abXy(8);
        // Replaces the even margins the constructor has already set: the left one grows to
        // textLeft, so the caption starts beside the icon.
        button->setClientMargin(textLeft, margin, margin, margin);
        // With a width of 200, a textLeft of 40 and XY(16) giving 16, the caption gets 200 − 16 −
        // 40 = 144.
        int const room = width - abXy(16) - textLeft;
        auto label = abCaption(text, font, room, 0);
        // A label can report more width than it was given; just then the text is set again with
        // the last flag on.
        if (label->getWidth() > room) label->setStringWithAlign(text, room, 0, true);
        button->setLabel_(label);
    }
    return button;
}

GUIAuctionButton::GUIAuctionButton(int width, int height) {
    if (auto normal =
            Tileset::tilesetWithRow(0, "static/data/gui/chat/chatUserSelectedLeft.png",
                                    "static/data/gui/chat/chatUserSelectedCenter.png",
                                    "static/data/gui/chat/chatUserSelectedRight.png", abKCapacity))
        addTileset(normal);
    if (auto pressed = Tileset::tilesetWithRow(1, "static/data/gui/chat/chatUserSelectedLeft.png",
                                               "static/data/gui/chat/chatUserSelectedCenter.png",
                                               "static/data/gui/chat/chatUserSelectedRight.png",
                                               abKCapacity)) {
        pressed->setColor({0, 255, 0});
        addTileset(pressed);
    }
    setWidthAndHeight(width, height);
    finishSetup_();
}

GUIAuctionButton::GUIAuctionButton(int width, std::string const& normalPattern,
                                   std::string const& pressedPattern) {
    // The height stays 0 when the normal skin can't be made, even if the pressed one can.
    int height = 0;
    if (auto normal = Tileset::tilesetWithPattern(0, normalPattern, abKCapacity)) {
        height = normal->getTilesetHeight();
        addTileset(normal);
    }
    if (auto pressed = Tileset::tilesetWithPattern(1, pressedPattern, abKCapacity))
        addTileset(pressed);
    setWidthAndHeight(width, height);
    finishSetup_();
}

GUIAuctionButton::~GUIAuctionButton() = default;

// Runs last in both constructors: tileset 1 has to be added before it can be hidden.
void GUIAuctionButton::finishSetup_() {
    setIsTransparent(false);
    hideTileset(1);
    setLayout(LayoutColumn, 0);
    int const margin = abXy(8);
    setClientMargin(margin, margin, margin, margin);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
}

// Meant for one call per button: an earlier label isn't removed from the frame, only forgotten by
// label_.
void GUIAuctionButton::setLabel_(std::shared_ptr<GUILabel> label) {
    label_ = std::move(label);
    addWidget(label_);
}

void GUIAuctionButton::setString(std::string const& text) {
    if (label_) label_->setString(text);
}

std::string GUIAuctionButton::getString() const {
    return label_ ? label_->getString() : "";
}

void GUIAuctionButton::setIsPressed(bool pressed) {
    isPressed_ = pressed;
    refreshSkins_();
}

void GUIAuctionButton::setIsTouched(bool touched) {
    // The base class stores the flag first, because refreshSkins_ reads it back through
    // getIsTouched.
    GUIFrame::setIsTouched(touched);
    refreshSkins_();
}

void GUIAuctionButton::refreshSkins_() {
    // Either flag is enough: a latched button keeps its pressed skin when the finger lifts, as
    // true || false is still true.
    bool const down = isPressed_ || getIsTouched();
    if (down) {
        hideTileset(0);
        showTileset(1);
    } else {
        showTileset(0);
        hideTileset(1);
    }
}

void GUIAuctionButton::showPointer() {
    if (pointer_) return;
    pointer_ = ActionPointer::actionPointer(2, XY(2));
    pointer_->setIsPined(true);
    // The pointer's bottom edge sits on the button's top edge, centred across its width.
    pointer_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorBottom);
    pointer_->setIcon("static/data/gui/follow/mouseActionIcon.png");
    pointer_->playAnim();
    addWidget(pointer_);
}

void GUIAuctionButton::hidePointer() {
    if (!pointer_) return;
    // The frame has to let go of the pointer before the member is cleared; the empty member then
    // lets showPointer build a new one.
    removeWidget(pointer_);
    pointer_.reset();
}
