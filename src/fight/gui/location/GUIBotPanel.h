// GUIBotPanel: the small panel over a monster on the location.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIBotPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIBotPanel> botPanel() { return Morvik::create<GUIBotPanel>(); }
    GUIBotPanel() : PlaceholderPanel("botPanel", "GUIBotPanel") {}
};
