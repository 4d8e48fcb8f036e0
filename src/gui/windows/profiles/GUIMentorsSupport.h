// GUIMentorsSupport: the mentors' support window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMentorsSupport : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIMentorsSupport> createMentorsSupportWindow() {
        return Morvik::create<GUIMentorsSupport>();
    }
    GUIMentorsSupport() : PlaceholderWindow("mentors_support", "GUIMentorsSupport", WithTitle) {}
};
