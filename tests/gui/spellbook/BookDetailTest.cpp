// What the spell book's pages share: rank numerals, a school's mastery
// progress over the spell ranks, the list of chains a page shows, and the
// spell cell's check box and place.
#include "gui/spellbook/SpellBookTestSupport.h"

namespace {

using namespace spellbooktest;
using namespace Gui::Book::Detail;

// Checks the calculations under the spell book's pages by calling them directly, without opening
// the book. Each test writes spells, ranks, schools or learnt ids into the shared World and
// compares what the helpers derive from them. The chain helpers work in sequence:
// getSpellsByFirstSpellId groups a school's spells, then getSortedSpellsForSort turns the groups
// into page entries and removes from the map the chains it has used. The last test creates two
// real cells and needs drain() for their event to arrive.
class BookDetailTest : public SpellBookTest {
protected:
    // Replaces the rank table: the position in the list, counted from 1, is the rank, its key and
    // its level, and the value is the points at which the rank starts. An empty list gives an
    // empty table.
    static void setRanks(std::vector<int> const& thresholds) {
        core::Amf table = object({});
        int rank = 0;
        for (int attr : thresholds) {
            ++rank;
            table[std::to_string(rank)] = object({{"rank", rank}, {"attr", attr}, {"level", rank}});
        }
        World::sharedInstance().setSpellRanks(AmfLongMap<SpellRank>(table));
    }
};

// Needs no world, hence no fixture. The edges matter: zero and below give an empty text, and 11,
// 12 and 25 alike read "XI".
TEST(BookNumeralTest, RanksReadAsRomanNumeralsUpToTenAndElevenAbove) {
    struct Case {
        int value;
        char const* text;
    } const cases[] = {{-3, ""},  {0, ""},    {1, "I"},   {4, "IV"}, {9, "IX"},
                       {10, "X"}, {11, "XI"}, {12, "XI"}, {25, "XI"}};
    for (auto const& c : cases) EXPECT_EQ(arabToRim(c.value), c.text) << c.value;
}

TEST_F(BookDetailTest, ProgressIsMeasuredInsideTheRankThePointsReached) {
    // Expected values are points inside the rank, the rank's width, the rank and the percent. For
    // 250 over {0, 100, 300} rank 2 starts at 100, so 150 of 200 make 75%. At 500 the points run
    // on to 400 but the percent stops at 100; 99.9 is cut to 99. Below the first threshold, or
    // with fewer than two thresholds, everything is zero.
    struct Case {
        std::vector<int> thresholds;
        double points;
        SpellProgressData expected;
    } const cases[] = {
        {{0, 100, 300}, 250, {150, 200, 2, 75}},
        {{0, 100, 300}, 500, {400, 200, 2, 100}},
        {{0, 100, 300}, 99.9, {99, 100, 1, 99}},
        {{50, 100, 300}, 20, {0, 0, 0, 0}},
        {{}, 20, {0, 0, 0, 0}},
        {{0}, 20, {0, 0, 0, 0}},
        // The last two thresholds alike: the scale closes with no points.
        {{0, 100, 100}, 150, {50, 0, 2, 0}},
    };
    for (auto const& c : cases) {
        setRanks(c.thresholds);
        SpellProgressData data;
        getSpellProgressData(data, c.points);
        EXPECT_EQ(std::vector<int>({data.points, data.rankPoints, data.rank, data.percent}),
                  std::vector<int>({c.expected.points, c.expected.rankPoints, c.expected.rank,
                                    c.expected.percent}))
            << c.points << " points over " << c.thresholds.size() << " ranks";
    }
    // The player's own mastery: 60 air points of the fixture.
    setRanks({0, 100, 300});
    // This overload takes the school and reads the player's points itself: 60 is below the second
    // threshold, 100, so the rank is 1.
    SpellProgressData data;
    getSpellProgressData(data, World::sharedInstance().getDmgTypeById(3));
    EXPECT_EQ(data.points, 60);
    EXPECT_EQ(data.rank, 1);
}

TEST_F(BookDetailTest, AChainListsItsFirstLearntSpellOnceAndUnlearntChainsTheirFirstSpell) {
    // Arguments as the results show them: id, school, first spell of the chain, next spell, order.
    // School 3 gets the chains 31-32-33, 35-36, 37 and 38.
    setSpells({spell(31, 3, 31, 32, 5), spell(32, 3, 31, 33, 5), spell(33, 3, 31, 0, 5),
               spell(35, 3, 35, 36, 1), spell(36, 3, 35, 0, 1), spell(37, 3, 37, 0, 3),
               spell(38, 3, 38, 0, 3), spell(11, 1, 11, 0, 0)});
    // 32 first: it gives the chain's entry, 31 of the same chain none; 11
    // is of another school.
    World::sharedInstance().user().getImpl().spellIds = {32, 11, 31, 999};
    SpellChains chains;
    getSpellsByFirstSpellId(chains, World::sharedInstance().getDmgTypeById(3), SpellsType::All);
    ASSERT_EQ(chains.size(), 4u);
    // Read after the size check, because operator[] would add a missing key and change the count.
    EXPECT_EQ(chains[31].size(), 3u);
    std::vector<SpellForSort> list;
    getSortedSpellsForSort(list, chains);
    // A null spell reads as 0: an unlearnt chain has no current spell and offers its first one as
    // next, while the learnt 32 offers 33.
    auto const id = [](Spell const* s) { return s ? s->get<"id">() : 0; };
    std::vector<std::vector<int>> got;
    for (auto const& entry : list)
        got.push_back({entry.order, id(entry.spell), id(entry.nextSpell)});
    // Equal orders (37 and 38) read in id order every time.
    EXPECT_EQ(got,
              (std::vector<std::vector<int>>{{1, 0, 35}, {3, 0, 37}, {3, 0, 38}, {5, 32, 33}}));
    EXPECT_EQ(chains.size(), 3u) << "only the chains without a learnt spell are left";
}

TEST_F(BookDetailTest, TheKindOfSpellsFiltersTheChains) {
    core::Amf dragon = spell(36, 3, 36, 0, 1);
    dragon["dragonFormSpell"] = true;
    setSpells({spell(35, 3, 35, 0, 1), dragon});
    DmgType const* air = World::sharedInstance().getDmgTypeById(3);
    struct Case {
        SpellsType type;
        std::vector<int> firsts;
    } const cases[] = {
        {SpellsType::All, {35, 36}}, {SpellsType::Ordinary, {35}}, {SpellsType::DragonForm, {36}}};
    for (auto const& c : cases) {
        SpellChains chains;
        getSpellsByFirstSpellId(chains, air, c.type);
        std::vector<int> firsts;
        for (auto const& [first, spells] : chains) firsts.push_back(first);
        // Sorted so that the check does not rest on the map's iteration order.
        std::sort(firsts.begin(), firsts.end());
        EXPECT_EQ(firsts, c.firsts) << int(c.type);
    }
}

// The first line shows that the fixture's player passes; every refusal after it restores what the
// previous step broke, so that one condition at a time is at fault.
TEST_F(BookDetailTest, SchoolPagesShowOnlyWithALearntSpellAndASchoolOfTheClass) {
    EXPECT_TRUE(isNeedToShowTrendPages());
    World& world = World::sharedInstance();
    world.user().setTrend(4);
    EXPECT_FALSE(isNeedToShowTrendPages()) << "no school of class 4";
    world.user().setTrend(2);
    world.user().getImpl().spellIds.clear();
    EXPECT_FALSE(isNeedToShowTrendPages());
    world.user().getImpl().spellIds = {31};
    setSchools({school(3, "Воздух", 2, "")});
    EXPECT_FALSE(isNeedToShowTrendPages()) << "a school without a mastery attribute";
}

TEST_F(BookDetailTest, ACellOfTheClassCarriesTheFightCheckBoxAndFollowsItsEvent) {
    World& world = World::sharedInstance();
    auto own = Morvik::create<CheckedItemCell>(CheckedItemCellData(world.getSpellById(31)),
                                               CheckedItemCell::kBackground);
    auto other = Morvik::create<CheckedItemCell>(CheckedItemCellData(world.getSpellById(11)),
                                                 CheckedItemCell::kBackground);
    EXPECT_EQ(own->getPlace(), "currentSpells");
    EXPECT_EQ(own->getItemTplId(), 131);
    EXPECT_EQ(own->getCheckboxState(), GUIItemCell::CheckboxChecked);
    EXPECT_EQ(other->getPlace(), "currentSpellsWithoutCheckbox");
    EXPECT_EQ(other->getCheckboxState(), GUIItemCell::CheckboxNone);

    // Both flags are saved, so the second cell's unchanged state shows that it does not react, not
    // that nothing happened to its spell.
    world.user().saveFightSpellsDisabled(31, true);
    world.user().saveFightSpellsDisabled(11, true);
    drain();
    EXPECT_EQ(own->getCheckboxState(), GUIItemCell::CheckboxEmpty);
    EXPECT_EQ(other->getCheckboxState(), GUIItemCell::CheckboxNone) << "ignores event 116";
    world.user().saveFightSpellsDisabled(31, false);
    world.user().saveFightSpellsDisabled(11, false);
    drain();
    EXPECT_EQ(own->getCheckboxState(), GUIItemCell::CheckboxChecked);
}

} // namespace
