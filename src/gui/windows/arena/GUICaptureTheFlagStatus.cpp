// GUIFlagPanel and GUICaptureTheFlagStatus. GL thread.
#include "gui/windows/arena/GUICaptureTheFlagStatus.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "network/commands/GameCommands.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills the capture-the-flag pad from battleground attributes and animates its two flags. setData
// reads the flags, captures, scores and phase end from the user's BgVO, then subscribes to the
// three events below. Event 80 runs setData again, while 77 and 78 unsubscribe, so a later 80 goes
// unheard until setData is called directly. Between events clientUpdate refreshes the countdown,
// and each GUIFlagPanel moves its own sprite by the state it was given. init_construct must come
// before setData, whose update methods write straight to the labels created there.
constexpr Evt kCtfEvents[] = {Evt(80), Evt(78), Evt(77)};
constexpr char kCtfIcons[] = "static/data/gui/icons/captureTheFlag/";
constexpr char kCtfGradient[] = "static/data/font/normal_gradient.fnt";

// The value is clamped before the cast because converting a double outside the int range is
// undefined; 2.0e9 lies just under the 32-bit limit of 2147483647. The cast drops the fraction, so
// a flag attribute of 0.9 becomes 0 and counts as at rest.
int ctfAttr(char const* name) {
    double const value = World::sharedInstance().user().getBg().getAttr(name);
    return int(std::clamp(value, -2.0e9, 2.0e9));
}

std::shared_ptr<GUILabel> ctfCounter(char const* font, char const* hint) {
    auto label = GUILabel::labelWithString("0", font, 0, 0, true);
    label->setTextAlt(Morvik::translate(hint), true);
    label->setIsTransparent(false);
    return label;
}

} // namespace

// ---- GUIFlagPanel ---------------------------------------------------------------

GUIFlagPanel::GUIFlagPanel(std::string colour) : colour_(std::move(colour)) {}

GUIFlagPanel::~GUIFlagPanel() = default;

void GUIFlagPanel::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(int(XY(120)), int(XY(120)));
    auto back = GUISprite::spriteWithName(std::string(kCtfIcons) + "flagBack.png");
    back->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(back);
    flag_ = GUISprite::spriteWithName(std::string(kCtfIcons) + colour_ + "Flag.png");
    engine::Point const rest = restPosition();
    flag_->setPosition(int(rest.x), int(rest.y), AnchorCenterX | AnchorCenterY);
    addWidget(flag_);
}

// Twelve scaled units below the panel's centre, as y grows upwards here. With XY(n) equal to n the
// panel is 120 high, so the flag rests at 60 - 12 = 48. clientUpdate repeats the same 12, so the
// two must change together.
engine::Point GUIFlagPanel::restPosition() const {
    return {float(getWidth() / 2), float(int(float(getHeight() / 2) - XY(12)))};
}

// Only state 1 makes clientUpdate bob the flag, though any non-zero state highlights it. Going
// back to 0 must restore the position, since the bob leaves the sprite wherever its last frame put
// it.
void GUIFlagPanel::setState(int state) {
    state_ = state;
    if (!flag_) return;
    if (state != 0) {
        angle_ = 0;
        flag_->setAnimHilight(true);
    } else {
        engine::Point const rest = restPosition();
        flag_->setPosition(int(rest.x), int(rest.y), AnchorCenterX | AnchorCenterY);
        flag_->setAnimHilight(false);
    }
}

void GUIFlagPanel::clientUpdate(float dt) {
    if (state_ == 1 && flag_) {
        // speed_ is in degrees per second, so 360 gives one bob a second; the factor 0.017453292
        // turns degrees into radians for sin.
        angle_ += speed_ * dt;
        if (angle_ > 360) angle_ -= 360;
        // Adding the amplitude shifts the sine from -10..10 to 0..20, so the flag never dips below
        // its rest. With XY(12) equal to 12 the height runs from 48 to 68, and a fresh start at
        // angle 0 begins in the middle, near 58.
        int const offset = int(amplitude_ * std::sin(angle_ * 0.017453292f) + amplitude_);
        flag_->setPosition(getWidth() / 2,
                           int(float(getHeight() / 2 + offset) - XY(12)),
                           AnchorCenterX | AnchorCenterY);
    }
    GUIFrame::clientUpdate(dt);
}

// ---- GUICaptureTheFlagStatus ----------------------------------------------------

GUICaptureTheFlagStatus::GUICaptureTheFlagStatus() {
    setModuleName("captureTheFlagStatus");
}

GUICaptureTheFlagStatus::~GUICaptureTheFlagStatus() {
    listen_(false);
}

void GUICaptureTheFlagStatus::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(int(XY(620)), int(XY(130)));
    int const m = int(XY(16));
    setClientMargin(m, m, m, m);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel16", 8))
        addTileset(skin);
    int const W = getWidth(), H = getHeight();
    float const CH = float(H - 2 * m);
    auto const place = [](GUIWidget& w, float x, float y, int anchor) {
        w.setIsPined(true);
        w.setPosition(int(x), int(y), anchor);
    };
    int const centre = AnchorCenterX | AnchorCenterY;

    blueBrought_ = ctfCounter("static/data/font/huge_bold.fnt", "Количество принесенных флагов");
    redBrought_ = ctfCounter("static/data/font/huge_bold.fnt", "Количество принесенных флагов");
    for (auto const& label : {blueBrought_, redBrought_})
        label->setColor(Gui::Default::Color("lightYellow"));
    // y is measured from the bottom edge. With XY(n) equal to n, H is 130, m 16 and CH 98: the
    // lowest 40 units of the client area hold the points, at y 32, and the captured-flag counters
    // sit in the middle of the rest, at 16 + 40 + 29 + 2 = 87.
    float const broughtY = float(m) + XY(40) + (CH - XY(40)) / 2 + 2;
    place(*blueBrought_, float(m) + XY(40), broughtY, centre);
    place(*redBrought_, float(W - m) - XY(40), broughtY, centre);
    bluePoints_ = ctfCounter(kCtfGradient, "Очки команды");
    redPoints_ = ctfCounter(kCtfGradient, "Очки команды");
    float const pointsY = float(m) + XY(20) - XY(4);
    place(*bluePoints_, float(m) + XY(40), pointsY, centre);
    place(*redPoints_, float(W - m) - XY(40), pointsY, centre);
    // At that scale 16 + 80 + (310 - 80) / 2 = 211, roughly midway between the left column rule at
    // 96 and the pad's middle at 310; the red line mirrors it at 409.
    int const x0 = int(float(m) + XY(80) + (float(W / 2) - XY(80)) / 2);
    blueLine_ = GUILabel::labelWithString(Morvik::translate("Ваш флаг похищен"),
                                          "static/data/font/small_gradient.fnt", int(XY(200)), 1,
                                          false);
    redLine_ = GUILabel::labelWithString(Morvik::translate("Ваш флаг похищен"),
                                         "static/data/font/small_gradient.fnt", int(XY(200)), 1,
                                         false);
    place(*blueLine_, float(x0), float(H / 2), AnchorCenterX | AnchorTop);
    place(*redLine_, float(W - x0), float(H / 2), AnchorCenterX | AnchorTop);
    blueFlag_ = GUIFlagPanel::flagPanel("blue");
    redFlag_ = GUIFlagPanel::flagPanel("red");
    place(*blueFlag_, 0, float(H / 2), AnchorRight | AnchorCenterY);
    place(*redFlag_, float(W), float(H / 2), AnchorLeft | AnchorCenterY);
    auto const vertical = [CH] {
        return GUISeparator::createWithImage("static/data/gui/separators/vertical_yellow.png",
                                             int(CH), true);
    };
    auto const horizontal = [] {
        return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                             int(XY(80)), false);
    };
    leftColumnRule_ = vertical();
    rightColumnRule_ = vertical();
    leftBandRule_ = horizontal();
    rightBandRule_ = horizontal();
    place(*leftColumnRule_, float(m) + XY(80), float(m), AnchorCenterX | AnchorBottom);
    place(*leftBandRule_, float(m), float(m) + XY(40), AnchorLeft | AnchorCenterY);
    place(*rightColumnRule_, float(W - m) - XY(80), float(m), AnchorCenterX | AnchorBottom);
    place(*rightBandRule_, float(W - m), float(m) + XY(40), AnchorRight | AnchorCenterY);
    timePanel_ = createTimePanel_();
    place(*timePanel_, float(W / 2), float(H - m), AnchorCenterX | AnchorTop);

    for (auto const& child : std::initializer_list<std::shared_ptr<GUIWidget>>{
             blueBrought_, redBrought_, bluePoints_, redPoints_, blueLine_, redLine_, blueFlag_,
             leftColumnRule_, leftBandRule_, timePanel_, rightColumnRule_, rightBandRule_,
             redFlag_})
        addWidget(child, 0);
    onWindowResized();
}

// Takes its width from getClientWidth, so init_construct must have set the size and margins first.
// The marker starts hidden, and setData shows it when FirstPhaseWSG is non-zero.
std::shared_ptr<GUIFrame> GUICaptureTheFlagStatus::createTimePanel_() {
    auto panel = GUIFrame::frame(getClientWidth(), 0);
    panel->setLayout(LayoutRow, int(XY(8)));
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel->setIsAutoHeight(true);
    phaseMarker_ = GUILabel::labelWithString(Morvik::translate("Подготовка"), kCtfGradient, 0, 0,
                                             true);
    phaseMarker_->setIsVisible(false);
    timer_ = GUILabel::labelWithString("", kCtfGradient, 0, 0, true);
    panel->addWidget(phaseMarker_);
    panel->addWidget(GUISprite::spriteWithName("static/data/gui/icons/clock.png"));
    panel->addWidget(timer_);
    return panel;
}

void GUICaptureTheFlagStatus::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : kCtfEvents) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUICaptureTheFlagStatus::onWindowResized() {
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2,
                screen->getGuiHeight() - screen->getTopPanelHeight(false),
                AnchorCenterX | AnchorTop);
}

// Clearing first removes the old subscriptions, so repeated calls do not pile up registrations.
// The forced timer update redraws the time even when it differs by under a second from the last
// one shown.
void GUICaptureTheFlagStatus::setData() {
    clearData();
    updateFlagsState();
    updateFlagsCount();
    updateScore();
    updateTimer(true);
    float const first = float(World::sharedInstance().user().getBg().getAttr("FirstPhaseWSG"));
    if (phaseMarker_) phaseMarker_->setIsVisible(first != 0);
    listen_(true);
}

void GUICaptureTheFlagStatus::clearData() {
    listen_(false);
}

void GUICaptureTheFlagStatus::updateFlagsState() {
    for (char const* colour : {"blue", "red"}) {
        std::string const name = std::string(colour) == "blue" ? "BlueFlagSteal" : "RedFlagSteal";
        if (ctfAttr(name.c_str()) >= 1)
            setFlagStolen(colour);
        else
            setFlagIdle(colour);
    }
}

// Blue's counter shows how many red flags were captured, and red's how many blue ones, because a
// team brings home the other side's flag.
void GUICaptureTheFlagStatus::updateFlagsCount() {
    blueBrought_->setString(Utils::itoa(ctfAttr("RedFlagCaptured")));
    redBrought_->setString(Utils::itoa(ctfAttr("BlueFlagCaptured")));
}

void GUICaptureTheFlagStatus::updateScore() {
    bluePoints_->setString(Utils::itoa(ctfAttr("ScoreBlueWsg")));
    redPoints_->setString(Utils::itoa(ctfAttr("ScoreRedWsg")));
}

void GUICaptureTheFlagStatus::setFlagStolen(std::string const& colour) {
    bool const blue = colour == "blue";
    getFlag(blue)->setState(1);
    getFlagLine(blue)->setString(
        getFlagStolenText(colour, World::sharedInstance().user().getCTFTeam()));
}

void GUICaptureTheFlagStatus::setFlagIdle(std::string const& colour) {
    bool const blue = colour == "blue";
    getFlag(blue)->setState(0);
    getFlagLine(blue)->setString("");
}

// For team 2 a stolen blue flag is its own and a stolen red one the enemy's; a team value other
// than 1 or 2 gets the enemy text for both colours.
std::string GUICaptureTheFlagStatus::getFlagStolenText(std::string const& colour, int team) {
    bool const own = (colour == "red" && team == 1) || (colour == "blue" && team == 2);
    return Morvik::translate(own ? "Ваш флаг похищен" : "Вражеский флаг захвачен");
}

void GUICaptureTheFlagStatus::updateTimer(bool force) {
    double const remaining = World::sharedInstance().user().getBg().getPhaseFinishTime() -
                             Morvik::Network::Default::getTime();
    // Called each frame while the pad is visible, so the label is rewritten only after a change of
    // a full second: with 42.0 shown, 41.5 returns and 41.0 redraws. A time of 0 or less skips
    // this test, so the pad hides as soon as the phase is over instead of up to a second late.
    if (!force && remaining > 0 && std::fabs(remaining - shownRemaining_) < 1) return;
    shownRemaining_ = remaining;
    if (remaining >= 0) {
        timer_->setString(Utils::secondsToStr(int(std::min(remaining, 2.0e9)), false, 2));
    } else {
        shownRemaining_ = 0;
        setIsVisible(false);
    }
}

void GUICaptureTheFlagStatus::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 77:
    case 78:
        clearData();
        break;
    case 80:
        setData();
        break;
    default:
        break;
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUICaptureTheFlagStatus::clientUpdate(float dt) {
    if (getIsVisible()) updateTimer(false);
    GUIFrame::clientUpdate(dt);
}
