// The daily bonus window in the main GUI: the day strip with today's block
// and the taken days' checks, today's reward, the money offer held back
// while the window is due and raised again when it closes, and the gift
// taken with "Забрать бонус"; the title on top, the button lowest.
#include "modules/notifications/GameScreenTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/windows/offers/DailyBonusWindow.h"
#include "gui/windows/offers/OfferWindow.h"
#include "messages/records/UserInfoRecords.h"
#include "support/AmfValues.h"
#include "support/ScreenOrder.h"
#include "templates/TaskTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::object;
using Day = Modules::Bonus::DailyBonusWindow::Day;

// A fixture with seven daily rewards in the world and the daily and offer windows borrowed from
// the screen's slots. userInfo() plays the login message, whose events open the daily window and,
// with a limit, bring an offer that has to wait. The tests then compare the strip, the layout and
// the order in which the two windows open.
class DailyBonusWindowTest : public offerstest::GameScreenTest {
protected:
    void SetUp() override {
        offerstest::GameScreenTest::SetUp();
        if (IsSkipped()) return;
        daily = slots().dailyBonusWindow.get();
        offer = slots().offerWindow.get();
        ASSERT_TRUE(daily && offer);
        World& world = World::sharedInstance();
        // Gives the name "real" to money type 2, the type used by all the rewards below.
        world.setEnums(AmfMap<AmfMap<int>>(object({{"moneyType", object({{"real", 2}})}})));
        // Stored out of order: the strip goes by "order".
        core::Amf days = object({});
        for (int order = 1; order <= 7; ++order) {
            // Ids fall as the order rises: order 1 gets id 70, order 3 gets 50 and order 7 gets
            // 10. A strip sorted by id would run backwards.
            int const id = 10 * (8 - order);
            days[std::to_string(id)] =
                object({{"id", id}, {"order", order}, {"moneyType", 2}, {"money", 100 * order}});
        }
        world.setDailyBonuses(AmfLongMap<DailyBonus>(days));
    }
    void TearDown() override {
        // The pointers stay null when SetUp was skipped, hence the checks.
        if (daily) daily->close();
        if (offer) offer->close();
        offerstest::GameScreenTest::TearDown();
    }
    // The player information the server sends at login: a daily gift due
    // and, when `limit`, a running offer (then raised as delayed).
    void userInfo(int dailyId, boost::optional<int> limit) {
        // The id is the day's place in the cycle, not a reward's id: 3 means the reward of order
        // 3, stored under 50. The time lies 5 seconds back, so the gift is already due.
        core::Amf info = object({{"dailyBonus", object({{"id", dailyId}, {"time", now() - 5}})}});
        if (limit)
            info["moneyBonus"] =
                object({{"bonus", 100}, {"expireTime", now() + 3600}, {"limit", *limit}});
        // Hands the message to the player directly, without a trip through the peer.
        World::sharedInstance().user().onServerMessageEventUserInfo(
            std::make_shared<UserInfo>(info));
        // The second drain is for events that are queued only while the first is being handled.
        drain();
        drain();
    }
    // Cuts the common folder off by its length, so that the tests compare bare file names. It
    // expects each picture to lie in that folder.
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (Day const& day : daily->getDays())
            out.push_back(day.picture.substr(std::string("static/data/gui/dailybonus/").size()));
        return out;
    }

    Modules::Bonus::DailyBonusWindow* daily = nullptr;
    Modules::Bonus::OfferWindow* offer = nullptr;
};

TEST_F(DailyBonusWindowTest, TheStripShowsTheCycleWithTodayAndTheTakenDays) {
    userInfo(3, boost::none);
    ASSERT_TRUE(daily->isOpen()) << "Evt 163 opened it";
    // Day 3 is today: two blocks before it, itself, three after it, and the last day with a
    // picture of its own.
    EXPECT_EQ(pictures(), (std::vector<std::string>{
                              "prevBlock.png", "prevBlock.png", "currentBlock.png", "nextBlock.png",
                              "nextBlock.png", "nextBlock.png", "nextBlockLast.png"}));
    std::vector<bool> taken;
    for (Day const& day : daily->getDays()) taken.push_back(day.taken);
    EXPECT_EQ(taken, (std::vector<bool>{true, true, false, false, false, false, false}));
    ASSERT_TRUE(daily->getCurrentDayBlock());
    // List items count from 0, so day 3 is item 2.
    EXPECT_EQ(daily->getStrip()->getListItem(2), daily->getCurrentDayBlock())
        << "the strip is scrolled to day 3";

    daily->close();
    userInfo(0, boost::none);
    EXPECT_EQ(pictures().front(), "currentBlock.png") << "id 0: the first day is today";
    for (Day const& day : daily->getDays()) EXPECT_FALSE(day.taken);

    daily->close();
    // 9 is past the seven days, so all of them count as taken and there is no current block to
    // return.
    userInfo(9, boost::none);
    for (Day const& day : daily->getDays()) EXPECT_TRUE(day.taken) << "no day is today";
    EXPECT_FALSE(daily->getCurrentDayBlock());
}

// Top to bottom the title, the strip, today's row, the invitation to come
// back and the button; today's row reads the label, then the reward.
TEST_F(DailyBonusWindowTest, TheTitleStandsOnTopAndTodaysRewardAfterItsLabel) {
    userInfo(3, boost::none);
    ASSERT_TRUE(daily->isOpen());
    // The parts are ordered by where they stand on screen, not by their order as children.
    std::vector<GUIWidget*> parts = testing_support::topToBottom(*daily->getMainFrame());
    // Pinned widgets are decoration outside the column and would upset the count of five.
    std::erase_if(parts, [](GUIWidget* part) { return part->getIsPined(); }); // the decor
    ASSERT_EQ(parts.size(), 5u);
    // A part that is no label gives a placeholder, so a wrong order shows in the failure text
    // instead of ending in a null pointer.
    auto textOf = [](GUIWidget const* part) {
        auto const* label = dynamic_cast<GUILabel const*>(part);
        return label ? label->getString() : std::string("(no label)");
    };
    EXPECT_EQ(textOf(parts[0]), "Вы получили ежедневный подарок!");
    EXPECT_EQ(parts[1], daily->getStrip().get());
    EXPECT_EQ(textOf(parts[3]), "Заходите каждый день и получайте подарок!");
    // The button sits in a frame of its own, and that frame is the part of the column.
    EXPECT_EQ(parts[4], daily->getTakeButton()->getParentFrame()) << "the button lowest";

    auto const* today = dynamic_cast<GUIFrame const*>(parts[2]);
    ASSERT_NE(today, nullptr);
    std::vector<GUIWidget*> const row = testing_support::leftToRight(*today);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(textOf(row[0]), "Сегодня вы получаете: ");
    auto const* reward = dynamic_cast<GUIMoney const*>(row[1]);
    ASSERT_NE(reward, nullptr) << "day 3's premium money";
}

TEST_F(DailyBonusWindowTest, TheOfferWaitsForTheGiftThenOpensAgainAtEveryClosing) {
    userInfo(3, 500);
    ASSERT_TRUE(daily->isOpen());
    EXPECT_FALSE(offer->isOpen()) << "the delayed offer is held back";
    ASSERT_TRUE(daily->getDeferredOffer());

    // Commands are counted as a difference, so any sent earlier do not matter.
    std::size_t const before = network_test::commandsNamed(peer, "getDailyBonus").size();
    auto const take = daily->getTakeButton();
    daily->onWidgetAction(take.get(), 0, EvtWidgetPush, {});
    // Disabled at once, before the server can answer, so that a second push does not ask for the
    // gift twice.
    EXPECT_FALSE(take->getIsEnabled());
    EXPECT_TRUE(network_test::runUntil(
        [&] { return network_test::commandsNamed(peer, "getDailyBonus").size() > before; }));
    auto const sent = network_test::commandsNamed(peer, "getDailyBonus");
    ASSERT_EQ(sent.size(), before + 1);
    drain();
    drain();
    EXPECT_FALSE(daily->isOpen());
    ASSERT_TRUE(offer->isOpen()) << "the offer follows the gift";
    std::string const& text = offer->getText();
    // The text must name the limit twice. The second search starts one character after the first
    // hit, or it would find the same place again.
    auto const first = text.find("{real 500}");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("{real 500}", first + 1), std::string::npos);

    offer->close();
    // Taking the gift did not use the offer up: the window keeps it, so opening and closing once
    // more raises it again, this time with no gift taken.
    daily->open();
    EXPECT_FALSE(offer->isOpen());
    daily->close();
    drain();
    drain();
    EXPECT_TRUE(offer->isOpen()) << "the kept offer is raised at every closing";
}

} // namespace
