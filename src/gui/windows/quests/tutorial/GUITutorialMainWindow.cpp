/*
 * Shows a bobbing hero picture with an optional text panel beside it. init_construct builds the
 * panel hidden and then starts loading the picture; the picture's EvtSpriteImageSet event leads
 * through onEvent to onPictureLoaded, which places the panel by the picture's size and reveals it.
 * clientUpdate moves the picture alone, so the text stays still while the hero bobs.
 */
#include "gui/windows/quests/tutorial/GUITutorialMainWindow.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include <cmath>

namespace {
constexpr float kTwoPi = 6.28318530718f;
} // namespace

std::shared_ptr<GUITutorialMainWindow>
GUITutorialMainWindow::tutorialMainWindow(Tutorial const& tutorial) {
    return Morvik::create<GUITutorialMainWindow>(tutorial);
}

GUITutorialMainWindow::GUITutorialMainWindow(Tutorial const& tutorial)
    : record_(tutorial), amplitude_(XY(12)), hideBubble_(tutorial.get<"textHideBubble">()) {}

GUITutorialMainWindow::~GUITutorialMainWindow() {
    // The picture is shared through getPicture and may outlive this window, so the listener must
    // not stay registered with it.
    if (picture_) picture_->removeEventListener(EvtSpriteImageSet, this);
}

void GUITutorialMainWindow::init_construct() {
    GUIFrame::init_construct();
    // The window starts closed; the pad's show queue opens it when its turn comes.
    unsetBits(FlagOpen);
    setIsVisible(false);
    setIsForeground(true);
    std::string const& description = record_.get<"description">();
    if (!description.empty()) {
        int const textWidth = record_.get<"textWidth">();
        int const textHeight = record_.get<"textHeight">();
        // Sizes from the record are doubled before XY: textWidth 150 gives XY(300), and 0 gives
        // XY(600). A zero height lets the panel grow with its text.
        panel_ = GUIFrame::frame(static_cast<int>(XY(textWidth != 0 ? 2.0f * textWidth : 600)),
                                 textHeight != 0 ? static_cast<int>(XY(2.0f * textHeight)) : 0);
        if (textHeight == 0) panel_->setIsAutoHeight(true);
        panel_->setLayout(LayoutColumn);
        panel_->setClientMargin(static_cast<int>(XY(40)), static_cast<int>(XY(100)),
                                static_cast<int>(XY(40)), static_cast<int>(XY(100)));
        panel_->setIsVisible(false);
        addWidget(panel_, 2);
        // The maximum with 0 covers a panel narrower than its margins: textWidth 30 makes 60
        // before XY, less than the two side margins of 40.
        auto text = GUICustomRichTextView::customRichText(
            {static_cast<float>(std::max(panel_->getClientWidth(), 0)), 0});
        text->setIsAutoHeight(true);
        TextDecoration decoration = text->getDecoration();
        decoration.color = Gui::Default::Color("textTutorial");
        text->pushDecoration(decoration);
        text->setText(description, 0, false);
        panel_->addWidget(text, 2);
        if (!hideBubble_)
            if (auto skin = Tileset::tilesetWithPattern(
                    0, "static/data/gui/tilesets/tutorial/tutorial_panel_", 8))
                panel_->addTileset(skin);
    }
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->setIsPined(true);
    picture_->setPosition(0, 0, AnchorCenterX | AnchorCenterY);
    picture_->setSpriteFlipX(record_.get<"pictureFlipX">());
    // Registered before loadImage, so that an image which is set at once does not go unnoticed.
    picture_->addEventListener(EvtSpriteImageSet, this);
    addWidget(picture_, 1);
    std::string const& picture = record_.get<"picture">();
    if (!picture.empty()) {
        picture_->loadImage(picture, 0);
    } else {
        picture_->setImageScale(2);
        picture_->loadImage(kDefaultHero, 0);
    }
}

void GUITutorialMainWindow::onPictureLoaded() {
    // Without a description there is no panel, and so nothing to place.
    if (!panel_ || !picture_) return;
    int const w = picture_->getWidth();
    int const h = picture_->getHeight();
    int const panelX = static_cast<int>(XY(2.0f * record_.get<"panelX">()));
    int const panelY = static_cast<int>(XY(2.0f * record_.get<"panelY">()));
    bool const left = record_.get<"textLeft">();
    bool const bottom = record_.get<"textBottom">();
    // The window's origin is the picture's centre, so half its size leads to a side. With
    // textLeft, a picture 200 wide and panelX 10 after scaling, the panel's right edge goes to 10
    // - 100 = -90.
    panel_->setPosition(left ? panelX - w / 2 : panelX + w / 2,
                        bottom ? panelY - h / 2 : panelY + h / 2,
                        (left ? AnchorRight : AnchorLeft) | (bottom ? AnchorTop : AnchorBottom));
    panel_->setIsVisible(true);
    picture_->setDelegate(nullptr, 0);
}

// An event without a "success" value counts as a loaded picture.
void GUITutorialMainWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // A picture that could not be read leaves the text hidden.
    if (evt == EvtSpriteImageSet && picture_ && sender == picture_.get() &&
        getEventData<bool>(data, "success", true))
        onPictureLoaded();
    GUIFrame::onEvent(evt, sender, data);
}

void GUITutorialMainWindow::clientUpdate(float dt) {
    if (picture_) {
        phase_ += speed_ * dt;
        // At 2 radians per second one full bob takes about 3.14 seconds; subtracting a full turn
        // leaves the sine unchanged.
        if (phase_ > kTwoPi) phase_ -= kTwoPi;
        picture_->setPosition(0, static_cast<int>(amplitude_ * std::sin(phase_)),
                              AnchorCenterX | AnchorCenterY);
    }
    GUIFrame::clientUpdate(dt);
}
