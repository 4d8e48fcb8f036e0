// GUIMountPanel. GL thread only.
#include "gui/main/hud/GUIMountPanel.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/windows/pages/GUIDragonAvatar.h"
#include "messages/records/MountRecords.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Shows a companion's portrait, name and HP bar, with dragon_ choosing at construction whether the
// data comes from the user's dragon or mount. The mount variant listens for the buff event and
// reads the mount again; the dragon variant does not register for it, so refreshMount has to be
// called from outside. HP changes go through setMaxHp and setHp, which clamp and then redraw by
// updateHpBar. clientUpdate pulses the training marker, which the dragon variant alone has.
constexpr Evt EvtUserBuffs = static_cast<Evt>(153);
}

float& GUIMountPanel::pulsePhase() {
    static float phase = 0;
    return phase;
}

void GUIMountPanel::init_construct() {
    GUIFrame::init_construct();
    setModuleName(dragon_ ? "dragon_panel" : "mount_panel");
    auto background = GUISprite::spriteWithName("static/data/gui/toppanel/mount_bar.png");
    // The panel takes its size from the background first, since the positions below are worked out
    // from w and h.
    setWidthAndHeight(background->getWidth(), background->getHeight());
    background->setPosition(0, 0, AnchorDefault);
    addWidget(background, 0);
    int const w = getWidth(), h = getHeight();

    portrait_ = GUIDragonAvatar::dragonAvatar(false);
    portrait_->setPosition(0, h / 2 - portrait_->getHeight() / 2, AnchorDefault);
    if (auto gui = World::sharedInstance().gui()) portrait_->setDelegate(gui.get(), dragon_ ? -39 : -140);
    EventData alt;
    alt["type"] = std::string(dragon_ ? "dragonIcon" : "mountIcon");
    portrait_->setAltData(alt);
    portrait_->setIsAltEnabled(true);
    addWidget(portrait_, 3);
    int const p = portrait_->getWidth();

    nameLabel_ = GUILabel::labelWithString("", "static/data/font/small.fnt", 0, 0, false);
    nameLabel_->setIsPined(true);
    // w / 2 + p / 2 is the middle of the space right of the portrait: with w 300 and p 60 it gives
    // 180, halfway between 60 and 300. The name and the bar are then shifted left by different
    // amounts.
    nameLabel_->setPosition(int(float(w / 2 + p / 2) - XY(9)), h / 2,
                            AnchorCenterX | AnchorBottom);
    nameLabel_->setColor(Gui::Default::Color("lightYellow"));
    addWidget(nameLabel_, 2);

    hpBar_ = GUIProgressBar::progressBarWithText(
        {float(int(float(w - p) - XY(12))), float(int(XY(16)))}, "",
        "static/data/font/small_bold.fnt");
    hpBar_->setFillTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/toppanel2/full_mount_health_", 8));
    hpBar_->setFillTilesetColor(Gui::Default::Color(dragon_ ? "red" : "yellow"));
    hpBar_->setPosition(int(float(w / 2 + p / 2) - XY(21)), int(float(h / 2) - XY(10)),
                        AnchorCenterX | AnchorTop);
    addWidget(hpBar_, 2);

    if (dragon_) {
        marker_ = GUISprite::spriteWithName("static/data/gui/icons/tabUpgrade.png");
        marker_->setPosition(int(float(p) - XY(3)), int(XY(20)), AnchorRight | AnchorBottom);
        marker_->setIsPined(true);
        portrait_->addChild(marker_, 4);
    }
    // The maximum must come first. HP is cut to the maximum, which starts at 0, so the other order
    // would end at 0 of 100.
    setMaxHp(100);
    setHp(100);
    refreshMount();
    if (!dragon_) Model::sharedInstance()->addEventListener(EvtUserBuffs, this);
}

// From 80 of 100, a maximum of 50 gives 50 of 50, while 200 gives 80 of 200: raising it does not
// heal.
void GUIMountPanel::setMaxHp(int m) {
    hp_ = std::min(hp_, m);
    maxHp_ = m;
    updateHpBar();
}

void GUIMountPanel::setHp(int h) {
    hp_ = std::min(h, maxHp_);
    updateHpBar();
}

void GUIMountPanel::updateHpBar() {
    // A maximum of 0 leaves the bar and its text as they were, and avoids a percentage of zero.
    if (!hpBar_ || maxHp_ == 0) return;
    hpBar_->setProgress(LoadBars::percent(hp_, maxHp_), false);
    hpBar_->setProgressText(Morvik::format("%i/%i", hp_, maxHp_));
}

// Does nothing on a mount panel, which has no marker.
void GUIMountPanel::setIsTrainingVisible(bool visible) {
    if (marker_) marker_->setIsVisible(visible);
}

void GUIMountPanel::refreshMount() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    // The same width as the HP bar's: the panel less the portrait and a margin.
    int const textWidth = int(float(getWidth() - (portrait_ ? portrait_->getWidth() : 0)) - XY(12));
    if (dragon_) {
        // The dragon is read afresh on each call, with no check for a change, so a new nick shows
        // at the next refresh. Without a dragon or its template the panel hides.
        DragonVO const* dragon = user.getDragonVO();
        BotTpl const* tpl = dragon ? dragon->getArticle() : nullptr;
        if (!tpl) {
            setIsHidden(true);
            return;
        }
        setIsHidden(false);
        if (portrait_) portrait_->initWithBotTpl(*tpl, true);
        if (nameLabel_) {
            std::string const& nick = dragon->getNick();
            nameLabel_->setStringWithAlign(nick.empty() ? tpl->get<"title">() : nick, textWidth,
                                           1, true);
        }
        return;
    }
    int const id = user.getMountTplId();
    // The same mount again changes nothing, so a repeated buff event does not refill the HP.
    if (id == shownMountTplId_) return;
    shownMountTplId_ = id;
    if (id == 0) {
        setIsHidden(true);
        return;
    }
    setIsHidden(false);
    MountTpl const* mount = world.getMountTplById(id);
    if (!mount) return;
    // The portrait takes a BotTpl, so the mount's picture is wrapped in a minimal one made just
    // for this call.
    core::Amf record;
    record["id"] = 1;
    record["avatar"] = mount->getPicture();
    if (portrait_) portrait_->initWithBotTpl(BotTpl(record), true);
    if (nameLabel_) nameLabel_->setStringWithAlign(mount->getTitle(), textWidth, 1, true);
    // During a fight the HP is left alone, as the own panel sets it. Outside, the mount shows
    // full: a "mountMaxHp" of 250 gives 250/250.
    if (!FightModel::shared()->inFight()) {
        int const maxHp = Utils::toIntClamped(mount->getSkill("mountMaxHp"));
        setMaxHp(maxHp);
        setHp(maxHp);
    }
}

void GUIMountPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserBuffs) refreshMount();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIMountPanel::clientUpdate(float dt) {
    if (marker_ && marker_->getIsVisible()) {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        float& phase = pulsePhase();
        phase += dt * 6;
        // Subtracting a turn, rather than going back to 0, keeps the remainder and so the pulse
        // smooth.
        if (phase >= kTurn) phase -= kTurn;
        // The grey runs from 127 at the sine's lowest to 255 at its highest, with 191 at phase 0,
        // so it fits the byte.
        auto const g = std::uint8_t(int(((std::sin(phase) + 1) * 0.25f + 0.5f) * 255));
        marker_->setColor({g, g, g});
    }
    GUIFrame::clientUpdate(dt);
}
