/*
 * Turns design units into real sizes through XY for the auto-sized, centred frames and half-width
 * option boxes of the settings pages.
 */
#include "gui/windows/settings/SettingsParts.h"

#include "app/platform/XY.h"
#include "gui/core/GUIFrame.h"

namespace Gui::Settings {

std::shared_ptr<GUIFrame> autoLine(int layout, float spacing) {
    auto frame = GUIFrame::frame(0, 0);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    frame->setLayout(layout, static_cast<int>(XY(spacing)));
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    return frame;
}

float optionWidth(GUIWidget const& window) {
    // With XY at 1:1, a 1000 wide window gives (1000 - 40 - 120) / 2 = 420.
    return (static_cast<float>(window.getWidth()) - XY(40) - 2 * XY(60)) * 0.5f;
}

} // namespace Gui::Settings
