// The clan information page: the level, bar and tax, the leader's
// description editing with the keyboard watch on the visible height (the
// Java stand-in's answer), the coat-of-arms switch and the dissolution
// countdown, in the clan window of a main GUI against a game server peer on
// loopback whose clock advances 1/30 s a frame.
#include "gui/clan/ClanTestSupport.h"

#include "app/jni/JavaVmEnvironment.h"
#include "app/text/HtmlColor.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/clan/GUIInfoPage.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "platform/text/IMEDispatcher.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace clantest;

// In seconds, the unit the clan's times and the tax interval are given in, so a day count times
// kDay can be added to now().
constexpr double kDay = 86400;

// A rich text or a label gives its own text; another frame is searched depth first and the first
// text that is not empty wins. Callers need not know how a block nests its caption, but they see
// only one caption of several. Empty when nothing is found.
std::string textIn(GUIWidget const& widget) {
    if (auto* rich = dynamic_cast<GUIRichTextView const*>(&widget)) return rich->getText();
    if (auto* label = dynamic_cast<GUILabel const*>(&widget)) return label->getString();
    if (auto* frame = dynamic_cast<GUIFrame const*>(&widget))
        for (auto const& child : frame->getWidgets())
            if (std::string text = textIn(*child); !text.empty()) return text;
    return {};
}

class InfoPageTest : public ClanTest {
protected:
    // A skip in the base SetUp() returns from that function only, so it has to be asked for here
    // before the rest touches a world that may not be set up.
    void SetUp() override {
        ClanTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(testjvm::env(), nullptr);
        // The reset comes before the answer, so that the height given next is what the first
        // keyboard check reads. 1000 stands for a screen without a keyboard.
        testjvm::reset();
        testjvm::answerInt("getVisibleHeight", 1000);
        // A clock of a server that has run for a while.
        MorvikServer::shared()->update(1e6f);
        // Level 5 is the only level on record: a clan of level 4 has a next level at 1000
        // experience, a clan of level 5 has none.
        World& world = World::sharedInstance();
        world.setClanLevels(AmfLongMap<ClanLevel>(
            object({{"5", object({{"id", 5}, {"level", 5}, {"exp", 1000}})}})));
        setSettings(7 * kDay, 5);
    }
    void TearDown() override {
        // The counter is static and outlives the page, so each test leaves it at the same value;
        // otherwise the frame of the next test's first check would depend on how many frames this
        // one ran.
        GUIInfoPage::keyboardCheckCounter() = 2;
        ClanTest::TearDown();
    }
    // Replaces the settings of the whole world. The interval is in seconds; a clan at or above the
    // minimum level can be neither dissolved nor taxed. The 500 is the sum that returns in the
    // captions as "{money 500}".
    static void setSettings(double interval, int minimum) {
        World::sharedInstance().setClanSettings(ClanSettings(object(
            {{"taxAmount", 500}, {"taxInterval", interval}, {"minUndissolveableLevel", minimum}})));
    }
    static double now() { return Morvik::Network::Default::getTime(); }
    // The player in clan 5 of that level, experience and tax paid for
    // `paidDays` more days; the window open on the information page.
    void enter(bool leader, int level, int exp, double paidDays) {
        joinClan(5, leader);
        ClanVO& clan = World::sharedInstance().user().getClan();
        clan.setLevel(level);
        clan.setExp(exp);
        // The dissolve time is the moment up to which the tax is paid; a negative paidDays puts it
        // in the past.
        clan.setDissolveTime(now() + paidDays * kDay);
        schedule(180, {{"userInfo", true}});
        window->open();
        window->getSheet()->selectPage(window->getInfoPage());
    }
    GUIInfoPage& page() const { return *window->getInfoPage(); }
    // Calls the widget's own handler with the widget as the sender, so no touch position or hit
    // test plays a part.
    static void push(GUIWidget& widget) { widget.onWidgetAction(&widget, 0, EvtWidgetPush, {}); }
};

TEST_F(InfoPageTest, LevelBarAndTaxFollowTheClanAndTheSettings) {
    // The tax line appears only once the paid time is shorter than the interval: 10 days against 7
    // leaves the block empty. The bar is 300 of 1000 experience, 30 percent.
    enter(false, 4, 300, 10);
    EXPECT_EQ(page().getGreenTip()->getString(), "4");
    EXPECT_EQ(page().getRedTip()->getString(), "5");
    EXPECT_EQ(page().getProgressBar()->getProgress(), 30);
    std::string const green = HtmlColor(Gui::Default::Color("green")).format(HtmlColor::Hash);
    EXPECT_EQ(page().getLevelText()->getText(), "<font color=" + green +
                                                    ">Клан 4 уровня</font>  Опыт клана: "
                                                    "<font color=" +
                                                    green + ">300/1000</font>");
    EXPECT_EQ(page().getTaxBlock()->getWidgetCount(), 0) << "10 days left of a 7-day interval";
    EXPECT_FALSE(page().getDissolveGroup()->getIsVisible()) << "not the leader";
    EXPECT_FALSE(page().getDescripButtons()->getIsVisible());

    struct Case {
        // Both lie under the 7 days, so the line shows. Its day count is cut to whole days, 6.5 to
        // 6, and does not go below zero: -2.5 gives 0.
        double paidDays;
        char const* caption;
    } const cases[] = {
        {6.5, "{money 500} Внести оплату (оплачено на 6д.)"},
        {-2.5, "{money 500} Внести оплату (оплачено на 0д.)"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.paidDays);
        World::sharedInstance().user().getClan().setDissolveTime(now() + c.paidDays * kDay);
        schedule(180);
        // Still one widget on the second pass: each event replaces the line and does not add to
        // it.
        ASSERT_EQ(page().getTaxBlock()->getWidgetCount(), 1);
        EXPECT_EQ(textIn(*page().getTaxBlock()), c.caption);
    }
    // The block still holds the line of the last case, so paying is offered when the paid time is
    // already over.
    push(*page().getTaxBlock()->getWidget(0));
    await("payClanTax");

    // At the level that cannot be dissolved, the leader pays nothing either.
    World::sharedInstance().user().getClan().setLevel(5);
    // 2000 is beyond the only level's 1000, and no level 6 exists: the red tip stays at 5 and the
    // bar stops at 100.
    World::sharedInstance().user().getClan().setExp(2000);
    // The player entered as a plain member. Field 15 of his own record makes him the leader while
    // the page is already built, which separates what follows an event from what is settled on
    // building.
    World::sharedInstance().user().getClan().getClanMember("Hero")->set<15>(true);
    schedule(180);
    EXPECT_EQ(textIn(*page().getTaxBlock()), "Вам не нужно платить\nклановый налог");
    EXPECT_EQ(page().getRedTip()->getString(), "5") << "the last level";
    EXPECT_EQ(page().getProgressBar()->getProgress(), 100);
    EXPECT_FALSE(page().getDissolveGroup()->getIsVisible());
    EXPECT_TRUE(page().getDescripButtons()->getIsVisible()) << "the new leader edits at once";
    EXPECT_FALSE(page().getHideCheckbox()) << "the switch only for a page built for a leader";
}

TEST_F(InfoPageTest, WithoutACoatOfArmsTheSwitchOnlyTells) {
    enter(true, 1, 0, 30);
    auto const& box = page().getHideCheckbox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getOpacity(), 155);
    push(*box);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_NE(screen->alerts[0].text.find("\"Услуги для клана\""), std::string::npos);
    // A cast to a reference throws if the switch is of another type, so the test fails here and
    // goes no further with a wrong widget.
    auto& checkbox = dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame&>(*box);
    EXPECT_FALSE(checkbox.getIsChecked());
    // Absence needs time to show: a command sent by mistake gets 100 ms to reach the peer before
    // the log is looked at.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(sent("setMode").empty());

    // A page built for a clan with one.
    World::sharedInstance().user().getClan() = ClanVO();
    // Sent while the player's clan is empty, so that the enter() below starts over and does not
    // meet the switch made for a clan without a coat of arms.
    schedule(188);
    World::sharedInstance().user().getClan().setFashionId(7);
    enter(true, 1, 0, 30);
    auto& armed =
        dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame&>(*page().getHideCheckbox());
    EXPECT_EQ(armed.getOpacity(), 255);
    push(armed);
    EXPECT_TRUE(armed.getIsChecked());
    auto const modes = await("setMode");
    EXPECT_EQ(static_cast<std::string>(modes[0]["mode"]), "hideClanInfo");
    EXPECT_TRUE(static_cast<bool>(modes[0]["toggle"]));
    // The choice is kept in the player's own mode as well as sent.
    EXPECT_TRUE(World::sharedInstance().user().getMode().get<5>());
}

TEST_F(InfoPageTest, ADissolutionCountsDownAndInAWarWaitsForTheObligations) {
    enter(true, 1, 0, 30);
    ASSERT_TRUE(page().getDissolveGroup()->getIsVisible());
    EXPECT_TRUE(page().getDissolveButton()->getIsVisible());
    EXPECT_FALSE(page().getCountdownLabel()->getIsVisible());
    push(*page().getDissolveButton());
    ASSERT_EQ(texts(), std::vector<std::string>{"Вы действительно хотите расформировать клан?"});
    // The first button is the one that agrees. Its handler is called directly, and only this sends
    // the command; the push before it merely asks.
    screen->alerts[0].buttons.front().getOnPress()();
    await("dissolveClan");

    ClanVO& clan = World::sharedInstance().user().getClan();
    // 90000 s are 86400 + 3600, the one day and one hour of the caption.
    clan.setRemoveTime(now() + 90000);
    schedule(180);
    EXPECT_TRUE(page().getUndissolveButton()->getIsVisible());
    EXPECT_FALSE(page().getDissolveButton()->getIsVisible());
    frames();
    EXPECT_EQ(page().getCountdownLabel()->getString(), "Клан будет расформирован через 1 д. 1 ч.");
    double const left = page().getCountdown();
    frames(3);
    // Three frames of 1/30 s take 0.1 s off; the countdown runs by frames, with no further event.
    EXPECT_NEAR(page().getCountdown(), left - 3.0 / 30, 1e-4);
    push(*page().getUndissolveButton());
    await("undissolveClan");

    // The time is over by 5 s but an opposing clan is set, so the label names the obligations
    // where a countdown would have nothing left to count.
    clan.setRemoveTime(now() - 5);
    clan.getOppClan().setId(30);
    schedule(180);
    EXPECT_EQ(page().getCountdownLabel()->getString(),
              "Клан будет расформирован после выполнения всех своих обязательств");
}

TEST_F(InfoPageTest, TheDescriptionShowsAsTextAndGoingKeyboardEndsTheEdit) {
    World::sharedInstance().user().getClan().setDescription("<b>bold</b>");
    enter(true, 1, 0, 30);
    auto const& edit = page().getDescripEdit();
    EXPECT_EQ(edit->getString(), "<b>bold</b>");
    // The edit holds the raw text while its view gets the angle brackets escaped, so a
    // description's tags are shown and not applied.
    EXPECT_EQ(edit->getRichTextView()->getText(), "&lt;b&gt;bold&lt;/b&gt;");
    EXPECT_FALSE(page().getSaveButton()->getIsVisible());
    EXPECT_GE(page().getDescripList()->getHeight(), 0);

    // Opening the page has already asked for the description; this count is the base for telling
    // the request made when the edit ends.
    std::size_t const asked = await("getClanDescription").size();
    push(*page().getEditButton());
    EXPECT_FALSE(page().getClanPanel()->getIsVisible());
    EXPECT_TRUE(page().getSaveButton()->getIsVisible());
    testjvm::answerInt("getVisibleHeight", 600);
    // Six frames hold two checks, one that sees the height change and one that finds it steady. A
    // lower height must not end the edit.
    frames(6);
    EXPECT_TRUE(page().getSaveButton()->getIsVisible()) << "the keyboard came";
    EXPECT_GE(page().getDescripList()->getHeight(), 0);

    testjvm::answerInt("getVisibleHeight", 1000);
    int checks = 0;
    // Checks come every third frame. The first to see 1000 again falls on frame 1, 2 or 3, and the
    // one that finds it steady three frames later, on frame 4, 5 or 6. Six turns are therefore
    // enough, and an end before the fourth would mean a single check had sufficed.
    for (int i = 0; i < 6 && page().getSaveButton()->getIsVisible(); ++i) {
        frames();
        ++checks;
    }
    EXPECT_FALSE(page().getSaveButton()->getIsVisible()) << "the keyboard went";
    EXPECT_TRUE(page().getClanPanel()->getIsVisible());
    EXPECT_GE(checks, 4) << "seen changing, then steady, each on a third frame";
    EXPECT_EQ(await("getClanDescription", asked + 1).size(), asked + 1);

    // A save sends the text as typed.
    push(*page().getEditButton());
    edit->setString("new <i>");
    push(*page().getSaveButton());
    EXPECT_EQ(static_cast<std::string>(await("setClanDescription")[0]["clanDescription"]),
              "new <i>");
    // An empty description is replaced in the edit by a notice, so the edit's string is not always
    // the clan's text.
    World::sharedInstance().user().getClan().setDescription("");
    schedule(177);
    EXPECT_EQ(edit->getString(), "У клана отсутствует описание");
}

TEST_F(InfoPageTest, TheFirstEditTypesAndItsSaveAsksForTheStoredText) {
    World::sharedInstance().user().getClan().setDescription("old");
    enter(true, 1, 0, 30);
    auto const& edit = page().getDescripEdit();
    // The page's left edge on the drawn frame's, so its lists draw what they
    // hold; while the window is still coming in, the description list culls
    // the edit by where it is drawn.
    window->setPosition(window->getLeft() - int(page().convertToWorldSpace({0, 0}).x),
                        window->getBottom(), AnchorLeft | AnchorBottom);
    frames(2);
    // Guards the premise: were the edit in view already, the push below would not show that a
    // culled edit can take the keyboard.
    ASSERT_TRUE(edit->isSetBits(GUIWidget::FlagCulled));

    push(*page().getEditButton());
    ASSERT_TRUE(edit->getEditMode()) << "the first push gives the edit the keyboard";
    // The 4 is the byte length of " new" with its space. The text lands behind the stored "old".
    engine::IMEDispatcher::shared().dispatchInsertText(" new", 4);
    EXPECT_EQ(edit->getString(), "old new");
    // One second of the clock, enough for the edit to be drawn in view; becoming visible must not
    // cost it the keyboard.
    frames(30);
    EXPECT_FALSE(edit->getIsHidden()) << "its list shows it once it is drawn in view";
    EXPECT_TRUE(edit->getEditMode());

    // Taken right before the save, so the exact count at the end allows one request for the stored
    // text and no second one.
    std::size_t const asked = sent("getClanDescription").size();
    push(*page().getSaveButton());
    frames(3); // the edit tells the page it gave the keyboard up on a frame
    EXPECT_FALSE(edit->getEditMode());
    EXPECT_EQ(static_cast<std::string>(await("setClanDescription")[0]["clanDescription"]),
              "old new");
    EXPECT_EQ(await("getClanDescription", asked + 1).size(), asked + 1)
        << "the keyboard closed: the stored text is asked for";
}

} // namespace
