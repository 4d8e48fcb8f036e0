// The game mark-up view: reading a tag's name and arguments, tags shown
// literally when their handlers decline, the view's anchor from its
// decoration, and taps on active areas reaching Model as EvtRichTextArea.
// Headless on EGL, 1/30 s steps.
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/RichTextTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Markup.h"

#include <boost/any.hpp>

namespace {

using richtexttest::shown;
using richtexttest::words;

// Keeps every EvtRichTextArea that Model delivers.
class TapLog : public EventListener {
public:
    // The payload is copied, so a test can read it after the event has been delivered.
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        if (evt == EvtRichTextArea) taps.push_back(data);
    }
    std::vector<EventData> taps;
};

// Puts a 64-wide view in the scene, so that its points have world coordinates, and listens for its
// taps through Model.
class CustomRichTextViewTest : public richtexttest::RichTextTest {
protected:
    void SetUp() override {
        RichTextTest::SetUp();
        if (IsSkipped()) return;
        Model::sharedInstance()->clear();
        log = std::make_shared<TapLog>();
        // Model is given a raw pointer, so TearDown must remove the listener before log goes away.
        // If the test was skipped, log and view are null, hence the checks there.
        Model::sharedInstance()->addEventListener(EvtRichTextArea, log.get());
        view = GUICustomRichTextView::customRichText({64, 0});
        scene->addChild(view);
    }
    void TearDown() override {
        if (log) Model::sharedInstance()->removeEventListener(EvtRichTextArea, log.get());
        Model::sharedInstance()->clear();
        if (view) scene->removeChild(view);
        view.reset();
        RichTextTest::TearDown();
    }
    // A touch that begins and ends at a point of the view; the push runs in
    // the view's action queue, then Model drains.
    void tap(engine::Point const& inView) {
        // Touches are given in world coordinates, areas and test points in the view's. Both steps
        // after the touch are needed: the frames run the push, which schedules the event, and
        // update delivers it.
        engine::Point const p = view->convertToWorldSpace(inView);
        view->touchesBegan(at(p.x, p.y));
        view->touchesEnded(at(p.x, p.y));
        step(3);
        Model::sharedInstance()->update(0);
    }

    std::shared_ptr<TapLog> log;
    std::shared_ptr<GUICustomRichTextView> view;
};

// The name runs to the first blank or "<" and is lower-cased. The rest is trimmed as a whole and
// split at commas: "5, 6,,7," gives "5", " 6", "" and "7", so inner blanks and inner empty
// arguments stay while the empty one at the end is dropped. A "<" anywhere in the rest keeps it as
// one argument, commas included. Entities are not decoded here, so an escaped comma does not split
// a nick. A leading blank makes the name empty.
TEST_F(CustomRichTextViewTest, ATagIsANameAndCommaSeparatedArguments) {
    struct Case {
        char const* inner;
        char const* name;
        std::vector<std::string> args;
    } const cases[] = {
        {"FOO bar", "foo", {"bar"}},
        {"money 5, 6,,7,", "money", {"5", " 6", "", "7"}},
        {"money", "money", {}},
        {"MoNeY  5 ", "money", {"5"}},
        {" money 5", "", {"money 5"}},
        {"item<b>x</b>,y", "item", {"<b>x</b>,y"}},
        {"img a, b<c", "img", {"a, b<c"}},
        {"user Bob&#44;x,0", "user", {"Bob&#44;x", "0"}},
        {"x[(money)] 5", "x[(money)]", {"5"}},
        {"b[(c d)] e", "b[(c", {"d)] e"}},
    };
    for (Case const& c : cases) {
        std::string name;
        GUICustomRichTextView::TagArgs args;
        GUICustomRichTextView::parseTag(c.inner, name, args);
        EXPECT_EQ(name, c.name) << c.inner;
        EXPECT_EQ(args, c.args) << c.inner;
    }
}

// The helper joins the words with blanks, so a literal tag reads as a brace, its words and a
// brace. In the last case "c}" stays one word, because the first closing brace has already ended
// the tag.
TEST_F(CustomRichTextViewTest, DeclinedEmptyAndUnknownTagsShowLiterally) {
    struct Case {
        char const* text;
        char const* shown;
    } const cases[] = {
        {"{FOO bar}", "{ FOO bar }"},
        {"{ money 5}", "{ money 5 }"},
        {"{ITEM}", "{ ITEM }"},
        {"{}", "{ }"},
        {"{achiev <b>x</b>}", "{ achiev x }"},
        {"{a{b}c}", "{ a { b } c}"},
    };
    for (Case const& c : cases) {
        view->setText(c.text, 0, false);
        EXPECT_EQ(shown(*view), c.shown) << c.text;
    }
    // Index 2 below is "bar", the one word between the bold marks.
    view->setText("{FOO <b>bar</b>}", 0, false);
    EXPECT_EQ(words(*view), (std::vector<std::string>{"{", "FOO", "bar", "}"}));
    EXPECT_EQ(richtexttest::labels(*view)[2]->getFontFile(), "static/data/font/normal_bold.fnt")
        << "mark-up inside a literal tag still counts";
}

// The style is pushed before the text is set, and its two alignments come out as one anchor value,
// the same on the view, its content frame and the first line.
TEST_F(CustomRichTextViewTest, TheViewTakesItsDecorationsAnchor) {
    TextDecoration look;
    look.align = 2;
    look.valign = 1;
    view->pushDecoration(look);
    view->setText("a", 0, false);
    EXPECT_EQ(view->getLayoutAnchor(), 17);
    EXPECT_EQ(view->getContentFrame()->getLayoutAnchor(), 17);
    EXPECT_EQ(richtexttest::lines(*view).front()->getLayoutAnchor(), 17);
}

TEST_F(CustomRichTextViewTest, ATapOnAnAreaBecomesAnEventWithItsDataAndWidget) {
    view->setText("ab cd", 0, false);
    // The last label is "cd". An area made from a widget takes its place and size from it, while
    // the second one is given as a rectangle that also covers the tapped point, so the order of
    // adding decides.
    auto word = richtexttest::labels(*view).back()->this_widget();
    view->addActiveArea(RichTextActiveArea(word, {{"tag", std::string("user")}}));
    view->addActiveArea(RichTextActiveArea(0, 0, 64, 64, {{"tag", std::string("second")}}));
    RichTextActiveArea const& area = view->getActiveAreas().front();
    EXPECT_EQ(area.width, word->getWidth());
    engine::Point const centre{float(area.left + area.width / 2),
                               float(area.bottom + area.height / 2)};
    tap(centre);
    ASSERT_EQ(log->taps.size(), 1u);
    EXPECT_EQ(getEventData<std::string>(log->taps[0], "tag", ""), "user") << "the first area wins";
    // The widget the area was made from travels with the event under "item".
    EXPECT_EQ(getEventData<std::shared_ptr<GUIWidget>>(log->taps[0], "item", nullptr), word);
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 0u);
}

TEST_F(CustomRichTextViewTest, BordersCountAndAPixelOutsideIsNoTap) {
    view->setText("ab", 0, false);
    // Left 10, bottom 4, width 20, height 6: x from 10 to 30 and y from 4 to 10 count as inside,
    // both ends included. So 30 hits and 31 misses.
    view->addActiveArea(RichTextActiveArea(10, 4, 20, 6, {{"tag", std::string("t")}}));
    struct Case {
        float x, y;
        bool hit;
    } const cases[] = {{10, 4, true},  {30, 10, true}, {20, 7, true},  {9, 7, false},
                       {31, 7, false}, {20, 3, false}, {20, 11, false}};
    for (Case const& c : cases) {
        RichTextActiveArea const* found = view->hitTest({c.x, c.y});
        EXPECT_EQ(found != nullptr, c.hit) << c.x << "," << c.y;
    }
    // The same miss through a real touch: no event is scheduled at all.
    tap({31, 7});
    EXPECT_TRUE(log->taps.empty());
}

TEST_F(CustomRichTextViewTest, TapsAreMovedIntoTheContentFrame) {
    // The content starts at (8, 6), and areas are measured from there. The point (10, 8) becomes
    // (2, 2), inside the area of 4 by 4; (2, 2) becomes (-6, -4), outside it.
    view->setClientMargin(8, 6, 0, 0);
    view->setText("ab", 0, false);
    ASSERT_EQ(view->getContentFrame()->getLeft(), 8);
    view->addActiveArea(RichTextActiveArea(0, 0, 4, 4, {{"tag", std::string("t")}}));
    EXPECT_EQ(view->hitTest({2, 2}), nullptr);
    EXPECT_NE(view->hitTest({10, 8}), nullptr);
}

TEST_F(CustomRichTextViewTest, OnlyTheViewsOwnPushIsHeard) {
    view->setText("ab", 0, false);
    view->addActiveArea(RichTextActiveArea(0, 0, 64, 64, {{"tag", std::string("t")}}));
    engine::Point const p = view->convertToWorldSpace({5, 5});
    WidgetParam const param{std::int16_t(p.x), std::int16_t(p.y), 0};
    auto child = richtexttest::labels(*view).front();
    // A push from a child and a press from the view itself, at a point inside the area. The third
    // call, with the same point, is heard, so the silence is due to the sender and the kind of
    // action, not to the place.
    view->onWidgetAction(child, 0, EvtWidgetPush, param);
    view->onWidgetAction(view.get(), 0, EvtWidgetPress, param);
    Model::sharedInstance()->update(0);
    EXPECT_TRUE(log->taps.empty());
    view->onWidgetAction(view.get(), 0, EvtWidgetPush, param);
    Model::sharedInstance()->update(0);
    EXPECT_EQ(log->taps.size(), 1u);
}

TEST_F(CustomRichTextViewTest, AnAreaWithHintDataGivesItsWidgetTheHint) {
    auto sprite = GUIWidget::widget();
    EventData const hint{{"type", std::string("text")}};
    // The constructor alone changes the widget: it hands over the hint and makes the widget take
    // touches. The area is not added to a view here.
    RichTextActiveArea const area(sprite, {{"altdata", hint}});
    EXPECT_TRUE(sprite->getIsAltEnabled());
    EXPECT_FALSE(sprite->getIsTransparent());
    EXPECT_EQ(getEventData<std::string>(sprite->getAltData(), "type", ""), "text");
}

TEST_F(CustomRichTextViewTest, SmilesAreCountedFromZeroAtEveryText) {
    EXPECT_EQ(view->getMaxSmiles(), 3);
    EXPECT_FALSE(view->getDispatchSmileEvent());
    // The limit and the switch are settings and outlive setText; the count belongs to one text. An
    // unknown code is split into its parentheses and word, and is not counted.
    view->setMaxSmiles(0);
    view->setDispatchSmileEvent(true);
    view->setText("a (smile)", 0, false);
    EXPECT_EQ(view->getSmileCount(), 0);
    EXPECT_EQ(shown(*view), "a ( smile )") << "no such smile: text";
    EXPECT_EQ(view->getMaxSmiles(), 0);
    EXPECT_TRUE(view->getDispatchSmileEvent());
}

} // namespace
