// GUIEventsPad: the pad of the running events.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIEventsPad : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIEventsPad> eventsPad() { return Morvik::create<GUIEventsPad>(); }
    GUIEventsPad() : PlaceholderPanel("eventsPad", "GUIEventsPad") {}
    void refresh() { record_("refresh"); }
};
