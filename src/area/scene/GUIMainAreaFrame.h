// GUIMainAreaFrame: the frame under every window that holds the location
// scene (GUIMainArea). A placeholder until the location scene is built: it
// holds no scene and keeps the calls made of it (Gui::Windows::CallRecord).
// GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMainAreaFrame : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIMainAreaFrame> mainAreaFrame() {
        return Morvik::create<GUIMainAreaFrame>();
    }
    GUIMainAreaFrame() : PlaceholderPanel("mainArea", "GUIMainAreaFrame") {}
    // A shared copy of the location scene the frame holds; none yet.
    std::shared_ptr<GUIFrame> getMainAreaPtr() const { return nullptr; }
};
