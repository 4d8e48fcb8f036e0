// The spells bar and its cells: the mana line against a rounded cost, the
// cooldown counter, which spells a bar takes and in what order, the masked
// picture read back from its texture, and a tap that casts once.
#include "fight/FightControlsTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/text/Markup.h"
#include "fight/gui/controls/GUIFightSpellsBar.h"
#include "gl/GLTestSupport.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "support/ScreenOrder.h"
#include "user/Bag.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace fightcontrols_test;

// Serves both as the name the picture's frame is registered under and as the spell's
// "pictureSpell", so the two must stay equal for the cell to find it.
constexpr char const* kPicture = "static/data/gui/spells/fire.png";

class SpellCellsTest : public FightControlsTest {
protected:
    void SetUp() override {
        FightControlsTest::SetUp();
        if (IsSkipped()) return;
        picture("static/data/gui/fight/btn_spell.png", 20, 20);
        picture("static/data/gui/fight/btn_attack_hint.png", 40, 10);
        // The groups are in the shared world before the model sets up its own group data. Group 3
        // is the one that fire() belongs to and that the cost and lock tests change.
        World::sharedInstance().setSpellGroups(
            AmfLongMap<SpellGroup>(object({{"3", object({})}, {"4", object({})}})));
        model().initSpellGroup();
    }
    void TearDown() override {
        // The bag lives in the shared world and outlasts the fixture, so items left in it would
        // turn up in the bars of later tests.
        World::sharedInstance().user().getBag().clear();
        FightControlsTest::TearDown();
    }

    // A self-aimed spell of cost 9 in group 3.
    static core::Amf fire(int id = 100) {
        // The odd cost matters: halved it gives 4.5, which lets a test tell rounding down from
        // rounding up.
        return object({{"id", id},
                       {"title", "Огонь"},
                       {"spellManaCost", 9},
                       {"spellGroup", object({{"3", 1}})},
                       {"spellTargetType", kSelfTarget}});
    }
    // Top down: the column's index 0 is its bottom-most cell, the last added.
    static std::vector<int> ids(GUIFightSpellsBar const& bar) {
        std::vector<int> out;
        for (int i = bar.getItemCount() - 1; i >= 0; --i) out.push_back(bar.getItem(i)->getId());
        return out;
    }
};

TEST_F(SpellCellsTest, TheHintShowsTheSpellsNameAboveItsCost) {
    itemTpls({fire()});
    auto cell = GUIFightSpellCell::spellCell(100, "Огонь", 2, true);
    cell->updateSpellState();
    std::vector<GUIWidget*> const lines = testing_support::topToBottom(*cell->getHintFrame());
    // Gives a label's place from the top. A label that is not in the frame gets the size of the
    // list, one past the last valid place.
    auto at = [&lines](auto const& label) {
        return std::find(lines.begin(), lines.end(), label.get()) - lines.begin();
    };
    EXPECT_LT(at(cell->getNameLabel()), at(cell->getManaLabel()));
    // Rules out a mana label that is missing from the frame, which would otherwise pass the check
    // above as standing below the name.
    EXPECT_LT(at(cell->getManaLabel()), std::ssize(lines));
}

TEST_F(SpellCellsTest, TheLineShowsTheCostCutDownWhileTheCheckRoundsItUp) {
    itemTpls({fire()});
    model().setSpellGroupCost(3, 0.5); // 4.5
    auto cell = GUIFightSpellCell::spellCell(100, "Огонь", 2, true);
    struct Case {
        int mana;
        char const* colour;
        char const* hex;
        bool enabled;
    };
    int stamp = 1;
    // The cost of 4.5 is shown as 4 but checked as 5. With 4 mana the spell is therefore refused,
    // in red, although the line reads 4; with 5 mana it is allowed.
    for (Case const c : {Case{4, "redred", "#FF0000", false}, Case{5, "blue", "#62BEFF", true}}) {
        self->setMp(c.mana, stamp++, 0, true);
        cell->updateSpellState();
        EXPECT_EQ(cell->getManaLabel()->getString(), "Мана: 4") << c.mana;
        EXPECT_EQ(cell->getManaLabel()->getColor(), Gui::Default::Color(c.colour)) << c.mana;
        EXPECT_EQ(cell->getSpellButton()->getIsEnabled(), c.enabled) << c.mana;
        // The hint repeats the label's line as a sys tag, and its hex colour has to change along
        // with the label's colour.
        EXPECT_EQ(getEventData<std::string>(cell->getAltData(), "text", ""),
                  std::string("Огонь\n{sys Мана: 4, ") + c.hex + "}");
    }
    // The spell being cast at another fighter is not offered again.
    model().setCastTpl(100);
    // Mana is still 5, enough for the cost, so only the running cast can have disabled the button.
    cell->updateSpellState();
    EXPECT_FALSE(cell->getSpellButton()->getIsEnabled());
}

TEST_F(SpellCellsTest, ATitleFromTheServerCannotOpenATagInTheHint) {
    // The title carries a complete sys tag of its own, which would be read as markup if it reached
    // the hint unescaped.
    std::string const title = "Огонь{sys 999, red}";
    itemTpls({fire()});
    auto cell = GUIFightSpellCell::spellCell(100, title, 0, true);
    cell->updateSpellState();
    std::string const alt = getEventData<std::string>(cell->getAltData(), "text", "");
    // Searching backwards from position 0 can match only at the start, so this tests that the hint
    // begins with the escaped title and the cell's own tag.
    EXPECT_EQ(alt.rfind(Utils::escapeMarkup(title) + "\n{sys ", 0), 0u) << alt;
    // The single opening brace belongs to the cell's mana tag; the title must not add another.
    EXPECT_EQ(std::count(alt.begin(), alt.end(), '{'), 1) << alt;
    EXPECT_EQ(cell->getNameLabel()->getString(), title) << "the label shows it as written";
    EXPECT_EQ(cell->getRankLabel()->getString(), "*");

    // A picture name from the data that leaves the package is not read.
    auto spell = fire(101);
    spell["pictureSpell"] = "../../settings/secret.png";
    itemTpls({spell});
    auto outside = GUIFightSpellCell::spellCell(101, "Огонь", 1, true);
    EXPECT_FALSE(outside->getSpellButton()->getIsVisible());
    EXPECT_FALSE(outside->getSpellButton()->getTexture());
}

TEST_F(SpellCellsTest, TheCounterShowsTheRoundsLeftUntilTheGroupsLockEnds) {
    itemTpls({fire()});
    // Locks group 3 until round 5. The counter shows the difference to the current round: 5 - 4 =
    // 1 in round 4, 5 - 2 = 3 in round 2, and nothing in round 5, when the spell is free again.
    model().setSpellGroupRound(3, 5);
    auto cell = GUIFightSpellCell::spellCell(100, "Огонь", 1, true);
    struct Case {
        int round;
        char const* shown;
        bool enabled;
    };
    for (Case const c : {Case{4, "1", false}, Case{5, "", true}, Case{2, "3", false}}) {
        self->setRound(c.round);
        // 20 mana is well above the cost of 9, so the lock alone decides whether the button is
        // enabled.
        self->setMp(20, 100 + c.round, 0, true);
        cell->updateSpellState();
        EXPECT_EQ(cell->getCooldownLabel()->getString(), c.shown) << c.round;
        // The first character of an empty string is its terminator, so this expects the label to
        // be hidden exactly when no number is shown.
        EXPECT_EQ(cell->getCooldownLabel()->getIsVisible(), *c.shown != 0) << c.round;
        EXPECT_EQ(cell->getSpellButton()->getIsEnabled(), c.enabled) << c.round;
    }
    // The lock itself is untouched, with round 2 still before round 5, so the empty counter comes
    // from the fight not running.
    model().setStarted(false);
    cell->updateSpellState();
    EXPECT_EQ(cell->getCooldownLabel()->getString(), "") << "no cooldown outside a fight";
    EXPECT_EQ(cell->getManaLabel()->getString(), "Мана: 9") << "kept from the last fight read";
}

TEST_F(SpellCellsTest, BarsTakeTheirSpellsOpponentAimedFirstThenByOrder) {
    // Templates 104 and 106 are items that carry the spells 105 and 107; the others are spells in
    // their own right. Only 101 ends the turn.
    itemTpls({
        object(
            {{"id", 101}, {"title", "Удар"}, {"spellTargetType", kOpp}, {"spellFinishTurn", true}}),
        object({{"id", 102}, {"title", "Щит"}, {"spellTargetType", kSelfTarget}}),
        object({{"id", 103}, {"title", "Пламя"}, {"spellTargetType", kSelfTarget}}),
        object({{"id", 104}, {"title", "Свиток"}, {"spells", object({{"0", 105}})}}),
        object({{"id", 105}, {"title", "Свет"}, {"spellTargetType", kSelfTarget}}),
        object({{"id", 106}, {"title", "Книга"}, {"spells", object({{"0", 107}})}}),
        object({{"id", 107}, {"title", "Тьма"}, {"spellTargetType", kSelfTarget}}),
        object({{"id", 108}, {"title", "Второй"}, {"spellTargetType", kOpp}}),
    });
    // The rank and order of a book spell come from here, not from its template. 103 is marked for
    // dragon form and must stay out of the normal bar.
    World::sharedInstance().setSpells(AmfLongMap<Spell>(object({
        {"1", object({{"id", 1}, {"itemTplId", 101}, {"rank", 2}, {"order", 9}})},
        {"2", object({{"id", 2}, {"itemTplId", 102}, {"rank", 1}, {"order", 1}})},
        {"3", object({{"id", 3}, {"itemTplId", 103}, {"dragonFormSpell", true}})},
        {"4", object({{"id", 4}, {"itemTplId", 108}, {"order", 3}})},
    })));
    // The fighter's book decides which spells are on offer. 999 has no template and must be
    // dropped without disturbing the rest.
    self->setSpells(FighterSpells(
        object({{std::to_string(kBook), object({{"a", object({{"itemTplId", 101}})},
                                                {"b", object({{"itemTplId", 102}})},
                                                {"c", object({{"itemTplId", 103}})},
                                                {"d", object({{"itemTplId", 108}})},
                                                {"e", object({{"itemTplId", 999}})}})}})));
    // Only an item placed in the slots brings its spell to the bar: 104 offers 105, while 106 lies
    // in the bag, so 107 never appears.
    World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(object({
        {"i1", object({{"id", "i1"}, {"itemTplId", 104}, {"place", object({{"slots", 1}})}})},
        {"i2", object({{"id", "i2"}, {"itemTplId", 106}, {"place", object({{"bag", 1}})}})},
    })));
    auto bar = GUIFightSpellsBar::fightSpellsBar();
    struct Case {
        int mode;
        std::vector<int> ids;
    };
    // Mode 0 takes all usable spells: 108 and 101 are aimed at the opponent and go by order, 3
    // before 9, then the self-aimed 105 and 102 follow. Mode 1 leaves out the turn-ending 101, and
    // mode -1 keeps nothing else.
    for (Case const& c :
         {Case{0, {108, 101, 105, 102}}, Case{1, {108, 105, 102}}, Case{-1, {101}}}) {
        bar->fill(c.mode);
        auto got = ids(*bar);
        EXPECT_EQ(got, c.ids) << "mode " << c.mode;
        // The bar of turn-ending spells, mode -1, has its hints on the other side from modes 0 and
        // 1.
        for (int i = 0; i < bar->getItemCount(); ++i)
            EXPECT_EQ(bar->getItem(i)->getHintOnRight(), c.mode >= 0);
    }
    bar->fill(0);
    std::vector<std::string> ranks;
    for (int i = bar->getItemCount() - 1; i >= 0; --i)
        ranks.push_back(bar->getItem(i)->getRankLabel()->getString());
    // Read against the order of mode 0: 108 has no rank, 101 has rank 2, 105 comes from an item
    // and 102 has rank 1.
    EXPECT_EQ(ranks, (std::vector<std::string>{"*", "2", "*", "1"})) << "rank 0 and items show *";

    // In dragon form only the dragon-form book spells, and no item spells.
    self->setDragonformVO(std::make_shared<DragonformVO>());
    self->getDragonformVO()->deserialize(object({{"botTplId", 9}}));
    // The bar is filled again under the new form, and the choice turns round: 103, left out
    // before, is now the only spell, and the slotted item's 105 is gone.
    bar->fill(0);
    EXPECT_EQ(ids(*bar), (std::vector<int>{103}));
}

TEST_F(SpellCellsTest, TheSpellOrderStaysStrictAndWeakWhenATemplateIsMissing) {
    itemTpls({
        object({{"id", 101}, {"spellTargetType", kOpp}}),
        object({{"id", 102}, {"spellTargetType", kSelfTarget}}),
        object({{"id", 108}, {"spellTargetType", kOpp}}),
    });
    // 999 and 998 have no template.
    std::vector<SpellCellData> const spells = {
        {101, 0, 0, 9, "a"}, {999, 0, 0, 0, "x"}, {102, 0, 0, 1, "b"},
        {108, 0, 0, 3, "c"}, {998, 0, 0, 0, "y"}, {102, 0, 0, 1, "d"},
    };
    // Two spells tie when neither sorts before the other; this is the notion of equality that the
    // sort works with.
    auto equivalent = [](SpellCellData const& a, SpellCellData const& b) {
        return !spellSortFunc(a, b) && !spellSortFunc(b, a);
    };
    // Tries every pair and triple of the six entries. The standard sorts require a strict weak
    // ordering, and a comparison that breaks it, say by treating a missing template as equal to
    // everything, makes their behaviour undefined.
    for (auto const& a : spells) {
        EXPECT_FALSE(spellSortFunc(a, a)) << a.title;
        for (auto const& b : spells) {
            std::string const ab = a.title + b.title;
            EXPECT_FALSE(spellSortFunc(a, b) && spellSortFunc(b, a)) << ab;
            for (auto const& c : spells) {
                std::string const abc = ab + c.title;
                EXPECT_FALSE(spellSortFunc(a, b) && spellSortFunc(b, c) && !spellSortFunc(a, c))
                    << abc << ": transitive";
                // Ties have to carry over as well: if a missing template tied with both 101 and
                // 102, which do not tie with each other, this would fail.
                EXPECT_FALSE(equivalent(a, b) && equivalent(b, c) && !equivalent(a, c))
                    << abc << ": ties are transitive";
            }
        }
    }
    std::vector<SpellCellData> sorted = spells;
    // A stable sort keeps tied entries in input order, so b stays before d and x before y. The
    // opponent-aimed c and a come first, with orders 3 and 9.
    std::stable_sort(sorted.begin(), sorted.end(), spellSortFunc);
    std::string order;
    for (auto const& spell : sorted) order += spell.title;
    EXPECT_EQ(order, "cabdxy") << "the missing ones last, in their own order";
}

TEST_F(SpellCellsTest, RefillingKeepsOneSetOfCellsAndOneRegistration) {
    itemTpls({fire()});
    World::sharedInstance().setSpells(
        AmfLongMap<Spell>(object({{"1", object({{"id", 1}, {"itemTplId", 100}})}})));
    self->setSpells(FighterSpells(
        object({{std::to_string(kBook), object({{"a", object({{"itemTplId", 100}})}})}})));
    auto bar = GUIFightSpellsBar::fightSpellsBar();
    bar->fill(0);
    // The second fill has to replace the first one's cells; if it added to them, the count below
    // would be 2.
    bar->fill(0);
    ASSERT_EQ(bar->getItemCount(), 1);
    // No mana is left for a spell that costs 9. The cell is not updated by hand here, so the
    // button can change only through the event that follows.
    self->setMp(0, 5, 0, true);
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_FALSE(bar->getItem(0)->getSpellButton()->getIsEnabled()) << "Evt 51 refreshes";
    self->setMp(20, 6, 0, true);
    model().dispatchEvent(EvtFightNearPairMode, {});
    EXPECT_TRUE(bar->getItem(0)->getSpellButton()->getIsEnabled()) << "Evt 36 refreshes";
    // Clearing must leave no cells behind, even after the double fill.
    bar->clear();
    EXPECT_EQ(bar->getItemCount(), 0);
}

TEST_F(SpellCellsTest, ATapCastsOnceAndAnOpponentTurnEnderHidesTheControls) {
    itemTpls({object({{"id", 101}, {"spellTargetType", kOpp}, {"spellFinishTurn", true}})});
    // Records the events with code 59 that the model sends, which is how the test counts casts.
    Heard heard(model(), {59});
    auto cell = GUIFightSpellCell::spellCell(101, "Удар", 1, true);
    cell->updateSpellState();
    ASSERT_TRUE(cell->getSpellButton()->getIsEnabled());
    auto* button = cell->getSpellButton().get();
    // The push goes straight to the cell's handler, past the button. A disabled button therefore
    // cannot swallow the second push, and the cell itself has to refuse it.
    cell->onWidgetAction(button, 0, EvtWidgetPush, {});
    EXPECT_FALSE(button->getIsEnabled());
    cell->onWidgetAction(button, 0, EvtWidgetPush, {});
    EXPECT_EQ(heard.codes, (std::vector<int>{59})) << "the second tap does nothing";
}

TEST_F(SpellCellsTest, ThePictureKeepsOnlyTheMasksShape) {
    // The mask: opaque but for its four corner pixels; the picture one flat
    // colour.
    int const size = 8;
    std::vector<std::uint8_t> mask(size * size * 4, 255);
    // The fourth byte of each pixel is its alpha. For the corner (7, 7) the index is (7 * 8 + 7) *
    // 4 + 3 = 255, the last byte of the mask.
    for (int y : {0, size - 1})
        for (int x : {0, size - 1}) mask[std::size_t(y * size + x) * 4 + 3] = 0;
    engine::RasterImage maskImage;
    ASSERT_TRUE(maskImage.initWithPixels(size, size, 4, mask));
    auto maskTexture = engine::TextureCache::shared().addImage(maskImage, "mask#corners");
    // Both frames are in the cache before the cell is made, so it can find the mask and the
    // picture by name without any file.
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(maskTexture, engine::Rect{0, 0, float(size), float(size)}),
        "static/data/gui/fight/btn_spell_mask.png");
    std::vector<std::uint8_t> flat(size * size * 4);
    // The three colour channels all differ, so a swapped channel would show in the centre pixel.
    for (std::size_t i = 0; i < flat.size(); i += 4) {
        flat[i] = 30;
        flat[i + 1] = 200;
        flat[i + 2] = 90;
        flat[i + 3] = 255;
    }
    engine::RasterImage pictureImage;
    ASSERT_TRUE(pictureImage.initWithPixels(size, size, 4, flat));
    auto pictureTexture = engine::TextureCache::shared().addImage(pictureImage, "fire#flat");
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(pictureTexture, engine::Rect{0, 0, float(size), float(size)}),
        kPicture);
    auto spell = fire();
    spell["pictureSpell"] = kPicture;
    itemTpls({spell});

    auto cell = GUIFightSpellCell::spellCell(100, "Огонь", 1, true);
    auto const& button = cell->getSpellButton();
    ASSERT_TRUE(button->getIsVisible()) << "shown once its picture arrived";
    auto texture = button->getTexture();
    ASSERT_TRUE(texture);
    // Getting the picture's own texture back would mean that the mask had not been applied.
    ASSERT_NE(texture, pictureTexture) << "a merged texture";
    // The size is taken from the merged texture and not assumed to be that of the source images.
    int const w = texture->getPixelsWide();
    int const h = texture->getPixelsHigh();
    auto const pixels = gltest::readTexture(texture->getName(), w, h);
    auto at = [&](int x, int y) { return pixels.data() + (std::size_t(y) * w + x) * 4; };
    // The mask clears all four corners, so these checks hold whichever way up the rows are read
    // back.
    EXPECT_EQ(at(0, 0)[3], 0) << "a clear corner";
    EXPECT_EQ(at(w - 1, h - 1)[3], 0) << "a clear corner";
    std::uint8_t const* centre = at(w / 2, h / 2);
    // The centre keeps the picture's colour, with a tolerance of 2 per channel for rounding while
    // drawing.
    EXPECT_NEAR(centre[0], 30, 2);
    EXPECT_NEAR(centre[1], 200, 2);
    EXPECT_NEAR(centre[2], 90, 2);
    EXPECT_TRUE(button->getIsColored());
}

} // namespace
