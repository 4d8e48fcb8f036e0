// The main GUI's part of the action dialog: a request carrying a
// confirmation id goes to the area-link confirmation window.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/MainGuiSlots.h"

#include "messages/records/NoticeEvents.h"

void MainGUI::openAreaLinkConfirmWindow(int id, ActionDialogData const& data) {
    if (slots_->areaLinkConfirmWindow)
        AreaPort::call<&AreaPort::Makers::openLinkConfirmWindow>(*slots_->areaLinkConfirmWindow, id,
                                                                 data);
}
