// GUIUserMenu: the menu of what the player can do to another player, shown
// in a popup (type 17) by a player's line or link. It asks the server for the
// player's public data; when the reply comes (Evt 214 of its request) it shows
// the player's line and one row per action the rules allow, highest action
// id first. A tapped row raises Evt 353 {"event": action id} on the menu,
// which runs the action and closes the popups (Evt 373 {"type": 0}).
// GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIChatUser;

class GUIUserMenu : public GUIFrame, public EventDispatcher {
public:
    static std::shared_ptr<GUIUserMenu> userMenu(std::string const& nick, int mode,
                                                 std::shared_ptr<GUIWidget> const& link) {
        return Morvik::create<GUIUserMenu>(nick, mode, link);
    }
    GUIUserMenu(std::string nick, int mode, std::shared_ptr<GUIWidget> link);
    ~GUIUserMenu() override;
    void init_construct() override;

    std::string const& getNick() const { return nick_; }
    int getMode() const { return mode_; }
    std::shared_ptr<GUIWidget> getLink() const { return link_.lock(); }
    // The action ids of the rows, top to bottom; empty until the reply came.
    std::vector<int> const& getRowIds() const { return rowIds_; }
    std::vector<std::shared_ptr<GUIWidget>> const& getRows() const { return rows_; }
    std::shared_ptr<GUIChatUser> const& getUserLine() const { return line_; }
    int getPubDataSeq() const { return seq_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void fill_(EventData const& data);

    std::string nick_;
    int mode_;
    std::weak_ptr<GUIWidget> link_;
    int seq_ = 0;
    std::shared_ptr<GUIChatUser> line_;
    std::vector<int> rowIds_;
    std::vector<std::shared_ptr<GUIWidget>> rows_;
};
