// GUIGiftsWindow: the gifts window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIGiftsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIGiftsWindow> giftsWindow() {
        return Morvik::create<GUIGiftsWindow>();
    }
    GUIGiftsWindow() : PlaceholderWindow("giftsWindow", "GUIGiftsWindow", WithTitle) {}
    void openWithData(std::string const& nick, bool flag) { record_("openWithData", nick, flag); }
};
