// GUIKindsProgressBar and GUIShipsProgressBar. GL thread.
#include "gui/windows/ships/GUIShipsProgressBar.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "battle/sea/SeaFightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressIndicator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the state of SeaFightModel into bar widths, gauge fractions and label texts. setData
// builds the widgets once, resets them, runs each handler by hand for a first picture and only
// then registers with Model; from there onEvent picks the handler, which reads the model afresh
// and takes nothing from the event's data. The countdown works apart from the events:
// newRoundHandler stores the round's end time and starts tick_, and clientUpdate rewrites the
// label about once a second while tick_ is above 0. The inner bar knows nothing of the battle and
// only converts a clamped round count into widths.
constexpr char const* kBarPath = "static/data/gui/kindsProgressBar/kindsProgressBar";
constexpr int kFillEndOpacity = 64;
// These three are named both in listen_ and in onEvent. A further event has to be added in both
// places, or it is never received or never handled.
constexpr Evt kEvtNewRound = static_cast<Evt>(92);
constexpr Evt kEvtHpChanged = static_cast<Evt>(95);
constexpr Evt kEvtRoundPlayed = static_cast<Evt>(96);

// Without a tileset the widget still comes back, bare and with no height set, so callers need no
// null check. The width is left to the caller, since updateProgress changes it with every value.
std::shared_ptr<GUIWidget> rowSkinned(std::string const& picture) {
    auto widget = GUIWidget::widget();
    if (auto skin = Tileset::tilesetWithRow(0, "", picture, "", 8)) {
        widget->addTileset(skin);
        widget->setHeight(skin->getTilesetHeight());
    }
    return widget;
}

bool playerIsSadar() {
    World& world = World::sharedInstance();
    // Any kind other than "sadar" counts as the other side, so the callers have just two cases.
    return world.user().getKind() == world.getEnum("kind", "sadar");
}

// A hit-point or countdown label on a dark pad.
std::shared_ptr<GUIFrame> labelPanel(std::shared_ptr<GUILabel>& label, char const* font) {
    auto panel = GUIFrame::frameAuto();
    panel->setLayout(GUIFrame::LayoutColumn, 0);
    panel->setClientMargin(int(XY(24)), int(XY(12)), int(XY(24)), int(XY(12)));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel7", 8)) {
        skin->setColor({0, 0, 0});
        skin->setOpacity(127, true);
        panel->addTileset(skin);
    }
    // The label goes out through the reference parameter, so that the caller can change its text
    // later, while the panel holds it as a child. "0000" is a placeholder until a handler writes
    // the real text.
    label = GUILabel::labelWithString("0000", font, 0, 0, false);
    panel->addWidget(label);
    return panel;
}

// A fraction of a gauge: hit points may fall below 0 or, from a confused
// server, above the maximum.
float gaugeFraction(double value, double maximum) {
    // The maximum must be above 0; updateHpHandler returns early when it is below 1. With a
    // maximum of 500, 350 gives 0.7, -20 gives 0 and 600 gives 1.
    return float(std::clamp(value / maximum, 0.0, 1.0));
}

} // namespace

// ---- GUIKindsProgressBar ----

std::shared_ptr<GUIKindsProgressBar>
GUIKindsProgressBar::kindsProgressBar(int width, int count, std::string const& leftColour,
                                      std::string const& rightColour) {
    return Morvik::create<GUIKindsProgressBar>(width, count, leftColour, rightColour);
}

// segment_ divides by the already clamped count_, which works because count_ is declared before
// segment_ in the class. The division drops the remainder: a width of 508 with 5 rounds gives 508
// / 10 = 50, so five segments cover 250 of the 254 in each half.
GUIKindsProgressBar::GUIKindsProgressBar(int width, int count, std::string leftColour,
                                         std::string rightColour)
    : barWidth_(width), count_(std::max(count, 1)), segment_(width / (2 * count_)),
      leftColour_(std::move(leftColour)), rightColour_(std::move(rightColour)) {}

GUIKindsProgressBar::~GUIKindsProgressBar() = default;

void GUIKindsProgressBar::init_construct() {
    GUIFrame::init_construct();
    int height = 0;
    if (auto bg = Tileset::tilesetWithRow(0, "", std::string(kBarPath) + "Bg.png", "", 8)) {
        addTileset(bg);
        height = bg->getTilesetHeight();
    }
    setWidthAndHeight(barWidth_, height);

    // The colour name is part of the picture's file name, so it must match an existing fill
    // picture exactly.
    leftFill_ = rowSkinned(Morvik::format("%sFill%s.png", kBarPath, leftColour_));
    leftFill_->setPosition(0, int(XY(4)), AnchorLeft | AnchorBottom);
    addWidget(leftFill_);
    rightFill_ = rowSkinned(Morvik::format("%sFill%s.png", kBarPath, rightColour_));
    rightFill_->setPosition(barWidth_, int(XY(4)), AnchorRight | AnchorBottom);
    addWidget(rightFill_);

    std::string const border = std::string(kBarPath) + "FillBorder.png";
    leftBorder_ = GUISprite::spriteWithName(border, false);
    leftBorder_->setOpacity(kFillEndOpacity);
    leftBorder_->setPosition(0, int(XY(6)), AnchorLeft | AnchorBottom);
    addWidget(leftBorder_);
    rightBorder_ = GUISprite::spriteWithName(border, false);
    rightBorder_->setOpacity(kFillEndOpacity);
    rightBorder_->setPosition(barWidth_, int(XY(6)), AnchorRight | AnchorBottom);
    addWidget(rightBorder_);

    createCuts();

    centreCut_ = GUISprite::spriteWithName(std::string(kBarPath) + "CenterCut.png", false);
    centreCut_->setPosition(barWidth_ / 2, -int(XY(4)), AnchorCenterX | AnchorBottom);
    addWidget(centreCut_);
    // Has to come after both fills and both borders exist, because updateProgress tests only
    // leftFill_ before using all four.
    updateProgress();
}

void GUIKindsProgressBar::createCuts() {
    if (count_ < 2) return;
    std::string const cut = std::string(kBarPath) + "Cut.png";
    int const inset = int(XY(2));
    for (int k = 1; k < count_; ++k) {
        // Each k marks one boundary on the left half and its mirror on the right. With width 508,
        // segment 50 and an inset of 2, k = 1 gives 48 and 456; a count of 5 makes 8 marks in all.
        for (int x : {k * segment_ - inset, barWidth_ - k * segment_ - inset}) {
            auto mark = GUISprite::spriteWithName(cut, false);
            mark->setPosition(x, int(XY(2)), AnchorLeft | AnchorBottom);
            addWidget(mark);
            ++cuts_;
        }
    }
}

void GUIKindsProgressBar::setLeftValue(int value) {
    left_ = std::clamp(value, 0, count_);
    updateProgress();
}

void GUIKindsProgressBar::setRightValue(int value) {
    right_ = std::clamp(value, 0, count_);
    updateProgress();
}

void GUIKindsProgressBar::updateProgress() {
    // The setters may run before init_construct has made the widgets. The value is kept then, and
    // the updateProgress call at the end of init_construct shows it.
    if (!leftFill_) return;
    float const inset = XY(2);
    int const half = barWidth_ / 2;
    // A full side takes half the bar instead of count_ * segment_, which would leave the
    // division's remainder uncovered at the centre. With width 508, count 5 and an inset of 2, a
    // value of 3 gives 152 on either side; a value of 5 gives 256 on the left and 254 on the
    // right.
    int const leftWidth = int(inset + float(left_ == count_ ? half : left_ * segment_));
    int const rightWidth = right_ == count_ ? half : int(inset + float(right_ * segment_));
    leftFill_->setWidth(leftWidth);
    rightFill_->setWidth(rightWidth);
    leftFill_->setPosition(0, int(XY(4)), AnchorLeft | AnchorBottom);
    rightFill_->setPosition(barWidth_, int(XY(4)), AnchorRight | AnchorBottom);
    leftBorder_->setPosition(leftWidth - int(inset), int(XY(6)), AnchorLeft | AnchorBottom);
    // Reads the right fill's left edge, so it must follow the new width and position set above.
    rightBorder_->setPosition(rightFill_->getLeft(), int(XY(6)), AnchorLeft | AnchorBottom);
}

// ---- GUIShipsProgressBar ----

std::shared_ptr<GUIShipsProgressBar> GUIShipsProgressBar::shipsProgressBar() {
    return Morvik::create<GUIShipsProgressBar>();
}

GUIShipsProgressBar::GUIShipsProgressBar() = default;

GUIShipsProgressBar::~GUIShipsProgressBar() {
    // Model was given a plain pointer to this object, so the registration must not outlive it.
    listen_(false);
}

void GUIShipsProgressBar::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    // Switching off also happens when nothing was registered, as on the first setData, where
    // clearData runs before any listen_(true).
    for (Evt evt : {kEvtNewRound, kEvtHpChanged, kEvtRoundPlayed}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUIShipsProgressBar::setupWidgets() {
    int const width = int(XY(700));
    int const margin = int(XY(96));
    bool const sadar = playerIsSadar();
    std::string const own = sadar ? "Sadar" : "Valor";
    std::string const enemy = sadar ? "Valor" : "Sadar";
    // Each part is built only if missing, so a second setData reuses the widgets. The sides'
    // colours and icons therefore stay as they were chosen at the first build.
    if (!kindsBar_) {
        int const count = World::sharedInstance().getSeaFightSettings().get<"roundCount">();
        kindsBar_ = GUIKindsProgressBar::kindsProgressBar(width - 2 * margin, count, own, enemy);
        addWidget(kindsBar_);
        kindsBar_->setPosition(margin, 0, AnchorLeft | AnchorBottom);
        setWidthAndHeight(width, kindsBar_->getHeight());
    }
    // The height was taken from the inner bar just above, so that bar must be built before the
    // gauges are centred on it.
    int const height = getHeight();
    auto gauge = [](std::string const& side) {
        return GUICircleProgressBar::circleProgressBar(
            "static/data/gui/circleProgressBar/circleBarFront.png",
            "static/data/gui/icons/ship" + side + ".png",
            "static/data/gui/circleProgressBar/circleBarArrowIndicator.png",
            Gui::Default::Color("red"));
    };
    if (!ownGauge_) {
        ownGauge_ = gauge(own);
        // A starting value only; updateHpHandler replaces it once the battle has started and the
        // maximum is known.
        ownGauge_->setProgress(0.4f, true);
        ownGauge_->setPosition(0, height / 2, AnchorLeft | AnchorCenterY);
        addWidget(ownGauge_);
    }
    if (!ownPanel_) {
        ownPanel_ = labelPanel(ownLabel_, "static/data/font/small_gradient.fnt");
        // Centred under the gauge by its width, which is why the gauge is built first.
        ownPanel_->setPosition(ownGauge_->getWidth() / 2, -int(XY(20)), AnchorTop | AnchorCenterX);
        addWidget(ownPanel_);
    }
    if (!enemyGauge_) {
        enemyGauge_ = gauge(enemy);
        enemyGauge_->setProgress(0.8f, false);
        enemyGauge_->setPosition(width, height / 2, AnchorRight | AnchorCenterY);
        addWidget(enemyGauge_);
    }
    if (!enemyPanel_) {
        enemyPanel_ = labelPanel(enemyLabel_, "static/data/font/small_gradient.fnt");
        enemyPanel_->setPosition(width - enemyGauge_->getWidth() / 2, -int(XY(20)),
                                 AnchorTop | AnchorCenterX);
        addWidget(enemyPanel_);
    }
    if (!timePanel_) {
        timePanel_ = labelPanel(timeLabel_, "static/data/font/normal_gradient.fnt");
        timePanel_->setPosition(width / 2, -int(XY(20)), AnchorTop | AnchorCenterX);
        addWidget(timePanel_);
    }
}

void GUIShipsProgressBar::setData() {
    setupWidgets();
    // Comes after setupWidgets so that there is a bar to reset, and it also unregisters, so a
    // repeated setData does not register the handlers twice.
    clearData();
    newRoundHandler();
    updateHpHandler();
    // Must follow newRoundHandler, which hides the time panel in a started battle; the strip thus
    // begins with the countdown showing.
    showTimerHandler();
    listen_(true);
}

void GUIShipsProgressBar::clearData() {
    tick_ = 0;
    newRoundTime_ = 0;
    if (kindsBar_) {
        kindsBar_->setLeftValue(0);
        kindsBar_->setRightValue(0);
    }
    listen_(false);
}

void GUIShipsProgressBar::newRoundHandler() {
    SeaFightModel const& model = *SeaFightModel::shared();
    if (!model.getStarted()) return;
    if (timePanel_) timePanel_->setIsHidden(true);
    if (kindsBar_) {
        // The current round is not over yet, so only the earlier ones are filled: round 1 fills
        // nothing, round 3 fills two segments on each side. The setter's clamp turns round 0,
        // which gives -1, into 0.
        kindsBar_->setLeftValue(model.getRound() - 1);
        kindsBar_->setRightValue(model.getRound() - 1);
    }
    // The label is brought up to date while the panel is hidden, so the right time is already
    // there when showTimerHandler reveals it on Evt 96.
    newRoundTime_ = model.getNewRoundTime();
    tick_ = 1.0;
    updateTimeField();
}

void GUIShipsProgressBar::updateHpHandler() {
    SeaFightModel const& model = *SeaFightModel::shared();
    if (!model.getStarted()) return;
    double const own = model.getMyShipHp();
    double const enemy = model.getOppShipHp();
    double const maximum = model.getShipMaxHp();
    // Keeps the old picture until the model has a usable maximum, and keeps gaugeFraction from
    // dividing by 0.
    if (maximum < 1) return;
    if (ownGauge_) ownGauge_->setProgress(gaugeFraction(own, maximum), true);
    if (enemyGauge_) enemyGauge_->setProgress(gaugeFraction(enemy, maximum), false);
    if (ownLabel_) ownLabel_->setString(Morvik::format("%i/%i", own, maximum));
    if (enemyLabel_) enemyLabel_->setString(Morvik::format("%i/%i", enemy, maximum));
}

void GUIShipsProgressBar::updateTimeField() {
    // An end time of 0 or less means there is nothing to count down to, and the panel is hidden.
    // One that has merely passed still shows, as 0 seconds.
    if (newRoundTime_ > 0) {
        double const left = newRoundTime_ - Morvik::ServerTime::now();
        // The cap keeps the conversion within the range of int; fractions are dropped, so 12.7
        // seconds left shows as 12.
        int const seconds = left > 0 ? int(std::min(left, 2.0e9)) : 0;
        if (timeLabel_) timeLabel_->setString(Utils::secondsToStr(seconds, false, 2));
    } else if (timePanel_) {
        timePanel_->setIsHidden(true);
    }
}

void GUIShipsProgressBar::showTimerHandler() {
    if (timePanel_) timePanel_->setIsHidden(false);
}

void GUIShipsProgressBar::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtNewRound)
        newRoundHandler();
    else if (evt == kEvtHpChanged)
        updateHpHandler();
    else if (evt == kEvtRoundPlayed)
        showTimerHandler();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIShipsProgressBar::clientUpdate(float dt) {
    if (tick_ > 0) {
        tick_ -= dt;
        if (tick_ <= 0) {
            // Restarting at a full second lets the ticks drift by part of a frame, but the shown
            // time does not drift, since updateTimeField computes it from the server clock each
            // time. A tick_ of 0, as clearData leaves it, stops the countdown.
            tick_ = 1.0;
            updateTimeField();
        }
    }
    GUIFrame::clientUpdate(dt);
}
