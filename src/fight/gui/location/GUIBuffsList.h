// GUIBuffsList: the list of active effects.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIBuffsList : public Gui::Windows::PlaceholderPanel {
public:
    GUIBuffsList() : PlaceholderPanel("buffsList", "GUIBuffsList") {}
};
