// GUIChatPanel: the chat panel over the bottom of the screen.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIChatPanel : public Gui::Windows::PlaceholderPanel {
public:
    // A frame of that size (the main GUI passes its width and 0).
    GUIChatPanel(int width, int height) : PlaceholderPanel("chat", "GUIChatPanel", width, height) {}
    void setState(bool fight) { record_("setState", fight); }
    void onUserInfo() { record_("onUserInfo"); }
    void onUserMode() { record_("onUserMode"); }
    void onLevelChange() { record_("onLevelChange"); }
    void checkOtherTabs(bool flag) { record_("checkOtherTabs", flag); }
    void checkClanTab() { record_("checkClanTab"); }
    void checkClanWarTab() { record_("checkClanWarTab"); }
    void setChannelTabsSettings() { record_("setChannelTabsSettings"); }
    void setGlobalSettings() { record_("setGlobalSettings"); }
    void addMessageToUser(std::string const& nick) { record_("addMessageToUser", nick); }
    void addPrivateMessageNick(std::string const& nick, bool flag) {
        record_("addPrivateMessageNick", nick, flag);
    }
};
