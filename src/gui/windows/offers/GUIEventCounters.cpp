// The event counters of the events pad's cards. GL thread only.
#include "gui/windows/offers/GUIEventCounters.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "network/commands/GameCommands.h"
#include "templates/AchievementTemplates.h"
#include "templates/ClanTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Builds the small displays that show an event's progress, two-sided balance, remaining time,
// plain text or clan war, each with a compact and an expanded look. init_construct creates the
// widgets and setExpand then switches the look, by toggling prebuilt parts or by replacing labels,
// so setExpand must come after it. Progress and balance values are read once at construction,
// while the clan war display reads the user's clan again on updates and Model events. The timed
// displays compare a target with the server clock on each client update and rewrite their label
// when the second changes. Columns stack upward, so bottom rows are added first.
constexpr char const* kNormal = "static/data/font/normal.fnt";
constexpr char const* kNormalBold = "static/data/font/normal_bold.fnt";
constexpr char const* kLargeBold = "static/data/font/large_bold.fnt";
constexpr char const* kBars = "static/data/gui/tilesets/progressbars/";
constexpr engine::Color3B kCounterColor{142, 173, 0};
constexpr int kClanAttrsAdded = 385;
constexpr int kClanWarScores = 384;

TextDecoration counterLook(std::string const& font = kNormal) {
    TextDecoration look(false, font, kCounterColor);
    look.align = 2;
    return look;
}

std::shared_ptr<GUIRichTextView> counterText(int width, TextDecoration const& look,
                                             std::string const& text) {
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    // The decoration goes on before the text, so that the text is laid out with it.
    view->pushDecoration(look);
    view->setText(text, 0, true);
    return view;
}

std::shared_ptr<GUIProgressBar> counterBar(int width, char const* back, char const* fill,
                                           int percent) {
    auto bar = GUIProgressBar::progressBar(float(width), std::string(kBars) + back,
                                           std::string(kBars) + fill, "");
    // Takes a percentage from 0 to 100; both callers clamp their figure before passing it.
    bar->setProgress(percent, true);
    return bar;
}

ActiveEventVO const* activeEvent(int eventId) {
    // Callers test the result for null and read what they need at once, without keeping the
    // pointer.
    return World::sharedInstance().user().getEvents().getEventById(eventId);
}

std::shared_ptr<GUILabel> counterLabel(std::string const& text, std::string const& font,
                                       engine::Color3B const& color) {
    auto label = GUILabel::labelWithString(text, font, 0, 1, false);
    label->setColor(color);
    return label;
}

// The seconds to `target` on the server clock, whole.
int secondsUntil(double target) {
    // Positive while the target lies ahead, negative once it has passed.
    return Utils::toIntClamped(target - Morvik::Network::Default::getTime());
}

} // namespace

int eventCounterPercent(long long value, long long max) {
    // Guards the division below; a counter without a usable maximum shows an empty bar.
    if (max <= 0) return 0;
    // In 64 bits: a server value near the int limit must not wrap.
    long long const percent = value * 100 / max;
    // The division drops the fraction and the clamp keeps the bar in range: 2 of 3 gives 66, 30 of
    // 20 gives 150 and becomes 100, -5 of 20 gives -25 and becomes 0.
    return int(std::clamp<long long>(percent, 0, 100));
}

double eventBalanceShare(int left, int right) {
    // With no points on either side the bar stands in the middle. The next two tests give the
    // whole bar to the side that is not zero, whatever its sign.
    if (left == 0 && right == 0) return 0.5;
    if (left == 0) return 0;
    if (right == 0) return 1;
    // Added as doubles, since two large int scores could overflow an int sum.
    double const sum = double(left) + double(right);
    // Negative values from the server could make the sum 0 or flip the share.
    if (sum == 0) return 0.5;
    // 30 against 10 gives 0.75. A negative side can push the quotient out of range: -10 against 30
    // gives -0.5, which becomes 0.
    return std::clamp(double(left) / sum, 0.0, 1.0);
}

// ---- The base ----

GUIBaseEventCounter::GUIBaseEventCounter(int eventId, EventCounter const* counter, int width)
    : GUIFrame(width, 0), eventId_(eventId), counter_(counter) {}

// The derived counters call this first and then add their rows to the column it sets up.
void GUIBaseEventCounter::init_construct() {
    GUIFrame::init_construct();
    // The constructor passes a height of 0, so the height has to come from the rows.
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
}

// ---- Progress ----

std::shared_ptr<GUIProgressEventCounter>
GUIProgressEventCounter::progressEventCounter(int eventId, EventCounter const* counter, int width) {
    return Morvik::create<GUIProgressEventCounter>(eventId, counter, width);
}

void GUIProgressEventCounter::init_construct() {
    GUIBaseEventCounter::init_construct();
    long long value = 0;
    long long max = 0;
    std::string title;
    // Both the counter and the event are needed. Without either, the values stay 0 and the title
    // empty, so the text reads ": 0/0" and the bars stand at 0 percent.
    if (ActiveEventVO const* event = activeEvent(eventId_); counter_ && event) {
        value = event->getAttrByName(counter_->get<"attr">());
        // Raised to at least 1, so a template maximum of 0 is shown and divided by as 1.
        max = std::max<long long>(Utils::toIntClamped(counter_->get<"maxValue">()), 1);
        title = counter_->get<"title">();
    }
    int const w = getClientWidth();
    text_ = counterText(w, counterLook(),
                        Morvik::format("%s: <b>{sys %i/%i, #bbdc1e}</b>", title, value, max));
    // Both bars get the same percentage here, so setExpand only has to swap which one is visible.
    int const percent = eventCounterPercent(value, max);
    bigBar_ = counterBar(w, "eventBigBack", "eventBigGreen", percent);
    smallBar_ = counterBar(w, "eventSmallBack", "eventSmallGreen", percent);
    // The column stacks upward from its first child: the text below the bar.
    addWidget(text_);
    addWidget(bigBar_);
    addWidget(smallBar_);
    // Both bars must exist by now, since setExpand uses them unchecked. The counter starts
    // compact.
    setExpand(false);
}

void GUIProgressEventCounter::setExpand(bool expand) {
    GUIBaseEventCounter::setExpand(expand);
    // The node's visibility: the column leaves invisible children out, so
    // the bar that is not shown keeps no room.
    bigBar_->setIsVisible(expand);
    smallBar_->setIsVisible(!expand);
}

// ---- Balance ----

std::shared_ptr<GUIBalanceEventCounter>
GUIBalanceEventCounter::balanceEventCounter(int eventId, EventCounter const* counter, int width) {
    return Morvik::create<GUIBalanceEventCounter>(eventId, counter, width);
}

void GUIBalanceEventCounter::init_construct() {
    GUIBaseEventCounter::init_construct();
    int left = 0;
    int right = 0;
    std::string title, label, label2;
    engine::Color3B leftColor{255, 255, 255}, rightColor{255, 255, 255};
    // Without the event or the counter both sides stay 0, which eventBalanceShare turns into an
    // even split, and the labels stay empty and white.
    if (ActiveEventVO const* event = activeEvent(eventId_); counter_ && event) {
        left = event->getAttrByName(counter_->get<"attr">());
        right = event->getAttrByName(counter_->get<"attr2">());
        title = counter_->get<"title">();
        label = counter_->get<"label">();
        label2 = counter_->get<"label2">();
        leftColor = counter_->get<"color">();
        rightColor = counter_->get<"color2">();
    }
    int const w = getClientWidth();
    // The bar's fill stands for the left side and its background for the right. Scores of 30 and
    // 10 fill 75 percent; 2 and 1 give 66, as the fraction is cut off.
    int const percent = int(eventBalanceShare(left, right) * 100);
    bigBar_ = counterBar(w, "eventBigRed", "eventBigBlue", percent);
    smallBar_ = counterBar(w, "eventSmallRed", "eventSmallBlue", percent);

    auto row = GUIFrame::frame(w, 0);
    row->setLayout(LayoutStretchRow, 0);
    row->setIsAutoHeight(true);
    // Each text gets half of the row's inner width, so the two together do not exceed it.
    int const half = row->getClientWidth() / 2;
    TextDecoration leftLook(false, kNormal, leftColor);
    TextDecoration rightLook(false, kNormal, rightColor);
    rightLook.align = 1;
    left_ = counterText(half, leftLook, Morvik::format("%s: %i", label, left));
    right_ = counterText(half, rightLook, Morvik::format("%s: %i", label2, right));
    // The stretch row puts its first child at the left edge.
    row->addWidget(left_);
    row->addWidget(right_);

    // Top to bottom: title, bar, row; the column stacks upward from its first child.
    addWidget(row);
    addWidget(bigBar_);
    addWidget(smallBar_);
    addWidget(counterText(w, counterLook(), title));
    // Called last because it hides the big bar, which has to be built first.
    setExpand(false);
}

// Only the bars differ between the two looks; the title and the row of scores stay as they are.
void GUIBalanceEventCounter::setExpand(bool expand) {
    GUIBaseEventCounter::setExpand(expand);
    bigBar_->setIsVisible(expand);
    smallBar_->setIsVisible(!expand);
}

// ---- Time ----

std::shared_ptr<GUITimeEventCounter>
GUITimeEventCounter::timeEventCounter(int eventId, EventCounter const* counter, int width) {
    return Morvik::create<GUITimeEventCounter>(eventId, counter, width);
}

void GUITimeEventCounter::init_construct() {
    GUIBaseEventCounter::init_construct();
    // A missing counter leaves just the colon as the title.
    std::string const title = (counter_ ? counter_->get<"title">() : std::string()) + ":";
    titleLabel_ = counterLabel(title, kNormal, kCounterColor);
    addWidget(titleLabel_);
    // The finish time is copied, so later ticks need no event lookup. The label that shows it is
    // created by setExpand; until then updateTimer_ returns early.
    if (ActiveEventVO const* event = activeEvent(eventId_)) finishTime_ = event->getFinishTime();
}

void GUITimeEventCounter::setExpand(bool expand) {
    GUIBaseEventCounter::setExpand(expand);
    // The label is replaced because the two looks use different fonts. The old one must leave the
    // layout first, or both would be shown.
    if (timeLabel_) removeWidget(timeLabel_);
    setLayout(expand ? LayoutColumn : LayoutRow, int(XY(4)));
    timeLabel_ = counterLabel("", expand ? kLargeBold : kNormal, kCounterColor);
    // Below the title in the column (which stacks upward), right of it in the row.
    if (expand)
        addWidget(timeLabel_, 0, -1);
    else
        addWidget(timeLabel_);
    // Forced, because the new label is blank while shown_ may already equal the remaining time,
    // and an unforced call would then leave it blank.
    updateTimer_(true);
}

void GUITimeEventCounter::updateTimer_(bool force) {
    int const remaining = secondsUntil(finishTime_);
    // Runs on each client update, so the label is rewritten only when the whole second differs
    // from the last one shown.
    if (!timeLabel_ || (remaining == shown_ && !force)) return;
    shown_ = remaining;
    // The floor of 0 applies to the text alone; shown_ keeps the negative value after the finish,
    // and the label stays at zero.
    timeLabel_->setString(Utils::secondsToStr(std::max(remaining, 0), false, 2));
}

void GUITimeEventCounter::clientUpdate(float dt) {
    updateTimer_(false);
    GUIBaseEventCounter::clientUpdate(dt);
}

// ---- Text ----

std::shared_ptr<GUITextEventCounter>
GUITextEventCounter::textEventCounter(int eventId, EventCounter const* counter, int width) {
    return Morvik::create<GUITextEventCounter>(eventId, counter, width);
}

void GUITextEventCounter::init_construct() {
    GUIBaseEventCounter::init_construct();
    if (counter_) title_ = counter_->get<"title">();
    // The view gets its look and text in setExpand, so nothing is written into it here.
    text_ = GUICustomRichTextView::customRichText(engine::Size(float(getClientWidth()), 0));
    addWidget(text_);
}

void GUITextEventCounter::setExpand(bool expand) {
    GUIBaseEventCounter::setExpand(expand);
    // Takes off the look pushed by the previous call, so repeated switching does not pile
    // decorations up. The text is set again afterwards to be laid out with the new font.
    text_->popDecoration();
    text_->pushDecoration(counterLook(expand ? kNormalBold : kNormal));
    text_->setText(title_, 0, true);
}

// ---- The clan's attributes ----

void GUIClanWarAttrsPlank::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    refresh();
}

void GUIClanWarAttrsPlank::refresh() {
    // Rebuilds the whole row, so attributes the clan no longer has disappear without any
    // comparison with the old state.
    removeAllWidgets();
    World& world = World::sharedInstance();
    ClanVO const& clan = world.user().getClan();
    std::vector<Attr const*> attrs;
    for (auto const& [name, value] : clan.getInstanceAttrs()) {
        Attr const* attr = world.getAttrByName(name);
        // Attributes with no template, or with a template that has no icon, are left out of the
        // row.
        if (attr && !attr->get<"icon">().empty()) attrs.push_back(attr);
    }
    // Sorting by code gives the icons a fixed order that does not depend on how the clan's
    // container is iterated.
    std::sort(attrs.begin(), attrs.end(),
              [](Attr const* a, Attr const* b) { return a->get<"code">() < b->get<"code">(); });
    for (Attr const* attr : attrs) {
        auto const& values = clan.getInstanceAttrs();
        // The sorted list holds templates alone, so the value is looked up again by code. If no
        // entry matches, the icon gets an empty label.
        auto const found = values.find(attr->get<"code">());
        std::string const value = found == values.end()
                                      ? std::string()
                                      : std::to_string(Utils::toIntClamped(found->second));
        // Icon and value are added as neighbours, so the row reads as pairs.
        addWidget(GUILazySprite::lazySprite(attr->get<"icon">(), 0));
        addWidget(GUILabel::labelWithString(value, kNormalBold, 0, 0, false));
    }
}

// ---- The clan war ----

GUIClanWarEventCounter::GUIClanWarEventCounter(int width)
    : GUIBaseEventCounter(0, nullptr, width) {}

GUIClanWarEventCounter::~GUIClanWarEventCounter() = default;

// This counter is constructed with event id 0 and no counter template; what it shows comes from
// the user's clan and its opponent.
void GUIClanWarEventCounter::init_construct() {
    GUIBaseEventCounter::init_construct();
    clansRow_ = GUIFrame::frameAuto();
    clansRow_->setLayout(LayoutRow, int(XY(8)));
    clansRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    ownEmblem_ = GUILazySprite::lazySprite("", 0);
    oppEmblem_ = GUILazySprite::lazySprite("", 0);
    ownTitle_ = GUILabel::labelWithString("", kNormalBold, int(XY(160)), 1, false);
    ownTitle_->setColor({0, 255, 0});
    oppTitle_ = GUILabel::labelWithString("", kNormalBold, int(XY(160)), 1, false);
    oppTitle_->setColor({255, 0, 0});
    for (auto const& part : std::vector<std::shared_ptr<GUIWidget>>{
             ownEmblem_, ownTitle_,
             GUISprite::spriteWithName("static/data/gui/icons/area_fights/pvpIcon.png"), oppEmblem_,
             oppTitle_})
        clansRow_->addWidget(part);

    scoresRow_ = GUIFrame::frameAuto();
    scoresRow_->setLayout(LayoutRow, int(XY(120)));
    scoresRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    ownScore_ = counterLabel("", kNormalBold, {255, 205, 31});
    oppScore_ = counterLabel("", kNormalBold, {255, 205, 31});
    scoresRow_->addWidget(ownScore_);
    scoresRow_->addWidget(oppScore_);

    plank_ = GUIClanWarAttrsPlank::clanWarAttrsPlank();
    // Starts in the compact look, with the clans and the plank out of sight.
    clansRow_->setIsVisible(false);
    plank_->setIsVisible(false);
    // The status and time labels do not exist yet at this point; placeRows_ skips null parts and
    // is called again once they do.
    placeRows_();
    refreshIcons();
    // Registered after the widgets are built, because the handlers use the plank and the score
    // labels unchecked.
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kClanAttrsAdded), this);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kClanWarScores), this);
}

// From top to bottom: clans, scores, plank, status, time; the column stacks
// upward from its first child, so they are added the other way round.
void GUIClanWarEventCounter::placeRows_() {
    // The rows are held by members and so outlive the removal. A label that has been replaced
    // drops out here, since just the current members are added back.
    removeAllWidgets(false);
    for (auto const& part : std::vector<std::shared_ptr<GUIWidget>>{timeLabel_, statusLabel_,
                                                                    plank_, scoresRow_, clansRow_})
        if (part) addWidget(part);
}

void GUIClanWarEventCounter::refreshIcons() {
    World& world = World::sharedInstance();
    ClanVO const& clan = world.user().getClan();
    OppClanType const& opp = clan.getOppClan();
    // An emblem id without a template gives an empty path instead of a null access.
    auto const emblem = [&world](int id) {
        ClanEmblem const* e = world.getClanEmblemById(id);
        return e ? e->get<"icon">() : std::string();
    };
    ownEmblem_->loadImage(emblem(clan.getEmblemId()), 0);
    oppEmblem_->loadImage(emblem(opp.getEmblemId()), 0);
    ownTitle_->setString(clan.getTitle());
    // An opponent without a title gets a placeholder name.
    oppTitle_->setString(opp.getTitle().empty() ? Morvik::translate("Неизвестно") : opp.getTitle());
}

void GUIClanWarEventCounter::updateCounter() {
    UserVO const& user = World::sharedInstance().user();
    // Outside a war only the emblems and titles are brought up to date; the status, scores and row
    // order stay untouched.
    if (!user.getClanInWar()) {
        refreshIcons();
        return;
    }
    // A fresh label takes the member's place; the old one leaves the column in the placeRows_ call
    // below.
    statusLabel_ = counterLabel("", kNormal, kCounterColor);
    setScores();
    // Being in a war covers two phases, declared and started. Scores show only once it has
    // started, while the status line names the phase and what the timer counts towards.
    bool const started = user.getClan().getOppClan().getIsWar();
    ownScore_->setIsVisible(started);
    oppScore_->setIsVisible(started);
    statusLabel_->setString(started ? Morvik::translate("Война идет! До окончания:")
                                    : Morvik::translate("Война объявлена! До начала:"));
    // The new label has to pick up the current look itself, as setExpand may have run before it
    // existed.
    statusLabel_->setIsVisible(expand_);
    placeRows_();
    refreshIcons();
}

void GUIClanWarEventCounter::setScores() {
    ClanVO const& clan = World::sharedInstance().user().getClan();
    // Both sides are measured against the same target: with a target of 50 and scores of 12 and 9
    // the labels read "12/50" and "9/50".
    int const win = getWinScore();
    ownScore_->setString(std::to_string(clan.getScore()) + "/" + std::to_string(win));
    oppScore_->setString(std::to_string(clan.getOppClan().getScore()) + "/" + std::to_string(win));
}

int GUIClanWarEventCounter::getWinScore() {
    World& world = World::sharedInstance();
    ClanVO const& clan = world.user().getClan();
    // The higher of the two clan levels sets the target for both: level 3 against level 5 uses the
    // entry for level 5. When that level has no entry the target is 0.
    ClanLevel const* level =
        world.getClanLevelByLevel(std::max(clan.getLevel(), clan.getOppClan().getLevel()));
    return level ? level->get<"warWinScore">() : 0;
}

void GUIClanWarEventCounter::setAttrs() {
    plank_->refresh();
}

void GUIClanWarEventCounter::setExpand(bool expand) {
    GUIBaseEventCounter::setExpand(expand);
    setLayout(LayoutColumn, int(XY(4)));
    // A new label for the new font; placeRows_ swaps it in for the old one, and the forced update
    // fills it, as it starts blank.
    timeLabel_ = counterLabel("", expand ? kLargeBold : kNormal, {187, 17, 51});
    clansRow_->setIsVisible(expand);
    plank_->setIsVisible(expand);
    timeLabel_->setIsVisible(expand);
    // The status label exists only after updateCounter has run during a war, hence the check.
    if (statusLabel_) statusLabel_->setIsVisible(expand);
    placeRows_();
    updateTimer_(true);
}

void GUIClanWarEventCounter::updateTimer_(bool force) {
    ClanVO const& clan = World::sharedInstance().user().getClan();
    // Counts to the end of a running war and to the start of a declared one. The choice is made
    // anew on each call, so when the phase changes the timer moves to the other target by itself.
    double const target =
        clan.getOppClan().getIsWar() ? clan.getClanWarFinishTime() : clan.getClanWarStartTime();
    int const remaining = secondsUntil(target);
    // Skips the rewrite while the second is unchanged, and does nothing until setExpand has
    // created the label.
    if (!timeLabel_ || (remaining == shown_ && !force)) return;
    shown_ = remaining;
    timeLabel_->setString(Utils::secondsToStr(remaining, !expand_, 2));
}

void GUIClanWarEventCounter::clientUpdate(float dt) {
    updateTimer_(false);
    GUIBaseEventCounter::clientUpdate(dt);
}

void GUIClanWarEventCounter::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == Model::sharedInstance().get()) {
        if (static_cast<int>(evt) == kClanAttrsAdded) setAttrs();
        // Rewrites the score texts alone; whether they are visible is decided in updateCounter.
        if (static_cast<int>(evt) == kClanWarScores) setScores();
    }
    GUIBaseEventCounter::onEvent(evt, sender, data);
}
