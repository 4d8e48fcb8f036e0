// The clan pages' shared pieces. GL thread only.
#include "gui/windows/clan/ClanKit.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "gui/windows/clan/GUIClanInfoWindow.h"
#include "gui/windows/clan/TableRow.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Clan {

namespace {

constexpr char const* kButtons = "static/data/gui/tilesets/general/buttons/";
constexpr int kUserMenuPopup = 17;
// The same picture as the info button of ClanInfoFrame; the column widths count on both being
// equally wide.
constexpr char const* kInfoIcon = "static/data/gui/location/monster_info.png";

} // namespace

// The fraction is cut off, so a small length can become 0 at a small scale.
int units(float length) {
    return int(XY(length));
}

// Held at 1 or more, since units can give 0.
int listItemSize() {
    return std::max(1, units(60));
}

// Example, with XY leaving lengths unchanged: a height of 900 holds 900 / 180 = 5 rows, and 10
// more make 15. The result lies between 1 and 1000; clamping before the conversion keeps a huge
// quotient from overflowing the int.
int cachedPages(int height) {
    float const rowHeight = XY(180);
    // Written as a negation so that a row height that is not a number is caught along with 0 and
    // negative ones.
    if (!(rowHeight > 0)) return 1;
    return std::max(1, int(std::clamp(float(height) / rowHeight + XY(10), 0.0f, 1000.0f)));
}

bool isFirstFaction(int kind) {
    return kind == World::sharedInstance().getEnum("kind", "sadar");
}

// Every kind other than the first faction's gets the second colour, unknown values included.
engine::Color3B const& factionColor(int kind) {
    return Gui::Default::Color(isFirstFaction(kind) ? "sadar" : "valor");
}

// The strip is emptied first, so titles of pages shown earlier do not pile up. When the sheet is
// gone or has no strip, the label is still made and returned, but stands nowhere.
std::shared_ptr<GUILabel> putPageTitle(std::weak_ptr<GUIPropertySheet> const& sheet,
                                       std::string const& title,
                                       std::shared_ptr<GUIWidget> const& extra) {
    auto label = GUILabel::labelWithString(Morvik::translate(title),
                                           "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    if (auto owner = sheet.lock()) {
        if (auto const& strip = owner->getCaptionBar()) {
            strip->removeAllWidgets(false);
            strip->addWidget(label);
            if (extra) strip->addWidget(extra);
        }
    }
    return label;
}

// The result may be null, as setClanHelpStep allows for; check it before use.
std::shared_ptr<GUIClanInfoWindow> clanWindow() {
    return WindowsScreenPort::currentOrNone()->getClanInfoWindow();
}

void setClanHelpStep(std::string const& key) {
    if (auto window = clanWindow()) window->setHelpTutorialStep(key);
}

// The text must come already translated and formatted, as only the heading is translated here.
// Without a current screen the alert is dropped silently.
void showAlert(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Внимание"), text, buttons, false, true, {});
}

// The 0 lets the menu work out its own number of rows from the room around the owner. The loader
// covers the wait for the player's data, and the menu hides it once its rows are built.
void openUserMenu(std::string const& nick, std::shared_ptr<GUIWidget> const& owner) {
    Gui::PopupParams params(kUserMenuPopup, GUIUserMenu::userMenu(nick, 0, owner), owner);
    params.showLoader = true;
    params.detachKeyboard = true;
    WindowsScreenPort::currentOrNone()->openPopup(params);
}

// Makes a sprite at each call just to measure it, which is a reason to work out the columns once
// and hand them to the rows.
int infoIconWidth() {
    return GUISprite::spriteWithName(kInfoIcon)->getWidth();
}

std::shared_ptr<TableRow> headerRow(std::vector<int> const& widths, bool topLine,
                                    std::vector<char const*> const& titles) {
    auto header = TableRow::createTableRow(widths, int(XY(180)), topLine);
    auto const& cells = header->getCells();
    // Stops at the shorter of the two lists: four cells with three titles leave the last cell
    // blank, and surplus titles are ignored.
    for (std::size_t i = 0; i < cells.size() && i < titles.size(); ++i) {
        auto label =
            GUILabel::labelWithString(Morvik::translate(titles[i]), kBoldFont, 0, 0, false);
        label->setColor(Gui::Default::Color("standart"));
        cells[i]->addWidget(label);
    }
    return header;
}

namespace {

namespace DB = Gui::Default::Button::Detail;

// The skin patterns of the two looks, made once: every row of a list may
// hold a button.
struct Skins {
    std::string normal, pressed;
};
// The two sets are function statics, so the returned reference stays valid after the call. Green
// gives prefixes ending in "btn_light_green_shadow_h34_" and "btn_light_green_pressed_h34_"; any
// look other than Green gets the red set.
Skins const& skinsOf(ButtonLook look) {
    auto make = [](char const* colour) {
        std::string const base = std::string(kButtons) + "btn_light_" + colour;
        return Skins{base + "_shadow_h34_", base + "_pressed_h34_"};
    };
    static Skins const green = make("green");
    static Skins const red = make("red");
    return look == ButtonLook::Green ? green : red;
}

} // namespace

std::shared_ptr<DB::SkinnedButton> makeActionButton(std::string const& text, ButtonLook look,
                                                    std::function<void()> action,
                                                    std::string const& font, bool titleColour) {
    int const margin = int(XY(20));
    // Stays empty unless titleColour is set, leaving the choice of text colour to
    // createButtonFrame.
    DB::OptColor color;
    if (titleColour) color = Gui::Default::Color("title");
    Skins const& skins = skinsOf(look);
    return DB::createButtonFrame(skins.normal, skins.pressed, std::nullopt, margin, 0, margin, 0,
                                 text, font, color, std::move(action));
}

// Differs from makeActionButton in building the caption itself, as a plain label with a fixed font
// and colour, and handing it over as a finished widget.
std::shared_ptr<DB::SkinnedButton> makePlainActionButton(std::string const& text, ButtonLook look,
                                                         std::function<void()> action) {
    auto caption = GUILabel::labelWithString(text, kNormalFont, 0, 0, false);
    caption->setColor(Gui::Default::Color("title"));
    int const margin = int(XY(20));
    // The setup function captures the caption and the margin by reference, so it must run before
    // this function returns and must not be stored.
    return Morvik::create<DB::SkinnedButton>(
        std::move(action), skinsOf(look).normal, DB::PressedLook(skinsOf(look).pressed),
        [&](GUIFrame* frame) {
            DB::setupButtonFrameSetupWidgets(frame, caption, std::nullopt, margin, 0, margin, 0);
        });
}

} // namespace Gui::Clan
