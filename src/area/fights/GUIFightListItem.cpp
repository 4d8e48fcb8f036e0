/*
 * Builds one row of the fight list from its own AreaFight copy and turns pushes on the row and its
 * buttons into requests, events or popups. init_construct makes the whole tree once: a main frame
 * with the two team columns around the middle block, then the title strip. While making the middle
 * block, createActionsFrame settles needsAssault_, which help_ reads later when a help button is
 * pushed. After that only the elapsed text changes, through clientUpdate, and the skin, through
 * setIsSelected. Buttons and row share one delegate and one event id, so onWidgetAction tells them
 * apart by the sender's address.
 */
#include "area/fights/GUIFightListItem.h"

#include "area/fights/GUIPersList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "templates/ClanTemplates.h"
#include "templates/FightPresentationTemplates.h"
#include "user/Bag.h"
#include "user/ChatVO.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <map>

namespace {

constexpr char kNormalFont[] = "static/data/font/normal.fnt";
constexpr char kBoldFont[] = "static/data/font/normal_bold.fnt";
constexpr char kButtonFont[] = "static/data/font/small_bold.fnt";
constexpr char kIcons[] = "static/data/gui/icons/area_fights/";
constexpr int kButtonWidth = 200;
constexpr int kLineWidth = 820;
constexpr int kTeamPopup = 14;

// The event id is 0 for each button made here, the same as the row's own, so a new button also
// needs its own sender test in onWidgetAction.
std::shared_ptr<GUIAuctionButton> button(std::string const& text, GUIWidget* delegate) {
    auto b = GUIAuctionButton::buttonWithLabel(xy(kButtonWidth), text, kButtonFont);
    b->setDelegate(delegate, 0);
    return b;
}

std::string upperTranslation(char const* text) {
    return Utils::to_upper_copy(Morvik::translate(text));
}

// A body skin without its top border: the title strip sits on it.
std::shared_ptr<Tileset> bodySkin(int key, std::string const& prefix) {
    auto skin = Tileset::tilesetWithPattern(key, prefix, 8);
    // A skin that failed to load comes back null, and createMainFrame then leaves that tileset
    // out.
    if (!skin) return skin;
    skin->setTile(7, "", false);
    skin->setTile(8, "", false);
    skin->setTile(9, "", true);
    return skin;
}

// The fights window closes on Evt 355 only when the request went out: a
// refused one leaves the player on the list.
void sendAttack(std::string const& fightId, int team, int assaultId, bool entered) {
    // A sequence number of -1 means that the request was refused. The entered flag is false for
    // the auto-use assault in help_, which raises no event even when the request went out.
    int const seq = Morvik::Network::Default::Request::attack(fightId, team, assaultId);
    if (entered && seq != -1) Model::sharedInstance()->scheduleEvent(static_cast<Evt>(355), {});
}

} // namespace

// The height starts at 0 because init_construct turns on auto height and the children decide it.
GUIFightListItem::GUIFightListItem(AreaFight fight, int width)
    : GUIFrame(width, 0), fight_(std::move(fight)), width_(width) {}

GUIFightListItem::~GUIFightListItem() = default;

std::string GUIFightListItem::fighterName(PersListItem const& fighter) {
    std::string const& nick = fighter.get<"nick">();
    if (!nick.empty()) return nick;
    // An unknown template id gives a null pointer, so a nameless fighter ends with an empty name
    // instead of failing.
    if (BotTpl const* tpl = World::sharedInstance().getBotTplById(fighter.get<"botTplId">()))
        return tpl->get<"title">();
    return {};
}

// GUIPersList uses this too, so a fighter's line carries the same data in the row and in the team
// popup. The fields are set by number. For a bot, clan, kind and both ranks keep BaseUser's
// defaults.
BaseUser GUIFightListItem::fighterRecord(PersListItem const& fighter) {
    BaseUser user;
    user.set<2>(fighterName(fighter));
    user.set<4>(fighter.get<"level">());
    user.set<16>(true);
    if (!fighter.get<"bot">()) {
        user.set<11>(fighter.get<"clan">());
        user.set<8>(fighter.get<"kind">());
        user.set<5>(fighter.get<"rank">());
        user.set<6>(fighter.get<"rank2">());
    }
    return user;
}

// The margin comes before the children because they size themselves from getClientWidth(). The row
// is its own delegate, which is how a push on it reaches onWidgetAction with sender equal to this.
// The main frame is added before the title strip since a column stacks upwards, which puts the
// title on top.
void GUIFightListItem::init_construct() {
    GUIFrame::init_construct();
    int const m = xy(8);
    setClientMargin(m, m, m, m);
    setDelegate(this, 0);
    mainFrame_ = createMainFrame();
    addWidget(mainFrame_);
    addWidget(createTitleStrip_());
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterY | AnchorLeft);
    setIsAutoHeight(true);
    setIsAutoWidth(true);
}

// Holds the two body skins under keys 0 (dark) and 1 (light), the keys setIsSelected switches
// between. The height is what the title strip leaves of the row: 372 - 60 = 312 before scaling.
std::shared_ptr<GUIFrame> GUIFightListItem::createMainFrame() {
    auto frame = GUIFrame::frame();
    frame->setWidthAndHeight(getClientWidth(), xy(kRowHeight - kTitleHeight));
    frame->setLayout(LayoutRow, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorLeft);
    if (auto dark = bodySkin(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_"))
        frame->addTileset(dark);
    if (auto light = bodySkin(1, "static/data/gui/tilesets/general/frames/panel_yellow_")) {
        frame->addTileset(light);
        // A new row is unselected, so the light skin waits hidden until setIsSelected shows it.
        frame->hideTileset(1);
    }
    // Both team frames must be stored in their members before addFighters_ runs, as it adds the
    // lines straight to them.
    firstTeam_ = createFirstTeamFrame();
    secondTeam_ = createSecondTeamFrame();
    frame->addWidget(firstTeam_);
    frame->addWidget(createActionsFrame());
    frame->addWidget(secondTeam_);
    addFighters_();
    return frame;
}

namespace {
// Each team gets half of the width that the middle block leaves. With unscaled values, a client
// width of 1400 gives (1400 - 600) / 2 = 400, and a width below 600 gives 0 instead of a negative
// size. The 600 and 372 - 60 match kMiddleWidth and kRowHeight - kTitleHeight, so a change to
// those constants has to be made here too.
std::shared_ptr<GUIFrame> teamFrame(int rowClientWidth) {
    auto frame = GUIFrame::frame();
    frame->setWidthAndHeight(std::max(rowClientWidth - xy(600), 0) / 2, xy(372 - 60));
    frame->setLayout(GUIFrame::LayoutColumn, xy(6));
    return frame;
}
} // namespace

std::shared_ptr<GUIFrame> GUIFightListItem::createFirstTeamFrame() {
    auto frame = teamFrame(getClientWidth());
    frame->setClientMargin(xy(16), 0, 0, 0);
    frame->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    return frame;
}

std::shared_ptr<GUIFrame> GUIFightListItem::createSecondTeamFrame() {
    auto frame = teamFrame(getClientWidth());
    frame->setClientMargin(0, 0, xy(16), 0);
    frame->setLayoutAnchor(AnchorCenterY | AnchorRight);
    return frame;
}

void GUIFightListItem::addFighters_() {
    // Each team's first three in key order, then shown by level: the column
    // stacks upwards, so the lowest level goes in first and the highest ends
    // on top. Equal levels keep their visiting order.
    int left[2] = {kShownPerTeam, kShownPerTeam};
    // The multimap sorts by level in rising order and keeps fighters of equal level. Example: a
    // team whose levels in key order are 5, 9, 7, 12 fills its three places with 5, 9 and 7; they
    // are added as 5, 7, 9, so 9 stands on top and 12 is not shown.
    std::multimap<int, std::shared_ptr<GUIChatUser>> lines[2];
    for (auto const& [key, fighter] : fight_.get<"persList">()) {
        // Ends the walk as soon as both teams are full, which matters in a fight with many
        // fighters.
        if (left[0] == 0 && left[1] == 0) break;
        int const team = fighter.get<"team">();
        // The team number indexes both arrays as team - 1, so any value other than 1 or 2 has to
        // be dropped before left is read.
        if ((team != 1 && team != 2) || left[team - 1] == 0) continue;
        auto line = GUIChatUser::chatUser(fighterRecord(fighter), GUIChatUser::Simple, kNormalFont,
                                          xy(kLineWidth), false);
        // Only players' lines become menu buttons; a bot's line stays plain.
        if (!fighter.get<"bot">()) line->setIsMenuButton(true);
        lines[team - 1].emplace(fighter.get<"level">(), std::move(line));
        --left[team - 1];
    }
    for (auto const& [level, line] : lines[0]) firstTeam_->addWidget(line);
    for (auto const& [level, line] : lines[1]) secondTeam_->addWidget(line);
}

std::shared_ptr<GUIFrame> GUIFightListItem::createTitleStrip_() {
    auto strip = GUIFrame::frame();
    strip->setWidthAndHeight(getClientWidth(), xy(kTitleHeight));
    strip->setLayout(LayoutRow, xy(16));
    strip->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    int const m = xy(20);
    strip->setClientMargin(m, m, m, m);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_top_with_line_", 8))
        strip->addTileset(skin);
    // When the user hides nicks, the fight's own title is not used at all and a fixed translated
    // pair takes its place.
    std::string const title = World::sharedInstance().user().isHideNicks()
                                  ? Morvik::translate("Морок") + " vs " + Morvik::translate("Морок")
                                  : fight_.get<"title">();
    titleLabel_ = GUILabel::labelWithString(title, kBoldFont, 0, 0, false);
    titleLabel_->setColor(Gui::Default::Color("standart"));
    auto time = GUIFrame::frameAuto();
    time->setLayout(LayoutRow, xy(16));
    time->setLayoutAnchor(AnchorCenterY | AnchorRight);
    // The text is filled in at once, because clientUpdate first renews it more than a second
    // later.
    elapsedLabel_ = GUILabel::labelWithString(elapsedText_(), kNormalFont, 0, 0, false);
    elapsedLabel_->setColor(Gui::Default::Color("standart"));
    time->addWidget(elapsedLabel_);
    strip->addWidget(titleLabel_);
    strip->addWidget(time);
    return strip;
}

std::string GUIFightListItem::elapsedText_() const {
    // A hostile "started" must not overflow the cast.
    double const elapsed = Morvik::Network::Default::getTime() - fight_.get<"started">();
    return Utils::secondsToStr(Utils::toIntClamped(elapsed), false, 2);
}

// The tests run from the most to the least specific, so a fight that is both epic and pvp gets the
// epic icon. A template's path is returned as it stands, while the fallbacks are built on kIcons.
std::string GUIFightListItem::iconPath() const {
    if (int const iconId = fight_.get<"iconId">(); iconId != 0)
        if (FightIcon const* icon = World::sharedInstance().getFightIconById(iconId))
            return icon->get<"urlMobile">();
    // An unknown icon id falls back on the icons of the fight's kind.
    std::string const base = kIcons;
    if (checkFlagFight()) return base + "bigFlagIcon.png";
    if (fight_.get<"epic">()) return base + "bigEpicIcon.png";
    if (fight_.get<"pvp">()) return base + "bigPvpIcon.png";
    return base + "bigPveIcon.png";
}

// Decides which buttons the row has and sets needsAssault_ and icon_ on the way. Buttons that do
// not apply are never made and their members stay null, which onWidgetAction and callers of the
// getters have to allow for.
std::shared_ptr<GUIFrame> GUIFightListItem::createActionsFrame() {
    auto actions = GUIFrame::frame();
    actions->setLayout(LayoutColumn, xy(16));
    actions->setLayoutAnchor(AnchorTop | AnchorCenterX);
    actions->setWidth(xy(kMiddleWidth));
    actions->setIsAutoHeight(true);
    auto iconRow = GUIFrame::frameAuto();
    iconRow->setClientMargin(0, 0, 0, xy(10));
    iconRow->setLayout(LayoutRow, xy(10));
    iconRow->setLayoutAnchor(AnchorTop | AnchorCenterX);
    auto column = [] {
        auto c = GUIFrame::frameAuto();
        c->setLayout(LayoutColumn, xy(10));
        c->setLayoutAnchor(AnchorTop | AnchorCenterX);
        return c;
    };
    auto leftColumn = column();
    auto rightColumn = column();
    icon_ = iconPath();
    iconRow->addWidget(leftColumn);
    iconRow->addWidget(GUILazySprite::lazySprite(icon_, 0));
    iconRow->addWidget(rightColumn);

    std::string const showAll = upperTranslation("Показать всех");
    // The counts cover the whole team, so they can be larger than the number of lines shown beside
    // them.
    showTeam1_ = button(Morvik::format("%1% (%2%)", showAll, teamAmount(true)), this);
    showTeam2_ = button(Morvik::format("%1% (%2%)", showAll, teamAmount(false)), this);

    if (!fight_.get<"closed">()) {
        // First guess from the fight itself: an assault id asks for both help mode and an assault,
        // while a deathmatch asks for help mode alone.
        needsAssault_ = fight_.get<"assaultId">() != 0;
        bool helpMode = needsAssault_ || fight_.get<"deathmatch">();
        int side = 0;
        bool helpSide = false, pointAssault = false;
        int pointSide = 0;
        // A known farm point overrules the fight's own flags completely. Example: a fight with a
        // non-zero assaultId on the player's own point gets needsAssault_ false and helpMode
        // false, so it shows the enter button. An unknown point changes nothing.
        if (int const point = fight_.get<"farmPointId">();
            point != 0 && checkFarmPoint(point, helpSide, pointSide, pointAssault)) {
            needsAssault_ = pointAssault;
            helpMode = helpSide;
            side = pointSide;
        }
        // The enter button is made only when needsAssault_ is false: help mode covers that flag in
        // the first guess, and checkFarmPoint never asks for an assault without helpSide. This is
        // why a push on it can send assault 0.
        if (!helpMode) {
            enter_ = button(upperTranslation("Вступить в бой"), this);
            actions->addWidget(enter_);
        } else {
            helpTeam1_ = button(upperTranslation("Помочь 1й команде"), this);
            helpTeam2_ = button(upperTranslation("Помочь 2й команде"), this);
            // Side 0 offers both teams, while 1 or 2 leaves only that team's button visible. Both
            // are made in either case, so the pointers are valid even when a button is hidden.
            helpTeam1_->setIsVisible(side == 0 || side == 1);
            helpTeam2_->setIsVisible(side == 0 || side == 2);
            leftColumn->addWidget(helpTeam1_);
            rightColumn->addWidget(helpTeam2_);
        }
    } else {
        closedLabel_ =
            GUILabel::labelWithString(Morvik::translate("Закрытый бой.\nВмешаться нельзя."),
                                      kBoldFont, actions->getClientWidth(), 1, false);
        closedLabel_->setColor(Gui::Default::Color("standart"));
        actions->addWidget(closedLabel_);
    }
    // The column stacks upwards: show-team buttons last are on top.
    leftColumn->addWidget(showTeam1_);
    rightColumn->addWidget(showTeam2_);
    // Added after the enter button or the closed notice, so the icon row stands above them in the
    // upward column.
    actions->addWidget(iconRow);
    return actions;
}

int GUIFightListItem::teamAmount(bool firstTeam) const {
    int const team = firstTeam ? 1 : 2;
    int count = 0;
    // A fighter whose team is neither 1 nor 2 is counted on neither side.
    for (auto const& [key, fighter] : fight_.get<"persList">())
        count += fighter.get<"team">() == team ? 1 : 0;
    return count;
}

// Fighters with "unbound" set are passed over. The first remaining one that the chat finds by nick
// decides alone: if that one is no flagman the answer is false, even when a later fighter is. With
// no match it is false too.
bool GUIFightListItem::checkFlagFight() const {
    ChatVO const& chat = World::sharedInstance().user().getChatVO();
    for (auto const& [key, fighter] : fight_.get<"persList">()) {
        if (fighter.get<"unbound">()) continue;
        if (BaseUser const* user = chat.getUserByNick(fighter.get<"nick">()))
            return chat.isFlagman(*user);
    }
    return false;
}

// The return value says only whether the point was found; the outputs hold the decision. They are
// reset first, so a point that matches no branch below means plain entry. The branches are tried
// in order and the first match wins, which makes the player's own point outrank a running fight,
// and both outrank the clan rules.
bool GUIFightListItem::checkFarmPoint(int farmPointId, bool& helpSide, int& side,
                                      bool& needsAssault) const {
    helpSide = false;
    side = 0;
    needsAssault = false;
    UserVO const& user = World::sharedInstance().user();
    auto const area = user.getAreaFarmPointById(farmPointId);
    auto const own = user.getUserFarmPointById(farmPointId);
    std::shared_ptr<UserFarmPointVO> clanArea, clanPoint;
    // The clan is asked only when the player has one; otherwise both pointers stay null and the
    // branches that need tpl are skipped.
    if (user.getClan().getId() != 0) {
        clanArea = user.getClan().getAreaFarmPointById(farmPointId);
        clanPoint = user.getClan().getFarmPointById(farmPointId);
    }
    bool const known = area || own || clanArea || clanPoint;
    FarmPoint const* tpl = clanArea ? clanArea->getArticle() : nullptr;
    if (area && own && area->getOwner().getNick() == user.getNick()) {
        // The player's own point: entered as such.
    } else if (area && !area->getFightId().empty()) {
        helpSide = true;
        needsAssault = true;
    } else if (tpl && tpl->isClanWar() && clanArea->getOwner().getId() != 0) {
        // A clan-war point with an owner: entered as such.
    } else if (tpl && tpl->isSidians()) {
        helpSide = true;
        std::optional<int> const defender = clanArea->getTeamDefender();
        std::optional<int> const pretender = clanArea->getTeamPretender();
        // The defender's value wins whenever it is present, even if it is 0. Defender 1 without
        // pretender gives side 1 and no assault; defender 1 with pretender 2 gives side 1 with an
        // assault; pretender 2 alone gives side 2 with an assault; defender 0 with pretender 2
        // counts as no team.
        std::optional<int> const team = defender ? defender : pretender;
        if (!team || *team == 0) {
            needsAssault = true;
        } else {
            side = *team;
            needsAssault = pretender && *pretender != 0;
        }
    }
    return known;
}

int GUIFightListItem::findAutoUseAssault() {
    World const& world = World::sharedInstance();
    UserVO& user = World::sharedInstance().user();
    // Auto-use items that belong to no assault template are passed over, and the search goes on
    // with the next one. The result 0 doubles as "no assault", which sends help_ on to the dialog.
    for (auto const& [itemTplId, value] : user.getAutoUseItems()) {
        for (auto const& [id, assault] : world.getAssaultTpls()) {
            if (assault.get<"itemTplId">() != itemTplId) continue;
            // Only the first auto-use assault item counts, held or not.
            return user.getBag().getItemsCountByArticleId(itemTplId, "bag") > 0
                       ? assault.get<"id">()
                       : 0;
        }
    }
    return 0;
}

void GUIFightListItem::setIsSelected(bool selected) {
    GUIWidget::setIsSelected(selected);
    // Selection may be set before init_construct has made the frame; then only the base state
    // changes.
    if (!mainFrame_) return;
    if (selected) {
        mainFrame_->hideTileset(0);
        mainFrame_->showTileset(1);
    } else {
        mainFrame_->showTileset(0);
        mainFrame_->hideTileset(1);
    }
}

void GUIFightListItem::clientUpdate(float dt) {
    countdown_ -= dt;
    // The countdown restarts at a full second instead of carrying the remainder over. With dt at
    // 0.25 it reaches 0 on the fourth call and -0.25 on the fifth, so the label is renewed after
    // 1.25 seconds. The text itself comes from the clock and stays right.
    if (countdown_ < 0) {
        if (elapsedLabel_) elapsedLabel_->setString(elapsedText_());
        countdown_ = 1.0;
    }
    GUIWidget::clientUpdate(dt);
}

// Takes the first way that fits: a direct attack when no assault is needed, then the auto-use
// assault if the bag holds its item, then a dialog where the player picks one. Without a GUI the
// last way does nothing.
void GUIFightListItem::help_(int team) {
    std::string const& id = fight_.get<"id">();
    if (!needsAssault_) return sendAttack(id, team, 0, true);
    if (int const assault = findAutoUseAssault(); assault != 0)
        return sendAttack(id, team, assault, false);
    // The callback copies id, although it is a reference into fight_ here, so a choice made after
    // the row is gone still has a valid string.
    if (auto gui = World::sharedInstance().gui())
        gui->openAttackUserDialog(nullptr,
                                  [id, team](int chosen) { sendAttack(id, team, chosen, true); });
}

void GUIFightListItem::showTeam_(int team, std::shared_ptr<GUIWidget> const& owner) {
    auto gui = World::sharedInstance().gui();
    if (!gui) return;
    Gui::PopupParams params(kTeamPopup, Morvik::create<GUIPersList>(fight_, team), owner);
    // Team 1's button stands left of the icon and team 2's right of it, so each popup opens
    // towards the middle of the row.
    params.sides = {team == 1 ? Gui::SideRight : Gui::SideLeft};
    gui->openPopup(params);
}

void GUIFightListItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    // The null test is needed because a closed fight has no enter or help buttons, and an open one
    // has either the enter button or the help pair.
    auto is = [sender](auto const& b) { return b && sender == b.get(); };
    if (sender == this) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(356), {{"id", fight_.get<"id">()}});
    } else if (is(helpTeam1_)) {
        help_(1);
    } else if (is(helpTeam2_)) {
        help_(2);
    } else if (is(enter_)) {
        sendAttack(fight_.get<"id">(), 0, 0, true);
    } else if (is(showTeam1_)) {
        showTeam_(1, showTeam1_);
    } else if (is(showTeam2_)) {
        showTeam_(2, showTeam2_);
    }
}
