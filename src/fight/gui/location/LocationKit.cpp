/*
 * Makes the widgets and settings that the attack windows have in common. captionButton builds on
 * skinnedFrame, which takes its height from the skin's tileset, while colouredLabel looks its
 * colour up by palette name. The functions keep no state between calls: the factories hand a new
 * widget to the caller, and setUpLocationPanel changes the panel it is given.
 */
#include "fight/gui/location/LocationKit.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"

namespace Morvik::Fight::Location {

namespace {

// Nine parts of the pattern, at most eight drawn at once.
constexpr std::size_t kSkinCapacity = 8;

} // namespace

// The open flag and visibility are cleared directly, without a call to close, so the panel starts
// closed without going through closing.
void setUpLocationPanel(GUIFrame& panel) {
    panel.setIsMovable(false);
    panel.setIsMoveTopSelected(true);
    panel.setIsTransparent(false);
    panel.setUseEffect(true);
    panel.unsetBits(GUIWidget::FlagOpen);
    panel.setIsVisible(false);
}

std::shared_ptr<GUIFrame> skinnedFrame(std::string const& skin, int width) {
    auto frame = GUIFrame::frame();
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto tileset = Tileset::tilesetWithPattern(0, skin, kSkinCapacity);
    // The skin sets the height. Without a tileset the frame keeps its width but has height 0 and
    // carries no skin.
    frame->setWidthAndHeight(width, tileset ? tileset->getTilesetHeight() : 0);
    if (tileset) frame->addTileset(tileset);
    return frame;
}

std::shared_ptr<GUIFrame> captionButton(std::string const& skin, int width,
                                        std::string const& caption) {
    auto button = skinnedFrame(skin, width);
    button->addWidget(GUILabel::labelWithString(caption, kGradientFont, 0, 0, true), 2);
    return button;
}

std::shared_ptr<GUILabel> colouredLabel(std::string const& text, std::string const& font,
                                        std::string const& colour, int width, int alignment) {
    auto label = GUILabel::labelWithString(text, font, width, alignment, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace Morvik::Fight::Location
