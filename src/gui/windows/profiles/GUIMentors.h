// GUIMentors: the mentors window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMentors : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIMentors> createMentorsWindow() {
        return Morvik::create<GUIMentors>();
    }
    GUIMentors() : PlaceholderWindow("mentors", "GUIMentors", WithTitle) {}
};
