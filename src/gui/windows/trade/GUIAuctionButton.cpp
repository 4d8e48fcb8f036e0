/*
 * Builds the button's label to fit its width and places it in the centre of the skinned frame.
 */
#include "gui/windows/trade/GUIAuctionButton.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"

#include <algorithm>

std::shared_ptr<GUIAuctionButton>
GUIAuctionButton::buttonWithLabel(int width, std::string const& text, std::string const& font) {
    // The floor of 0 keeps a button narrower than the margin from passing a negative line width.
    int const lineWidth = std::max(width - int(XY(16)), 0);
    auto label = GUILabel::labelWithString(text, font, lineWidth, 1, false);
    label->setColor({64, 32, 0});
    return Morvik::create<GUIAuctionButton>(width, std::move(label));
}

// The lambda holds its own copy of the pointer, and the base is initialised before label_, so
// moving the parameter into the member last does not empty what the frame receives.
GUIAuctionButton::GUIAuctionButton(int width, std::shared_ptr<GUILabel> label)
    : Widget(
          kNormalSkin, std::string(kPressedSkin),
          [label](GUIFrame* frame) {
              frame->setLayout(LayoutRow, 0);
              frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
              frame->addWidget(label);
          },
          width, 0),
      label_(std::move(label)) {}

GUIAuctionButton::~GUIAuctionButton() = default;
