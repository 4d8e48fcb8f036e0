// GUITutorialPad: the tutorial's pad over everything.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUITutorialPad : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITutorialPad> tutorialPad() {
        return Morvik::create<GUITutorialPad>();
    }
    GUITutorialPad() : PlaceholderPanel("tutorialPad", "GUITutorialPad") {}
    // The pad is on screen only while a tutorial shows.
    void init_construct() override {
        PlaceholderPanel::init_construct();
        close();
    }
};
