// What the clan pages share: the faction rule (a clan or player of the kind
// "sadar" is of the first faction, any other kind of the second) with its
// palette colour, the page title put into the sheet's caption strip, the
// clan window's help step, the user menu of a row's player, the info icon's
// width the rows' columns make room for, and the green action button. GL
// thread only.
#pragma once

#include "app/bus/Evt.h"
#include "app/screen/GUIAlertButtonWithTag.h"
#include "gui/toolkit/DefaultButtons.h"
#include "platform/base/Color.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class GUIClanInfoWindow;
class GUIFrame;
class GUILabel;
class GUIPropertySheet;
class GUIWidget;
class TableRow;

namespace Gui::Clan {

// The player state's events the clan pages follow.
inline constexpr Evt kEvtUserInfo = Evt(102);
inline constexpr Evt kEvtItemChanged = Evt(144);
inline constexpr Evt kEvtItemRemoved = Evt(145);
inline constexpr Evt kEvtBagReplaced = Evt(148);
inline constexpr Evt kEvtApplied = Evt(172);
inline constexpr Evt kEvtDeclined = Evt(173);
inline constexpr Evt kEvtExactionSent = Evt(174);
inline constexpr Evt kEvtClanList = Evt(175);
inline constexpr Evt kEvtClanInfo = Evt(180);
inline constexpr Evt kEvtMemberInfo = Evt(183);
inline constexpr Evt kEvtClanDissolved = Evt(188);
inline constexpr Evt kEvtWarDeclared = Evt(189);
inline constexpr Evt kEvtWarStarted = Evt(190);
inline constexpr Evt kEvtWarFinished = Evt(191);
inline constexpr Evt kEvtRankChanged = Evt(195);
inline constexpr Evt kEvtRankRemoved = Evt(196);
inline constexpr Evt kEvtImageSet = Evt(325);
inline constexpr Evt kEvtClosePopups = Evt(373);
inline constexpr Evt kEvtWarScore = Evt(384);

inline constexpr char const* kNormalFont = "static/data/font/normal.fnt";
inline constexpr char const* kBoldFont = "static/data/font/normal_bold.fnt";
inline constexpr char const* kLargeFont = "static/data/font/large.fnt";

// A reference length as whole units.
int units(float length);

// The virtualised lists of the clan pages: the item size, XY(60) and at
// least 1, and the pages kept built for a page of that height (its height
// over XY(180), plus XY(10)), at least 1 (also while the view has no
// scale yet).
int listItemSize();
int cachedPages(int height);

// The kind is World::getEnum("kind", "sadar").
bool isFirstFaction(int kind);
// The palette colour "sadar" or "valor" of the kind's faction.
engine::Color3B const& factionColor(int kind);

// A label of the page title in the large bold font, colour "standart"; when
// the sheet still exists it replaces everything in its caption strip, with
// `extra` (when given) after it.
std::shared_ptr<GUILabel> putPageTitle(std::weak_ptr<GUIPropertySheet> const& sheet,
                                       std::string const& title,
                                       std::shared_ptr<GUIWidget> const& extra = nullptr);
// The main GUI's clan window, or null while there is none.
std::shared_ptr<GUIClanInfoWindow> clanWindow();
// The clan window's help step, when the window exists.
void setClanHelpStep(std::string const& key);

// The alert titled "Внимание" (not kept, closable) with that text, already
// translated and with any outside text escaped, and those buttons.
void showAlert(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons = {});

// The player's user menu (popup 17) pointing at the pushed widget.
void openUserMenu(std::string const& nick, std::shared_ptr<GUIWidget> const& owner);

// The width of the info icon "static/data/gui/location/monster_info.png".
int infoIconWidth();

// A header row of the clan tables: a table row of those widths and height
// with the titles (translated) in the normal bold font, colour "standart".
std::shared_ptr<TableRow> headerRow(std::vector<int> const& widths, bool topLine,
                                    std::vector<char const*> const& titles);

// A push button with the caption `text` (mark-up) in the normal font of the
// palette colour "title", on the light green or light red skins, margins
// XY(20) left and right.
enum class ButtonLook { Green, Red };
std::shared_ptr<Gui::Default::Button::Detail::SkinnedButton>
makeActionButton(std::string const& text, ButtonLook look, std::function<void()> action,
                 std::string const& font = "static/data/font/normal.fnt", bool titleColour = true);
// The same green or red button in the normal font and the colour "title", its
// caption plain words (no mark-up) drawn by one label: for a list whose every
// row holds one, where a caption of a label per word costs several times more.
std::shared_ptr<Gui::Default::Button::Detail::SkinnedButton>
makePlainActionButton(std::string const& text, ButtonLook look, std::function<void()> action);

} // namespace Gui::Clan
