// GUINpcActionWindow: the window of an NPC action.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUINpcActionWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUINpcActionWindow> createNpcActionWindow() {
        return Morvik::create<GUINpcActionWindow>();
    }
    GUINpcActionWindow() : PlaceholderWindow("npcActionWindow", "GUINpcActionWindow", WithTitle) {
        setDelaydOpenAfterFight(true);
    }
    void openWithNpcAction(int id) { record_("openWithNpcAction", id); }
};
