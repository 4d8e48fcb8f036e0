// GUIUserMenu: the menu of what the player can do to another player, shown
// in a popup (type 17) by a player's line or link, its arrow at that widget
// (the owner). It asks the server for the player's public data and stays
// hidden until its reply (Evt 214 of its request) comes; then it shows the
// title and one row per action the rules allow, highest action id first,
// as many rows as fit the screen beside the owner before the list scrolls.
// A reply marked as failed still gives the rows of the record it carries; a
// reply without a record closes the popup on the next frame.
// A pushed row schedules Evt 353 {"event": action id}; on its drain the
// menu runs the action and closes every popup (Evt 373 {"type": 0}). Closing
// dispatches Evt 354 at once. It holds the owner weakly. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/BaseUser.h"

#include <map>
#include <memory>
#include <string>

class GUILabel;
class GUIListPanel;

namespace GUIChatUserExtension {
struct Item;
}

class GUIUserMenu : public GUIFrame {
public:
    // `visibleRows` 0: as many as fit beside the owner.
    static std::shared_ptr<GUIUserMenu> userMenu(std::string const& nick, int visibleRows,
                                                 std::shared_ptr<GUIWidget> const& owner) {
        return Morvik::create<GUIUserMenu>(nick, visibleRows, owner);
    }
    GUIUserMenu(std::string nick, int visibleRows, std::shared_ptr<GUIWidget> owner);
    ~GUIUserMenu() override;
    void init_construct() override;

    // The title line (only while the body exists); the caller adds it.
    void setTitle(std::string const& text);
    // The rows that fit in the screen's free space beside the owner.
    void calcMaxSize();
    void setButtons(std::map<int, GUIChatUserExtension::Item> const& buttons);
    void addButton(std::string const& title, int actionId, std::string const& icon,
                   engine::Color3B const& colour);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::string const& getNick() const { return nick_; }
    int getVisibleRows() const { return visibleRows_; }
    std::shared_ptr<GUIWidget> getOwner() const { return owner_.lock(); }
    BaseUser const& getUser() const { return user_; }
    std::shared_ptr<GUIFrame> const& getBody() const { return body_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getTitle() const { return title_; }
    // The "seq" of the pending request; 0 once answered or when none went.
    int getPubDataSeq() const { return request_; }

private:
    // Closes the popup that holds the menu, on the next frame.
    void closePopup_();

    std::string nick_;
    int visibleRows_;
    std::weak_ptr<GUIWidget> owner_;
    BaseUser user_;
    std::shared_ptr<GUIFrame> body_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUILabel> title_;
    int request_ = 0;
};
