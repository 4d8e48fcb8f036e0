/*
 * Lets the player act on another player: attack at once, or open the chat menu for them.
 * openWithUser stores the user and the two end points, then opens the panel; updateEffect moves,
 * fades and scales it between those points. The static checks need no panel, only World and
 * FightModel, which is why the attack dialog can call them directly.
 */
#include "fight/gui/location/GUIAttackPanel.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "network/commands/GameCommands.h"
#include "platform/render/RenderTexture.h"
#include "templates/AreaTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

using namespace Morvik::Fight::Location;

namespace {

constexpr int kUserMenuPopup = 17;
// The player's level from which he may assault others.
constexpr int kAssaultLevel = 4;

UserVO const& player() {
    return World::sharedInstance().user();
}

} // namespace

GUIAttackPanel::GUIAttackPanel() = default;

GUIAttackPanel::~GUIAttackPanel() = default;

void GUIAttackPanel::init_construct() {
    GUIFrame::init_construct();
    setUpLocationPanel(*this);
    addTileset(Tileset::tilesetWithPattern(0, kPanelSkin, 8));
    setClientMargin(xy(12), xy(8), xy(12), xy(8));
    setLayout(LayoutColumn, xy(8));
    setIsAutoWidth(true);
    setIsAutoHeight(true);

    auto buttonRow = GUIFrame::frameAuto();
    buttonRow->setLayout(LayoutRow, xy(10));
    buttonRow->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    attackButton_ = captionButton(kRedSkin, xy(200), Morvik::translate("Напасть"));
    attackButton_->setDelegate(this, kAttackTag);
    buttonRow->addWidget(attackButton_);
    addWidget(buttonRow);

    addWidget(GUISeparator::createWithImage(kYellowSeparator, 0, false));

    auto lineRow = GUIFrame::frameAuto();
    lineRow->setLayout(LayoutRow, xy(4));
    // Made with an empty user because none is known yet; openWithUser fills this same widget again
    // for each target.
    userLine_ =
        GUIChatUser::chatUser(BaseUser(), GUIChatUser::WithTilesets, kNormalFont, xy(820), false);
    lineRow->addWidget(userLine_);
    addWidget(lineRow);
}

void GUIAttackPanel::openWithUser(BaseUser const& user, engine::Point const& at,
                                  engine::Size const&) {
    user_ = user;
    // Changes the panel's own copy, so the caller's record keeps its value.
    user_.set<16>(true); // "online"
    userLine_->initWithChatUser(user_, GUIChatUser::WithTilesets, kNormalFont, xy(820), false);
    userLine_->setDelegate(this, 0);
    start_ = at;
    auto gui = World::sharedInstance().gui();
    // With a GUI 1000 wide and a bottom panel of 90 the target is (500, 90); without a GUI, start
    // and target coincide.
    target_ = gui ? engine::Point{float(gui->getWidth() / 2),
                                  float(gui->getBottomPanelHeight(true, true))}
                  : at;
    setPosition(int(at.x), int(at.y), AnchorCenterX | AnchorBottom);
    open();
}

void GUIAttackPanel::placeAt_(engine::Point const& point) {
    setPosition(int(point.x), int(point.y), getAnchor());
}

void GUIAttackPanel::updateEffect(float t) {
    // At or beyond either end of the range 0 to 1 the panel is put at its resting point, with
    // opacity and scale left as they are.
    if (t <= 0 || t >= 1) {
        placeAt_(target_);
        return;
    }
    auto const& surface = getSurface();
    if (!surface || !surface->getSprite()) return;
    // From (100, 400) to (500, 90) at t = 0.25 this gives (200, 322), the 322.5 being cut, with
    // opacity 63 and scale 0.25.
    placeAt_({std::trunc(start_.x + (target_.x - start_.x) * t),
              std::trunc(start_.y + (target_.y - start_.y) * t)});
    surface->getSprite()->setOpacity(static_cast<std::uint8_t>(t * 255));
    surface->setScale(t);
}

void GUIAttackPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || sender == nullptr) return;
    if (sender == attackButton_.get()) {
        Morvik::Network::Default::Request::attackUser(user_.getNick());
    } else if (sender == userLine_.get()) {
        // The line is marked as selected for as long as its menu is open; onCloseMenu_ sets it
        // back.
        userLine_->setVisualState(GUIChatUser::Selected, false);
        userMenu_ = GUIUserMenu::userMenu(user_.getNick(), 0, userLine_);
        Gui::PopupParams params(kUserMenuPopup, userMenu_, userLine_);
        params.sides = {Gui::SideRight, Gui::SideLeft};
        // Holds the panel weakly, so the popup does not keep it alive and a late close finds null
        // instead of a destroyed panel.
        params.onClosed = [weak = std::weak_ptr<GUIWidget>(this_widget())] {
            if (auto self = std::static_pointer_cast<GUIAttackPanel>(weak.lock()))
                self->onCloseMenu_();
        };
        params.touchWidgets = {this_widget()};
        params.showLoader = true;
        params.detachKeyboard = true;
        if (auto gui = World::sharedInstance().gui()) gui->openPopup(params);
    }
    static_cast<void>(eventId);
    static_cast<void>(param);
}

void GUIAttackPanel::onCloseMenu_() {
    userLine_->setVisualState(GUIChatUser::Normal, false);
    userMenu_.reset();
}

bool GUIAttackPanel::isTouchContent(engine::Point const& point) {
    // The open menu counts as part of the panel, so a touch on it is not reported as outside.
    return GUIFrame::isTouchContent(point) || (userMenu_ && userMenu_->isTouchContent(point));
}

void GUIAttackPanel::onClose() {
    userMenu_.reset();
    if (auto gui = World::sharedInstance().gui()) gui->unselectAreaObjects();
    GUIFrame::onClose();
}

bool GUIAttackPanel::canAttackOnArea() {
    Area const* area = World::sharedInstance().getAreaById(player().getAreaId());
    return area != nullptr && !area->get<"noAssaults">();
}

bool GUIAttackPanel::canAssaults(BaseUser const* user) {
    // Tested before the level, so a missing target passes even below level 4. For a named one,
    // level 3 is refused and level 4 goes on to the battle and self checks.
    if (user == nullptr || user->getNick().empty()) return true;
    if (player().getLevel() < kAssaultLevel) return false;
    return !FightModel::shared()->inFight() && !player().isMe(user);
}

bool GUIAttackPanel::canClanAttack(BaseUser const* user) {
    // Unlike in canAssaults, a missing target is refused here.
    return user != nullptr && !user->getNick().empty() && player().canClanAttack(user);
}
