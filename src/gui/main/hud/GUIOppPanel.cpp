// GUIOppPanel. GL thread only.
#include "gui/main/hud/GUIOppPanel.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"
#include "app/text/Format.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/hud/GUIArcBar.h"
#include "gui/toolkit/GUIAvatarCircle.h"
#include "gui/main/hud/HudReads.h"
#include "gui/main/hud/GUITopPanel.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/toolkit/LoadBars.h"
#include "templates/BotTpl.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Shows the opponent's avatar, name, HP and mana during a fight. FightModel events lead to
// setFightUser, which starts following a fighter and stores the id in followedId_;
// onFightUserUpdate then looks that id up and pushes the fighter's values into the widgets. The
// buff icons belong to the top panel and are reached through getEffIcons. Closing runs clearPanel,
// which empties the widgets and forgets the fighter.
constexpr int kCentre = AnchorCenterX | AnchorCenterY;

std::string shortPair(int a, int b) {
    return Morvik::format("%s/%s", Morvik::abbreviateNumber(a, 1, true, false),
                          Morvik::abbreviateNumber(b, 1, true, false));
}

} // namespace

GUIOppPanel::GUIOppPanel() = default;
GUIOppPanel::~GUIOppPanel() = default;

void GUIOppPanel::init_construct() {
    GUIFrame::init_construct();
    setModuleName("opp_panel");
    auto background = GUISprite::spriteWithName("static/data/gui/toppanel/bar_right.png");
    setWidthAndHeight(background->getWidth(), background->getHeight());
    background->setPosition(0, 0, AnchorDefault);
    addWidget(background, 0);
    int const w = getWidth(), h = getHeight();
    // Kept in a member because setName works out the room for the name from it. With w 500 and a
    // 144, the name ends at 356 and the avatar's centre is at 428.
    int const a = avatarSize_ = int(XY(144));

    nameLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalBold(), w - a, 0, false);
    nameLabel_->setColor(Gui::Default::Color("lightYellow"));
    nameLabel_->setPosition(w - a, int(XY(94)), AnchorRight | AnchorCenterY);
    addWidget(nameLabel_, 0);

    int const cx = w - a / 2, cy = int(float(h - a / 2) + XY(2));
    avatar_ = GUIAvatarCircle::avatarCircle(
        GUISprite::spriteWithName("static/data/gui/toppanel/avatarCircle.png"),
        GUIAvatarCircle::Mirrored);
    avatar_->setPosition(cx, cy, kCentre);
    arcBar_ = GUIArcBar::arcBar();
    arcBar_->setPosition(cx, cy, kCentre);
    addWidget(arcBar_, 1);
    auto frameRing = GUISprite::spriteWithName("static/data/gui/toppanel/avatarFrame.png");
    frameRing->setPosition(avatar_->getWidth() / 2, avatar_->getHeight() / 2, kCentre);
    avatar_->addChild(frameRing, 2);
    avatar_->setIsTransparent(false);
    addWidget(avatar_, 1);

    auto ticker =
        GUISprite::spriteWithName("static/data/gui/bagbutton/bottom_btn_bag_ticker_red.png");
    ticker->setPosition(w - a / 2, int(float(h - a) + XY(4)), kCentre);
    addWidget(ticker, 3);
    lifeLabel_ = GUILabel::labelWithString("", "static/data/font/small_gradient.fnt",
                                           ticker->getWidth(), 1, false);
    // Worked out from the ticker's own edges, so the ticker has to be placed before the label.
    lifeLabel_->setPosition(ticker->getLeft() + ticker->getWidth() / 2,
                            ticker->getBottom() + ticker->getHeight() / 2, kCentre);
    addWidget(lifeLabel_, 3);

    auto fill =
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/toppanel2/fill_mana_right_", 8);
    // Missing art leaves a bar of no height rather than no panel.
    manaBar_ = GUIProgressBar::progressBar({float(int(float(w - a) - XY(15)) - XY(15)),
                                            fill ? float(fill->getTilesetHeight()) : 0.0f});
    manaBar_->setFillTileset(fill);
    manaBar_->setPosition(int(XY(51)), int(XY(44)), AnchorDefault);
    addWidget(manaBar_, 0);
    manaLabel_ = GUILabel::labelWithString("", "static/data/font/small_bold.fnt", 0, 0, false);
    manaLabel_->setPosition(manaBar_->getLeft() + manaBar_->getWidth() / 2,
                            manaBar_->getBottom() + manaBar_->getHeight() / 2, kCentre);
    addWidget(manaLabel_, 4);

    // The panel is its own delegate, so pushes on it arrive in onWidgetAction.
    setDelegate(this, 0);
    // These five codes have their cases in onEvent. Code 39 is handled there as well but is not
    // registered here.
    for (int evt : {88, 82, 53, 75, 73}) FightModel::shared()->addEventListener(Evt(evt), this);
}

// Null without a main GUI or a top panel, so callers that use the icons directly check first.
std::shared_ptr<GUIBuffFrame> GUIOppPanel::getEffIcons() const {
    auto gui = World::sharedInstance().gui();
    if (!gui || !gui->getSlots().topPanel) return nullptr;
    return gui->getSlots().topPanel->getEffIcons(false);
}

void GUIOppPanel::setName(std::string const& name) {
    if (nameLabel_)
        nameLabel_->setStringWithAlign(name, int(float(getWidth() - avatarSize_) - XY(50)), 1,
                                       true);
}

void GUIOppPanel::setHP(int hp) {
    hp_ = hp;
    updateLifeBar();
}

void GUIOppPanel::setMaxHP(int maxHp) {
    maxHp_ = maxHp;
    updateLifeBar();
}

void GUIOppPanel::setMP(int mp) {
    // A negative value is stored as 0, here and in onFightUserUpdate; setHP stores what it gets.
    mp_ = std::max(mp, 0);
    updateManaBar();
}

void GUIOppPanel::setMaxMP(int maxMp) {
    maxMp_ = maxMp;
    updateManaBar();
}

void GUIOppPanel::updateLifeBar() {
    // A maximum below 1 leaves the last text and arc standing, unlike the mana bar, which is
    // emptied. To show zero HP, set hp_ to 0 while the maximum is still valid.
    if (maxHp_ < 1) return;
    if (lifeLabel_) lifeLabel_->setString(shortPair(hp_, maxHp_));
    // In 64 bits: HP of 21,474,837 and more would overflow the product.
    if (arcBar_) arcBar_->setProgress(float(LoadBars::percent(hp_, maxHp_)));
}

void GUIOppPanel::updateManaBar() {
    // A fighter without mana gets an empty bar and a hidden label. The label is shown again as
    // soon as a maximum of 1 or more arrives.
    if (maxMp_ < 1) {
        if (manaLabel_) {
            manaLabel_->setIsHidden(true);
            manaLabel_->setString("0/0");
        }
        if (manaBar_ && manaLabel_) manaBar_->setProgress(0);
        return;
    }
    if (manaLabel_) {
        manaLabel_->setIsHidden(false);
        manaLabel_->setString(shortPair(mp_, maxMp_));
    }
    if (manaBar_ && manaLabel_) manaBar_->setProgress(LoadBars::percent(mp_, maxMp_));
}

// The hint holds the id and name as they are now, so it is given again with each avatar, and
// shownName_ must be set before that. Both callers have already checked avatar_.
void GUIOppPanel::giveAvatarHint_() {
    EventData alt;
    alt["type"] = std::string("fightUser");
    alt["persId"] = followedId_;
    alt["nick"] = shownName_;
    avatar_->setAltData(alt);
    avatar_->setIsAltEnabled(true);
}

void GUIOppPanel::setBotAvatar(std::string const& picture, int level, int rank, int ringIndex,
                               bool unscaled) {
    if (!avatar_) return;
    avatar_->setBotAvatar(picture, level, rank, ringIndex, unscaled);
    giveAvatarHint_();
}

void GUIOppPanel::setUserAvatar(UserLooks const& looks, int level, int rank, int gender,
                                int kind) {
    if (!avatar_) return;
    avatar_->setUserAvatar(looks, level, rank, gender, kind);
    giveAvatarHint_();
}

// ---- Following the opponent ----

void GUIOppPanel::openEnemyAvatar() {
    // Without an enemy the panel stays as it is, open or closed.
    auto enemy = FightModel::shared()->getEnemyInfo();
    if (!enemy) return;
    open();
    setFightUser(enemy);
}

void GUIOppPanel::oppNewHandler(EventData const& payload) {
    int id = getEventData<int>(payload, "persId", 0);
    // The id stands either in the payload itself or inside its "amf" record; with neither it is 0.
    if (!payload.count("persId")) {
        core::Amf const amf = getEventData<core::Amf>(payload, "amf", core::Amf());
        id = amf.isset("persId") ? int(amf["persId"]) : 0;
    }
    // The id names the fighter who got a new opponent, not the opponent. When it is the player's
    // own, the enemy is read from the model.
    if (FightModel::shared()->isMyId(id)) openEnemyAvatar();
}

// Passes the player's own id to oppNewHandler, so a state change ends the same way as event 88. It
// acts only once an enemy is known.
void GUIOppPanel::fightStateEventHandler() {
    FightModel const& fight = *FightModel::shared();
    if (!fight.getEnemyInfo()) return;
    EventData payload;
    payload["persId"] = fight.getSelfInfo() ? fight.getSelfInfo()->getId() : 0;
    oppNewHandler(payload);
}

void GUIOppPanel::fightFinishEventHandler() {
    // The mana is zeroed against the old maximum, so it redraws as empty. Setting maxHp_ to 0
    // redraws nothing, as updateLifeBar returns at once.
    mp_ = 0;
    updateManaBar();
    maxHp_ = 0;
    updateLifeBar();
    close();
    if (auto icons = getEffIcons()) icons->clearBuffs();
}

void GUIOppPanel::onOppWait() {
    close();
    // The list is emptied but kept, and setFightUser uses it again for the next opponent.
    if (effectsList_) BattleScreenPort::clearEffects(*effectsList_);
}

void GUIOppPanel::setFightUser(std::shared_ptr<FightUserVO> const& fighter) {
    // Made once, with the first real fighter; clearing with null does not create one.
    if (!effectsList_ && fighter)
        effectsList_ = BattleScreenPort::makeEffectsList(getEffIcons());
    // followFighter takes the former id and returns the one to store. It must be stored before the
    // update below, which finds the fighter by it.
    followedId_ = Morvik::Hud::followFighter(this, followedId_, effectsList_, fighter);
    onFightUserUpdate();
}

void GUIOppPanel::onFightUserUpdate() {
    FightModel const& fight = *FightModel::shared();
    // Outside a running fight, or once getPrepareFinish is true, the panel keeps what it shows.
    // The same goes for an id the fight no longer knows.
    if (fight.getPrepareFinish() || !fight.inFight()) return;
    auto const user = fight.getUsers().getUser(followedId_);
    if (!user) return;
    BotTpl const* bot = user->getBotArticle();
    std::string name = user->getNick();
    // A bot without a nick goes by its template's title; a dragon without one stays nameless.
    if (!user->getDragon() && name.empty() && bot) name = bot->get<"title">();
    shownName_ = name;
    setName(name);

    maxHp_ = user->getMaxHp();
    updateLifeBar();
    // A dead fighter shows 0 whatever HP the model still holds.
    hp_ = user->getDead() ? 0 : user->getHp();
    updateLifeBar();
    maxMp_ = user->getMaxMp();
    updateManaBar();
    mp_ = std::max(user->getMp(), 0);
    updateManaBar();

    int const rank = user->getRank();
    int level = user->getLevel();
    // A bot, or an invisible fighter, whose template sets hideFightLevel gets level 0 in place of
    // its own. Without a template the true level is passed on.
    if ((user->getBot() || user->getInvis()) && bot && bot->get<"hideFightLevel">()) level = 0;
    int const ring = user->getOutward().getRingIndex();
    World const& world = World::sharedInstance();
    // Dragon form comes before the bot's picture and the player's looks. If the form or its
    // template cannot be found, the former avatar stays.
    if (user->inDragonForm()) {
        if (auto const& form = user->getDragonformVO())
            if (BotTpl const* tpl = world.getBotTplById(form->getBotTplId()))
                setBotAvatar(tpl->get<"avatar">(), level, rank, ring, false);
    } else if (bot) {
        setBotAvatar(bot->get<"avatar">(), level, rank, ring, false);
    } else {
        setUserAvatar(user->getOutward(), level, rank, user->getGender(), user->getKind());
    }
}

void GUIOppPanel::clearPanel() {
    // Comes first because it runs onFightUserUpdate, which may still write values; the lines below
    // then overwrite them.
    setFightUser(nullptr);
    setName("");
    // HP goes to 0 before the maximum does. At 300 of 500 this draws an empty arc; with the
    // maximum zeroed first, updateLifeBar would return early and leave 300 of 500 on view.
    hp_ = 0;
    updateLifeBar();
    maxHp_ = 0;
    updateLifeBar();
    mp_ = 0;
    updateManaBar();
    maxMp_ = 0;
    updateManaBar();
    if (auto icons = getEffIcons()) icons->clearBuffs();
    if (avatar_) {
        // Calls the avatar directly, since the panel's own setBotAvatar would switch the hint on
        // again.
        avatar_->setBotAvatar("", 0, 0, 0, false);
        avatar_->setIsAltEnabled(false);
    }
    shownName_.clear();
    followedId_ = 0;
    if (effectsList_) BattleScreenPort::clearEffects(*effectsList_);
}

void GUIOppPanel::onClose() {
    GUIFrame::onClose();
    clearPanel();
}

// ---- Events and touches ----

void GUIOppPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 39:
        onFightUserUpdate();
        break;
    case 53:
        onOppWait();
        break;
    case 73:
        fightStateEventHandler();
        break;
    case 75:
        fightFinishEventHandler();
        break;
    case 82:
        openEnemyAvatar();
        break;
    case 88:
        oppNewHandler(data);
        break;
    default:
        break;
    }
    // Reached by each case, so the base class sees handled events too.
    GUIFrame::onEvent(evt, sender, data);
}

void GUIOppPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush) return;
    auto gui = World::sharedInstance().gui();
    // Outside fight mode a push goes no further than the base class.
    if (!gui || !gui->isFightMode()) return;
    FightModel const& fight = *FightModel::shared();
    FightUserVO const* self = fight.getSelfInfo();
    if (!self) return;
    auto const own = fight.getUsers().getUser(self->getId());
    if (!own) return;
    // The opponent comes from the player's own entry in the fight, not from followedId_. Only one
    // with no bot template and a nick is asked about, so a push on a bot requests nothing.
    auto const& opp = own->getOppUser();
    if (opp && opp->getBotTplId() == 0 && !opp->getNick().empty())
        World::sharedInstance().user().getUserFullPubData(opp->getNick(), false);
}
