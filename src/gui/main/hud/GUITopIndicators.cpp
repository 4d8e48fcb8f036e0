// GUITopIndicators and GUITopIndicator. GL thread.
#include "gui/main/hud/GUITopIndicators.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Draws three progress bars for experience and the two honour ladders and keeps them up to date.
// The kind of a bar picks its row in the table below, which supplies its colours, its hint, its
// page and the two events it listens to. An event leads to an update method, which reads the user
// and the template records and passes the distance covered since the current step to
// showProgress_. The row splits its width among the bars, and each bar takes its margins off its
// share.
struct KindLook {
    char const* hint;
    Evt value, step;
    engine::Color3B back, fill;
    char const* url;
};
// The order must follow the Kind values, as a row is found by kind - 1: Exp, which is 1, reads row
// 0 and Honor2, which is 3, reads row 2.
KindLook const kKinds[] = {
    {"exp", Evt(104), Evt(106), {38, 42, 23}, {83, 102, 31}, "levels"},
    {"rank", Evt(107), Evt(109), {34, 30, 43}, {63, 47, 100}, "ranks"},
    {"rank2", Evt(108), Evt(110), {46, 25, 15}, {172, 47, 6}, "ranks2"},
};

constexpr char const* kFont = "static/data/font/small_gradient.fnt";
constexpr char const* kFillSkin = "static/data/gui/tilesets/toppanel2/fill_progress_";
constexpr char const* kBackSkin = "static/data/gui/tilesets/toppanel2/back_progress_";

std::string shortPair(long long a, long long b) {
    return Morvik::format("%s/%s", Morvik::abbreviateNumber(a, 1, true, false),
                          Morvik::abbreviateNumber(b, 1, true, false));
}

} // namespace

std::shared_ptr<GUITopIndicator> GUITopIndicator::topIndicator(int kind) {
    return Morvik::create<GUITopIndicator>(kind);
}

// Only kinds 1 to 3 exist; anything else is the second honour bar.
GUITopIndicator::GUITopIndicator(int kind) : kind_(kind == Exp || kind == Honor ? kind : Honor2) {}
GUITopIndicator::~GUITopIndicator() = default;

void GUITopIndicator::init_construct() {
    GUIFrame::init_construct();
    // The index stays in range because the constructor turns any unknown kind into Honor2.
    KindLook const& look = kKinds[kind_ - 1];
    setIsAutoWidth(true);
    setLayout(LayoutRow, 0);
    auto skin = addTileset(Tileset::tilesetWithPattern(0, kBackSkin, 8));
    setHeight(skin ? skin->getTilesetHeight() : 0);
    // The frame is its own delegate, so a push beside the icon also arrives in onWidgetAction,
    // with this as the sender.
    setDelegate(this, 0);
    setAltData(EventData{{"type", std::string(look.hint)}});
    setIsAltEnabled(true);

    // Two tilesets are made from one pattern because each gets its own tint, dark for the back and
    // bright for the fill.
    auto back = Tileset::tilesetWithPattern(0, kFillSkin, 8);
    auto fill = Tileset::tilesetWithPattern(0, kFillSkin, 8);
    float const barHeight = back ? float(back->getTilesetHeight()) : 0.f;
    bar_ = GUIProgressBar::progressBarWithText({float(int(XY(200))), barHeight}, "", kFont);
    if (back) {
        back->setColor(look.back);
        bar_->addTileset(back);
    }
    if (fill) fill->setColor(look.fill);
    bar_->setFillTileset(fill);

    icon_ = GUISpriteButton::buttonWithName("static/data/gui/toppanel/icon_progress.png");
    icon_->setPosition(4, getHeight() / 2, AnchorLeft | AnchorCenterY);
    icon_->setIsPined(true);
    icon_->setColor(look.fill);
    icon_->setTextAlt(Morvik::translate("Нажмите чтобы узнать больше"), false);
    icon_->setDelegate(this, 0);
    // The left margin equals the icon's width, so the bar begins where the pinned icon ends.
    setClientMargin(icon_->getWidth(), 0, 4, 0);

    addWidget(bar_);
    addWidget(icon_);
    // The centre is taken after the icon has its position, and the level number or rank picture is
    // then placed on it.
    int const cx = icon_->getLeft() + icon_->getWidth() / 2;
    int const cy = icon_->getBottom() + icon_->getHeight() / 2;
    if (kind_ == Exp) {
        levelLabel_ = GUILabel::labelWithString("", kFont, 0, 0, false);
        levelLabel_->setIsPined(true);
        levelLabel_->setPosition(cx, cy - 1, AnchorCenterX | AnchorCenterY);
        addWidget(levelLabel_);
    } else {
        rankPicture_ = GUILazySprite::lazySprite("", 0);
        rankPicture_->setIsPined(true);
        rankPicture_->setPosition(cx, cy, AnchorCenterX | AnchorCenterY);
        addWidget(rankPicture_);
    }
    // Both events of the ladder lead to the same update, since a new value and a new step each
    // change the share shown.
    Model::sharedInstance()->addEventListener(look.value, this);
    Model::sharedInstance()->addEventListener(look.step, this);
}

void GUITopIndicator::resizeWidth(int width) {
    // The share includes the icon's room: a width of 300 with margins of 40 and 4 leaves a bar of
    // 256.
    bar_->setWidth(width - getClientLeft() - getClientRight());
    updateLayout();
}

void GUITopIndicator::showProgress_(long long gained, long long needed) {
    // The template numbers are the server's: the differences are taken in
    // 64 bits and the share is clamped into an int.
    if (needed < 1 || gained < 0) return;
    // A gain of 500 out of 2000 gives 25.
    bar_->setProgress(Utils::toIntClamped(double(gained) / double(needed) * 100.0), false);
    bar_->setProgressText(shortPair(gained, needed));
}

// Measures from the start of the current level. If that level starts at 1000, the next at 3000 and
// the user has 1500, the bar shows 500 of 2000.
void GUITopIndicator::updateExp() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    Level const* current = world.getLevelById(user.getLevel());
    if (!current) return;
    if (levelLabel_) levelLabel_->setString(Utils::itoa(current->get<"level">()));
    Level const* next = world.getLevelById(user.getLevel() + 1);
    // At the last level there is no next record: the number above is already updated, and the bar
    // keeps its last state.
    if (!next) return;
    long long const base = current->get<"exp">();
    showProgress_((long long)user.getExp() - base, (long long)next->get<"exp">() - base);
}

// Serves both honour ladders, whose record types differ but share the fields bigIcon and honor.
// The picture is set before the check for a next step, so the top rank still gets its own picture
// although its bar no longer changes.
template <class Record>
void GUITopIndicator::updateLadder_(Record const* current, Record const* next, int honor,
                                    char const* placeholder) {
    if (!current) return;
    if (rankPicture_) {
        std::string const& icon = current->template get<"bigIcon">();
        // The lazy sprite refuses a name that leaves the package.
        rankPicture_->loadImage(icon.empty() ? std::string(placeholder) : icon, 0);
    }
    if (!next) return;
    long long const base = current->template get<"honor">();
    showProgress_((long long)honor - base, (long long)next->template get<"honor">() - base);
}

void GUITopIndicator::updateHonor() {
    World& world = World::sharedInstance();
    int const rank = world.user().getRank();
    updateLadder_(world.getRankById(rank), world.getRankById(rank + 1), world.user().getHonor(),
                  "static/data/gui/toppanel/questionPurple.png");
}

void GUITopIndicator::updateHonor2() {
    World& world = World::sharedInstance();
    int const rank = world.user().getRank2();
    updateLadder_(world.getRank2ById(rank), world.getRank2ById(rank + 1), world.user().getHonor2(),
                  "static/data/gui/toppanel/questionOrange.png");
}

// The switch does not look at kind_; an indicator sees only the two events it registered for, and
// these match its kind.
void GUITopIndicator::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 104:
    case 106:
        updateExp();
        break;
    case 107:
    case 109:
        updateHonor();
        break;
    case 108:
    case 110:
        updateHonor2();
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUITopIndicator::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    // Pushes from other children are ignored, so only the icon and the frame itself open the page.
    if (evt != EvtWidgetPush || (sender != icon_.get() && sender != this)) return;
    Url const* url = World::sharedInstance().getUrlByName(kKinds[kind_ - 1].url);
    // A ladder without a page address has nothing to open, so the push ends here.
    if (!url || url->get<"url">().empty()) return;
    if (auto gui = World::sharedInstance().gui())
        gui->showWebWindow(Morvik::translate("Информация"), url->get<"url">(), true, true);
}

void GUITopIndicators::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, int(XY(8)));
    // The left margin has to be in place before resizeWidth, which subtracts it.
    setClientMargin(Gui::Default::Geometry::TopPanel::indicatorsOffsetPhone(), 1, 0, 0);
    for (int kind : {GUITopIndicator::Exp, GUITopIndicator::Honor, GUITopIndicator::Honor2}) {
        auto& indicator = indicators_[std::size_t(kind - 1)];
        indicator = Morvik::create<GUITopIndicator>(kind);
        addWidget(indicator);
    }
}

void GUITopIndicators::resizeWidth(int width) {
    lastWidth_ = width;
    // Three bars have two gaps between them. With a width of 1000, a left margin of 20, a right
    // margin of 0 and gaps of 8, (1000 - 20 - 16) / 3 gives 321 each, and the remainder of 1 stays
    // unused.
    int const each = (width - getClientLeft() - getClientRight() - 2 * getLayoutSpace()) / 3;
    for (auto const& indicator : indicators_) indicator->resizeWidth(each);
    updateLayout();
}
