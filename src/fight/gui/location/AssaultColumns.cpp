/*
 * Turns listed assaults into ordered data and then into widgets. sortedChoices resolves them
 * through the caller's lookup, and assaultColumn builds the column for one result, whose attack
 * button reports to the delegate passed in. Nothing is stored here between calls; the player and
 * the item template are read from World each time a column is built.
 */
#include "fight/gui/location/AssaultColumns.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "fight/gui/location/GUIAttackButton.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Morvik::Fight::Location {

namespace {

constexpr char const* kGreenSkin = "static/data/gui/tilesets/general/buttons/btn_green_green_h42_";
constexpr char const* kCellBackground = "static/data/gui/userInfo/cellBig.png";

} // namespace

std::vector<AssaultChoice> sortedChoices(AmfLongMap<Assault> const& assaults,
                                         AssaultLookup const& lookup) {
    std::vector<AssaultChoice> choices;
    for (auto const& [key, assault] : assaults) {
        AssaultChoice choice;
        if (lookup(assault.getAssaultId(), choice)) choices.push_back(choice);
    }
    // Ids 5, 6, 7 with orders 2, 1, 2 come out as 6, 5, 7; a plain sort would be free to swap 5
    // and 7.
    std::stable_sort(choices.begin(), choices.end(),
                     [](auto const& a, auto const& b) { return a.order < b.order; });
    return choices;
}

std::shared_ptr<GUIFrame> assaultColumn(AssaultChoice const& choice, GUIWidget* delegate) {
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    auto column = GUIFrame::frameAuto();
    column->setLayout(GUIFrame::LayoutColumn, xy(20));
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);

    auto cell =
        GUIItemCell::itemCell(kCellBackground, "attack", GUICell::defaultOverlayImageFileName());
    cell->setItemWithReq(choice.itemTplId, 1, "bag", 0);
    std::shared_ptr<GUIWidget> button;
    ItemTpl const* item = world.getItemTplById(choice.itemTplId);
    // An item above the player's level gets an overlay and no button: level 10 against a player of
    // level 9 stops here, against level 10 it goes on to checkCondition. A missing template skips
    // the level test.
    if (item && item->get<"level">() > player.getLevel()) {
        cell->showOverlay({255, 255, 255});
    } else if (cell->checkCondition()) {
        auto skin = Tileset::tilesetWithPattern(0, kGreenSkin, 8);
        auto attack =
            GUIAttackButton::attackButton(0, skin ? skin->getTilesetHeight() : 0, choice.itemTplId);
        attack->setLayout(GUIFrame::LayoutRow, xy(20));
        attack->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        attack->setIsAutoWidth(true);
        attack->setClientMargin(xy(20), xy(10), xy(20), xy(10));
        if (skin) attack->addTileset(skin);
        attack->addWidget(
            GUILabel::labelWithString(Morvik::translate("Напасть"), kGradientFont, 0, 0, true));
        // The tag is the assault's id, not the item's; GUIAttackUserDialog passes it on and sends
        // nothing for a tag of 0.
        attack->setDelegate(delegate, choice.id);
        button = attack;
    } else {
        using Gui::Item::VariantButton::VariantButtonFrame;
        button = Morvik::create<VariantButtonFrame>(choice.itemTplId, cell->getNpcItem(), "attack",
                                                    VariantButtonFrame::defaultMode(),
                                                    VariantButtonFrame::defaultWidth(), -1);
    }
    if (player.getIsAutocharge(choice.itemTplId)) cell->setChecked(true);
    // button is still null for an item above the player's level, so that column holds just the
    // cell.
    if (button) column->addWidget(button);
    column->addWidget(cell);
    return column;
}

std::shared_ptr<GUIWidget> headingLabel(char const* text) {
    // The colon is added after translation, so the text passed in should come without one.
    return colouredLabel(Morvik::translate(text) + ":", kBoldFont, "standart");
}

} // namespace Morvik::Fight::Location
