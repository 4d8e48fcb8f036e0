// GUIUserMenu: the menu of what the player can do with another player
// (write, invite, look at the profile), shown in a popup by a player's link.
// A placeholder until its feature is built: it keeps its nick, mode and the
// link it points at, and shows its title. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIUserMenu : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIUserMenu> userMenu(std::string const& nick, int mode,
                                                 std::shared_ptr<GUIWidget> const& link) {
        return Morvik::create<GUIUserMenu>(nick, mode, link);
    }
    GUIUserMenu(std::string nick, int mode, std::shared_ptr<GUIWidget> link)
        : PlaceholderPanel("userMenu", "GUIUserMenu"), nick_(std::move(nick)), mode_(mode),
          link_(std::move(link)) {}
    std::string const& getNick() const { return nick_; }
    int getMode() const { return mode_; }
    std::shared_ptr<GUIWidget> getLink() const { return link_.lock(); }

private:
    std::string nick_;
    int mode_;
    std::weak_ptr<GUIWidget> link_;
};
