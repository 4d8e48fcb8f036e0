// The professions window tests' fixture: the farm-point fixture (a main GUI
// of 1200 × 800 against a game server peer on loopback, a set server clock)
// with the professions window's tables: the farm profession 1, the craft
// professions 2 "Портной" ("order" 2) and 3 "Кузнец" ("order" 1), the
// reputation 2 ("smithRep") of ranks 21, 22, 23 at 0, 100 and 1000 points;
// recipe groups 10 "Оружие" with its sub-group 11 "Клинки" and 12 "Тайное"
// (only an administrators' recipe); recipes 100 "Меч" (group 10, scheme 62,
// ingredients 3 × item 61 and 1 × item 50, 600 s to make, 60 s cooldown),
// 101 "Кинжал" (group 11), 102 (admin, group 12) of profession 3 and 103
// "Игла" of profession 2, which also makes item 60. The player has learned
// recipe 100 and holds 3 of item 61 and 1 of item 50. Everything is put
// back in TearDown.
#pragma once

#include "gui/professions/ProfessionsTestSupport.h"

#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/professions/CraftInfo.h"
#include "gui/windows/professions/CraftList.h"
#include "gui/windows/professions/CraftPage.h"
#include "gui/windows/professions/ProfessionsWindow.h"
#include "messages/records/UserInfoParts.h"
#include "templates/ProfessionTemplates.h"

#include <functional>
#include <memory>
#include <string>

namespace crafttest {

using testing_support::object;
using namespace Gui::Professions;

// Builds a small crafting world in the shared World singleton and drives the professions window
// against it. SetUp runs the base fixture first, then replaces the World's tables, fills the
// user's recipes and bag, and takes the window from the GUI's slots. A test then calls openWindow
// and reads pages through craftPage, list headers through groupIds and the peer's record through
// commands. The World and its user outlive a test, so TearDown undoes the user's changes before
// the base fixture goes down. Derived fixtures call this SetUp first and then replace the tables
// they need.
class CraftTest : public proftest::ProfessionsTest {
protected:
    void SetUp() override {
        ProfessionsTest::SetUp();
        // IsSkipped can only be true once the base SetUp has run, so the check follows it.
        // TearDown tests the same condition, since a skipped test has nothing here to undo.
        if (IsSkipped()) return;
        auto& frames = engine::SpriteFrameCache::shared();
        // The pictures are aliases of one frame that is already loaded, so a lookup by these names
        // finds something. The names s2 and s3 must match the tabBigPicture values of professions
        // 2 and 3 below.
        for (char const* name : {"static/data/gui/icons/tabFarmProfs.png", "static/data/gui/s2.png",
                                 "static/data/gui/s3.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        World& world = World::sharedInstance();
        // The order values run against the ids: by order, profession 3 comes before 2. Profession
        // 2 has no reputation, link or collection, while 3 has all three, so both cases are at
        // hand.
        world.setProfs(table<Prof>({
            {1, object({{"id", 1}, {"title", "Травник"}, {"type", "farm"}, {"reputationId", 1}})},
            {2, object({{"id", 2},
                        {"title", "Портной"},
                        {"type", "craft"},
                        {"order", 2},
                        {"tabBigPicture", "static/data/gui/s2.png"}})},
            {3, object({{"id", 3},
                        {"title", "Кузнец"},
                        {"type", "craft"},
                        {"order", 1},
                        {"reputationId", 2},
                        {"link", "https://game.example/smith"},
                        {"collectionId", 12},
                        {"tabBigPicture", "static/data/gui/s3.png"}})},
        }));
        // The attr value names the user attribute that holds the points, so "smithRep" here has to
        // match the attribute TearDown sets back to 0.
        world.setReputations(table<Reputation>({{1, object({{"id", 1}, {"attr", "herbRep"}})},
                                                {2, object({{"id", 2}, {"attr", "smithRep"}})}}));
        // Each attrValue is the number of points from which a rank holds: 150 points of smithRep
        // lie between 100 and 1000 and so belong to rank 22. Rank 1 is written out because rank()
        // is fixed to reputation 2.
        world.setReputationRanks(ReputationRanks(object({
            {"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 20}})},
            {"21", rank(21, "Ученик", 0, 3)},
            {"22", rank(22, "Подмастерье", 100, 4)},
            {"23", rank(23, "Мастер", 1000, 5)},
        })));
        // The qualities 3 to 5 are the ones the ranks above refer to. Every repRankColor differs
        // from its color, so a test can tell which of the two a widget took.
        world.setQualities(AmfLongMap<Quality>(object({
            {"3", object({{"id", 3}, {"color", "0x00A000"}, {"repRankColor", "0x000003"}})},
            {"4", object({{"id", 4}, {"color", "0x0000A0"}, {"repRankColor", "0x000004"}})},
            {"5", object({{"id", 5}, {"color", "0xA00000"}, {"repRankColor", "0x000005"}})},
        })));
        setTemplates({item(50, "Ромашка"), item(60, "Меч"), item(61, "Руда"),
                      item(62, "Схема меча"), item(63, "Кинжал")});
        // Groups 10 and 11 share the order 1.0; parentGroupId alone makes 11 a child of 10.
        world.setRecipeGroups(table<RecipeGroup>({
            {10, object({{"id", 10}, {"title", "Оружие"}, {"order", 1.0}})},
            {11, object({{"id", 11}, {"title", "Клинки"}, {"order", 1.0}, {"parentGroupId", 10}})},
            {12, object({{"id", 12}, {"title", "Тайное"}, {"order", 2.0}})},
        }));
        // Recipes 100 and 103 share group 10 and product 60 and differ in profession, so neither
        // the group nor the product identifies a profession's recipe. Recipes 101 and 103 leave
        // out activator, process and cooldown.
        world.setRecipes(table<Recipe>({
            {100, object({{"id", 100},
                          {"title", "Меч"},
                          {"profId", 3},
                          {"recipeGroupId", 10},
                          {"itemTplId", 60},
                          {"activatorTplId", 62},
                          {"process", 600.0},
                          {"cooldown", 60.0}})},
            {101, object({{"id", 101},
                          {"title", "Кинжал"},
                          {"profId", 3},
                          {"recipeGroupId", 11},
                          {"itemTplId", 63}})},
            {102, object({{"id", 102},
                          {"title", "Секрет"},
                          {"profId", 3},
                          {"recipeGroupId", 12},
                          {"admin", true}})},
            {103, object({{"id", 103},
                          {"title", "Игла"},
                          {"profId", 2},
                          {"recipeGroupId", 10},
                          {"itemTplId", 60}})},
        }));
        // The order runs against the row ids: item 50 has order 1 although its row comes second.
        world.setRecipeIngredients(table<RecipeIngredient>({
            {1,
             object(
                 {{"id", 1}, {"recipeId", 100}, {"order", 2}, {"itemTplId", 61}, {"amount", 3}})},
            {2,
             object(
                 {{"id", 2}, {"recipeId", 100}, {"order", 1}, {"itemTplId", 50}, {"amount", 1}})},
        }));
        learn(100, 0, 0);
        // The bag covers recipe 100 exactly once: 3 of item 61 for the 3 needed, 1 of item 50 for
        // the 1 needed. Taking away a single unit makes the craft impossible.
        setBag({object({{"id", "o1"}, {"itemTplId", 61}, {"place", object({{"bag", 3}})}}),
                object({{"id", "h1"}, {"itemTplId", 50}, {"place", object({{"bag", 1}})}})});
        professions = slots().professions;
        // A fatal failure in SetUp skips the test's body but still runs TearDown, which is why
        // TearDown checks the pointer before closing the window.
        ASSERT_TRUE(professions);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            if (professions) professions->close();
            professions.reset();
            UserVO& user = World::sharedInstance().user();
            user.getImpl().recipes.clear();
            user.setAttribute("smithRep", 0);
        }
        ProfessionsTest::TearDown();
    }

    static core::Amf rank(int id, char const* title, int value, int quality) {
        return object({{"id", id},
                       {"title", title},
                       {"reputationId", 2},
                       {"attrValue", value},
                       {"quality", quality}});
    }
    static core::Amf item(int id, char const* title) {
        return object({{"id", id},
                       {"title", title},
                       {"quality", 3},
                       {"picture", "static/data/gui/items/herb.png"}});
    }
    // The player's learned entry, with the end times of a craft and a cooldown.
    static void learn(int recipeId, double process, double cooldown) {
        // Writing through the index replaces an earlier entry, so a test can call this again to
        // change the times. Zero for both, as in SetUp, means that neither a craft nor a cooldown
        // is running.
        World::sharedInstance().user().getImpl().recipes[recipeId] = UserInfoRecipe(
            object({{"id", recipeId}, {"process", process}, {"cooldown", cooldown}}));
    }

    void openWindow() {
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(gui->openModule("professions", {}));
        frames();
    }
    GUIPropertySheet& sheet() { return *professions->getPropertySheet(); }
    std::shared_ptr<Craft::Page> craftPage(int profId) {
        // The cast passes over pages of other kinds, such as the farm page; a profession without a
        // craft page gives null.
        for (int i = 0; i < sheet().getPagesCount(); ++i)
            if (auto page = std::dynamic_pointer_cast<Craft::Page>(sheet().getPageByIndex(i)))
                if (page->getProf()->get<"id">() == profId) return page;
        return nullptr;
    }
    // The list's group headers, top to bottom, by group id.
    static std::vector<int> groupIds(Gui::Expand::List::Frame const& list) {
        std::vector<int> out;
        // Rows are indexed from the bottom of the list, so the walk from the highest index down
        // yields them top to bottom. Missing headers and rows of another kind are left out.
        for (int i = list.getGroupItemFrameRange() - 1; i >= 0; --i)
            if (auto header = list.getGroupItem(i))
                if (auto row = std::dynamic_pointer_cast<Craft::List::GroupItem>(
                        header->getExpandButtonFrameInnerWidget()))
                    out.push_back(row->getRecipeGroup()->get<"id">());
        return out;
    }
    // The commands of that name the peer received.
    std::vector<core::Amf> commands(std::string const& name) const {
        // This reads what has arrived so far and does not wait, so let frames pass first when
        // checking that nothing was sent.
        return network_test::commandsNamed(peer, name);
    }
    // The first widget under `frame` that satisfies `match`, depth first.
    static GUIWidget* find(GUIFrame& frame, std::function<bool(GUIWidget&)> const& match) {
        // A child is tested before its own children, and `frame` itself is not tested. The result
        // is a plain pointer into the tree and lasts only as long as the widget does.
        for (auto const& child : frame.getWidgets()) {
            if (match(*child)) return child.get();
            if (auto* inner = dynamic_cast<GUIFrame*>(child.get()))
                if (GUIWidget* found = find(*inner, match)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<Window> professions;
};

} // namespace crafttest
