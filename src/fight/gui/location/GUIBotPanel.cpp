/*
 * Shows a tapped monster beside its place on the location and lets the player attack it, kill it
 * for money or read about it. openWithBotInfo copies the monster's ids, fills the widgets that
 * init_construct built and starts the avatar loading. The image event then leads through onEvent
 * to refreshAvatar, which masks the picture and opens the panel. While it is open, clientUpdate
 * decides when the kill button becomes usable. Pushes arrive in onWidgetAction, which works from
 * the ids stored at opening, and onClose clears what the next opening builds anew.
 */
#include "fight/gui/location/GUIBotPanel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "fight/gui/location/AttackBotRoutine.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/AreaRecords.h"
#include "network/commands/GameCommands.h"
#include "network/shards/Shards.h"
#include "templates/BotTpl.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

using namespace Morvik::Fight::Location;

namespace {

constexpr Evt EvtSpellOnMonster = static_cast<Evt>(285); // {"botId", "areaId", "spellItemTplId"}
constexpr char const* kRankFrames[3] = {"static/data/gui/toppanel/monster_normal.png",
                                        "static/data/gui/toppanel/monster_elite.png",
                                        "static/data/gui/toppanel/monster_boss.png"};
constexpr char const* kBackSkin = "static/data/gui/location/monster_back_";
constexpr std::uint8_t kFaded = 140;

std::string& libraryHost() {
    static std::string host;
    return host;
}

void setSkinOpacity(GUIFrame& frame, std::uint8_t opacity) {
    if (auto skin = frame.getTileset(0)) skin->setOpacity(opacity, true);
}

UserVO& player() {
    return World::sharedInstance().user();
}

} // namespace

GUIBotPanel::GUIBotPanel() = default;

// The avatar is shared and can outlive the panel, so the panel takes itself off its listeners.
// avatar_ is null when init_construct never ran.
GUIBotPanel::~GUIBotPanel() {
    if (avatar_) avatar_->removeEventListener(EvtSpriteImageSet, this);
}

void GUIBotPanel::setLibraryHost(std::string host) {
    libraryHost() = std::move(host);
}

std::string GUIBotPanel::libraryAddress() {
    // Works on a copy, so a host derived from the game hosts is not stored and a later change of
    // the host list still counts.
    std::string host = libraryHost();
    auto const& hosts = Morvik::Shard::Detail::getGameHosts();
    if (host.empty() && !hosts.empty()) host = "info." + hosts.front();
    return "https://" + host + "/library/monsters/";
}

void GUIBotPanel::init_construct() {
    GUIFrame::init_construct();
    setUpLocationPanel(*this);

    for (int rank = 0; rank < 3; ++rank)
        rankFrames_[rank] = GUISprite::spriteWithName(kRankFrames[rank]);
    int const frameWidth = rankFrames_[0]->getWidth();
    setWidthAndHeight(xy(600), rankFrames_[0]->getHeight());

    background_ = skinnedFrame(kBackSkin, getWidth() - xy(50));
    background_->setLayout(LayoutNone);
    background_->setPosition(xy(50), getHeight() / 2, AnchorLeft | AnchorCenterY);
    addWidget(background_);

    // In xy units the skin is 550 wide, so this column starts at 550 - 8 - 430 = 112 of the skin,
    // or 162 of the panel, which leaves the left side to the avatar.
    auto info = GUIFrame::frame(xy(430), 0);
    info->setLayout(LayoutColumn, xy(12));
    info->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    info->setIsAutoHeight(true);
    info->setIsPined(true);
    info->setPosition(background_->getWidth() - xy(8), xy(10), AnchorRight | AnchorBottom);
    background_->addWidget(info);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, xy(10));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // Left without a caption or delegate here: openWithBotInfo adds the price and clientUpdate
    // makes it answer pushes.
    killButton_ = skinnedFrame(kRedSkin, xy(200));
    attackButton_ = captionButton(kRedSkin, xy(200), Morvik::translate("Напасть"));
    attackButton_->setDelegate(this, kAttackTag);
    buttons->addWidget(killButton_);
    buttons->addWidget(attackButton_);
    info->addWidget(buttons);
    nameLabel_ = colouredLabel("", kNormalFont, "standart", info->getWidth(), 1);
    info->addWidget(nameLabel_);

    int const centreX = frameWidth / 2, centreY = getHeight() / 2;
    for (auto const& frame : rankFrames_) {
        frame->setPosition(centreX, centreY, AnchorCenterX | AnchorCenterY);
        addWidget(frame, 2);
    }
    rankFrames_[1]->setIsVisible(false);
    rankFrames_[2]->setIsVisible(false);

    avatar_ = GUILazySprite::lazySprite("", 0);
    avatar_->setPosition(centreX, centreY, AnchorCenterX | AnchorCenterY);
    addWidget(avatar_, 1);

    infoButton_ = GUISprite::spriteWithName("static/data/gui/location/monster_info.png");
    infoButton_->setDelegate(this, 0);
    infoButton_->setIsPined(true);
    // The centre lies 0.66 of the button's width inside the frame's right edge: with a frame 200
    // wide and a button 50 wide it is 200 - 33 = 167, so the button spans 142 to 192.
    infoButton_->setPosition(int(float(frameWidth) - 0.66f * float(infoButton_->getWidth())),
                             getHeight() - infoButton_->getHeight() / 2,
                             AnchorCenterX | AnchorCenterY);
    addWidget(infoButton_, 3);

    healthBadge_ = GUISprite::spriteWithName("static/data/gui/location/monster_hp.png");
    healthBadge_->setPosition(centreX, xy(24), AnchorCenterX | AnchorBottom);
    addWidget(healthBadge_, 3);
    healthLabel_ = GUILabel::labelWithString("", kBoldFont, 0, 0, false);
    healthLabel_->setColor({255, 255, 255});
    healthLabel_->setPosition(healthBadge_->getWidth() / 2 + xy(20), healthBadge_->getHeight() / 2,
                              AnchorCenterX | AnchorCenterY);
    healthBadge_->addChild(healthLabel_, 10);
}

// Looked up by id on each call rather than kept as a pointer; the result can be null, which
// callers must test.
BotTpl const* GUIBotPanel::tpl_() const {
    return World::sharedInstance().getBotTplById(botTplId_);
}

// The price hangs on the monster's level, not the player's: the template's level picks the level
// record. It is 0 when either is missing.
int GUIBotPanel::killPrice_() const {
    BotTpl const* tpl = tpl_();
    Level const* level =
        tpl ? World::sharedInstance().getLevelByLevel(tpl->get<"level">()) : nullptr;
    return level ? level->get<"instantKillPrice">() : 0;
}

void GUIBotPanel::openWithBotInfo(AreaPort::Monster const* monster, engine::Point const& at) {
    auto gui = World::sharedInstance().gui();
    int const halfW = gui ? gui->getWidth() / 2 : 0, halfH = gui ? gui->getHeight() / 2 : 0;
    float const half = monster ? monster->halfWidth : 0;
    // The panel opens towards the middle of the screen. With a GUI 1000 wide, a monster at x 700
    // with a half width of 50 gets the panel's right edge at 650; one at 300 gets its left edge at
    // 350. In the upper half the panel hangs down from the point, in the lower half it rises from
    // it.
    bool const right = at.x > float(halfW);
    int const x = int(right ? at.x - half : at.x + half);
    int const anchor =
        (right ? AnchorRight : AnchorLeft) | (at.y > float(halfH) ? AnchorTop : AnchorBottom);
    setPosition(x, int(at.y), anchor);

    // Cleared before the early return, so a call without a usable monster does not keep these two
    // ids of the one before.
    botId_ = areaLinkId_ = 0;
    if (!monster || monster->botTplId == 0) return;
    fightId_ = monster->fightId;
    areaLinkId_ = monster->areaLinkId;
    botId_ = monster->botId;
    areaId_ = monster->areaId;
    botTplId_ = monster->botTplId;
    BotTpl const* tpl = tpl_();
    if (!tpl) return;
    World& world = World::sharedInstance();

    // Listens before loading, so the image event is not missed if it comes at once. The panel is
    // not opened here: refreshAvatar does that.
    avatar_->addEventListener(EvtSpriteImageSet, this);
    avatar_->setIsTransparent(true);
    avatar_->loadImage(tpl->get<"avatar">(), 0);

    std::string const& style = tpl->get<"areaSwfStyle">();
    // An empty style marks a normal monster; a style other than "elite" and "boss" shows no frame.
    rankFrames_[0]->setIsVisible(style.empty());
    rankFrames_[1]->setIsVisible(style == "elite");
    rankFrames_[2]->setIsVisible(style == "boss");

    AreaLink const* link = areaLinkId_ != 0 ? world.getAreaLinkById(areaLinkId_) : nullptr;
    std::string name = link ? link->getTitle() : tpl->get<"title">();
    if (monster->showsLevel) name = Morvik::format("%s [%ld]", name, long(tpl->get<"level">()));
    nameLabel_->setString(name);

    healthLabel_->setString(
        monster->hidesHp ? "?" : Morvik::abbreviateNumber(tpl->getSkill("maxHp"), 1, true, false));
    healthBadge_->setIsVisible(tpl->get<"infoLink">().empty());

    // A link's start area decides where the monster can be attacked; the monster's own area counts
    // only when there is no link. Without a GUI there is no current area to compare, and the
    // button stays inert.
    int const home = link ? link->getFromId() : areaId_;
    bool const here = gui && home == gui->getMainAreaId();
    attackButton_->setIsEnabled(here);
    setSkinOpacity(*attackButton_, here ? 255 : kFaded);

    killButton_->removeAllWidgets();
    killButton_->setIsVisible(false);
    // The limit itself counts: with instantKillMaxLevel at 5 a level 5 monster can be killed at
    // once, a level 6 one cannot.
    killAvailable_ =
        tpl->get<"instantKill">() &&
        tpl->get<"level">() <= Utils::toIntClamped(player().getAttr("instantKillMaxLevel"));
    if (killAvailable_) {
        auto price = GUICustomRichTextView::customRichText(
            engine::Size(float(killButton_->getClientWidth() - xy(20)), 0));
        TextDecoration decoration = price->getDecoration();
        decoration.setFontFace(kGradientFont);
        decoration.align = 2;
        price->pushDecoration(decoration);
        // The translation stays out of the pattern: one holding a '%' would
        // make the format hand the pattern back, the amount out of its tag.
        price->setText(Morvik::translate("Убить за") + Morvik::format(" {MONEY %1%}", killPrice_()),
                       0, true);
        killButton_->addWidget(price);
        // Shown but inert at first; clientUpdate gives it the delegate, at the earliest after
        // checkTimer_ has run down one second of open time.
        killButton_->setDelegate(nullptr, 0);
        setSkinOpacity(*killButton_, kFaded);
        killButton_->setIsVisible(true);
        checkTimer_ = 1;
    }
}

void GUIBotPanel::refreshAvatar() {
    auto mask = GUISprite::spriteWithName("static/data/gui/toppanel/avatar_mask.png");
    mask->setSpriteScale(1);
    // Dropped first, so that changing the texture below cannot lead back here and one load opens
    // the panel once; the next openWithBotInfo listens again.
    avatar_->removeEventListener(EvtSpriteImageSet, this);
    // The picture is sized and unflipped for the merge, and afterwards flipped and scaled for the
    // panel. Without a merged texture the loaded picture stays and the panel still opens.
    avatar_->setSpriteScale(1.5f);
    avatar_->setSpriteFlipY(false);
    // Only the mask's opaque disc of the picture remains.
    if (auto merged = GUISprite::mergeSprites(mask.get(), avatar_.get(), {772, 0}))
        avatar_->setSpriteWithTexture(merged, true);
    avatar_->setSpriteFlipY(true);
    avatar_->setImageScale(0.7f);
    open();
}

void GUIBotPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && avatar_ && sender == avatar_.get()) refreshAvatar();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIBotPanel::clientUpdate(float dt) {
    // The timer runs only while the panel is open. Once usable, the button stays so until the
    // panel is filled again or closed.
    if (isOpen() && killAvailable_) {
        checkTimer_ -= dt;
        if (checkTimer_ <= 0) {
            checkTimer_ = 1;
            double const killed = player().getInstantKillTime();
            int const cooldown = World::sharedInstance().getSettings().get<"instantKillCooldown">();
            // A kill at 1000.7 with a cooldown of 60 gives 1000 + 60 + 2 = 1062: at 1060 two
            // seconds are left and the button stays inert, at 1062 none are and it is enabled. A
            // kill time of 0 means there is nothing to wait for.
            double const left =
                std::trunc(killed) + double(cooldown) + 2 - Morvik::Network::Default::getTime();
            if (killed == 0 || Utils::toIntClamped(left) < 1) {
                killButton_->setDelegate(this, 0);
                setSkinOpacity(*killButton_, 255);
            }
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIBotPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush) return;
    // The attack button is known by its tag; the kill and info buttons both use 0 and are told
    // apart by the sender.
    if (eventId == kAttackTag) {
        AttackBotRoutine::performAttack(fightId_, botId_, areaLinkId_);
    } else if (sender != nullptr && sender == killButton_.get()) {
        instantKill_();
    } else if (sender != nullptr && sender == infoButton_.get()) {
        openInfo_();
    }
    static_cast<void>(param);
}

void GUIBotPanel::instantKill_() {
    World& world = World::sharedInstance();
    auto gui = world.gui();
    // Too little money ends the attempt here: nothing is sent, the cooldown does not start and the
    // panel stays open.
    if (player().getMoney() < killPrice_()) {
        if (gui)
            gui->showAlert(
                Morvik::translate("Убить монстра"),
                Morvik::translate("Недостаточно денег для убийства монстра. "
                                  "Воспользуйтесь банком для пополнения своего счета."),
                {GUIAlertButtonWithTag(Morvik::translate("Пополнить счёт"), "Green", kBankTag),
                 GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", 0)},
                false, true, {});
        return;
    }
    Trend const* trend = world.getTrendByCode(player().getTrend());
    // A player without a trend borrows the first one of the world's table, so there is still a
    // list of spells to pick from.
    if (player().getTrend() == 0 && !world.getTrends().empty())
        trend = &world.getTrends().begin()->second;
    if (trend) {
        auto const& spells = trend->get<"spellItemTpls">();
        if (!spells.empty()) {
            // Three spells give a key of 0, 1 or 2. A key that is not in the table skips only the
            // spell event; the kill goes on.
            int const key = Utils::getRandom(0, int(spells.size()) - 1);
            if (auto it = spells.find(key); it != spells.end())
                Model::sharedInstance()->scheduleEvent(
                    EvtSpellOnMonster,
                    {{"botId", botId_}, {"areaId", areaId_}, {"spellItemTplId", it->second}});
        }
    }
    if (BotTpl const* tpl = tpl_())
        Morvik::Network::Default::Request::instantKill(tpl->get<"id">());
    // Set here without waiting for an answer, so the cooldown already holds for a monster opened
    // right afterwards.
    player().setInstantKillTime(Morvik::Network::Default::getTime());
    close();
}

void GUIBotPanel::openInfo_() {
    BotTpl const* tpl = tpl_();
    if (!tpl) return;
    // The library page is the fallback. A template with its own link name opens that address as it
    // stands; otherwise the "botInfo" pattern is used, and only if it holds %s: "page/%s" with
    // template 12 gives "page/12".
    std::string address = libraryAddress();
    std::string const& infoLink = tpl->get<"infoLink">();
    if (Url const* url =
            World::sharedInstance().getUrlByName(infoLink.empty() ? "botInfo" : infoLink)) {
        std::string const& pattern = url->get<"url">();
        if (!infoLink.empty())
            address = pattern;
        else if (pattern.find("%s") != std::string::npos)
            // The template's own id, a number: nothing from outside enters it.
            address = Morvik::format(pattern, tpl->get<"id">());
    }
    // The web window itself loads only https pages on a game host.
    if (auto gui = World::sharedInstance().gui())
        gui->showWebWindow(Morvik::translate("Монстры"), address, true, true);
}

void GUIBotPanel::updateEffect(float t) {
    // Only the steps between the ends are applied: t = 0.5 gives scale 0.5 and opacity 127, cut
    // from 127.5, while 0 and 1 themselves are ignored.
    if (!(t > 0 && t < 1)) return;
    auto const& surface = getSurface();
    if (!surface || !surface->getSprite()) return;
    surface->getSprite()->setOpacity(static_cast<std::uint8_t>(t * 255));
    surface->setScale(t);
}

void GUIBotPanel::onClose() {
    if (auto gui = World::sharedInstance().gui()) gui->unselectAreaObjects();
    GUIFrame::onClose();
    // The price widget is thrown away because openWithBotInfo makes a new one for each monster
    // that allows the kill.
    killButton_->removeAllWidgets();
    killButton_->setIsVisible(false);
    avatar_->loadImage("", 0);
}
