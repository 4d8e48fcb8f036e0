// GUIStateOfWarFrame, GUIWarInfoFrame and GUIWarProgressBar. GL thread only.
#include "gui/windows/clan/GUIStateOfWarFrame.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanEmblem.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char const* kBar = "static/data/gui/kindsProgressBar/";
constexpr char const* kHuge = "static/data/font/huge.fnt";
constexpr char const* kHugeBold = "static/data/font/huge_bold.fnt";

ClanVO const& ownClan() {
    return World::sharedInstance().user().getClan();
}

// Any kind other than "valor" gives "Sadar", so there is always a usable name. The result is part
// of an image file name and also selects the colour in factionColour(), so its spelling matters.
std::string factionName(int kind) {
    return kind == World::sharedInstance().getEnum("kind", "valor") ? "Valor" : "Sadar";
}

// Keeps the widget's width and takes the height from the skin, so callers may pass a widget of
// height 0. Without a skin the height becomes 0.
std::shared_ptr<GUIWidget> rowSkinned(std::shared_ptr<GUIWidget> widget,
                                      std::string const& middle) {
    auto skin = widget->addTileset(Tileset::tilesetWithRow(0, "", middle, "", 8));
    widget->setWidthAndHeight(widget->getWidth(), skin ? skin->getTilesetHeight() : 0);
    return widget;
}

std::shared_ptr<GUILabel> numberLabel(engine::Color3B const& colour) {
    auto label = GUILabel::labelWithString("0", kHuge, 0, 0, true);
    label->setColor(colour);
    return label;
}

engine::Color3B const& factionColour(std::string const& name) {
    return Gui::Default::Color(name == "Valor" ? "valor" : "sadar");
}

} // namespace

// ---- GUIWarProgressBar ----

GUIWarProgressBar::GUIWarProgressBar(int width, std::string left, std::string right)
    : width_(width), leftName_(std::move(left)), rightName_(std::move(right)) {}

GUIWarProgressBar::~GUIWarProgressBar() = default;

// Builds the bar and the row of numbers once. Later calls only resize the fills, move the marks
// and change the texts. The children inside both rows are placed by explicit positions, as neither
// row is given a layout.
void GUIWarProgressBar::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, Gui::Clan::units(10));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);

    auto bar = GUIFrame::frame();
    bar->setWidthAndHeight(width_, 0);
    rowSkinned(bar, std::string(kBar) + "kindsProgressBarBg.png");
    // The name completes the image path: "Valor" gives kindsProgressBarFillValor.png. The lambda
    // captures the bar by reference, which is fine because it is used only within this method.
    auto fill = [&bar](std::string const& name, int x, int anchor) {
        auto widget = GUIWidget::widget();
        rowSkinned(widget, Morvik::format(std::string(kBar) + "kindsProgressBarFill%s.png", name));
        widget->setPosition(x, Gui::Clan::units(4), anchor);
        bar->addWidget(widget);
        return widget;
    };
    leftFill_ = fill(leftName_, 0, AnchorLeft | AnchorBottom);
    // Anchored by its right edge at the bar's right end, so a greater width makes this fill grow
    // to the left, towards the centre.
    rightFill_ = fill(rightName_, width_, AnchorRight | AnchorBottom);
    auto mark = [&bar](char const* image, int x, int y, int anchor) {
        auto sprite = GUISprite::spriteWithName(std::string(kBar) + image);
        sprite->setPosition(x, y, anchor);
        bar->addWidget(sprite);
        return sprite;
    };
    leftMark_ =
        mark("kindsProgressBarFillBorder.png", 0, Gui::Clan::units(6), AnchorLeft | AnchorBottom);
    leftMark_->setOpacity(64);
    rightMark_ = mark("kindsProgressBarFillBorder.png", width_, Gui::Clan::units(6),
                      AnchorRight | AnchorBottom);
    rightMark_->setOpacity(64);
    centreMark_ = mark("kindsProgressBarCenterCut.png", width_ / 2, -Gui::Clan::units(4),
                       AnchorCenterX | AnchorBottom);

    auto numbers = GUIFrame::frame();
    numbers->setWidthAndHeight(width_, 0);
    leftNumber_ = numberLabel(factionColour(leftName_));
    leftNumber_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    rightNumber_ = numberLabel(factionColour(rightName_));
    rightNumber_->setPosition(numbers->getWidth(), 0, AnchorRight | AnchorBottom);
    winNumber_ = numberLabel(Gui::Default::Color("standart"));
    winNumber_->setPosition(numbers->getWidth() / 2, 0, AnchorCenterX | AnchorBottom);
    numbers->addWidget(leftNumber_);
    numbers->addWidget(rightNumber_);
    numbers->addWidget(winNumber_);
    // The row has no automatic height, so it takes the height of a label once one exists; with the
    // 0 from above the column would reserve no room for the numbers.
    numbers->setWidthAndHeight(width_, leftNumber_->getHeight());
    // A column places its first child lowest: the numbers under the bar.
    addWidget(numbers);
    addWidget(bar);
    updateProgress();
}

// Set the maximum before the scores: the setters below clamp against the maximum of that moment,
// and a score cut down then is not restored when the maximum rises later.
void GUIWarProgressBar::setMaxValue(int value) {
    maximum_ = value;
    if (winNumber_) winNumber_->setString(Utils::itoa(value));
    updateProgress();
}

// The label shows the value as given, while the fill uses the clamped one. With a maximum of 1000,
// a score of 1200 reads "1200" and fills exactly its half. While the maximum is 0, every score is
// stored as 0.
void GUIWarProgressBar::setLeftValue(int value) {
    left_ = std::clamp(value, 0, std::max(0, maximum_));
    if (leftNumber_) leftNumber_->setString(Utils::itoa(value));
    updateProgress();
}

void GUIWarProgressBar::setRightValue(int value) {
    right_ = std::clamp(value, 0, std::max(0, maximum_));
    if (rightNumber_) rightNumber_->setString(Utils::itoa(value));
    updateProgress();
}

// Turns both scores into fill widths and puts each mark at the inner end of its fill. With width
// 401 and maximum 1000, half is 200: a left score of 250 gives a fill of 50, a right score of 500
// gives 100, and the right mark stands at 401 - 100 = 301.
void GUIWarProgressBar::updateProgress() {
    // The setters may run before init_construct() has made the widgets; the stored values are then
    // applied by its closing call. The marks need no check of their own, as they exist by the time
    // of that call.
    if (!leftFill_ || !rightFill_) return;
    float const half = float(width_ / 2);
    // In floating point: a share of two integers would round every
    // partial score down to an empty fill. Below the maximum the maximum is
    // above 0, so nothing divides by 0.
    auto share = [&](std::int32_t value) {
        // A value equal to the maximum takes the full half directly. This also covers the starting
        // state, where both are 0 and both halves are drawn full until a maximum above 0 is set.
        return value < maximum_ ? int(float(value) / float(maximum_) * half) : int(half);
    };
    int const leftWidth = share(left_);
    int const rightWidth = share(right_);
    leftFill_->setWidthAndHeight(leftWidth, leftFill_->getHeight());
    rightFill_->setWidthAndHeight(rightWidth, rightFill_->getHeight());
    leftMark_->setPosition(leftWidth, Gui::Clan::units(6), AnchorLeft | AnchorBottom);
    rightMark_->setPosition(width_ - rightWidth, Gui::Clan::units(6), AnchorLeft | AnchorBottom);
}

// ---- GUIWarInfoFrame ----

GUIWarInfoFrame::GUIWarInfoFrame(int width) : width_(width) {}

GUIWarInfoFrame::~GUIWarInfoFrame() = default;

// The content is built before the listeners are added. updateStatus() must come before
// updateScores(), which writes into the bar made there.
void GUIWarInfoFrame::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, Gui::Clan::units(10));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    updateStatus();
    updateScores();
    Model::sharedInstance()->addEventListener(Gui::Clan::kEvtWarScore, this);
    Model::sharedInstance()->addEventListener(Gui::Clan::kEvtWarStarted, this);
}

// Rebuilds the whole content from the clan model, for a declared and for a running war alike. The
// new bar starts with scores of 0, so the caller has to run updateScores() afterwards; the
// countdown text is filled in by the next updateTimers().
void GUIWarInfoFrame::updateStatus() {
    removeAllWidgets();
    clanRow_.reset();
    timerRow_.reset();
    own_.reset();
    opponent_.reset();
    versus_.reset();
    bar_.reset();
    status_.reset();
    countdown_.reset();
    // The new countdown label is empty. Without this reset, updateTimers() would leave it empty as
    // long as the whole second equals the one last shown.
    shown_ = false;

    ClanVO const& clan = ownClan();
    OppClanType const& opp = clan.getOppClan();
    clanRow_ = GUIFrame::frameAuto();
    clanRow_->setLayout(LayoutRow, Gui::Clan::units(10));
    clanRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    clanRow_->setWidthAndHeight(getClientWidth(), clanRow_->getHeight());
    versus_ = GUILabel::labelWithString("против", kHugeBold, 0, 0, true);
    versus_->setColor(Gui::Default::Color("standart"));

    // These records are only carriers for the two clan labels: title, level, kind and emblem are
    // filled in, and the other fields keep their defaults.
    ClanChatData ownRecord;
    ownRecord.set<1>(clan.getTitle());
    ownRecord.set<2>(clan.getLevel());
    ownRecord.set<3>(clan.getKind());
    ownRecord.set<6>(clan.getEmblemId());
    ClanChatData oppRecord;
    // The opponent may still be unknown while the war is only declared.
    oppRecord.set<1>(opp.getTitle().empty() ? Morvik::translate("Неизвестно") : opp.getTitle());
    oppRecord.set<2>(opp.getLevel());
    oppRecord.set<3>(opp.getKind());
    oppRecord.set<6>(opp.getEmblemId());
    own_ = GUIClanChatData::create(ownRecord, 0, kHugeBold);
    opponent_ = GUIClanChatData::create(oppRecord, 0, kHugeBold);
    clanRow_->addWidget(own_);
    clanRow_->addWidget(versus_);
    clanRow_->addWidget(opponent_);

    bar_ = GUIWarProgressBar::create(getClientWidth(), factionName(clan.getKind()),
                                     factionName(opp.getKind()));
    // The maximum goes in before any score, as the score setters clamp against it. It is read only
    // here, so a change of either clan's level reaches the bar at the next updateStatus().
    bar_->setMaxValue(getWinScore());

    timerRow_ = GUIFrame::frameAuto();
    timerRow_->setLayout(LayoutRow, Gui::Clan::units(10));
    timerRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    status_ = GUILabel::labelWithString("", kHuge, 0, 0, true);
    status_->setColor(Gui::Default::Color("standart"));
    countdown_ = GUILabel::labelWithString("", kHuge, 0, 0, true);
    countdown_->setColor(Gui::Default::Color("standart"));
    timerRow_->addWidget(status_);
    timerRow_->addWidget(countdown_);

    // Falling order values, the first laid lowest: from the top the clans,
    // the bar, the status.
    addWidget(clanRow_, 0, 1);
    addWidget(bar_, 0, 2);
    addWidget(timerRow_, 0, 3);
    // The bar is built in both cases and merely hidden before the start, so updateScores() can
    // write to it in either state.
    if (!opp.getIsWar()) {
        bar_->setIsVisible(false);
        status_->setString(Morvik::translate("Война объявлена! До начала:"));
    } else {
        bar_->setIsVisible(true);
        status_->setString(Morvik::translate("Война идет! До окончания:"));
    }
}

// With an own level of 4 and an opponent of level 7, the entry of level 7 decides. When the
// catalogue has no such level, the result 0 makes the bar clamp both scores to 0 and draw both
// halves full.
int GUIWarInfoFrame::getWinScore() const {
    ClanVO const& clan = ownClan();
    ClanLevel const* level = World::sharedInstance().getClanLevelByLevel(
        std::max(clan.getLevel(), clan.getOppClan().getLevel()));
    return level ? level->get<3>() : 0;
}

void GUIWarInfoFrame::updateScores() {
    if (!bar_) return;
    ClanVO const& clan = ownClan();
    bar_->setLeftValue(clan.getScore());
    bar_->setRightValue(clan.getOppClan().getScore());
}

// Counts towards the end of a running war or the start of a declared one. The target is read from
// the model on every call, so a moved time shows without a rebuild.
void GUIWarInfoFrame::updateTimers(bool force) {
    ClanVO const& clan = ownClan();
    double const target =
        clan.getOppClan().getIsWar() ? clan.getClanWarFinishTime() : clan.getClanWarStartTime();
    double const remaining = target - Morvik::Network::Default::getTime();
    if (!countdown_) return;
    // Whole seconds: the label changes once a second, not on every frame.
    double const clamped = std::isfinite(remaining) ? std::clamp(remaining, -1e9, 1e9) : 0.0;
    // The cast cuts towards zero: 90.7 and 90.1 both give 90 and leave the label alone, then 89.9
    // gives 89 and writes it. Past the target the value turns negative.
    long long const whole = static_cast<long long>(clamped);
    if (!force && shown_ && whole == lastShown_) return;
    shown_ = true;
    lastShown_ = whole;
    ++countdownUpdates_;
    countdown_->setString(Utils::secondsToStr(int(whole), false, 2));
}

void GUIWarInfoFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == Gui::Clan::kEvtWarScore) {
        updateScores();
    } else if (evt == Gui::Clan::kEvtWarStarted) {
        // The start of the war changes the status text and the visibility of the bar, so
        // everything is rebuilt, and the scores must follow because the bar is new. A score event
        // needs only the numbers and fills.
        updateStatus();
        updateScores();
    }
    GUIWidget::onEvent(evt, sender, data);
}

// Runs on each client update; the check for whole seconds in updateTimers() keeps most of these
// calls from touching the label.
void GUIWarInfoFrame::clientUpdate(float dt) {
    updateTimers(false);
    GUIFrame::clientUpdate(dt);
}

// ---- GUIStateOfWarFrame ----

GUIStateOfWarFrame::GUIStateOfWarFrame(int width) : width_(width) {}

GUIStateOfWarFrame::~GUIStateOfWarFrame() = default;

// Width and margins precede refresh(), whose widgets are sized by getClientWidth(). Listening
// starts only after the first view is built.
void GUIStateOfWarFrame::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);
    setLayout(LayoutColumn, Gui::Clan::units(20));
    setClientMargin(0, 0, 0, Gui::Clan::units(20));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    refresh();
    for (Evt evt : {Gui::Clan::kEvtClanInfo, Gui::Clan::kEvtWarFinished, Gui::Clan::kEvtWarDeclared,
                    Gui::Clan::kEvtWarStarted})
        Model::sharedInstance()->addEventListener(evt, this);
}

// The pointers are dropped together with the widgets, so the getters return null for the view that
// is not shown and onWidgetAction() cannot match a button that was removed.
void GUIStateOfWarFrame::clear() {
    removeAllWidgets();
    info_.reset();
    title_.reset();
    explanation_.reset();
    wish_.reset();
}

// Chooses between two views, each built anew from the model: the war information for a declared or
// running war, else the explanation with the wish button. GUIWarInfoFrame itself tells declared
// from running.
void GUIStateOfWarFrame::refresh() {
    clear();
    UserVO const& user = World::sharedInstance().user();
    if (user.getClanInWar() || user.getClanWarDeclared()) {
        info_ = GUIWarInfoFrame::create(getClientWidth());
        addWidget(info_);
        return;
    }
    title_ =
        GUILabel::labelWithString("Клановые войны", "static/data/font/large_bold.fnt", 0, 0, true);
    title_->setColor(Gui::Default::Color("title"));
    ClanSettings const& settings = World::sharedInstance().getClanSettings();
    // One flag selects the text, the caption and the colour, so they agree: a standing wish shows
    // its own description with a red "Отказаться", no wish shows the general one with a green
    // "Воевать".
    bool const wanted = ownClan().getClanWarWanted() > 0;
    std::string const text =
        wanted ? settings.get<"clanWarWantedDescription">() : settings.get<"clanWarDescription">();
    explanation_ = GUILabel::labelWithString(
        text, Gui::Clan::kBoldFont, std::max(0, getClientWidth() - Gui::Clan::units(20)), 1, false);
    explanation_->setColor(Gui::Default::Color("title"));
    wish_ = makeFrameButton(Morvik::translate(wanted ? "Отказаться" : "Воевать"),
                            wanted ? "Red" : "Green");
    wish_->setDelegate(this, 0);
    // A column lays its first child lowest: title, explanation, button.
    addWidget(wish_);
    addWidget(explanation_);
    addWidget(title_);
}

// Score events are absent here on purpose of cost: GUIWarInfoFrame handles them itself, and a
// refresh would rebuild the whole view for each change of score.
void GUIStateOfWarFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == Gui::Clan::kEvtClanInfo || evt == Gui::Clan::kEvtWarDeclared ||
        evt == Gui::Clan::kEvtWarStarted || evt == Gui::Clan::kEvtWarFinished)
        refresh();
    GUIWidget::onEvent(evt, sender, data);
}

void GUIStateOfWarFrame::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The null check on the sender is needed because wish_ is empty during a war, and two null
    // pointers would compare equal.
    if (evt != EvtWidgetPush || !sender || sender != wish_.get()) return;
    ClanVO const& clan = ownClan();
    // A clan id of 0 sends no request. The view is not changed here either; it is rebuilt when one
    // of the clan events arrives.
    if (clan.getId() == 0) return;
    Morvik::Network::Default::Request::wantClanWar(clan.getClanWarWanted() > 0);
}
