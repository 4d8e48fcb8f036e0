// GUIOppPanel: the opponent's portrait panel of the top HUD.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIOppPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIOppPanel> oppPanel() { return Morvik::create<GUIOppPanel>(); }
    GUIOppPanel() : PlaceholderPanel("oppPanel", "GUIOppPanel") {}
};
