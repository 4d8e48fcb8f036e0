/*
 * Stacks a fixed caption over a name label and keeps a pointer to that label, so the name can be
 * replaced later without rebuilding the button.
 */
#include "gui/windows/trade/auction/GUIAuctionPlayerButton.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"

#include <algorithm>

namespace {
constexpr char apbKSkin[] = "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h54_";
}

GUIAuctionPlayerButton::GUIAuctionPlayerButton(int width)
    : GUIAuctionButton(width, apbKSkin, apbKSkin) {
    // Starts empty until setLabel fills it. The clamp matters for narrow buttons: a width smaller
    // than the XY(20) inset gives 0 instead of a negative label width.
    playerLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt",
                                             std::max(width - int(XY(20)), 0), 1, true);
    playerLabel_->setColor({0, 0, 255});
    addWidget(playerLabel_);
    // A column stacks from the bottom: the caption lands above the name.
    auto caption = GUILabel::labelWithString(Morvik::translate("Связаться с продавцом") + ":",
                                             "static/data/font/normal.fnt", 0, 0, false);
    caption->setColor({64, 32, 0});
    addWidget(caption);
}

GUIAuctionPlayerButton::~GUIAuctionPlayerButton() = default;

void GUIAuctionPlayerButton::setLabel(std::string const& name) {
    playerLabel_->setString(name);
}
