// GUIChatMessageWindow: the window of one chat message.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIChatMessageWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIChatMessageWindow> chatMessageWindow() {
        return Morvik::create<GUIChatMessageWindow>();
    }
    GUIChatMessageWindow()
        : PlaceholderWindow("chatMessageWindow", "GUIChatMessageWindow", WithTitle) {}
    void openWithMessage(EventData const& message) { record_("openWithMessage", message); }
};
