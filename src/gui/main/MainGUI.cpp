#include "gui/main/MainGUI.h"

void MainGUI::showAlert(std::string const& title, std::string const& text,
                        std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                        std::function<void()> const& onClose) {
    shownAlerts_.push_back({title, text, buttons, keep, closable, onClose});
}
