// ChatUserActions: what the player can do to a player of a user line. The
// user menu asks getActionButtons for the buttons to show (action ids 118 to
// 154 with text, icon and colour) once it has the player's record, and hands
// a tapped id to onExecuteAction, which runs the action's checks, refusal,
// confirmation ("Да"/"Нет") and command. Stateless: every call reads the
// player state and the world's tables afresh. The buttons follow the
// client's flags only (moderation among them): the server decides.
// GL thread only.
#pragma once

#include "gui/controls/TextDecoration.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class BaseUser;
class GUIChatUser;
class GUILabel;

namespace GUIChatUserExtension {

// One button of the user menu; the text already translated.
struct Item {
    Item(std::string text, std::string icon, engine::Color3B const& colour)
        : text(std::move(text)), icon(std::move(icon)), colour(colour) {}
    std::string text;
    std::string icon;
    engine::Color3B colour;
};

} // namespace GUIChatUserExtension

namespace ChatUserActions {

// The action ids that the rules allow on that user, ascending.
std::map<int, GUIChatUserExtension::Item> getActionButtons(BaseUser const& user,
                                                           std::shared_ptr<GUIChatUser> line);
void onExecuteAction(int id, BaseUser const& user);

// The player's area exists and allows assaults.
bool canAttackOnArea();
// A running buff of the player forbids assaults.
bool isNoAssault();
// The player holds a healer's kit.
bool hasMech();
bool isMyClan(BaseUser const* user);
bool isMyParty(BaseUser const* user);

} // namespace ChatUserActions

namespace Modules::Chat::Detail {

// A one-line label of the decoration's font, in its colour.
std::shared_ptr<GUILabel> createLabel(TextDecoration const& decoration, std::string const& text);
// Asks with "Да" and "Нет" in the message window; `text` is mark-up (outside
// text in it escaped), shown in the bold "standart" style; the title and the
// buttons are translated here. "Да" runs onYes.
void confirm(std::string const& title, std::string const& text, std::function<void()> onYes);

} // namespace Modules::Chat::Detail
