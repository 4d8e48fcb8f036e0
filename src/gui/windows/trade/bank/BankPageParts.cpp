/*
 * Builds the bank pages' coloured captions and passes their alerts to the current screen.
 */
#include "gui/windows/trade/bank/BankPageParts.h"

#include "app/screen/ScreenPort.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"

namespace Gui::Bank {

std::shared_ptr<GUILabel> label(std::string const& text, std::string const& font,
                                std::string const& colour) {
    auto out = GUILabel::labelWithString(text, font, 0, 0, false);
    out->setColor(Gui::Default::Color(colour));
    return out;
}

void alert(std::string const& title, std::string const& text) {
    // With no current screen the alert is dropped silently, so a caller can't tell whether it was
    // shown.
    if (auto screen = ScreenPort::current())
        screen->showAlert(title, text, {}, false, true, nullptr);
}

} // namespace Gui::Bank
