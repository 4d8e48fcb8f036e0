/*
 * Fills the team popup by picking one team's fighters out of its own copy of the fight and turning
 * them into BaseUser records with GUIFightListItem::fighterRecord. The records move into a
 * provider, which sorts them and feeds the virtualized list. Pushes on the list's lines come back
 * to onWidgetAction, which opens the user menu.
 */
#include "area/fights/GUIPersList.h"

#include "area/fights/AreaBattleProviders.h"
#include "area/fights/GUIFightListItem.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "world/World.h"

#include <algorithm>

namespace {
constexpr int kUserMenuPopup = 17;
}

GUIPersList::GUIPersList(AreaFight const& fight, int team) : fight_(fight), team_(team) {}

GUIPersList::~GUIPersList() = default;

void GUIPersList::init_construct() {
    GUIFrame::init_construct();
    heading_ = GUILabel::labelWithString(
        Morvik::translate(team_ == 1 ? "Состав первой команды" : "Состав второй команды"),
        "static/data/font/normal_bold.fnt", 0, 0, false);
    heading_->setColor(Gui::Default::Color("standart"));
    std::vector<BaseUser> users;
    for (auto const& [key, fighter] : fight_.get<"persList">())
        if (fighter.get<"team">() == team_)
            users.push_back(GUIFightListItem::fighterRecord(fighter));
    // Counted before the vector is moved into the provider, since its size can't be relied on
    // afterwards.
    int const count = static_cast<int>(users.size());
    provider_ = std::make_shared<AreaBattleUsersProvider>(std::move(users), this);
    provider_->sortByLevel();
    list_ = GUIVirtualizedListPanel::create(provider_, int(XY(60)), 10, 3, false, false);
    // The height follows the team up to kMaxLines: 2 fighters give two lines, 8 give five with the
    // rest reached by scrolling, and none gives 0.
    list_->setWidthAndHeight(provider_->getItemWidth(),
                             provider_->getItemHeight() * std::min(count, kMaxLines));
    // The column stacks upwards, so the heading is added last to stand above the list.
    addWidget(list_);
    addWidget(heading_);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const m = int(XY(20));
    setClientMargin(m, m, m, m);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        addTileset(skin);
}

void GUIPersList::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    // The cast lets only chat user lines through; a push from another widget opens nothing.
    auto* line = dynamic_cast<GUIChatUser*>(sender);
    auto gui = World::sharedInstance().gui();
    if (!line || !gui) return;
    auto const anchor = line->this_widget();
    Gui::PopupParams params(kUserMenuPopup,
                            GUIUserMenu::userMenu(line->getData().getNick(), 0, anchor), anchor);
    params.showLoader = true;
    params.detachKeyboard = true;
    params.sides = {Gui::SideLeft, Gui::SideRight};
    gui->openPopup(params);
}
