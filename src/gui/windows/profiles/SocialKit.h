// What the keepers' and the moderators' pages share: their alerts, the
// server-local clock of a question or a complaint, a player's link in their
// texts, the caption buttons of their choice lists, the striped rows and the
// name row at the head of a form. Outside text placed in the mark-up of
// these pages goes through Utils::escapeMarkup here or at the caller. GL
// thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/DefaultButtons.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUICustomRichTextView;
class GUIRichTextEdit;
class GUITextEdit;

namespace Gui::Social {

// The moderators' rights of the player's access record: moderating the
// chat ("gameModerator" or "gameSuperModerator"), lifting gags
// ("gameSuperModerator"), punishing ("guard" or "superGuard"), and the super
// guard's own choices and lifting punishments ("superGuard").
enum class Right { Moderator, SuperModerator, Guard, SuperGuard };
bool hasRight(Right right);
// The right, read when the moderator acts (a page stays after the access
// changed); without it the alert "Недостаточно прав" and false.
bool checkRight(Right right);

using CaptionButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

// An alert without buttons, closable, titled with the translated `title`.
void alert(std::string const& text, std::string const& title = "Поддержка",
           std::function<void()> onClose = {});
// Unix seconds plus the server's time-zone offset, as UTC "HH:MM" or
// "HH:MM:SS"; "" for a time that cannot be shown.
std::string serverClock(double seconds, bool withSeconds);
// "{usermenu nick,0,colour}" with the nick escaped, so it stays one link.
std::string userLink(std::string const& nick, std::string const& colour);
// The text button of the choice lists ("tabpanel_caption_button", normal
// bold font, "standart"): `XY(300)` wide, or fitted to its text.
std::shared_ptr<CaptionButton> captionButton(std::string const& text, std::function<void()> action,
                                             bool fitText);
// A label's text wrapped to `width` in the normal bold font, lines kept.
std::string wrapText(std::string const& text, int width);
// The row skins: odd rows light, even ones dark.
void addStripeSkin(GUIWidget& row, bool odd);
// A rich-text view of `width` in the large font and the "standart" colour.
std::shared_ptr<GUICustomRichTextView> richText(int width, std::string const& text);
// A label "`caption`:" in `font` and the "standart" colour.
std::shared_ptr<GUIWidget> captionLabel(std::string const& caption, std::string const& font);
// A thin button titled `title` that reports its pushes to `delegate`.
std::shared_ptr<GUIWidget> thinButton(std::string const& title, GUIWidget* delegate);
// The right-hand group of a head row: `buttons` in a row, `XY(20)` apart.
std::shared_ptr<GUIFrame> headButtons(std::vector<std::shared_ptr<GUIWidget>> const& buttons);
// The head row of a form: "`caption`:" at the left, `buttons` at the right.
std::shared_ptr<GUIFrame> nameRow(int width, std::string const& caption, std::string const& font,
                                  std::shared_ptr<GUIFrame> const& buttons);
// The one-line nick field on the small edit skin, large bold "title" text.
std::shared_ptr<GUITextEdit> nickField(int width);
// The separator line under a head row.
std::shared_ptr<GUIWidget> separator(int length);
// The multi-line reason or answer field on the dark panel skin, keyboard
// type 3, keeping the keyboard when it loses focus.
std::shared_ptr<GUIRichTextEdit> reasonField(int width, int height);

} // namespace Gui::Social
