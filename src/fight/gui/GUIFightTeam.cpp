// GUIFightTeam and GUIFightTeamUsers. GL thread only.
#include "fight/gui/GUIFightTeam.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "fight/gui/GUIFightTopControls.h"
#include "fight/gui/TeamUsersProvider.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

// Runs one side's panel in two layers. The outer frame listens to the battle model and to the
// single fighters of its side, filters events by side and hands them to the inner users frame.
// That frame keeps no fighters itself: it sets a dirty flag, and on the next update has the
// provider gather the rows and the list show them. The counts line skips this path and is written
// at once. Search text goes from the field through both frames to the provider. createList sets
// the team number the counts rely on, so it comes before them.
constexpr Evt EvtFightStateApplied = static_cast<Evt>(73);
constexpr Evt EvtFightFinished = static_cast<Evt>(75);
constexpr Evt EvtFightListArrived = static_cast<Evt>(85);
constexpr Evt EvtFightUserUnbound = static_cast<Evt>(89);
constexpr char kEditPattern[] = "static/data/gui/tilesets/general/edit_fields/edit_normal_32h_";

} // namespace

// ---- GUIFightTeamUsers ----

std::shared_ptr<GUIFightTeamUsers> GUIFightTeamUsers::teamUsers(std::string const& teamKey) {
    return Morvik::create<GUIFightTeamUsers>(teamKey);
}

GUIFightTeamUsers::GUIFightTeamUsers(std::string teamKey) : teamKey_(std::move(teamKey)) {}

GUIFightTeamUsers::~GUIFightTeamUsers() = default;

// The provider must exist before the list, which is created on top of it. The checkbox callback
// leads to setShowDead, the same path that code outside the box uses.
void GUIFightTeamUsers::init_construct() {
    GUIFrame::init_construct();
    showDeadBox_ = Gui::Default::Button::Detail::createThinCheckboxFrame2(
        Morvik::translate("Показать мертвых"), [this](bool checked) { setShowDead(checked); },
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
        "static/data/gui/buttons/check_box_check_green.png",
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/buttons/check_box_yellow_pressed.png", std::nullopt);
    countsLabel_ = GUILabel::labelWithString("", "static/data/font/small_bold.fnt", 0, 0, false);
    countsLabel_->setColor(Gui::Default::Color("title"));
    rowHeight_ = int(XY(120));
    provider_ = std::make_shared<TeamUsersProvider>(teamKey_);
    list_ = GUIVirtualizedListPanel::create(provider_, rowHeight_, 1, 20, false, false);
    list_->setListItemsAnchor(AnchorRight | AnchorTop);
    addAction(0, [this] { refreshUsers(); });
    addWidget(countsLabel_, 0);
    addWidget(showDeadBox_, 0);
    addWidget(list_, 0);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorBottom);
}

void GUIFightTeamUsers::setShowDead(bool show) {
    // Stops a repeated value from being saved again and from rebuilding the list for nothing.
    if (show == showDead_) return;
    showDead_ = show;
    // Saved under the side's key, so the choices for "my" and "opp" are independent.
    World::sharedInstance().user().saveShowDeads(show, teamKey_);
    provider_->showDead(show);
    dirty_ = true;
}

void GUIFightTeamUsers::setShowDeadBoxChecked(bool checked) {
    // The box is held as a plain frame, so its state is reached by a cast; if the cast fails, this
    // does nothing and the getter below answers false.
    if (auto* box = dynamic_cast<Checkbox*>(showDeadBox_.get())) box->setIsChecked(checked);
}

bool GUIFightTeamUsers::getShowDeadBoxChecked() const {
    auto const* box = dynamic_cast<Checkbox const*>(showDeadBox_.get());
    return box && box->getIsChecked();
}

void GUIFightTeamUsers::onFightStart() {
    bool const stored = World::sharedInstance().user().getShowDeads(teamKey_);
    // Written directly, not through setShowDead, since a value just read from the user's settings
    // need not be saved back. The list is not marked dirty here; in fightStateEventHandler the
    // createList that follows does so.
    showDead_ = stored;
    provider_->showDead(stored);
    // The box's callback finds the flag set already and saves nothing.
    if (getShowDeadBoxChecked() != stored) setShowDeadBoxChecked(stored);
}

void GUIFightTeamUsers::refreshUsers() {
    // Provider first: the list has to be rebuilt from the new items, not the old ones.
    provider_->refresh();
    list_->refresh();
}

void GUIFightTeamUsers::applyFilter(std::string const& text) {
    provider_->setFilter(text);
}

// Leaves the counts text and dirty_ alone, so a refresh already pending still runs on the next
// update and asks the provider again.
void GUIFightTeamUsers::clear() {
    provider_->clearItems();
    list_->clear();
}

void GUIFightTeamUsers::setUserCounts(int alive, int dead) {
    countsLabel_->setString(Morvik::format(Morvik::translate("Живых:%s/Мертвых:%s"),
                                           std::to_string(alive), std::to_string(dead)));
}

void GUIFightTeamUsers::setUsers(std::vector<int> const&) {
    dirty_ = true;
}

void GUIFightTeamUsers::removeUserById(int) {
    dirty_ = true;
}

// Answers true for any id; whether the fighter belongs to this side is checked beforehand by
// addFightUserHandler.
bool GUIFightTeamUsers::addUserWithId(int) {
    dirty_ = true;
    return true;
}

void GUIFightTeamUsers::changeFightUserAlive(int) {
    dirty_ = true;
}

void GUIFightTeamUsers::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // Stretching the list lays this frame's parent out again, which sizes
    // this frame once more: that inner call only resizes.
    if (!list_ || resizing_) return;
    resizing_ = true;
    Gui::Layout::setWidgetWidthAndHeightToMax(list_.get());
    resizing_ = false;
    // Taken after the stretch. With a client width of 400 and list margins of 5 on each side, full
    // is 390, and the second width is XY(32) less.
    int const full = getClientWidth() - list_->getClientLeft() - list_->getClientRight();
    provider_->setItemSize(full, full - int(XY(32)), rowHeight_);
    // The rows have to be built again in the new size.
    dirty_ = true;
}

void GUIFightTeamUsers::clientUpdate(float dt) {
    GUIFrame::clientUpdate(dt);
    if (!dirty_) return;
    // Cleared before the refresh, so a change marked while it runs is kept for the next frame.
    dirty_ = false;
    refreshUsers();
}

// ---- GUIFightTeam ----

std::shared_ptr<GUIFightTeam> GUIFightTeam::fightTeam(std::string const& teamKey, int topMargin,
                                                      int bottomMargin, int height) {
    return Morvik::create<GUIFightTeam>(teamKey, topMargin, bottomMargin, height);
}

GUIFightTeam::GUIFightTeam(std::string teamKey, int topMargin, int bottomMargin, int height)
    : teamKey_(std::move(teamKey)), topMargin_(topMargin), bottomMargin_(bottomMargin),
      height_(height) {}

GUIFightTeam::~GUIFightTeam() = default;

void GUIFightTeam::init_construct() {
    GUIFrame::init_construct();
    // Only the frame itself is sized here, as the children do not exist yet. Size and margins have
    // to be set before the field below asks for getClientWidth().
    GUIFrame::setWidthAndHeight(int(XY(500)), height_);
    addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel3", 8));
    setLayout(LayoutColumn, 0);
    setClientMargin(int(XY(8)), int(XY(16)) + bottomMargin_, int(XY(8)), topMargin_);

    topControls_ = GUIFightTopControls::topControls(teamKey_);

    searchRow_ = GUIFrame::frameAuto();
    searchRow_->setLayout(LayoutRow, 0);
    clearButton_ = GUISpriteButton::buttonWithName("static/data/gui/fight/obsAvatarCloseBtn.png");
    // As delegate, this panel gets the button's pushes in onWidgetAction, which tells the widgets
    // apart by sender.
    clearButton_->setDelegate(this, 0);
    auto const skin = Tileset::tilesetWithPattern(0, kEditPattern, 8);
    // Missing art leaves a field of the pattern's usual height.
    int const fieldHeight = skin ? skin->getTilesetHeight() : int(XY(32));
    // The field takes the width that the clear button leaves in the row.
    search_ = GUITextEdit::textEdit(
        {float(getClientWidth() - clearButton_->getWidth()), float(fieldHeight)}, true,
        TextDecoration(false, "static/data/font/normal.fnt", {0, 0, 0}), true);
    search_->addTileset(skin);
    search_->setDelegate(this, 0);
    search_->setPlaceHolder(Morvik::translate("Поиск"));
    searchRow_->addWidget(search_, 0);
    searchRow_->addWidget(clearButton_, 0);

    users_ = GUIFightTeamUsers::teamUsers(teamKey_);
    // Needs the finished top controls and search row, whose heights it subtracts.
    sizeUsers_();
    addWidget(users_, 0);
    addWidget(searchRow_, 0);
    addWidget(topControls_, 0);

    // EvtFighterDeathChanged is not among these: it is listened for on each fighter, in createList
    // and addFightUserHandler.
    FightModel& model = *FightModel::shared();
    for (Evt evt :
         {EvtFightStateApplied, EvtFightFinished, EvtFightUserUnbound, EvtFightListArrived,
          EvtFightUserAdded, EvtFightUserRemoved, EvtFightDeadCounts})
        model.addEventListener(evt, this);
}

// The list gets the height left by the other two parts: of 700, with 150 for the top controls and
// 32 for the search row, 518. Call it again whenever the client area or one of those heights
// changes.
void GUIFightTeam::sizeUsers_() {
    users_->setWidthAndHeight(getClientWidth(), getClientHeight() - topControls_->getHeight() -
                                                    searchRow_->getHeight());
}

void GUIFightTeam::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // users_ is the last child made in init_construct, so once it is set the others used below
    // exist too.
    if (!users_) return;
    search_->setWidthAndHeight(getClientWidth() - clearButton_->getWidth(), search_->getHeight());
    topControls_->setWidthAndHeight(getClientWidth(), topControls_->getHeight());
    sizeUsers_();
}

void GUIFightTeam::applyFilter(std::string const& text) {
    users_->applyFilter(text);
}

// False as well for an id the battle does not know, so callers that get true may use the fighter
// without another null test.
bool GUIFightTeam::ofThisTeam_(int id) const {
    auto const fighter = FightModel::shared()->getUsers().getUser(id);
    return fighter && fighter->getTeam() == teamNumberOf(teamKey_);
}

void GUIFightTeam::fightStateEventHandler() {
    // Starts from topMargin_ each time, so repeated fight states do not add up. A mount wins over
    // a dragon: with a margin of 10 and XY(60) = 60 the top is 70, even if the user has both. The
    // other side keeps the plain margin.
    int top = topMargin_;
    if (teamKey_ == "my") {
        UserVO const& user = World::sharedInstance().user();
        if (user.getMountTplId() != 0)
            top += int(XY(60));
        else if (user.getDragon() != 0)
            top += int(XY(20));
    }
    // The margin changes the client height, so it has to come before sizeUsers_.
    setClientMargin(getClientLeft(), getClientBottom(), getClientRight(), top);
    users_->onFightStart();
    sizeUsers_();
    createList();
}

void GUIFightTeam::createList() {
    // Set before the loop and before updateUserCounts, which both use it.
    team_ = teamNumberOf(teamKey_);
    std::vector<int> ids;
    for (auto const& [id, fighter] : FightModel::shared()->getUsers().collection()) {
        if (!fighter || fighter->getTeam() != team_) continue;
        // Deaths are reported by the fighter, so each one of this side gets the panel as listener.
        fighter->addEventListener(EvtFighterDeathChanged, this);
        ids.push_back(id);
    }
    users_->setUsers(ids);
    updateUserCounts();
}

void GUIFightTeam::updateUserCounts() {
    FightUsers const& users = FightModel::shared()->getUsers();
    int const dead = users.getUserDeadCntByTeam(team_);
    // The total includes the dead: 5 fighters with 2 dead give 3 living and 2 dead.
    users_->setUserCounts(users.getUserCntByTeam(team_) - dead, dead);
}

// Goes over the fighters the battle holds at this moment, both sides alike, and takes this panel
// off as listener. The counts line keeps its last text until updateUserCounts runs again.
void GUIFightTeam::clearUsers() {
    topControls_->clear();
    users_->clear();
    for (auto const& [id, fighter] : FightModel::shared()->getUsers().collection())
        if (fighter) fighter->removeEventListener(EvtFighterDeathChanged, this);
}

void GUIFightTeam::addFightUserHandler(EventData const& payload) {
    int const* id = findEventData<int>(payload, "persId");
    // A join outside a running fight is skipped; createList reads the whole collection when the
    // fight state arrives.
    if (!id || !FightModel::shared()->inFight() || !ofThisTeam_(*id)) return;
    users_->addUserWithId(*id);
    FightModel::shared()->getUsers().getUser(*id)->addEventListener(EvtFighterDeathChanged, this);
    updateUserCounts();
}

void GUIFightTeam::fightUserRemoveHandler(EventData const& payload) {
    int const* id = findEventData<int>(payload, "persId");
    // Works only while the battle still holds the fighter, since ofThisTeam_ looks him up there.
    if (!id || !ofThisTeam_(*id)) return;
    FightModel::shared()->getUsers().getUser(*id)->removeEventListener(EvtFighterDeathChanged,
                                                                       this);
    users_->removeUserById(*id);
    updateUserCounts();
}

// No side check is needed, as the panel listens only to fighters of its own side. The counts are
// not touched here; they follow with EvtFightDeadCounts.
void GUIFightTeam::changeUserAliveHandler(EventData const& payload) {
    if (int const* id = findEventData<int>(payload, "persId")) users_->changeFightUserAlive(*id);
}

void GUIFightTeam::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightStateApplied) {
        fightStateEventHandler();
    } else if (evt == EvtFightListArrived) {
        // Clearing first takes the panel off the fighters it can find before createList registers
        // it anew.
        clearUsers();
        createList();
    } else if (evt == EvtFightFinished) {
        clearUsers();
    } else if (evt == EvtFightUserAdded) {
        addFightUserHandler(data);
    } else if (evt == EvtFightUserRemoved) {
        fightUserRemoveHandler(data);
    } else if (evt == EvtFightDeadCounts || evt == EvtFightUserUnbound) {
        updateUserCounts();
    } else if (evt == EvtFighterDeathChanged) {
        changeUserAliveHandler(data);
    }
    // Handled events go on to the base class too.
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightTeam::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The filter follows the return key, not each typed character.
    if (sender == search_.get() && evt == EvtTextEditReturn) {
        applyFilter(Utils::utf16ToUtf8(search_->getWString()));
    } else if (sender == clearButton_.get() && evt == EvtWidgetPush) {
        // Emptying the field does not by itself reach the filter here, so the filter is reset in a
        // second step.
        search_->setString("");
        applyFilter("");
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
