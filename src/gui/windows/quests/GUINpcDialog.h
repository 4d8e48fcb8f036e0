// GUINpcDialog: the dialog with an NPC.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUINpcDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUINpcDialog> createNpcDialog() {
        return Morvik::create<GUINpcDialog>();
    }
    GUINpcDialog() : PlaceholderWindow("npcDialog", "GUINpcDialog", WithTitle) {}
    void refreshQuestProcess() { record_("refreshQuestProcess"); }
};
