// GUITeamUser. GL thread only.
#include "fight/gui/GUITeamUser.h"

#include "amf/Amf.h"
#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/BaseUser.h"
#include "templates/BotTpl.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr char kSmallBold[] = "static/data/font/small_bold.fnt";

// A false result guarantees that getBotArticle() is not null, and fighterDisplay() relies on that
// when it reads the template unchecked. With getBot() 0 and no invisibility the answer is true;
// with getBot() 12 it is true only when the template is missing.
bool shownAsPlayer(FightUserVO const& f) {
    return (f.getBot() == 0 && !f.getInvis()) || !f.getBotArticle();
}

// A percentage of a real value, computed in float as the server's rates
// are; clamped first, so a value far above its maximum cannot overflow.
int percentOf(int value, int max) {
    // 45 of 60 gives 75; 1 of 300 gives 0.33, cut to 0; 500 of 100 is held at 100. The caller must
    // rule out a max of 0.
    float const rate = float(value) * 100.0f / float(max);
    return int(std::clamp(rate, 0.0f, 100.0f));
}

} // namespace

// Picks the name and level to show. Players use their nick, with the user's own record standing in
// for the fighter's when it is the player. The rest goes through the dragon, self and monster
// cases, and a name still empty at the end becomes the template's title.
FighterDisplay fighterDisplay(FightUserVO const& f) {
    UserVO const& user = World::sharedInstance().user();
    BotTpl const* tpl = f.getBotArticle();
    if (shownAsPlayer(f)) {
        if (f.isMe()) return {user.getNick(), user.getLevel()};
        return {f.getNick(), f.getLevel()};
    }
    FighterDisplay out;
    if (f.isMyDragon()) {
        DragonVO const* dragon = user.getDragonVO();
        // A missing dragon and a missing dragon template are handled alike: the fields keep their
        // defaults and the last fallback supplies the name. The level comes from the dragon's
        // template, not from the fighter.
        if (BotTpl const* dragonTpl = dragon ? dragon->getArticle() : nullptr) {
            out.name = dragon->getNick().empty() ? dragonTpl->get<"title">() : dragon->getNick();
            out.level = dragonTpl->get<"level">();
        }
    } else if (f.isMe()) {
        out = {user.getNick(), user.getLevel()};
    } else {
        out.name = f.getNick();
        if (f.getDragon() == 0 && out.name.empty()) out.name = tpl->get<"title">();
        // A template can ask for its level to be withheld; it is then reported as 0.
        out.level = tpl->get<"hideFightLevel">() ? 0 : f.getLevel();
    }
    // tpl cannot be null here, because shownAsPlayer() has already taken the fighters without a
    // template.
    if (out.name.empty()) out.name = tpl->get<"title">();
    return out;
}

std::shared_ptr<GUITeamUser> GUITeamUser::teamUser(int fighterId, bool targetable,
                                                   bool withHealthText, bool withFrame,
                                                   int height) {
    return Morvik::create<GUITeamUser>(fighterId, targetable, withHealthText, withFrame, height);
}

GUITeamUser::GUITeamUser(int fighterId, bool targetable, bool withHealthText, bool withFrame,
                         int height)
    : fighterId_(fighterId), targetable_(targetable), withHealthText_(withHealthText),
      withFrame_(withFrame), height_(height) {}

GUITeamUser::~GUITeamUser() = default;

// The record is looked up by id on each call and not kept, so a fighter that has left the model
// comes back as null and the callers simply stop. Id 0 marks a cleared row.
std::shared_ptr<FightUserVO> GUITeamUser::fighter_() const {
    if (fighterId_ == 0) return nullptr;
    return FightModel::shared()->getUsers().getUser(fighterId_);
}

void GUITeamUser::init_construct() {
    GUIFrame::init_construct();
    setId(fighterId_);
    // The subscription is made only here, so the fighter has to be in the model before the row is
    // built for its changes to arrive.
    if (auto f = fighter_()) f->addEventListener(EvtFighterChanged, this);

    userLine_ = GUIChatUser::chatUser(BaseUser(), GUIChatUser::WithTilesets,
                                      "static/data/font/normal.fnt", int(XY(820)), false);
    userLine_->setIsMenuButton(false);
    userLine_->setIsTransparent(true);

    // The overlay is what reports a push on the row. It is pinned, and resizeWidth() fits it to
    // the row's size. Only targetable rows follow the model's target events.
    if (targetable_) {
        overlay_ = GUIWidget::widget();
        overlay_->setIsPined(true);
        overlay_->setIsTransparent(false);
        overlay_->setDelegate(this, 0);
        addWidget(overlay_, -1, 0);
        FightModel::shared()->addEventListener(EvtFightTargetApplied, this);
        FightModel::shared()->addEventListener(EvtFightTargetLeft, this);
    }

    // A first width, taken before the frame's margins are set; resizeWidth() later computes it
    // with them.
    int const barWidth = getClientWidth();
    mpBar_ = GUIProgressBar::progressBar(float(barWidth),
                                         "static/data/gui/tilesets/fight/progress_back_mana_",
                                         "static/data/gui/tilesets/fight/progress_fill_mana_", "");
    hpBar_ = GUIProgressBar::progressBar(float(barWidth),
                                         "static/data/gui/tilesets/fight/progress_back_hp_",
                                         "static/data/gui/tilesets/fight/progress_fill_hp_", "");
    mpBar_->setIsTransparent(true);
    hpBar_->setIsTransparent(true);

    if (withHealthText_) {
        hpText_ = GUILabel::labelWithString("88/88", kSmallBold, 0, 0, false);
        hpText_->setColor(Gui::Default::Color("title"));
        // Hidden until updateHpMp() finds that the fighter's real numbers are known.
        hpText_->setIsHidden(true);
        addWidget(hpText_, 0);
    }
    addWidget(mpBar_, 0);
    addWidget(hpBar_, 0);
    addWidget(userLine_, 0);
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    // A height below 1 asks for automatic height, as the observation panel does with 0.
    if (height_ < 1)
        setIsAutoHeight(true);
    else
        setHeight(height_);

    if (withFrame_) {
        int const m = int(XY(8));
        setClientMargin(m, m, m, m);
        addTileset(Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
        addTileset(Tileset::tilesetWithPattern(
            1, "static/data/gui/tilesets/general/frames/panel_yellow_", 8));
        // Tileset 0 is the ordinary background and tileset 1 the marked one; updateState() shows
        // one and hides the other.
        hideTileset(1);
    }
    // Comes last because it fills the user line, the bars and the health text created above.
    refresh();
}

// Rebuilds the user line, then updates bars and mark. Without a fighter the row keeps what it last
// showed.
void GUITeamUser::refresh() {
    auto f = fighter_();
    if (!f) return;
    if (userLine_) {
        FighterDisplay const shown = fighterDisplay(*f);
        bool const bot = f->getBot() != 0;
        core::Amf record(core::Amf::Map{});
        record["id"] = fighterId_;
        record["online"] = true;
        record["nick"] = shown.name;
        record["level"] = shown.level;
        // Rank and clan are passed on for non-bots only. A bot takes its kind from the template,
        // and has none in the record if the template is missing.
        if (!bot) {
            record["kind"] = f->getKind();
            record["rank"] = f->getRank();
            record["rank2"] = f->getRank2();
            record["clan"] = f->getClan();
        } else if (BotTpl const* tpl = f->getBotArticle()) {
            record["kind"] = tpl->get<"kind">();
        }
        record["trend"] = 0;
        // Margins can exceed a row not yet sized: a width of 10 with margins of 8 and 8 would give
        // -6, so it stops at 0.
        int const width = std::max(0, rowWidth_ - getClientLeft() - getClientRight());
        userLine_->initWithChatUser(BaseUser(record),
                                    bot ? GUIChatUser::SmallIcons : GUIChatUser::Desktop,
                                    kSmallBold, width, true);
    }
    updateHpMp();
    updateState();
}

void GUITeamUser::updateHpMp() {
    auto f = fighter_();
    if (!f) return;
    bool const real = f->persWithRealHp();
    // Real numbers are turned into a percentage, so 45 of 60 fills the bar to 75. When they are
    // not known, or the maximum is 0 and would divide by zero, the fighter's own rate is used.
    int hp = real && f->getMaxHp() != 0 ? percentOf(f->getHp(), f->getMaxHp()) : f->getHpRate();
    int const mp =
        real && f->getMaxMp() != 0 ? percentOf(f->getMp(), f->getMaxMp()) : f->getMpRate();
    // Death or a zero rate empties the health bar even if the numbers still say otherwise.
    if (f->getDead() != 0 || f->getHpRate() == 0) hp = 0;
    if (hpBar_) hpBar_->setProgress(hp);
    if (mpBar_) mpBar_->setProgress(mp);
    if (hpText_) {
        hpText_->setIsHidden(!real);
        if (real) hpText_->setString(Morvik::format("%i/%i", f->getHp(), f->getMaxHp()));
    }
}

void GUITeamUser::updateState() {
    if (!targetable_) return;
    auto f = fighter_();
    if (!f) return;
    // The mark is read from the fighter and not from the event, so a target gained and a target
    // lost share this one path.
    bool const marked = f->inTarget();
    if (marked) {
        hideTileset(0);
        showTileset(1);
    } else {
        showTileset(0);
        hideTileset(1);
    }
    updateHpMp();
}

// The mark is not stored separately: the visible tileset is the state. A row without tileset 1
// counts as unmarked.
bool GUITeamUser::getMarked() const {
    auto const bright = getTileset(1);
    return bright && bright->getIsVisible();
}

// Sets the outer width; with margins of 8 on both sides, 300 leaves 284 for the bars. An unchanged
// width returns at once. The overlay is sized last, because refresh() and updateLayout() may
// change the height it has to cover.
void GUITeamUser::resizeWidth(int width) {
    if (width == rowWidth_) return;
    rowWidth_ = width;
    int const barWidth = width - getClientLeft() - getClientRight();
    for (auto const& bar : {hpBar_, mpBar_})
        if (bar) bar->setWidthAndHeight(barWidth, bar->getHeight());
    refresh();
    updateLayout();
    if (overlay_) {
        overlay_->setWidthAndHeight(getWidth(), getHeight());
        overlay_->setPosition(0, 0, AnchorDefault);
    }
}

// dead_ is brought up to date only when this is called, not when the fighter's change event
// arrives.
void GUITeamUser::checkDead(bool showDead) {
    auto f = fighter_();
    if (!f) return;
    dead_ = f->getDead() != 0;
    setIsHidden(dead_ && !showDead);
}

// Zero stands for an event without an id and also for a cleared row, so it must not count as a
// match.
void GUITeamUser::checkTarget(int id) {
    if (id != 0 && id == fighterId_) updateState();
}

// Disconnects the row from the fighter and the model. With the id at 0, fighter_() returns null
// and later updates do nothing; with targetable_ off, taps are ignored too. The widgets keep their
// last look.
void GUITeamUser::clearTeamUser() {
    unsubscribeAllDispatchers();
    dead_ = false;
    targetable_ = false;
    fighterId_ = 0;
    setIsAltEnabled(false);
}

void GUITeamUser::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFighterChanged) {
        // Rebuilding the user line is kept for full changes; an event without the flag moves only
        // the bars and the health text.
        if (getEventData<bool>(data, "fullChange", false))
            refresh();
        else
            updateHpMp();
    } else if (evt == EvtFightTargetApplied) {
        // The model announces targets for all fighters, so checkTarget() filters by id. A payload
        // without one gives 0 and is dropped.
        core::Amf const amf = getEventData<core::Amf>(data, "amf", core::Amf());
        core::Amf const* id = amf.find("id");
        checkTarget(id ? static_cast<int>(*id) : 0);
    } else if (evt == EvtFightTargetLeft) {
        checkTarget(getEventData<int>(data, "persId", 0));
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUITeamUser::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (sender && sender == overlay_.get() && evt == EvtWidgetPush) {
        onMouseClick();
        // A push on the overlay ends here and is not passed to the base class.
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// Also called by the observation panel for pushes on its title. Rows that cannot be targeted,
// unbound fighters and taps outside a fight are ignored.
void GUITeamUser::onMouseClick() {
    FightModel& model = *FightModel::shared();
    if (!targetable_ || !model.inFight()) return;
    auto f = fighter_();
    if (!f || f->getUnbound() != 0) return;
    // The tap is announced before the target command is given. The mark does not change here; it
    // follows when EvtFightTargetApplied comes back.
    model.dispatchEvent(EvtFightUserTapped, {{"persId", fighterId_}});
    model.setTargetCommand(*f);
}
