// GUIUserCompare: the comparison of two players.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIUserCompare : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIUserCompare> userCompare() {
        return Morvik::create<GUIUserCompare>();
    }
    GUIUserCompare() : PlaceholderWindow("userCompare", "GUIUserCompare", WithTitle) {}
};
