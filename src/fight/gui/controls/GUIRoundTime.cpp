/*
 * Shows the turn countdown, the fight statistics and the closed note, fed from two sides. The
 * owner drives the countdown through start, setAlpha and stop, which work by opacity and leave the
 * widgets' visibility alone. The statistics and the note are pulled from the shared FightModel
 * whenever it sends one of two events: the info event refreshes everything, the stats event only
 * the texts. init_construct must finish building the widgets before any of this, since most
 * methods use them without a check.
 */
#include "fight/gui/controls/GUIRoundTime.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITimer.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "network/commands/GameCommands.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Evt EvtFightInfo = static_cast<Evt>(74);
constexpr char const* kOutlined = "static/data/font/normal_outlined.fnt";

FightModel& model() {
    return *FightModel::shared();
}

// Fractions are cut, so 0.5 gives 127. The clamp comes before the narrowing: 1.5 gives 382, which
// is held at 255 where a bare cast to eight bits would wrap to 126.
std::uint8_t opacityOf(float alpha) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(alpha * 255), 0, 255));
}

// A frame sized by its one child, centred, XY(6) around it; backed by a
// tinted skin where the device draws TrueType text.
std::shared_ptr<GUIFrame> holder(std::shared_ptr<GUIWidget> const& child) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setClientMargin(xy(6), xy(6), xy(6), xy(6));
    if (MorvikPlatforms::useTtfFonts()) {
        auto skin = frame->addTileset(Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8));
        skin->setColor(Gui::Default::Color("dark"));
        skin->setOpacity(200, true);
    }
    frame->addWidget(child);
    return frame;
}

// Returns rich-text mark-up, so it suits only a view that parses it: a value of 25 becomes the
// translated title, a colon and a sys tag that holds 25 and its colour.
std::string statLine(char const* title, int value) {
    return Morvik::translate(title) + ": {sys " + Utils::itoa(value) + ", 0xFDA00A}";
}

} // namespace

GUIRoundTime::~GUIRoundTime() = default;

void GUIRoundTime::init_construct() {
    GUIFrame::init_construct();
    // A column lays out upward from its first child: added in this order the
    // statistics stand on top, "до конца хода" over the countdown, and the
    // closed note at the foot.
    setLayout(LayoutColumn, 0);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    engine::Color3B const yellow = Gui::Default::Color("lightYellow");

    closedLabel_ =
        GUILabel::labelWithString(Morvik::translate("бой закрыт"), kOutlined, 0, 1, true);
    closedLabel_->setColor(yellow);
    closedFrame_ = holder(closedLabel_);
    addWidget(closedFrame_);

    timer_ = GUITimer::timerWithText("", "static/data/font/huge_outlined.fnt");
    timer_->setTimeFormat(2);
    timer_->setTextColor(yellow);
    addWidget(holder(timer_));

    turnLabel_ =
        GUILabel::labelWithString(Morvik::translate("до конца хода"), kOutlined, 0, 1, true);
    turnLabel_->setColor(yellow);
    addWidget(holder(turnLabel_));

    auto stats = GUIFrame::frame(xy(500), 0);
    stats->setIsAutoHeight(true);
    stats->setLayout(LayoutRow, xy(16));
    stats->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    TextDecoration style(false, Gui::Default::Font::largeFont(), yellow);
    style.setOutlined(true);
    style.align = 2;
    int const half = stats->getClientWidth() / 2;
    // The loop goes over the addresses of the members, so one body creates, styles and adds both
    // texts, damage first.
    for (auto* text : {&damageText_, &killsText_}) {
        *text = GUICustomRichTextView::customRichText({float(half), 0});
        (*text)->pushDecoration(style);
        stats->addWidget(*text);
    }
    // Hidden until the model reports a fight between players.
    killsText_->setIsVisible(false);
    addWidget(stats);

    // Begins with an invisible, halted countdown. This and the listeners come last because stop
    // and the event handlers use the widgets made above.
    stop();
    model().addEventListener(EvtFightInfo, this);
    model().addEventListener(EvtFightStats, this);
}

void GUIRoundTime::start(double roundEndTime, float alpha) {
    timer_->setTextOpacity(opacityOf(alpha));
    turnLabel_->setOpacity(opacityOf(alpha));
    // The timer wants a duration while the caller gives a moment on the server's clock: an end at
    // 1030 with the network time at 1000 leaves 30 seconds.
    timer_->setTime(roundEndTime - Morvik::Network::Default::getTime());
    timer_->startTime(true);
}

void GUIRoundTime::setAlpha(float alpha) {
    timer_->setTextOpacity(opacityOf(alpha));
    turnLabel_->setOpacity(opacityOf(alpha));
}

void GUIRoundTime::stop() {
    setAlpha(0);
    timer_->stopTime();
}

void GUIRoundTime::checkFightClosed() {
    FightModel const& fight = model();
    // The note needs both conditions: the fight is closed and its background info is empty.
    closedFrame_->setIsVisible(fight.getClosed() != 0 && fight.getBgInfo().empty());
    if (killsText_->getIsVisible() != fight.getPvp()) killsText_->setIsVisible(fight.getPvp());
}

void GUIRoundTime::fullDamageChangeHandler() {
    FightModel const& fight = model();
    if (killsText_) {
        // The fight's kind is checked on every update, so the kills text appears or disappears if
        // the model changes its answer. Outside such fights it is only hidden and keeps its last
        // text.
        if (fight.getPvp()) {
            if (!killsText_->getIsVisible()) killsText_->setIsVisible(true);
            killsText_->setText(statLine("Убито", fight.getKilledUsers()), 0, false);
        } else if (killsText_->getIsVisible()) {
            killsText_->setIsVisible(false);
        }
    }
    if (damageText_) damageText_->setText(statLine("Урон", fight.getFullDamage()), 0, false);
}

void GUIRoundTime::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == FightModel::shared().get()) {
        if (evt == EvtFightStats) fullDamageChangeHandler();
        // The info event can change the closed state and the fight's kind as well as the numbers,
        // so both updates run.
        if (evt == EvtFightInfo) {
            checkFightClosed();
            fullDamageChangeHandler();
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}
