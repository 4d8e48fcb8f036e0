// GUINearUserPanel: the panel of the nearest opponent on a battleground.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUINearUserPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUINearUserPanel> nearUserPanel() {
        return Morvik::create<GUINearUserPanel>();
    }
    GUINearUserPanel() : PlaceholderPanel("nearUserPanel", "GUINearUserPanel") {}
    void setData() { record_("setData"); }
    void clearData() { record_("clearData"); }
};
