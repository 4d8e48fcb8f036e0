// The spell book's pages against a game server peer on loopback: a school's
// rows (what "Изучить" sends, when it is refused, the texts that replace the
// costs), the "+" that buys mastery (its count, its alerts, a rebuild while
// its confirmation is open) and the schools overview.
#include "gui/spellbook/SpellBookTestSupport.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "templates/Settings.h"

namespace {

using namespace spellbooktest;
using Gui::Book::Trend::PageItem;

// Tests the book's school pages and its overview, both through the opened book and through rows
// and pages created alone. Player state such as the bag, points, level, money and learnt spells is
// written first, since rows, buttons and texts are built from it. Commands are checked in a fixed
// order: markCommands, then the tap or confirmation, then a wait for the expected number or for a
// while in which nothing may come. Button presses go either through real touches or straight to
// onWidgetAction.
class BookPagesTest : public SpellBookTest {
protected:
    // Fills the bag with the two items that spell 32 costs. A count of zero leaves the item out
    // altogether instead of adding an empty stack.
    void ownCosts(int first, int second) {
        std::vector<core::Amf> items;
        if (first > 0)
            items.push_back(
                object({{"id", "a"}, {"itemTplId", 901}, {"place", object({{"bag", first}})}}));
        if (second > 0)
            items.push_back(
                object({{"id", "b"}, {"itemTplId", 902}, {"place", object({{"bag", second}})}}));
        setBag(items);
    }
    // The air page, shown.
    Gui::Book::Trend::Page& airPage() {
        openBook();
        Gui::Book::Trend::Page& page = schoolPage("Воздух");
        book->selectPageByDmgType(page.getDmgType());
        return page;
    }
    // Looks a row up by the spell it offers, not the one already learnt; rows at the end of their
    // chain have no next spell and are passed over. A missing row throws, which fails the test
    // with the id as the message.
    static PageItem& rowOf(Gui::Book::Trend::Page& page, int nextSpellId) {
        for (auto const& row : page.getRows())
            if (row->getNextSpell() && row->getNextSpell()->get<"id">() == nextSpellId) return *row;
        throw std::out_of_range(std::to_string(nextSpellId));
    }
    // Presses the middle of the widget through its touch handlers, so a disabled button can
    // refuse, which a direct onWidgetAction call would not test. The frames afterwards let the
    // press take effect.
    void tap(GUIWidget& widget) {
        engine::Point const p = widget.convertToWorldSpace(
            {float(widget.getWidth() / 2), float(widget.getHeight() / 2)});
        widget.touchesBegan(at(p.x, p.y));
        widget.touchesEnded(at(p.x, p.y));
        step(4);
    }
    // Builds a row without a book, from the player's state at that moment. An id of 0 stands for
    // no spell on that side, and the colour 0x10, 0x20, 0x30 comes back in the texts as #102030.
    static std::shared_ptr<PageItem> row(int spellId, int nextSpellId, int points, int rank) {
        World& world = World::sharedInstance();
        return Morvik::create<PageItem>(
            world.getSpellById(spellId), world.getSpellById(nextSpellId),
            engine::Color3B{0x10, 0x20, 0x30}, points, rank, engine::Size{1600, 0});
    }
    // Looked up anew on each call, so it stays right after the book is closed and opened again.
    // The cast to a reference throws if the first page is of another type.
    Gui::Book::Trends::Page& overview() {
        return dynamic_cast<Gui::Book::Trends::Page&>(*book->getPropertySheet()->getPageByIndex(0));
    }
};

TEST_F(BookPagesTest, LearnSendsOneCommandWhenEveryCostIsOwned) {
    // Exactly enough: with only one 901 the next test finds one missing, so the spell takes two.
    ownCosts(2, 1);
    Gui::Book::Trend::Page& page = airPage();
    ASSERT_EQ(page.getRows().size(), 2u);
    // The lowest "order" on top: the rows frame stacks upwards, so it is the
    // last row created.
    EXPECT_EQ(page.getRows().back()->getNextSpell()->get<"id">(), 35);
    PageItem& item = rowOf(page, 32);
    EXPECT_TRUE(item.getAllOwned());
    // The counts are what is still missing, not what is owned, hence zeros for both items.
    EXPECT_EQ(item.getCostCounts(), (std::map<int, int>{{901, 0}, {902, 0}}));
    // Needed once: the last cost column.
    EXPECT_EQ(PageItem::itemIdsLess(item.getNextSpell()), (std::vector<int>{901, 902}));
    ASSERT_TRUE(item.getLearnButton());
    EXPECT_EQ(item.getLearnButton()->getOpacity(), 255);
    markCommands();
    tap(*item.getLearnButton());
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "learnSpell");
    EXPECT_EQ(static_cast<int>(commands[0]["spellId"]), 32);
}

// The button stays on the row, dimmed and disabled, and is tapped all the same to show that no
// command leaves.
TEST_F(BookPagesTest, OneCostShortDimsLearnAndSendsNothing) {
    ownCosts(1, 1);
    PageItem& item = rowOf(airPage(), 32);
    EXPECT_FALSE(item.getAllOwned());
    EXPECT_EQ(item.getCostCounts().at(901), 1) << "the buy button offers the missing one";
    ASSERT_TRUE(item.getLearnButton());
    EXPECT_EQ(item.getLearnButton()->getOpacity(), 63);
    EXPECT_FALSE(item.getLearnButton()->getIsEnabled());
    markCommands();
    tap(*item.getLearnButton());
    // There is no number of commands to wait for when none may come, so this gives a wrongly sent
    // one time to arrive.
    EXPECT_TRUE(commandsAfterAWhile().empty());
}

TEST_F(BookPagesTest, ACostAboveThePlayersLevelIsNotOfferedForSale) {
    ASSERT_EQ(World::sharedInstance().user().getLevel(), 5);
    std::vector<core::Amf> tpls;
    for (int id : {111, 121, 131, 132, 135, 900})
        tpls.push_back(object({{"id", id}, {"title", "Предмет " + std::to_string(id)}}));
    for (auto [id, level] : {std::pair{901, 5}, std::pair{902, 6}})
        tpls.push_back(object({{"id", id},
                               {"title", "Предмет " + std::to_string(id)},
                               {"kindId", 1},
                               {"level", level}}));
    setTemplates(tpls);
    // Both items have a store offer, so the level alone explains the missing buy button: the
    // player's level 5 still allows 901 and stops 902.
    setStoreOffers({{61, 901}, {62, 902}});
    std::vector<bool> offered;
    for (auto* offer : offerButtons(rowOf(airPage(), 32)))
        offered.push_back(bool(offer->getBuyButton()));
    EXPECT_EQ(offered, (std::vector<bool>{true, false})) << "901 of level 5, 902 of level 6";
}

TEST_F(BookPagesTest, TheRowTextReplacesTheCostsWhenTheSpellCannotBeLearnt) {
    World& world = World::sharedInstance();
    // Spells 32 and 35 are of rank 2, while the rows below are made for mastery rank 1, so both
    // ask for the first rank's maximum.
    core::Amf higher = spell(32, 3, 31, 0, 2);
    higher["rank"] = 2;
    core::Amf first = spell(35, 3, 35, 0, 1);
    first["rank"] = 2;
    setSpells({spell(31, 3, 31, 32, 2), higher, first, spell(36, 3, 36, 0, 1)});
    std::string const text2 =
        "Для изучения заклинания <b>{sys Предмет 132, #102030}</b>, необходимо максимум "
        "мастерства школы <b>{sys Воздух I, #102030}</b>.";
    // The two rows 31 → 32 differ only in points, and the sentence about the points needed
    // disappears at 0. In 0 → 35 the level sentence stands in place of the points one, though 40
    // points are passed too. With no next spell the row says the chain is finished, and only the
    // empty text leaves room for learning.
    struct Case {
        int spell, next, points, level;
        std::string text;
    } const cases[] = {
        {31, 32, 40, 5,
         "<b>Заклинание уже изучено</b><br>" + text2 +
             " <b>Требуется очков мастерства:  {sys 40, #a80000}</b>"},
        {31, 32, 0, 5, "<b>Заклинание уже изучено</b><br>" + text2},
        {0, 35, 40, 3,
         "Для изучения заклинания <b>{sys Предмет 135, #102030}</b>, необходимо максимум "
         "мастерства школы <b>{sys Воздух I, #102030}</b>. <b>Cтупень заклинания станет "
         "доступна на  {sys 5, #a80000} уровне.</b>"},
        {35, 0, 40, 5, "Вы достигли максимальной ступени данного заклинания."},
        {0, 36, 40, 5, ""},
    };
    for (auto const& c : cases) {
        world.user().setLevel(c.level);
        auto item = row(c.spell, c.next, c.points, 1);
        EXPECT_EQ(item->getRowText(), c.text) << c.spell << " → " << c.next;
        // The text and the learn button exclude each other: a row has one exactly when it lacks
        // the other.
        EXPECT_EQ(item->getLearnButton() != nullptr, c.text.empty());
    }
    // A free first spell: the locked cell, no invitation, learning allowed.
    auto item = row(0, 36, 40, 1);
    EXPECT_FALSE(item->getInvitationColumn()->getParentFrame());
    EXPECT_TRUE(item->getLockedColumn()->getParentFrame());
    EXPECT_EQ(item->getLearnButton()->getOpacity(), 255);
}

TEST_F(BookPagesTest, PlusBuysTheMissingPointsRoundedUpEvenAfterARebuild) {
    Gui::Book::Trend::Page& page = airPage();
    ASSERT_TRUE(page.getUpgradeButton());
    // From 60 points to 100 are 40; 40 / 15 rounds up to 3 items, and the confirmation's price of
    // 30 is for all three.
    EXPECT_EQ(page.getUpgradeItemCount(), 3) << "40 points missing, 15 a growth item";
    page.onWidgetAction(page.getUpgradeButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts.back().title, "Мастерство");
    EXPECT_EQ(screen->alerts.back().text, "Повысить ступень магии до \"Воздух II\" за {money 30}?");
    // The handler is copied out before the rebuild, and nothing below touches `page` again. It
    // must therefore work without the page that opened the alert.
    auto const confirm = screen->button("Да").getOnPress();
    ASSERT_TRUE(confirm);

    // The player's information arrives before "Да": every page is rebuilt.
    Model::sharedInstance()->scheduleEvent(Evt(102), {});
    drain();
    step();
    markCommands();
    confirm();
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "processStore");
    ASSERT_TRUE(commands[0]["npcItems"].isArray());
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["npcItemId"]), kGrowthOffer);
    // The count is the one agreed to in the alert, and it must survive the rebuild.
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["cnt"]), 3);
}

TEST_F(BookPagesTest, PlusWithTooLittleMoneyOffersTheBankAndSendsNothing) {
    Money money;
    // One coin below the price of 30.
    money.setGameCoins(29);
    World::sharedInstance().user().setMoney(money);
    Gui::Book::Trend::Page& page = airPage();
    page.onWidgetAction(page.getUpgradeButton().get(), 0, EvtWidgetPush, {});
    markCommands();
    // The confirmation appears even without the money; the balance is checked on "Да", which
    // raises the second alert instead of sending a purchase.
    screen->button("Да").getOnPress()();
    ASSERT_EQ(screen->alerts.size(), 2u);
    EXPECT_EQ(screen->alerts.back().title, "Недостаточно денег");
    EXPECT_EQ(screen->button("Банк").getTag(), -63);
    EXPECT_TRUE(commandsAfterAWhile().empty());
}

TEST_F(BookPagesTest, PlusIsOfferedOnlyWhenItBuysSomething) {
    World& world = World::sharedInstance();
    struct Case {
        char const* what;
        int points, level, capacity;
        bool survival, offered;
        int count;
    } const cases[] = {
        {"45 missing", 55, 5, 15, false, true, 3},
        {"1 missing", 99, 5, 15, false, true, 1},
        {"capacity 0", 60, 5, 0, false, false, 0},
        {"at the last threshold", 500, 10, 15, false, false, 0},
        {"a rank above the level", 150, 1, 15, false, false, 0},
        {"survival", 60, 5, 15, true, false, 0},
    };
    for (auto const& c : cases) {
        core::Amf air = school(3, "Воздух", 2, "air");
        air["upItemCapacity"] = c.capacity;
        setSchools({air});
        if (c.survival) world.setSettings(Settings(object({{"survival", 1}})));
        world.user().setAttribute("air", c.points);
        world.user().setLevel(c.level);
        // Created anew for each case after the state is written, so nothing carries over from the
        // previous page.
        auto page = Morvik::create<Gui::Book::Trend::Page>(world.getDmgTypeById(3), nullptr);
        Gui::Book::Detail::SpellProgressData progress;
        Gui::Book::Detail::getSpellProgressData(progress, world.getDmgTypeById(3));
        EXPECT_EQ(page->checkUpgradeButton(progress), c.offered) << c.what;
        // The button check also works out the count, so it is read only after that call and only
        // where the button is offered.
        if (c.offered) {
            EXPECT_EQ(page->getUpgradeItemCount(), c.count) << c.what;
        }
        // Taken back inside the loop, or later cases would run in survival mode as well.
        if (c.survival) world.setSettings(Settings(object({})));
    }
    // A school without a growth item.
    auto water = Morvik::create<Gui::Book::Trend::Page>(world.getDmgTypeById(2), nullptr);
    // The progress passed in has 100 points left to gain, so the refusal comes from the school
    // itself.
    EXPECT_FALSE(water->checkUpgradeButton({0, 100, 1, 0}));
}

TEST_F(BookPagesTest, TheWarningNamesTheClassesOfASchoolOfAnother) {
    openBook();
    // The page is selected first here and again for "Воздух" below; the header's title checked at
    // the end is that of the page selected last.
    book->selectPageByDmgType(schoolPage("Огонь").getDmgType());
    EXPECT_EQ(schoolPage("Огонь").getWarning(),
              "<b>{sys Внимание:, #A80000}</b> Ваш текущий класс: \"Маг\". Вы можете учить и "
              "улучшать заклинания школы \"Огонь\", но не можете их использовать, пока не "
              "смените класс на \"Воин\".");
    book->selectPageByDmgType(schoolPage("Воздух").getDmgType());
    EXPECT_EQ(schoolPage("Воздух").getWarning(), "") << "a school of the class";
    EXPECT_EQ(book->getHeaderTitle(), "Воздух I");
}

TEST_F(BookPagesTest, TheOverviewListsTheClassSchoolsHighestCodeOnTop) {
    openBook();
    Gui::Book::Trends::Page& page = overview();
    auto const& list = page.getListPanel();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getListSize(), 2);
    // The list's last item is its top one.
    auto const top = std::dynamic_pointer_cast<Gui::Book::Trends::PageItem>(list->getListItem(1));
    auto const bottom =
        std::dynamic_pointer_cast<Gui::Book::Trends::PageItem>(list->getListItem(0));
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->getTitleText(), "Воздух I");
    EXPECT_EQ(bottom->getTitleText(), "Вода I");
    // Two panels share the list's client height less the single gap between them.
    int const height = (list->getListClientHeight() - list->getListSpace()) / 2;
    EXPECT_EQ(top->getHeight(), height);
    EXPECT_EQ(bottom->getHeight(), height);
    EXPECT_EQ(top->getCellRow()->getWidgetCount(), 5) << "a spell, a locked chain, three empty";

    // Tapping a panel opens its school.
    top->onWidgetAction(top.get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(currentSchool(), "Воздух");
}

// Goes through three states of one book, closing and reopening it between them so that the
// overview is built from the new state.
TEST_F(BookPagesTest, TheOverviewExplainsWhatIsMissing) {
    World& world = World::sharedInstance();
    // Class 4 has no school, while the learnt spells remain: this is the text about clothing, with
    // two help buttons.
    world.user().setTrend(4);
    drain();
    openBook();
    EXPECT_FALSE(overview().getListPanel());
    EXPECT_EQ(overview().getEmptyText(),
              "Для использования заклинаний на вас должна быть надета хотя бы одна вещь, "
              "имеющая принадлежность к одному из трех классов.");
    auto const& buttons = overview().getButtonsFrame();
    ASSERT_TRUE(buttons);
    ASSERT_EQ(buttons->getWidgetCount(), 2);
    // The column stacks upwards: the classes button, added last, on top.
    EXPECT_EQ(buttons->getWidget(0)->getModuleName(), "info_magic");
    EXPECT_EQ(buttons->getWidget(1)->getModuleName(), "info_class");
    book->close();

    // The class is still 4 here, so with both things missing the advice on learning first spells
    // wins over the one on clothing.
    world.user().getImpl().spellIds.clear();
    openBook();
    EXPECT_EQ(overview().getEmptyText(),
              "Чтобы выучить первые заклинания, поговорите с вашим наставником в Академии Войны.");
    book->close();

    // While a goal is pointed at, the overview shows its heading only.
    world.user().getImpl().spellIds = {31};
    world.user().setTrend(2);
    TargetObjectVO goal;
    goal.setIds({31});
    book->setGoalHilight(goal);
    openBook();
    // Selected by hand, so the checks do not depend on which page the book opens at with a goal
    // set.
    book->getPropertySheet()->selectPage(book->getPropertySheet()->getPageByIndex(0));
    EXPECT_FALSE(overview().getListPanel());
    EXPECT_EQ(overview().getEmptyText(), "");
}

} // namespace
