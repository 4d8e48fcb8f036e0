// The spell book button's upgrade badge: a new line the level allows, the
// next rank of a learnt spell that mastery and level allow, and the badge
// following the player's level, attribute and spell book events.
#include "gui/spellbook/SpellBookTestSupport.h"

#include "gui/controls/GUISprite.h"
#include "gui/main/hud/GUIButtonPanel.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "gui/windows/offers/SpellBadge.h"

namespace {

using namespace spellbooktest;
using Modules::Events::Detail::getIsSpellButtonUpgradable;

class SpellBadgeTest : public SpellBookTest {
protected:
    // The air line 31 (rank 1) → 32 (rank 2) alone, for the class-2 player.
    void SetUp() override {
        SpellBookTest::SetUp();
        if (IsSkipped()) return;
        setSchools({school(1, "Огонь", 1, "fire"), school(3, "Воздух", 2, "air")});
        core::Amf second = spell(32, 3, 31, 0, 2);
        second["rank"] = 2;
        setSpells({spell(11, 1, 11, 0, 1), spell(31, 3, 31, 32, 1), second});
    }
    static void learn(std::vector<int> ids) {
        World::sharedInstance().user().getImpl().spellIds = std::move(ids);
    }
};

TEST_F(SpellBadgeTest, ALearntSpellRisesWhenMasteryAndLevelReachTheNextRank) {
    struct Case {
        std::vector<int> learnt;
        int air;
        int level;
        bool badge;
        char const* why;
    } const cases[] = {
        {{}, 500, 20, false, "nothing learnt"},
        {{31}, 60, 5, false, "60 points stay in rank 1"},
        {{31}, 150, 5, true, "150 points allow rank 2 at level 5"},
        {{31}, 150, 4, false, "rank 2 wants level 5"},
        {{31, 32}, 500, 20, false, "the next rank is learnt already"},
        {{32}, 500, 20, false, "a higher rank starts the line; 32 has no next"},
    };
    UserVO& user = World::sharedInstance().user();
    for (auto const& c : cases) {
        learn(c.learnt);
        user.setAttribute("air", c.air);
        user.setLevel(c.level);
        EXPECT_EQ(getIsSpellButtonUpgradable(), c.badge) << c.why;
    }
}

TEST_F(SpellBadgeTest, AnUnstartedLineOfThePlayersSchoolsAsksOnlyTheLevel) {
    UserVO& user = World::sharedInstance().user();
    // 35 opens a second air line; the fire line 11 is another class's.
    setSpells({spell(11, 1, 11, 0, 1), spell(31, 3, 31, 0, 1), spell(35, 3, 35, 0, 1)});
    learn({31});
    EXPECT_TRUE(getIsSpellButtonUpgradable()) << "rank 1 wants level 1";
    World::sharedInstance().setSpellRanks(AmfLongMap<SpellRank>(
        object({{"1", object({{"rank", 1}, {"attr", 0}, {"level", 7}})}})));
    EXPECT_FALSE(getIsSpellButtonUpgradable()) << "level 5 is below 7";
    user.setLevel(7);
    EXPECT_TRUE(getIsSpellButtonUpgradable());
    // A school without an attribute is nobody's.
    setSchools({school(3, "Воздух", 2, "")});
    EXPECT_FALSE(getIsSpellButtonUpgradable());
}

TEST_F(SpellBadgeTest, TheBookButtonShowsTheBadgeOnLevelAttributeAndBookEvents) {
    GUIButtonPanelItem& book = *slots().buttonPanel->getItemByCode("book");
    UserVO& user = World::sharedInstance().user();
    learn({31});
    user.setAttribute("air", 150);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(157), {});
    drain();
    ASSERT_TRUE(book.getExclamationPicture());
    learn({31, 32});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(165), {});
    drain();
    EXPECT_FALSE(book.getExclamationFrame());
    learn({31});
    user.setLevel(4);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(106), {});
    drain();
    EXPECT_FALSE(book.getExclamationFrame()) << "rank 2 wants level 5";
    EXPECT_FALSE(slots().buttonPanel->getItemByCode("forum")->getExclamationFrame());
}

} // namespace
