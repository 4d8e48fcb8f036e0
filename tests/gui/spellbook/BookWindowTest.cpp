// The spell book window: its tabs and their order, the rebuild a burst of
// player events causes on the next frame, the school tab kept across a
// rebuild and a reopening, and quest goals opening their school.
#include "gui/spellbook/SpellBookTestSupport.h"

#include "gui/toolkit/GUIPropertySheet.h"

namespace {

using namespace spellbooktest;

// These two titles are compared whole with the tab hints, and kHero also with the window's header
// title, so a changed caption in the book must be changed here too.
constexpr char const* kHero = "Список доступных (классовых) заклинаний героя";
constexpr char const* kDragon = "Список доступных (классовых) заклинаний нефилима";

using Tabs = std::vector<std::string>;

// Each test changes the player or the World tables, opens the book through the fixture and reads
// the result back from the tab hints, the current page and the school pages. Events take two
// steps: drain() delivers them and step() runs the frame in which the window rebuilds, so a check
// between the two still sees the old sheet.
class BookWindowTest : public SpellBookTest {
protected:
    static TargetObjectVO goal(std::vector<int> ids) {
        TargetObjectVO target;
        target.setSubType("learnSpell");
        target.setIds(std::move(ids));
        return target;
    }
    // The title must belong to a school tab that exists now; schoolPage throws for any other, the
    // overviews included.
    void selectTab(char const* title) { book->selectPageByDmgType(schoolPage(title).getDmgType()); }
};

TEST_F(BookWindowTest, TabsShowTheOverviewsThenTheSchoolsOfTheClassFirst) {
    EXPECT_EQ(book->getModuleName(), "book");
    EXPECT_EQ(book->getType(), GUIWindow2::Big);
    EXPECT_TRUE(book->isStayAlone());
    openBook();
    // Class 2: "Воздух" (exactly 2), "Вода" (2 among others), "Огонь".
    EXPECT_EQ(tabs(), (Tabs{kHero, "Воздух", "Вода", "Огонь"}));
    EXPECT_EQ(currentSchool(), "overview");
    EXPECT_EQ(book->getHeaderTitle(), kHero);
    EXPECT_TRUE(book->getMoneyLabel());
    book->close();

    World& world = World::sharedInstance();
    // The settings and the attribute are changed while the book is closed and no event is
    // scheduled, so it is the next opening that must pick up the second overview.
    world.setDragonformSettings(DragonformSettings(object({{"attr", "dragonform"}})));
    world.user().setAttribute("dragonform", 1);
    openBook();
    EXPECT_EQ(tabs(), (Tabs{kHero, kDragon, "Воздух", "Вода", "Огонь"}));
    book->close();

    // Spell 31 was the only learnt one. Without it the fire and water tabs go as well as the air
    // tab, though no spell of theirs was known before either.
    world.user().getImpl().spellIds.clear();
    openBook();
    EXPECT_EQ(tabs(), (Tabs{kHero, kDragon})) << "no learnt spell: the overviews only";
}

TEST_F(BookWindowTest, TheTabOrderIsStableAndPutsTheExactClassFirst) {
    struct Case {
        int trend, a, b;
        bool less;
    } const cases[] = {
        {2, 2, 3, true},  {2, 3, 2, false}, {2, 3, 1, true},  {2, 1, 3, false},
        {2, 1, 4, false}, {0, 0, 1, true},  {0, 1, 0, false}, {0, 1, 2, false},
    };
    // The trends value is a bit mask: for class 2, a school with 2 comes before one with 3 (1 and
    // 2), which comes before one with 1. Schools 1 and 4 both lack the class, so neither precedes
    // the other.
    for (auto const& c : cases) {
        DmgType const a(object({{"trends", c.a}, {"attr", "x"}}));
        DmgType const b(object({{"trends", c.b}, {"attr", "x"}}));
        EXPECT_EQ(Gui::Book::Window::trendPageTabLessEqual(c.trend, a, b), c.less)
            << c.trend << ": " << c.a << " < " << c.b;
    }
}

TEST_F(BookWindowTest, ABurstOfEventsRebuildsOnceOnTheNextFrameKeepingTabAndHilight) {
    openBook();
    book->setGoalHilight(goal({32}));
    ASSERT_EQ(currentSchool(), "Воздух");
    // Leaves the goal's school on purpose: if the rebuild applied the goal's jump again, the book
    // would land on "Воздух" instead of staying here.
    selectTab("Вода");
    auto const before = book->getPropertySheet();
    for (int code : {102, 144, 157}) Model::sharedInstance()->scheduleEvent(Evt(code), {});
    drain();
    EXPECT_EQ(book->getPropertySheet(), before) << "nothing rebuilt before the frame";
    step();
    auto const rebuilt = book->getPropertySheet();
    EXPECT_NE(rebuilt, before);
    step();
    EXPECT_EQ(book->getPropertySheet(), rebuilt) << "one rebuild for the three";
    EXPECT_EQ(currentSchool(), "Вода") << "the rebuild does not jump to the goal";
    EXPECT_EQ(schoolPage("Воздух").getHilightedSpellId(), 32);
}

TEST_F(BookWindowTest, ClosingOnASchoolReopensItAndOnTheOverviewReopensTheHero) {
    openBook();
    selectTab("Огонь");
    book->close();
    drain();
    openBook();
    EXPECT_EQ(currentSchool(), "Огонь");
    // Page 0 is the hero overview. Choosing it before closing must replace the remembered "Огонь",
    // or the last check would find the school again.
    book->getPropertySheet()->selectPage(book->getPropertySheet()->getPageByIndex(0));
    book->close();
    openBook();
    EXPECT_EQ(currentSchool(), "overview");
}

TEST_F(BookWindowTest, AGoalOfTwoSchoolsOpensTheFirstInTabOrderAndMarksBoth) {
    openBook();
    // Spell 11 comes first in the list, but its "Огонь" tab stands after "Воздух", so tab order
    // decides. No spell has the id 777, and it must not disturb the other two.
    book->setGoalHilight(goal({11, 32, 777}));
    EXPECT_TRUE(book->isHighLight());
    EXPECT_EQ(currentSchool(), "Воздух");
    EXPECT_EQ(schoolPage("Воздух").getHilightedSpellId(), 32);
    EXPECT_EQ(schoolPage("Огонь").getHilightedSpellId(), 11);
    EXPECT_EQ(schoolPage("Вода").getHilightedSpellId(), 0);
    // The row of chain 31 points at its next spell.
    auto const& rows = schoolPage("Воздух").getRows();
    // The cell is tested first because a row at the end of its chain, such as 35, has no next
    // spell to read an id from.
    auto row = std::find_if(rows.begin(), rows.end(), [](auto const& r) {
        return r->getNextSpellCell() != nullptr && r->getNextSpell()->template get<"id">() == 32;
    });
    ASSERT_NE(row, rows.end());
    EXPECT_TRUE((*row)->getNextSpellCell()->getSelectionFrame()->getIsVisible());

    selectTab("Вода");
    book->setGoalHilight(goal({11, 32, 777}));
    EXPECT_EQ(currentSchool(), "Вода") << "the same ids again: nothing";

    book->removeGoalHilight();
    EXPECT_FALSE(book->isHighLight());
    for (auto const& page : book->getSchoolPages()) EXPECT_EQ(page->getHilightedSpellId(), 0);
}

TEST_F(BookWindowTest, AGoalSetWhileClosedOpensItsSchoolAtTheNextOpening) {
    book->setGoalHilight(goal({11}));
    openBook();
    EXPECT_EQ(currentSchool(), "Огонь");
    EXPECT_EQ(schoolPage("Огонь").getHilightedSpellId(), 11);
}

} // namespace
