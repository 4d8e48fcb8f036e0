// The main GUI's part of the action dialog: a request carrying a
// confirmation id goes to the area-link confirmation window.
#include "gui/main/MainGUI.h"

#include "messages/records/NoticeEvents.h"

void MainGUI::openAreaLinkConfirmWindow(int id, ActionDialogData const&) {
    areaWindowCalls_.push_back({"openAreaLinkConfirmWindow", id, {}, {}});
}
