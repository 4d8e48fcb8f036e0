// GUIArenaReminder: the reminder of a queued arena battle.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIArenaReminder : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIArenaReminder> create() { return Morvik::create<GUIArenaReminder>(); }
    GUIArenaReminder() : PlaceholderPanel("arenaReminder", "GUIArenaReminder") {}
};
