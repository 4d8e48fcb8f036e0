// ChatUserScreenPort: the main GUI's windows that the player lines, the user
// actions and the medal window open (the attack, curse, healer, gift, web and
// party role windows). The main GUI links the windows, so they reach it
// through this port; it installs itself at start-up, and until then every
// call does nothing. Each call does nothing when the main GUI has no such
// window. GL thread only.
#pragma once

#include <memory>
#include <string>

class BaseUser;

class ChatUserScreenPort {
public:
    virtual ~ChatUserScreenPort() = default;

    static std::shared_ptr<ChatUserScreenPort> current();
    static void install(std::weak_ptr<ChatUserScreenPort> screen);

    virtual void openAttackUserDialog(BaseUser const& user) = 0;
    // The curse dialog, in its mechanoid mode when `mechanoid`.
    virtual void openCurseUserDialog(BaseUser const& user, bool mechanoid) = 0;
    virtual void openHealerDialog(BaseUser const& user) = 0;
    // `toClan`: the gift goes to the clan titled `nick`.
    virtual void showSendGiftWindow(std::string const& nick, bool toClan) = 0;
    virtual void showWebWindow(std::string const& title, std::string const& address,
                               bool needCookies, bool correctUrl) = 0;
    virtual void showChangeRoleDialog(BaseUser const& member, bool assignMode) = 0;
};
