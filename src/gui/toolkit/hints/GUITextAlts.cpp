// GUITimerAlt, GUITextAlt, GUITaskAlt. GL thread.
#include "gui/toolkit/hints/GUITextAlts.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// A payload without a "color" text gives an empty string here and falls back to the title colour;
// any other value goes through HtmlColor.
engine::Color3B colorOf(EventData const& payload) {
    std::string const color = getEventData<std::string>(payload, "color", {});
    return color.empty() ? Gui::Default::Color("title") : engine::Color3B(HtmlColor(color));
}

// Shared by the three hints below. It must run before a client width is read, because the side
// margins of 16 take their part of the frame's width.
void frameAsTextBox(GUIFrame& frame) {
    frame.setLayout(GUIFrame::LayoutColumn, 0);
    frame.setClientMargin(xy(16), xy(8), xy(16), xy(8));
    frame.addTileset(Hints::skin(Hints::kHintSkin));
}

} // namespace

// ---- Timer ----

void GUITimerAlt::init_construct() {
    GUIBaseAlt::init_construct();
    // One fallback serves both texts, so a payload that names neither still shows a readable word
    // during and after the countdown.
    std::string const fallback = Morvik::translate("Таймер");
    text_ = Hints::text(payload_, "text", fallback);
    finishText_ = Hints::text(payload_, "finishText", fallback);
    // A missing end time becomes 0, which lies before any present server time, so the hint shows
    // finishText_ from the start.
    finishTime_ = getEventData<double>(payload_, "finishTime", 0);
    frameAsTextBox(*this);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    label_ = GUILabel::labelWithString("", Hints::text(payload_, "font", Hints::kNormalFont), 0, 0,
                                       false);
    label_->setColor(colorOf(payload_));
    addWidget(label_);
    // The label is created empty; this call with no elapsed time gives it its first text and
    // places the hint without waiting for a frame.
    clientUpdate(0);
}

void GUITimerAlt::clientUpdate(float dt) {
    repositionByMousePosition(xy(20), xy(60), xy(20));
    // With an end time of 1000 and a server time of 940, 60 seconds remain and text_ is shown with
    // that time. At exactly 0 the countdown text still stands; below 0, or when the difference is
    // NaN, the comparison fails and finishText_ is shown. text_ is the format pattern and receives
    // the time as a string, while finishText_ is shown unformatted.
    double const remaining = finishTime_ - Morvik::ServerTime::now();
    // The clamp keeps a far or broken end time (NaN included) defined.
    label_->setString(
        remaining >= 0
            ? Morvik::format(text_, Utils::secondsToStr(Utils::toIntClamped(remaining), false, 2))
            : finishText_);
    GUIBaseAlt::clientUpdate(dt);
}

// ---- Text ----

void GUITextAlt::init_construct() {
    GUIBaseAlt::init_construct();
    std::string const text = Hints::text(payload_, "text", Morvik::translate("Подсказка"));
    frameAsTextBox(*this);
    setIsAutoWidth(true);
    setIsAutoHeight(true);

    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setIsAutoWidth(true);
    // The view's own decoration is copied and changed, so whatever is not set here keeps the
    // view's defaults. It is pushed before setText so that the text is laid out with this font and
    // colour.
    TextDecoration decoration = view->getDecoration();
    decoration.color = colorOf(payload_);
    decoration.setFontFace(Hints::text(payload_, "font", Hints::kNormalFont));
    decoration.allowSmiles = getEventData<bool>(payload_, "allowSmiles", true);
    view->pushDecoration(decoration);
    view->setText(text, 0, false);
    int const wrap = xy(kWrapWidth);
    // The first setText ran on automatic width to measure the text. If the limit comes to 600, a
    // text 450 wide keeps its own width and one 900 wide is laid out again at 600; a text of
    // exactly 600 is left as it is.
    if (view->getWidth() > wrap) {
        view->setIsAutoWidth(false);
        // The text is emptied before the width changes and set again afterwards, so its lines are
        // broken for the new width.
        view->setText("", 0, false);
        view->setWidth(wrap);
        view->setText(text, 0, false);
    }
    addWidget(view);
    clientUpdate(0);
}

void GUITextAlt::clientUpdate(float dt) {
    repositionByMousePosition(xy(20), xy(60), xy(20));
    GUIBaseAlt::clientUpdate(dt);
}

// ---- Task ----

void GUITaskAlt::init_construct() {
    GUIBaseAlt::init_construct();
    int const taskId = getEventData<int>(payload_, "taskId", 0);
    setWidth(xy(kWidth));
    setIsAutoHeight(true);
    frameAsTextBox(*this);

    TaskVO const* task = World::sharedInstance().user().getTaskVOById(taskId);
    Task const* article = task ? task->getArticle() : nullptr;
    // An unknown quest, or one without its template, leaves just the empty framed box.
    if (!article) return;
    // Read after the width and the margins are set, since the title, the separator and the goals
    // frame are all sized by it.
    int const width = getClientWidth();
    auto title =
        GUILabel::labelWithString(article->get<"title">(), Hints::kBoldFont, width, 1, false);
    title->setColor(Gui::Default::Color("title"));
    addWidget(title, 0, 1);
    addWidget(GUISeparator::createWithImage(Hints::kSeparator, width, false), 0, 2);

    auto goals = GUIFrame::frame(width, 0);
    goals->setIsAutoHeight(true);
    goals->setClientMargin(0, xy(4), 0, xy(4));
    goals->setLayout(LayoutColumn, xy(4));
    goals->setLayoutAnchor(AnchorLeft | AnchorBottom);
    addWidget(goals, 0, 3);

    // Mandatory goals first, then by the template's order and id.
    std::vector<std::pair<GoalVO const*, TaskGoal const*>> sorted;
    // A goal without a template is left out, because its description, order and colour all come
    // from there.
    for (auto const& [id, goal] : task->getGoals())
        if (TaskGoal const* tpl = goal.getArticle()) sorted.emplace_back(&goal, tpl);
    // Tuples compare field by field: a mandatory goal of order 5 comes before an optional one of
    // order 1, and id decides between goals of equal order.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto const& a, auto const& b) {
        auto key = [](TaskGoal const* t) {
            return std::make_tuple(t->get<"optional">(), t->get<"order">(), t->get<"id">());
        };
        return key(a.second) < key(b.second);
    });
    int added = 0;
    for (auto const& [goal, tpl] : sorted) {
        // With a target of 10 and a count of 3 the line reads "description (hint: 3/10)"; a target
        // of 0 gives the description alone. The casts to long match the %ld in the pattern.
        std::string const text =
            tpl->get<"goalCounterHint">() != 0
                ? Morvik::format("%s (%s: %ld/%ld)", tpl->get<"description">(),
                                 tpl->get<"goalHint">(), (long)goal->getCount(),
                                 (long)tpl->get<"goalCounterHint">())
                : tpl->get<"description">();
        // Being reached is tested first, so a reached optional goal is green too; grey marks
        // optional goals still open.
        engine::Color3B const color = goal->getReached()       ? Gui::Default::Color("green")
                                      : tpl->get<"optional">() ? engine::Color3B{51, 51, 51}
                                                               : Gui::Default::Color("brown");
        auto label =
            GUILabel::labelWithString(text, Hints::kNormalFont, goals->getClientWidth(), 0, false);
        label->setColor(color);
        goals->addWidget(label, 0, added++);
    }
}

// Takes the middle of the node's right edge through world space into the GUI frame's space. For a
// node of 200 by 60 that is the point (200, 30); if it maps to (340, 500), the hint's left edge is
// set at 348, centred on 500. Without a node or a GUI frame the position stays as it was.
void GUITaskAlt::checkPosition(engine::Node* node) {
    GUIFrame* gui = Hints::guiFrame();
    if (!node || !gui) return;
    engine::Size const size = node->getContentSize();
    engine::Point const p =
        gui->convertToNodeSpace(node->convertToWorldSpace({size.width, size.height * 0.5f}));
    // The gap of 8 is added in the GUI frame's units and does not go through xy; fractions are cut
    // off by the casts.
    setPosition(static_cast<int>(p.x) + 8, static_cast<int>(p.y), AnchorLeft | AnchorCenterY);
}
