// Modules by name: the availability rules in their order, each with its
// reason shown under the caller's title or kept silent without one, and the
// module table's open and close branches.
#include "gui/main/MainScreenTestSupport.h"

#include "support/AmfValues.h"
#include "templates/Npc.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"

#include <string>

namespace {

using testing_support::object;

// Sets up one world for the rules to be tried on: a prison punishment type, a map button that
// needs level 10, and a deny attribute each for the store and the auction, then a main GUI in the
// normal state. World and its user are shared by all tests in the program, so TearDown has to
// empty every table and user value that SetUp or a test filled.
class ModulesTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the rest
        // would run on a fixture that was never finished.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // imprison() gives its record this same type number, 3; change one and the other must
        // follow, or the user no longer counts as imprisoned.
        world.setEnums(AmfMap<AmfMap<int>>(object({{"punishmentType", object({{"prison", 3}})}})));
        world.setMenuButtons(
            AmfMap<MenuButton>(object({{"map", object({{"code", "map"}, {"level", 10}})}})));
        world.setNpcs(
            AmfLongMap<Npc>(object({{"7", object({{"id", 7}, {"denyAttr", "noShop"}})}})));
        // The store is barred by way of Npc 7 and its denyAttr, so the user's noShop decides it;
        // the auction's attribute is named here directly.
        world.setSettings(
            Settings(object({{"globalStoreNpc", 7}, {"denyAuctionAttr", "noAuction"}})));
        makeGui();
        // This state builds the windows and fills the slots; in state 0 the slots the tests reach
        // into would be empty.
        gui->setState(MainGUI::StateNormal);
    }
    void TearDown() override {
        UserVO& user = World::sharedInstance().user();
        user.setPunishments({});
        user.setAttrs({{"noShop", 0}, {"noAuction", 0}});
        World& world = World::sharedInstance();
        world.setEnums({});
        world.setMenuButtons({});
        world.setNpcs({});
        world.setSettings(Settings());
        // A level cannot be set back to none: the user starts afresh.
        user.reset("init");
        MainScreenTest::TearDown();
    }
    static void imprison() {
        World::sharedInstance().user().setPunishments(
            AmfLongMap<PunishmentTpl>(object({{"8", object({{"id", 8}, {"type", 3}})}})));
    }
    // The reason shown for the module under a title, or "" when allowed.
    std::string reason(std::string const& name) {
        // Alerts pile up over a test, so only the growth counts: with 3 before and 4 after, this
        // call added one, and the last entry is its own.
        std::size_t const before = gui->getShownAlerts().size();
        bool const allowed = gui->isInterfaceAvailable(name, "T");
        std::size_t const shown = gui->getShownAlerts().size() - before;
        // A mismatch comes back as a sentence no test expects, so an alert for an allowed module,
        // or a refusal with none or two, fails the caller's comparison.
        if (allowed) return shown ? "allowed, yet an alert" : "";
        return shown == 1 ? gui->getShownAlerts().back().text : "refused without a reason";
    }
};

TEST_F(ModulesTest, EachRuleGivesItsReasonUnderATitle) {
    EXPECT_EQ(reason("map"), "Будет доступно с 10 уровня") << "the level gate comes first";
    World::sharedInstance().user().setAttrs({{"noAuction", 1}, {"noShop", 1}});
    EXPECT_EQ(reason("auction"), "В текущий момент аукцион недоступен");
    EXPECT_EQ(reason("store"), "В текущий момент магазин недоступен");
    // Neither attribute touches the battles, which shows that the two refusals above are not a
    // general ban.
    EXPECT_EQ(reason("battles"), "");
    imprison();
    struct Case {
        char const* name;
        char const* text;
    };
    // Both deny attributes are still 1 here, yet the auction and the store now answer with the
    // punishment's text: the punishment is checked before the attributes. The chat's empty text
    // means that prison leaves it open.
    Case const cases[] = {
        {"auction", "Участвовать в аукционе запрещено, на Вас наложено наказание"},
        {"store", "Магазин недоступен, на Вас наложено наказание"},
        {"battles", "Сражения недоступны, на Вас наложено наказание"},
        {"clans", "Клан недоступен, на Вас наложено наказание"},
        {"book", "Книга магии недоступна при наличии наказания"},
        {"professions", "Профессии недоступны, на Вас наложено наказание"},
        {"taskslog", "Журнал заданий недоступен, на Вас наложено наказание"},
        {"bag", "Вы не можете использовать рюкзак, на Вас наложено наказание"},
        {"chat", ""},
    };
    for (Case const& c : cases) EXPECT_EQ(reason(c.name), c.text) << c.name;
    // The last alert is the bag's, since the chat row after it adds none.
    EXPECT_EQ(gui->getShownAlerts().back().title, "T");
}

TEST_F(ModulesTest, WithoutATitleTheRefusalIsSilentAndNothingOpens) {
    imprison();
    std::size_t const before = gui->getShownAlerts().size();
    EXPECT_FALSE(gui->isInterfaceAvailable("book", ""));
    // Given no parameters, openModule refuses with false and adds no alert; the count taken at the
    // start covers both calls.
    EXPECT_FALSE(gui->openModule("book", {}));
    EXPECT_EQ(gui->getShownAlerts().size(), before);
    EXPECT_FALSE(slots().book->isOpen());
}

TEST_F(ModulesTest, OpeningAndClosingByName) {
    MainGUI::Slots& s = slots();
    // Opened on the widget itself, so that opening the book has a window to push out.
    s.auction->open();
    EXPECT_TRUE(gui->openModule("book", {}));
    EXPECT_TRUE(s.book->isOpen());
    EXPECT_FALSE(s.auction->isOpen()) << "the auction gives way";
    EXPECT_TRUE(gui->openModule("battles", {{"id", 4}}));
    EXPECT_EQ(s.arenaWindow->getQueueToShow(), 4) << "waits for the queue list";
    EXPECT_TRUE(gui->openModule("admin", {{"nick", std::string("Ann")}}));
    EXPECT_TRUE(s.admin->isOpen()) << "with the nick and no page";
    s.admin->close();
    // No record, no window, nothing to do: still true.
    EXPECT_TRUE(gui->openModule("qx", {}));
    EXPECT_TRUE(gui->openModule("forum", {}));
    EXPECT_FALSE(gui->isWebWindowOpen());
    // Any other name opens the child of that module name.
    EXPECT_TRUE(gui->openModule("dressroom", {}));
    EXPECT_TRUE(s.dressRoom->isOpen());
    EXPECT_TRUE(gui->closeModule("dressroom"));
    EXPECT_FALSE(s.dressRoom->isOpen());
    // A name that matches nothing gives false here, while openModule above answers true for a name
    // without a record.
    EXPECT_FALSE(gui->closeModule("nothing"));
    // The windows' reports keep the list of open modules.
    EXPECT_EQ(gui->getTopOpenModule(), "");
    // The reports wait in the queue, so the list is still empty just above although windows are
    // open. Once delivered, the book and the battles remain, admin and dressroom having been
    // closed again, and the battles are on top as the later of the two.
    drain();
    EXPECT_TRUE(gui->isModuleOpen("book"));
    EXPECT_FALSE(gui->isModuleOpen("dressroom"));
    EXPECT_EQ(gui->getTopOpenModule(), "battles");
}

TEST_F(ModulesTest, ModuleRequestsOnTheBusOpenAndClose) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(318),
                                           {{"module", std::string("map")}, {"id", 1}});
    // The request is queued while the user is still below the map's level, and the level is raised
    // before the queue runs. The map opens, so the rule is applied on delivery, and level 10
    // itself satisfies a gate of 10.
    World::sharedInstance().user().setLevel(10);
    drain();
    EXPECT_TRUE(slots().map->isOpen());
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(317), {{"module", std::string("map")}});
    drain();
    EXPECT_FALSE(slots().map->isOpen());
}

} // namespace
