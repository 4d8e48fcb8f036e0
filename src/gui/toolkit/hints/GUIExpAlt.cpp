// GUIExpAlt. GL thread.
#include "gui/toolkit/hints/GUIExpAlt.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Shows the player's progress on one of three ladders, picked by the payload's "type" string.
// init_construct builds the widgets once with empty texts, subscribes to the chosen ladder's two
// events and lets refreshAlt fill them in. Later events run refreshAlt again, which writes into
// the same widgets. Bar and caption count from the start of the current step, while the sentence
// gives the points still missing. An unknown type subscribes to nothing and leaves the texts
// empty.
struct Ladder {
    char const* type;
    engine::Color3B fill;
    Evt value, step;
};
// The experience, honour and second honour ladders: the bar's fill and the
// events the player model raises when the value or the step changes.
Ladder const kLadders[] = {
    {"exp", {89, 124, 30}, Evt(104), Evt(106)},
    {"rank", {95, 63, 209}, Evt(107), Evt(109)},
    {"rank2", {255, 43, 0}, Evt(108), Evt(110)},
};

// Both pictures serve as placeholders for a rank without a bigIcon, and for the right icon when no
// next rank exists.
constexpr char const* kPurple = "static/data/gui/toppanel/questionPurple.png";
constexpr char const* kOrange = "static/data/gui/toppanel/questionOrange.png";

// have × 100 / span in 64 bits, cut toward zero: a product in doubles of a
// quotient taken first turns 29/100 into 28.
int percentOf(long long have, long long span) { return static_cast<int>(have * 100 / span); }

// Free functions wrap the lookups because updateLadder_ takes a plain function pointer, to which a
// member function does not convert.
Rank const* rankById(int id) { return World::sharedInstance().getRankById(id); }
Rank2 const* rank2ById(int id) { return World::sharedInstance().getRank2ById(id); }

} // namespace

// The model was given this object's address, so it has to be withdrawn before the object goes. The
// flag skips that when the type matched no ladder.
GUIExpAlt::~GUIExpAlt() {
    if (listening_) Model::sharedInstance()->_removeEventListener(this);
}

void GUIExpAlt::init_construct() {
    GUIBaseAlt::init_construct();
    // Read before the ladder loop and refreshAlt, since both choose by it.
    type_ = getEventData<std::string>(payload_, "type", {});
    setWidth(static_cast<int>(XY(480)));
    setLayout(LayoutColumn, static_cast<int>(XY(4)));
    setIsAutoHeight(true);
    setClientMargin(XY(20), XY(8), XY(20), XY(8));
    addTileset(Hints::skin(Hints::kHintSkin));

    auto back = Hints::skin(Hints::kBarSkin);
    auto fill = Hints::skin(Hints::kBarSkin);
    back->setColor(Gui::Default::Color("title"));
    for (Ladder const& ladder : kLadders) {
        // type_ is a std::string, so this compares characters, not pointers.
        if (type_ != ladder.type) continue;
        fill->setColor(ladder.fill);
        Model::sharedInstance()->addEventListener(ladder.value, this);
        Model::sharedInstance()->addEventListener(ladder.step, this);
        listening_ = true;
    }

    // Taken after the width and margins are set, because the labels and the row are sized from it.
    int const width = getClientWidth();
    title_ = GUILabel::labelWithString("", Hints::kBoldFont, width, 1, width != 0);
    title_->setColor(Gui::Default::Color("title"));

    auto row = GUIFrame::frame(width, 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutRow, static_cast<int>(XY(4)));
    // Both icons start without a picture and only updateLadder_ loads one, so the "exp" hint keeps
    // them empty.
    leftIcon_ = GUILazySprite::lazySprite("", 0);
    rightIcon_ = GUILazySprite::lazySprite("", 0);
    bar_ = GUIProgressBar::progressBarWithText(
        {float(row->getClientWidth() - XY(80)), back->getContentSize().height}, "",
        "static/data/font/small_gradient.fnt");
    bar_->addTileset(back);
    bar_->setFillTileset(fill);
    row->addWidget(leftIcon_);
    row->addWidget(bar_);
    row->addWidget(rightIcon_);

    description_ = GUILabel::labelWithString("", Hints::kNormalFont, width, 1, false);
    description_->setColor(Gui::Default::Color("title"));

    // The column stacks from the bottom: title, bar row, description.
    addWidget(description_);
    addWidget(row);
    addWidget(title_);

    // The texts are filled in first, then an update with zero elapsed time positions the hint at
    // once instead of waiting for the next frame.
    refreshAlt();
    clientUpdate(0);
}

void GUIExpAlt::refreshAlt() {
    if (type_ == "exp") updateExp();
    else if (type_ == "rank") updateHonor();
    else if (type_ == "rank2") updateHonor2();
}

// With levels starting at 1000 and 3000 and a player at 1500, have is 500 and span 2000, so the
// bar stands at 25 percent and the sentence asks for 1500 more.
void GUIExpAlt::updateExp() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    Level const* current = world.getLevelById(user.getLevel());
    if (!current) return;
    title_->setString(Morvik::format(Morvik::translate("%s уровень"),
                                     Utils::itoa(current->get<"level">())));
    Level const* next = world.getLevelById(user.getLevel() + 1);
    if (!next) return;
    // The casts come before the subtraction, so the difference is formed in 64 bits.
    long long const span = (long long)next->get<"exp">() - current->get<"exp">();
    long long const have = (long long)user.getExp() - current->get<"exp">();
    // A positive span rules out division by zero, and a total below the level's start leaves the
    // bar untouched. The sentence is written either way.
    if (span > 0 && have >= 0) {
        bar_->setProgress(percentOf(have, span), false);
        bar_->setProgressText(Morvik::format(
            "%s/%s", Morvik::abbreviateNumber<long long>(have, 1, true, false),
            Morvik::abbreviateNumber<long long>(span, 1, true, false)));
    }
    description_->setString(Morvik::format(
        Morvik::translate(
            "До получения следующего %s уровня необходимо заработать %s очков опыта"),
        Utils::itoa(next->get<"level">()),
        std::to_string((long long)next->get<"exp">() - user.getExp())));
}

// Rank here is the template parameter and stands for Rank2 in the second ladder. A record type
// fits if it offers title, bigIcon and honor; because the type is dependent, the calls need the
// "template" keyword.
template <class Rank>
void GUIExpAlt::updateLadder_(Rank const* (*lookup)(int), int rank, int honor,
                              char const* sentence, char const* placeholder) {
    Rank const* current = lookup(rank);
    if (!current) return;
    title_->setString(current->template get<"title">());
    auto picture = [placeholder](Rank const& record) {
        std::string const& icon = record.template get<"bigIcon">();
        return icon.empty() ? std::string(placeholder) : icon;
    };
    leftIcon_->loadImage(picture(*current), 0);
    // The next step is found by id + 1, so the records' ids must be consecutive.
    Rank const* next = lookup(rank + 1);
    if (!next) {
        rightIcon_->loadImage(placeholder, 0);
        return;
    }
    double const span = double(next->template get<"honor">()) - current->template get<"honor">();
    double const have = double(honor) - current->template get<"honor">();
    if (span > 0 && have >= 0) {
        // Multiplying before dividing matters in doubles: 29 of 100 gives 2900 / 100 = 29, whereas
        // 0.29 * 100 could fall just below 29 and be cut to 28.
        bar_->setProgress(static_cast<int>(have * 100 / span), false);
        bar_->setProgressText(Morvik::format("%s/%s",
                                             Morvik::abbreviateNumber<double>(have, 1, true, false),
                                             Morvik::abbreviateNumber<double>(span, 1, true, false)));
    }
    description_->setString(
        Morvik::format(Morvik::translate(sentence), next->template get<"title">(),
                       std::to_string((long long)next->template get<"honor">() - honor)));
    rightIcon_->loadImage(picture(*next), 0);
}

// The sentence needs two %s in this order: the next rank's title, then the missing points.
void GUIExpAlt::updateHonor() {
    UserVO const& user = World::sharedInstance().user();
    updateLadder_<Rank>(&rankById, user.getRank(), user.getHonor(),
                        "До получения следующего звания \"%s\" необходимо заработать %s очков "
                        "доблести",
                        kPurple);
}

void GUIExpAlt::updateHonor2() {
    UserVO const& user = World::sharedInstance().user();
    updateLadder_<Rank2>(&rank2ById, user.getRank2(), user.getHonor2(),
                         "До получения следующего титула \"%s\" необходимо заработать %s очков "
                         "героизма",
                         kOrange);
}

void GUIExpAlt::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    // These codes cover the events of all three ladders; refreshAlt then picks the right update by
    // type_. The base class receives every event afterwards, handled here or not.
    if (code == 104 || (code >= 106 && code <= 110)) refreshAlt();
    GUIBaseAlt::onEvent(evt, sender, data);
}

void GUIExpAlt::clientUpdate(float dt) {
    repositionByMousePosition(XY(20), XY(60), XY(20));
    GUIBaseAlt::clientUpdate(dt);
}
