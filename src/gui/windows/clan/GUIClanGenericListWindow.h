// GUIClanGenericListWindow: the clan's list windows.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <functional>
#include <memory>
#include <string>

class GUIClanGenericListWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIClanGenericListWindow> clanGenericListWindow() {
        return Morvik::create<GUIClanGenericListWindow>();
    }
    GUIClanGenericListWindow()
        : PlaceholderWindow("clanListWindow", "GUIClanGenericListWindow", WithTitle) {}
    void openWithRole(EventData const& chatUser, std::string const& first,
                      std::string const& second) {
        record_("openWithRole", chatUser, first, second);
    }
    void openWithNick(std::string const& nick,
                      std::function<void(std::string const&)> const& callback) {
        record_("openWithNick", nick, callback);
    }
};
