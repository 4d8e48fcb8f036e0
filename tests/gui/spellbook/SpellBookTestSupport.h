// The spell book tests' fixture: the character fixture (a main GUI in its
// normal state, the item tables, the bag, a game server peer on loopback)
// with three schools ("Огонь" code 1 for class 1, "Вода" code 2 for classes
// 1 and 2, "Воздух" code 3 for class 2, whose growth item is offer 50 at 10
// coins and 15 points), three ranks at 0, 100 and 300 points (levels 1, 5
// and 10), and spell chains: 11 (fire), 21 (water), 31 → 32 and 35 (air).
// The player is of class 2 and level 5, knows spell 31 and has 60 air
// points. Alerts are kept by a recording screen. The tables and the player
// are put back in TearDown.
#pragma once

#include "gui/character/CharacterTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/screen/ScreenPort.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/character/BookTrendPage.h"
#include "gui/windows/character/BookTrendsPage.h"
#include "gui/windows/character/BookWindow.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/SkillRecords.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"
#include "templates/SpellTemplates.h"
#include "user/UserVOImpl.h"

#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace spellbooktest {

using testing_support::object;

using charactertest::RecordingScreen;

// Builds a complete spell book world on top of the character fixture and gives tests short ways to
// open the window and read it. SetUp makes the GUI first, then fills the tables, then the player,
// and drains the queue before it takes the window, so a test starts with no setup event pending.
// The static builders make single records, and setSchools and setSpells replace a whole table with
// them, which lets a derived fixture swap the data after calling this SetUp. The readers look
// pages up anew at each call, so they also serve after a rebuild.
class SpellBookTest : public charactertest::CharacterTest {
protected:
    // Shared by school(), which names it as the air school's growth item, and by the store offer
    // made in SetUp; the two must agree for the school to find its offer.
    static constexpr int kGrowthOffer = 50;

    void SetUp() override {
        CharacterTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the GUI is used. Derived fixtures repeat the check for the same reason.
        if (IsSkipped()) return;
        makeGui(1200, 800);
        enterGame();
        gui->setState(MainGUI::StateNormal);
        screen = std::make_shared<RecordingScreen>();
        ScreenPort::install(screen);
        // The book's pictures are registered under their real names but all show the skin's centre
        // piece, so the widgets find a frame without the game's art.
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* name :
             {"static/data/gui/userInfo/bigPlus.png", "static/data/gui/book/bookLockedCellBg.png",
              "static/data/gui/userInfo/bigArrowRight.png", "static/data/gui/icons/bigArrowUp.png",
              "static/data/gui/separators/horizontal_yellow.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);

        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"slotMask", object({{"leftHand", 1}, {"rightHand", 2}, {"neck", 4}})},
                    {"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setTrends(AmfLongMap<Trend>(object({
            {"1", object({{"id", 1}, {"code", 1}, {"title", "Воин"}})},
            {"2", object({{"id", 2}, {"code", 2}, {"title", "Маг"}})},
        })));
        // The third argument is a mask of classes: 3 is 1 | 2, so "Вода" serves both classes,
        // while "Огонь" and "Воздух" serve one each.
        setSchools({school(1, "Огонь", 1, "fire"), school(2, "Вода", 3, "water"),
                    school(3, "Воздух", 2, "air")});
        world.setSpellRanks(AmfLongMap<SpellRank>(object({
            {"1", object({{"rank", 1}, {"attr", 0}, {"level", 1}})},
            {"2", object({{"rank", 2}, {"attr", 100}, {"level", 5}})},
            {"3", object({{"rank", 3}, {"attr", 300}, {"level", 10}})},
        })));
        // Spell 31 names 32 as its next, and 32 names 31 as its first, so the two make one chain.
        // The others name themselves as first and 0 as next, which makes chains of one. Only 32
        // has an upgrade cost: two of item 901 and one of 902.
        setSpells({spell(11, 1, 11, 0, 1), spell(21, 2, 21, 0, 1), spell(31, 3, 31, 32, 2),
                   spell(32, 3, 31, 0, 2, object({{"901", 2}, {"902", 1}})),
                   spell(35, 3, 35, 0, 1)});
        std::vector<core::Amf> tpls;
        // The templates from 111 to 135 are those of the five spells, 100 + id; 900 is the growth
        // item on sale, and 901 and 902 are the upgrade materials. A spell added above needs its
        // template here.
        for (int id : {111, 121, 131, 132, 135, 900, 901, 902})
            tpls.push_back(object({{"id", id}, {"title", "Предмет " + std::to_string(id)}}));
        setTemplates(tpls);
        // The offer takes its NPC from the settings, so it stays in the global store whatever id
        // they hold.
        int const globalNpc = world.getSettings().get<"globalStoreNpc">();
        world.setNpcItems(AmfLongMap<NpcItem>(
            object({{std::to_string(kGrowthOffer), object({{"id", kGrowthOffer},
                                                           {"npcId", globalNpc},
                                                           {"itemTplId", 900},
                                                           {"price", 10},
                                                           {"moneyType", 1}})}})));
        world.setNpcItemData();

        UserVO& user = world.user();
        user.getImpl().spellIds = {31};
        user.setTrend(2);
        user.setLevel(5);
        // 60 points lie between the thresholds 0 and 100, so the player is in rank 1 of air. Level
        // 5 already meets rank 2, which leaves the 40 missing points as the only obstacle.
        user.setAttribute("air", 60);
        Money money;
        money.setGameCoins(1000);
        user.setMoney(money);
        drain();
        book = slots().book.get();
        ASSERT_TRUE(book);
    }
    // This runs after a skipped or failed SetUp too, so book and gui may still be null. The GUI
    // goes back in as the screen port before the base fixture takes it down.
    void TearDown() override {
        if (book && book->isOpen()) book->close();
        if (gui) ScreenPort::install(gui);
        CharacterTest::TearDown();
    }

    static core::Amf school(int code, char const* title, int trends, char const* attr) {
        return object({{"code", code},
                       {"title", title},
                       {"trends", trends},
                       {"attr", attr},
                       {"color", "#102030"},
                       {"bigIcon", "static/data/gui/icons/school.png"},
                       {"growUpItem", code == 3 ? kGrowthOffer : 0},
                       {"upItemCapacity", 15}});
    }
    // Replaces the whole table, keyed by the code as text; if two schools share a code, the later
    // one wins.
    static void setSchools(std::vector<core::Amf> const& schools) {
        core::Amf table = object({});
        for (auto const& s : schools) table[std::to_string(static_cast<int>(s["code"]))] = s;
        World::sharedInstance().setDmgTypes(AmfLongMap<DmgType>(table));
    }
    // Item template 100 + id shows the spell.
    static core::Amf spell(int id, int school, int first, int next, int order,
                           core::Amf cost = object({})) {
        // The rank is 1 for every spell built here, 32 included; a test that needs another rank
        // sets it on the returned record.
        return object({{"id", id},
                       {"dmgType", school},
                       {"firstSpellId", first},
                       {"nextSpellId", next},
                       {"order", order},
                       {"rank", 1},
                       {"itemTplId", 100 + id},
                       {"upgradeCost", cost}});
    }
    static void setSpells(std::vector<core::Amf> const& spells) {
        core::Amf table = object({});
        for (auto const& s : spells) table[std::to_string(static_cast<int>(s["id"]))] = s;
        World::sharedInstance().setSpells(AmfLongMap<Spell>(table));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run against a closed book.
    void openBook() {
        ASSERT_TRUE(gui->openModule("book", {}));
        drain();
        ASSERT_TRUE(book->isOpen());
    }
    // The tabs' hints, in tab order.
    std::vector<std::string> tabs() const {
        // A tab without a hint text yields an empty string, so it still counts in the comparison
        // of the order.
        std::vector<std::string> out;
        for (auto const& tab : book->getPropertySheet()->getTabPanel()->getTabs())
            out.push_back(getEventData<std::string>(tab->getAltData(), "text", ""));
        return out;
    }
    // Any current page that is not a school page, or none at all, reads as "overview"; the hero
    // and dragon overviews are not told apart.
    std::string currentSchool() const {
        auto page = std::dynamic_pointer_cast<Gui::Book::Trend::Page>(
            book->getPropertySheet()->getCurrentPage());
        return page ? page->getDmgType()->get<"title">() : "overview";
    }
    Gui::Book::Trend::Page& schoolPage(char const* title) const {
        for (auto const& page : book->getSchoolPages())
            if (page->getDmgType()->get<"title">() == title) return *page;
        // ASSERT cannot be used in a function that returns a value, so an unknown title throws,
        // which ends the test as a failure.
        throw std::out_of_range(title);
    }

    std::shared_ptr<RecordingScreen> screen;
    // Not owned: the GUI's slot holds the window. It stays null until the end of SetUp.
    Gui::Book::Window* book = nullptr;
};

} // namespace spellbooktest
