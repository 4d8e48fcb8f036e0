// What the two profile hosts (the own pane and the viewed player's module)
// share: the choice of a mode's page and, of their caption, the nick line's record for a dragon and
// for a mount, and the mount stats button's label. Every record is online. Also what the profile's
// pages share: their list of skinned panels. GL thread only.
#pragma once

#include "messages/BaseUser.h"

#include <memory>

class DragonVO;
class GUIDragonPage;
class GUIFrame;
class GUILabel;
class GUIListPanel;
class GUIMountPage;
class GUIPropertySheet;
class GUIUserPage;
class GUIWidget;

namespace Gui::Profile {

// The dragon's nick, or its template's title when the nick is empty, the
// template's level and the dragon's trend (−1 for 0); "Дракон" alone
// without a template.
BaseUser dragonHeader(DragonVO const& dragon);
// The mount template's title in its quality's colour; "Ездовые животные"
// without a template.
BaseUser mountHeader(int mountId);
// The label names the view a press switches to.
std::shared_ptr<GUILabel> mountButtonLabel(bool statMode);

// Selects the page of the character, dragon or mount modes in the stat view
// given; false for any other mode, which selects nothing.
bool selectModePage(GUIPropertySheet& sheet, std::shared_ptr<GUIUserPage> const& user,
                    std::shared_ptr<GUIDragonPage> const& dragon,
                    std::shared_ptr<GUIMountPage> const& mount, int mode, bool statMode);

// A page's vertical list of panels, filling the page's client area.
std::shared_ptr<GUIListPanel> pageList(GUIFrame const& page);
// A panel of that width growing with its content, with those client
// margins (left, bottom, right, top) and the panel skin.
std::shared_ptr<GUIFrame> pagePanel(int width, int left, int bottom, int right, int top);
// Adds the panel skin; nothing for null.
void applyPanelTileset(std::shared_ptr<GUIWidget> const& widget);

} // namespace Gui::Profile
