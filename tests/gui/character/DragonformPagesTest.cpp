// The dragon form page: shown only while the form's attribute is set, built
// once and reloaded when the form comes or goes (not on every attribute
// change); its options, and the skills re-keyed along the classes' cycle.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/pages/GUIDragonformPage.h"
#include "gui/windows/pages/GUIDragonformView.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVOImpl.h"

#include <tuple>
#include <vector>

namespace {

using namespace charactertest;

// Raised after the user's attributes are written; the page answers it by reading the form's
// attribute again.
constexpr Evt EvtAttrs = static_cast<Evt>(157);

// Stands in for the information half that owns the page. The page reports to it whenever it loads,
// so the number of recorded modes doubles as a count of reloads.
struct FormHost : GUIUserInfoInterface {
    void setMode(int mode, bool keep, bool stats) override { modes.push_back({mode, keep, stats}); }
    std::vector<std::tuple<int, bool, bool>> modes;
};

class DragonformPageTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Names the attribute that decides whether the player has the form; setForm writes the
        // same key.
        world.setDragonformSettings(DragonformSettings(object({{"attr", "nefilim"}})));
        // Three classes in a cycle, and a fourth whose cycle is broken.
        world.setTrends(AmfLongMap<Trend>(object({
            {"1", object({{"id", 1}, {"code", 1}, {"antiCode", 2}, {"primaSkill", "str"}})},
            {"2", object({{"id", 2}, {"code", 2}, {"antiCode", 3}, {"primaSkill", "dex"}})},
            {"3", object({{"id", 3}, {"code", 3}, {"antiCode", 1}, {"primaSkill", "int"}})},
            {"4", object({{"id", 4}, {"code", 4}, {"antiCode", 9}, {"primaSkill", "luck"}})},
        })));
        // Skill translation starts from the player's own class, so the expected numbers below hold
        // only for class 1.
        world.user().getImpl().trend = 1;
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        // Settings, classes and attributes sit in the World singleton and have to be emptied for
        // the tests that follow.
        world.setDragonformSettings({});
        world.setTrends({});
        world.user().getImpl().attrs.clear();
        world.user().getImpl().trend = 0;
        CharacterWindowsTest::TearDown();
    }
    // Turning the form off writes 0 and keeps the key, so the page has to look at the value and
    // not at the key's presence. The event is dispatched, not scheduled, so the page has reacted
    // by the time this returns.
    static void setForm(bool on) {
        World::sharedInstance().user().getImpl().attrs["nefilim"] = on ? 1 : 0;
        Model::sharedInstance()->dispatchEvent(EvtAttrs, {});
    }
    // Asks for all four positions and skips the empty ones, so a page with fewer options gives a
    // shorter list in the same order.
    static std::vector<std::string> titles(GUIDragonformPage const& page) {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i)
            if (auto const& item = page.getItem(i)) out.push_back(item->getTitle());
        return out;
    }
};

TEST_F(DragonformPageTest, TheFormTurnsThePageOnAndOffAndReloadsOnlyThen) {
    FormHost host;
    auto page = GUIDragonformPage::dragonformPage(&host, false, false);
    page->setWidthAndHeight(900, 700);
    page->load();
    EXPECT_TRUE(page->getUnavailableLabel()->getIsVisible());
    EXPECT_EQ(page->getUnavailableLabel()->getString(), "Нефилим недоступен");
    EXPECT_FALSE(page->getTabs());
    // The page reports its mode to the host even when it has only the notice to show.
    EXPECT_EQ(host.modes.back(), std::make_tuple(6, true, false));

    setForm(true);
    // The tabs are first made when the form appears, not when the page loads without it.
    ASSERT_TRUE(page->getTabs());
    EXPECT_FALSE(page->getUnavailableLabel()->getIsVisible());
    EXPECT_EQ(titles(*page), (std::vector<std::string>{"Экипировка", "Характеристики",
                                                       "Снять все", "Комплекты"}));
    // Four options share two pages, the equipment and the characteristics.
    EXPECT_EQ(page->getSwitcher()->getPagesCount(), 2);
    // Kept to compare by identity later: getting the form back must show this same object and not
    // a new one.
    auto const tabs = page->getTabs();
    auto const loads = host.modes.size();
    // Another attribute change while the form stays: no reload.
    setForm(true);
    EXPECT_EQ(host.modes.size(), loads);

    // Losing the form shows the notice at once; getting it back reuses the block.
    setForm(false);
    EXPECT_TRUE(page->getUnavailableLabel()->getIsVisible());
    EXPECT_FALSE(page->getTabs()->getIsVisible());
    setForm(true);
    EXPECT_EQ(page->getTabs(), tabs);
    EXPECT_TRUE(page->getTabs()->getIsVisible());
    page->unload();
    // Unloaded, it no longer follows the attributes.
    std::size_t const unloaded = host.modes.size();
    setForm(false);
    EXPECT_EQ(host.modes.size(), unloaded);
}

TEST_F(DragonformPageTest, TheOptionsSwitchPagesAndTakingOffAsksFirst) {
    // The form is set before the page exists, so load has to read the attribute itself and can't
    // rely on an event. The page is also made without a host here, which it must accept.
    setForm(true);
    auto page = GUIDragonformPage::dragonformPage(nullptr, false, false);
    page->setWidthAndHeight(900, 700);
    page->load();
    ASSERT_TRUE(page->getItem(3));
    page->onWidgetAction(page->getItem(3).get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(page->getTabs()->getSelectedItem(), page->getItem(3));
    // Opening again with "Комплекты" selected goes back to the equipment.
    page->unload();
    page->load();
    EXPECT_EQ(page->getTabs()->getSelectedItem(), page->getItem(0));
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getInfoPage());
    page->onWidgetAction(page->getItem(1).get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(page->getSwitcher()->getCurrentPage(), page->getStatsPage());

    // The push only brings up the question; the test inspects the confirming button but doesn't
    // press it.
    page->onWidgetAction(page->getItem(2).get(), 0, EvtWidgetPush, {});
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Нефилим");
    EXPECT_EQ(screen->button("Снять").getColor(), "Red");
    EXPECT_EQ(screen->button("Снять").getTag(), -219);
    page->unload();

    // With the second argument true the page leaves out taking everything off and the sets.
    auto other = GUIDragonformPage::dragonformPage(nullptr, true, false);
    other->setWidthAndHeight(900, 700);
    other->load();
    EXPECT_EQ(titles(*other), (std::vector<std::string>{"Экипировка", "Характеристики"}));
    other->unload();
}

TEST_F(DragonformPageTest, SkillsAreReKeyedAlongTheClassCycle) {
    // "int" is left out to show how a missing main skill is treated, and "hp" is no class's main
    // skill, so it must pass through untouched.
    AmfMap<double> const skills(object({{"str", 10}, {"dex", 20}, {"hp", 7}}));
    struct Case {
        int trend;
        std::map<std::string, double> expected;
    };
    // The cycle follows antiCode: 1 to 2, 2 to 3, 3 back to 1. Translating to the player's own
    // class moves nothing but still adds the missing int as 0. Class 4 points to code 9, which no
    // class has, so the skills come back without even that added entry.
    std::vector<Case> const cases = {
        // The player is class 1: to class 2, str moves to dex, dex to int,
        // and the absent int counts 0 for str.
        {2, {{"str", 0}, {"dex", 10}, {"int", 20}, {"hp", 7}}},
        {1, {{"str", 10}, {"dex", 20}, {"int", 0}, {"hp", 7}}},
        // A broken cycle leaves the skills as they are.
        {4, {{"str", 10}, {"dex", 20}, {"hp", 7}}},
    };
    for (auto const& c : cases) {
        AmfMap<double> const out = GUIDragonformStats::translateSkillsToTrend(skills, c.trend);
        // Compared as a whole map, so an extra key or a missing zero entry fails as well as a
        // wrong number.
        std::map<std::string, double> const got(out.begin(), out.end());
        EXPECT_EQ(got, c.expected) << "to class " << c.trend;
    }
}

TEST_F(DragonformPageTest, TheInformationHalfShowsTheFormPage) {
    auto info = GUIUserInfo::userInfo(900, 700, false);
    // No form is set in this test, so the page is shown with its notice: choosing the mode doesn't
    // depend on having the form.
    info->setMode(ModeDragonform, false, false);
    EXPECT_EQ(info->getShownPage(), info->getDragonformPage());
    EXPECT_TRUE(info->getDragonformPage()->getUnavailableLabel()->getIsVisible());
    info->setMode(ModeUser, false, false);
    EXPECT_EQ(info->getShownPage(), std::shared_ptr<GUIPropertyPage>(info->getUserPage()));
}

} // namespace
