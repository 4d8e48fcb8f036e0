// The reputation rank rules on the ladder 0 / 100 / 1000 of the craft
// fixture: the current and next rank, the progress and its colour, the rank
// rows, the current rank of a reputation id and the header progress display.
#include "gui/professions/CraftTestSupport.h"

#include "gui/controls/GUIProgressBar.h"
#include "gui/windows/professions/ReputationParameters.h"
#include "user/ClanVO.h"

#include <algorithm>

namespace {

using namespace crafttest;
using Gui::Reputations::ReputationParameters;
using Gui::Reputations::ReputationRankPtrs;

using ReputationRulesTest = CraftTest;

// The parameters as a reputation list builds them: the current rank is the
// last one whose threshold the points reach, else none (end).
ReputationParameters parametersOf(int reputationId, ReputationRankPtrs const& ladder) {
    // The id has to be in the reputation table, since the pointer is dereferenced without a check.
    Reputation const* reputation = World::sharedInstance().getReputationById(reputationId);
    int const points = Gui::Reputations::Detail::getAttrForReputation(*reputation);
    // The ladder must ascend by attrValue. The search finds the first rank above the points: for
    // 350 that is the one at 1000, so the rank before it, at 100, is current. Points equal to a
    // threshold already hold that rank.
    auto above =
        std::upper_bound(ladder.begin(), ladder.end(), points,
                         [](int v, ReputationRank const* r) { return v < r->get<"attrValue">(); });
    // With no rank at or below the points there is nothing to step back to, so end stands for
    // none. An empty ladder takes this way too.
    auto current = above == ladder.begin() ? ladder.end() : std::prev(above);
    // The result holds iterators into the caller's ladder, which therefore has to outlive it.
    return ReputationParameters(reputation, ladder.begin(), current, ladder.end());
}

// Null becomes 0, which lets the tables of cases write 0 for no rank.
int idOf(ReputationRank const* rank) {
    return rank ? rank->get<"id">() : 0;
}

TEST_F(ReputationRulesTest, TheLadderGivesCurrentNextProgressAndFill) {
    ReputationRankPtrs const ladder =
        World::sharedInstance().getReputationRanks().getRankPtrsByRepId(2);
    ASSERT_EQ(ladder.size(), 3u);
    struct Case {
        int points;
        int current; // 0: none
        int next;    // 0: none
        int progress;
        int fill; // the repRankColor's blue byte
        int headerCurrent, headerNext;
        char const* text;
        int bar;
    } const cases[] = {
        // Below the first threshold: toward the first rank, whose threshold
        // 0 is reached by any points.
        {-5, 0, 21, 100, 3, 21, 21, "-5/0", 0},
        {0, 21, 22, 0, 4, 21, 22, "0/100", 0},
        {350, 22, 23, 35, 5, 22, 23, "350/1000", 35},
        {1000, 23, 0, 100, 5, 23, 0, "1000", 100},
    };
    UserVO& user = World::sharedInstance().user();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.points);
        user.setAttribute("smithRep", c.points);
        ReputationParameters const p = parametersOf(2, ladder);
        EXPECT_EQ(p.getCurrentReputationRankIdOptional().value_or(0), c.current);
        EXPECT_EQ(idOf(p.getCurrentReputationRank()), c.current);
        EXPECT_EQ(idOf(p.getNextReputationRank()), c.next);
        EXPECT_EQ(p.getNextReputationRankExist(), c.next != 0);
        // Progress is measured from zero, not from the current threshold: 350 of 1000 gives 35,
        // where counting from 100 would give 27.
        EXPECT_EQ(p.getCurrentReputationRankProgress(), c.progress);
        // The colour is that of the rank being climbed to, so 350 points take the fill of rank 23.
        // At the top there is no next rank and the current one's fill stays.
        EXPECT_EQ(p.getCurrentReputationRankProgressBarColor(),
                  (engine::Color3B{0, 0, std::uint8_t(c.fill)}));

        ReputationRank const* current = nullptr;
        ReputationRank const* next = nullptr;
        int points = 0;
        // This lookup differs from the class below the first threshold: for -5 points it reports
        // rank 21 as both current and next, where the class has no current rank.
        Gui::Reputations::Detail::getReputationRankParameters(current, next, points, 2);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(idOf(current), c.headerCurrent);
        EXPECT_EQ(idOf(next), c.headerNext);

        auto frame = Gui::Reputations::Detail::getReputationProgressFrame(2);
        ASSERT_EQ(frame->getWidgetCount(), 2);
        auto bar = std::dynamic_pointer_cast<GUIProgressBar>(frame->getWidget(0));
        auto label = std::dynamic_pointer_cast<GUILabel>(frame->getWidget(1));
        ASSERT_TRUE(bar && label);
        EXPECT_TRUE(frame->getIsVisible());
        EXPECT_EQ(label->getString(), c.text);
        // For -5 points the bar stays at 0 although the class reports a progress of 100, so the
        // two values have separate columns.
        EXPECT_EQ(bar->getProgress(), c.bar);
    }
}

TEST_F(ReputationRulesTest, RankRowsColoursAndTheEndsOfTheLadder) {
    ReputationRankPtrs const ladder =
        World::sharedInstance().getReputationRanks().getRankPtrsByRepId(2);
    World::sharedInstance().user().setAttribute("smithRep", 350);
    ReputationParameters const p = parametersOf(2, ladder);
    EXPECT_EQ(idOf(p.getNextReputationRank(23)), 23) << "the top is its own next";
    EXPECT_EQ(idOf(p.getPrevReputationRank(21)), 21) << "the first is its own previous";
    EXPECT_EQ(idOf(p.getNextReputationRank(21)), 22);
    EXPECT_EQ(idOf(p.getPrevReputationRank(23)), 22);
    EXPECT_EQ(p.getNextReputationRank(999), nullptr) << "a rank the table lacks";
    EXPECT_EQ(p.getNextReputationRank(1), nullptr) << "a rank of another ladder";
    // A row is full once the rank after it is held.
    EXPECT_EQ(p.getReputationRankProgress(21), 100);
    EXPECT_EQ(p.getReputationRankProgress(22), 35);
    // Row 22 is measured against the next threshold, 1000. The last row has no next rank and uses
    // its own threshold, also 1000, so both give 35.
    EXPECT_EQ(p.getReputationRankProgress(23), 35);
    EXPECT_EQ(p.getColor(23), (engine::Color3B{0xA0, 0, 0}));
    EXPECT_EQ(p.getProgressBarColor(22), (engine::Color3B{0, 0, 4}));
    // An unknown rank gets a neutral grey rather than failing.
    EXPECT_EQ(p.getColor(999), (engine::Color3B{128, 128, 128}));

    // Not initialised, or an empty ladder: nothing to climb to.
    ReputationParameters const none;
    EXPECT_FALSE(none.getIsInitialized());
    EXPECT_EQ(none.getReputationId(), 0);
    EXPECT_EQ(none.getNextReputationRank(), nullptr);
    EXPECT_EQ(none.getNextReputationRank(21), nullptr);
    EXPECT_EQ(none.getPrevReputationRank(21), nullptr);
    // With no rank left to reach, progress reads as complete, not as 0.
    EXPECT_EQ(none.getCurrentReputationRankProgress(), 100);
}

TEST_F(ReputationRulesTest, AMissingReputationOrClanAttributeReadsAsNothing) {
    // An unknown reputation still yields a frame, merely hidden, so the result can be used without
    // a null check.
    auto frame = Gui::Reputations::Detail::getReputationProgressFrame(77);
    EXPECT_FALSE(frame->getIsVisible());
    ReputationRank const* current = nullptr;
    ReputationRank const* next = nullptr;
    // A start value other than 0 tells points left untouched from points set to 0.
    int points = 5;
    Gui::Reputations::Detail::getReputationRankParameters(current, next, points, 77);
    EXPECT_EQ(points, 5) << "left as passed";
    EXPECT_EQ(current, nullptr);

    Reputation const clan(object({{"id", 9}, {"attr", "clanRep"}, {"isClanReputation", true}}));
    // The player gets an attribute of the same name, so reading the wrong owner would return 40
    // instead of 0.
    World::sharedInstance().user().setAttribute("clanRep", 40);
    EXPECT_EQ(Gui::Reputations::Detail::getAttrForReputation(clan), 0)
        << "the clan's attribute, not the player's";
    World::sharedInstance().user().setAttribute("clanRep", 0);

    // A reputation without ranks shows its points alone over a full bar.
    World::sharedInstance().user().setAttribute("herbRep", 7);
    // Emptying the rank table leaves the reputation itself in place, so its 7 points are still
    // found while no threshold can follow them in the text.
    World::sharedInstance().setReputationRanks(ReputationRanks(object({})));
    auto bare = Gui::Reputations::Detail::getReputationProgressFrame(1);
    auto label = std::dynamic_pointer_cast<GUILabel>(bare->getWidget(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "7");
    EXPECT_EQ(std::dynamic_pointer_cast<GUIProgressBar>(bare->getWidget(0))->getProgress(), 100);
}

} // namespace
