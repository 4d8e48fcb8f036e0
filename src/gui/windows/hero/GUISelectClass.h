// GUISelectClass: the window that picks the hero's class.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUISelectClass : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUISelectClass> selectClass() {
        return Morvik::create<GUISelectClass>();
    }
    GUISelectClass() : PlaceholderWindow("selectclass", "GUISelectClass", WithTitle) {}
};
