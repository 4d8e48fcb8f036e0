// GUIClanGenericListWindow: the small window of checkbox lines from which the
// player picks one entry. In rank mode ("Звания") the lines are the ranks a
// clan member may be given, with "Глава клана" (hand over the leadership) and
// "Новичок" (no rank); in member mode ("Лидер") they are the clan's members,
// one of whom goes back to the caller as the leader vote's candidate. Each
// opening refills the list; choosing any line closes the window. The main GUI
// creates it once, closed, under the module name "clanListWindow". GL thread
// only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

class GUIChatUser;
class GUIListPanel;

class GUIClanGenericListWindow : public GUIWindow2 {
public:
    using MemberCallback = std::function<void(std::string const&)>;

    static std::shared_ptr<GUIClanGenericListWindow> clanGenericListWindow() {
        return Morvik::create<GUIClanGenericListWindow>();
    }
    GUIClanGenericListWindow();
    ~GUIClanGenericListWindow() override;
    void init_construct() override;

    // Rank mode for the member of that line: `rankTitle` is the text of his
    // rank label, `rankId` his "clanRoleId". Nothing for an empty line.
    void openWithRole(std::shared_ptr<GUIChatUser> const& userLine, std::string const& rankTitle,
                      std::string const& rankId);
    // Member mode with `nick` checked; the callback gets the chosen nick.
    void openWithNick(std::string const& nick, MemberCallback const& callback);

    // What a chosen rank line sends for the member: a new rank by id, the
    // leadership after a confirmation, or no rank; the member's current rank
    // chosen again sends nothing.
    static void chatUserFunction(std::string const& nick, std::string const& currentRankId,
                                 bool leader, std::string const& chosenTitle,
                                 std::string const& chosenRankId);

    // A rank title as its line shows it: at most 24 characters, then "...".
    static std::string lineTitle(std::string const& title);

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    void sizeList_(int width, int lineHeight);

    std::shared_ptr<GUIListPanel> list_;
    MemberCallback memberCallback_;
};
