// The progress announcements: the rank-up windows on Evt 109, 110 and 149
// (their texts, link, packs of item cells that open the item window and
// no-items line, rebuilt without doubling),
// the level-up window for the player's level (its line, portrait, award
// band, "Продолжить" and the daily bonus check), the dimmed backdrop they
// draw, and the two share bonus windows on Evt 207 with their claim sent to
// a game server peer on loopback.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/text/Markup.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/windows/character/GUIBonusInfoWindow.h"
#include "gui/windows/character/LevelupWindow.h"
#include "gui/windows/character/Rank2Window.h"
#include "gui/windows/character/RankWindow.h"
#include "gui/windows/character/ReputationRankWindow.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/ReputationRecords.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "templates/ItemClassRecords.h"
#include "templates/Npc.h"
#include "templates/PaymentTemplates.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "templates/ProgressionTemplates.h"

#include <algorithm>

namespace {

using namespace charactertest;

// Checks the windows that announce progress by the records they read and the widgets they build
// from them. A test writes its records into World's tables, then sends the event or opens the
// window directly, and looks through the widget tree for texts, pictures and cells. Records have
// to stand before the window opens, since its contents are built at that moment. Web pages and the
// daily bonus check end up as lines in windows->calls, and LevelUpTest adds the level records on
// top of the item tables set here.
class AnnouncementsTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Templates 1 and 2 are of kind 1 (group 7), 3 of kind 2 (no group record).
        world.setItemKinds(AmfLongMap<ItemKind>(object({
            {"1", object({{"id", 1}, {"groupId", 7}})},
            {"2", object({{"id", 2}, {"groupId", 9}})},
        })));
        // Group 9 has no record, so an item of kind 2 ends up in no pack. Items 1, 2 and 3
        // together therefore give one pack with two cells.
        world.setItemGroups(AmfLongMap<ItemGroup>(
            object({{"7", object({{"id", 7}, {"title", "Оружие"}, {"order", 1}})}})));
        setTemplates({object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}}),
                      object({{"id", 2}, {"kindId", 1}, {"title", "Щит"}}),
                      object({{"id", 3}, {"kindId", 2}, {"title", "Камень"}})});
    }
    // The ids are the map's keys, written as strings, with the same value 1 for each.
    static core::Amf items(std::vector<int> const& ids) {
        core::Amf map = object({});
        for (int id : ids) map[std::to_string(id)] = 1;
        return map;
    }
    // Drains before it returns, so the next line of a test can already check whether a window
    // opened.
    void send(int code, EventData const& data) {
        Model::sharedInstance()->scheduleEvent(Evt(code), data);
        drain();
    }
    // The packs of an upgrade window's item list, as their cell counts.
    static std::vector<int> packs(Modules::Upgrade::WindowBase& window) {
        std::vector<int> out;
        auto const& list = window.getItemList();
        for (int i = 0; i < list->getListSize(); ++i)
            out.push_back(int(all<GUICell>(list->getListItem(i).get()).size()));
        return out;
    }
};

TEST_F(AnnouncementsTest, AnHonourRankOpensOnlyWithItsFlagAndShowsItsLinkAndPacks) {
    // Rank 3 has all the optional parts and rank 4 has none of them: no icon, items or page.
    // Showing 4 after 3 proves that the parts of the first announcement are taken away again.
    World::sharedInstance().setRanks(AmfLongMap<Rank>(object({
        {"3", object({{"id", 3},
                      {"title", "Рыцарь"},
                      {"bigIcon", "static/data/gui/ranks/3.png"},
                      {"items", items({1, 2, 3})},
                      {"infoUrl", "https://www.game.test/ranks"}})},
        {"4", object({{"id", 4}, {"title", "Барон"}})},
    })));
    auto& window = *slots().rankUp;
    EXPECT_EQ(window.getModuleName(), "upgradeWindow");
    // The event comes with the rank even when it has not risen, so the flag decides and not the
    // number.
    send(109, {{"rank", 3}, {"rankUp", false}});
    EXPECT_FALSE(window.isOpen());
    send(109, {{"rank", 3}, {"rankUp", true}});
    ASSERT_TRUE(window.isOpen());
    EXPECT_TRUE(window.getIsModal());
    EXPECT_FALSE(window.getIsCloseButton());
    EXPECT_EQ(first<GUILabel>(window.getTitleFrame().get())->getString(), "Рыцарь");
    EXPECT_EQ(first<GUILazySprite>(window.getTitleFrame().get())->getImageName(),
              "static/data/gui/ranks/3.png");
    EXPECT_TRUE(window.getLinkButton()->getIsVisible());
    EXPECT_EQ(packs(window), std::vector<int>{2}) << "one pack of the known group";
    EXPECT_TRUE(window.getAccessLabel()->getIsVisible());
    EXPECT_FALSE(window.getNoItemsFrame()->getIsVisible());
    // The ribbon and the picture stand above the window's top edge.
    EXPECT_GT(window.getPicture()->getBottom(), window.getHeight());
    push(*window.getLinkButton());
    EXPECT_EQ(windows->calls, std::vector<std::string>{"web Рыцарь https://www.game.test/ranks"});

    // A second announcement replaces the contents; no second set.
    int const children = window.getWidgetCount();
    send(109, {{"rank", 4}, {"rankUp", true}});
    EXPECT_EQ(window.getWidgetCount(), children);
    EXPECT_FALSE(window.getLinkButton()->getIsVisible()) << "no page, no button";
    EXPECT_FALSE(window.getItemList()->getIsVisible());
    EXPECT_FALSE(window.getAccessLabel()->getIsVisible());
    EXPECT_EQ(first<GUILabel>(window.getNoItemsFrame().get())->getString(),
              "Звание не даёт доступ к новым предметам");
    push(*window.getResumeButton());
    EXPECT_FALSE(window.isOpen());

    // An unknown rank announces nothing.
    send(109, {{"rank", 99}, {"rankUp", true}});
    EXPECT_FALSE(window.isOpen());
}

TEST_F(AnnouncementsTest, APackCellsPushOrHoldOpensTheItemWindow) {
    World::sharedInstance().setRanks(AmfLongMap<Rank>(
        object({{"3", object({{"id", 3}, {"title", "Рыцарь"}, {"items", items({1, 2})}})}})));
    send(109, {{"rank", 3}, {"rankUp", true}});
    auto& window = *slots().rankUp;
    ASSERT_TRUE(window.isOpen());
    std::vector<GUIItemCell*> const cells = all<GUIItemCell>(window.getItemList().get());
    ASSERT_EQ(cells.size(), 2u) << "the pack's cells are the bag's item cells";
    // Opened item windows are collected in one growing list, so the test remembers its length and
    // looks just at what comes after.
    std::size_t const before = gui->getOpenedItemInfos().size();
    for (int evt : {EvtWidgetPush, EvtWidgetHold}) {
        for (GUIItemCell* cell : cells) {
            EXPECT_EQ(cell->getPlace(), "levelup");
            ASSERT_NE(cell->getDelegate(), nullptr);
            // Calls the cell's delegate with the cell's own event, the way a touch would reach it.
            // Two cells with a push and a hold each make four openings.
            cell->getDelegate()->onWidgetAction(cell, cell->getEvent(), evt, {});
        }
    }
    auto const& opened = gui->getOpenedItemInfos();
    ASSERT_EQ(opened.size(), before + 4);
    std::vector<int> ids;
    for (std::size_t i = before; i < opened.size(); ++i) {
        ids.push_back(getEventData<int>(opened[i], "itemTplId", 0));
        EXPECT_EQ(getEventData<std::string>(opened[i], "place", ""), "levelup");
    }
    // Sorting makes the check independent of the order of the cells: a push and a hold on items 1
    // and 2 give 1, 1, 2, 2 in any case.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 2}));
    ASSERT_NE(slots().itemInfo, nullptr);
    EXPECT_TRUE(slots().itemInfo->isOpen());
    slots().itemInfo->close();
}

// Tries the two conditions one at a time: the flag without the page record, then the record
// without the flag. The window opens when both are there.
TEST_F(AnnouncementsTest, TitlesShareTheRanks2PageAndNeedIt) {
    World& world = World::sharedInstance();
    world.setRanks2(AmfLongMap<Rank2>(object({{"2", object({{"id", 2}, {"title", "Граф"}})}})));
    auto& window = *slots().rank2Up;
    send(110, {{"rank2", 2}, {"rank2Up", true}});
    EXPECT_FALSE(window.isOpen()) << "no \"ranks2\" page record";
    // The page is found under the fixed code "ranks2" and not in the title's own record, so one
    // missing row keeps all titles from being announced.
    world.setUrls(AmfMap<Url>(
        object({{"ranks2", object({{"code", "ranks2"}, {"url", "https://www.game.test/t"}})}})));
    send(110, {{"rank2", 2}, {"rank2Up", false}});
    EXPECT_FALSE(window.isOpen());
    send(110, {{"rank2", 2}, {"rank2Up", true}});
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(first<GUILabel>(window.getNoItemsFrame().get())->getString(),
              "Титул не дает доступ к новым предметам");
    push(*window.getLinkButton());
    EXPECT_EQ(windows->calls, std::vector<std::string>{"web Граф https://www.game.test/t"});
}

TEST_F(AnnouncementsTest, AReputationStepNamesStepAndReputationInItsQualityColourEscaped) {
    World& world = World::sharedInstance();
    world.setReputations(AmfLongMap<Reputation>(
        object({{"4", object({{"id", 4}, {"title", "Гильдия"}, {"infoUrl", ""}})}})));
    world.setQualities(
        AmfLongMap<Quality>(object({{"2", object({{"id", 2}, {"color", "#a1b2c3"}})}})));
    // Rank 8 is complete. Rank 9 names quality 5 and rank 10 names reputation 6, neither of which
    // has a record, and 77 does not exist itself; each of the three must leave the window closed.
    world.setReputationRanks(ReputationRanks(object({
        {"8", object({{"id", 8},
                      {"title", "Друг, {sys x}"},
                      {"quality", 2},
                      {"reputationId", 4},
                      {"items", items({3})}})},
        {"9", object({{"id", 9}, {"title", "Враг"}, {"quality", 5}, {"reputationId", 4}})},
        {"10", object({{"id", 10}, {"title", "Никто"}, {"quality", 2}, {"reputationId", 6}})},
    })));
    auto& window = *slots().reputationRankUp;
    for (int missing : {9, 10, 77}) {
        send(149, {{"repRankId", missing}});
        EXPECT_FALSE(window.isOpen()) << missing << ": its quality, reputation or itself missing";
    }
    send(149, {{"repRankId", 8}});
    ASSERT_TRUE(window.isOpen());
    auto* text = first<GUICustomRichTextView>(window.getTitleFrame().get());
    ASSERT_TRUE(text);
    // The title holds a comma and braces, which are markup signs, so it has to be escaped or it
    // would break the coloured run around it. The colour is written #a1b2c3 in the table and comes
    // out in capitals.
    EXPECT_EQ(text->getText(), "Вы заслужили {sys " + Utils::escapeMarkup("Друг, {sys x}") +
                                   ", #A1B2C3} в репутации {sys Гильдия, #A1B2C3}");
    EXPECT_EQ(first<GUILazySprite>(window.getTitleFrame().get()), nullptr) << "no icon";
    EXPECT_FALSE(window.getLinkButton()->getIsVisible());
    // Only a group without record: the access label and an empty list.
    EXPECT_TRUE(window.getAccessLabel()->getIsVisible());
    EXPECT_EQ(packs(window), std::vector<int>{});
}

TEST_F(AnnouncementsTest, TheBackdropDimsTheScreenAsTheWindowOpens) {
    World::sharedInstance().setRanks(
        AmfLongMap<Rank>(object({{"3", object({{"id", 3}, {"title", "Рыцарь"}})}})));
    // The window stands at the main GUI's centre, off this frame: the
    // corner shows only the backdrop over the flat picture.
    for (auto const& child : gui->getWidgets())
        if (child != slots().rankUp) child->setIsVisible(false);
    engine::RasterImage image;
    // All four channels are 200, the alpha too, so the colour on the screen need not be 200. That
    // is why the undimmed pixel is read from a frame first and the later ones are compared with
    // it.
    ASSERT_TRUE(image.initWithPixels(8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 200)));
    ASSERT_TRUE(engine::TextureCache::shared().addImage(image, "static/data/gui/test/flat.png"));
    auto white = GUISprite::spriteWithName("static/data/gui/test/flat.png");
    white->setSpriteScale(8);
    // Eight pixels scaled by 8 make a patch of 64, which covers the pixel read at (1, 1). The
    // order of -1 puts it behind the main GUI.
    scene->addChild(white, -1);
    step();
    auto const flat = gltest::pixel(frame(), 1, 1);
    // Called directly and not through send(), so that no drain comes between the opening and the
    // timed step below.
    slots().rankUp->onUserHonorRank(3);
    // Half the effect left, 0.7 × 0.5 of black (the frame read steps 1/30 s
    // first); after the effect, 0.7.
    director.mainLoop(0.125f - 1.0f / 30);
    auto const half = gltest::pixel(frame(), 1, 1);
    EXPECT_FLOAT_EQ(slots().rankUp->getEffectTime(), 0.125f);
    step(10);
    auto const full = gltest::pixel(frame(), 1, 1);
    for (int c = 0; c < 3; ++c) {
        // A black layer of opacity 0.7 × 0.5 = 0.35 leaves 0.65 of the picture, and the full 0.7
        // leaves 0.3. A channel of 200 would go to 130 and then 60; the tolerance of 2 allows for
        // rounding.
        EXPECT_NEAR(half[c], flat[c] * 0.65, 2) << c;
        EXPECT_NEAR(full[c], flat[c] * 0.3, 2) << c;
    }
}

// Adds one level record, for level 5, with a pack, money and an NPC for each kind of player. Any
// other level has no record, which the last test of this group uses.
class LevelUpTest : public AnnouncementsTest {
protected:
    void SetUp() override {
        AnnouncementsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setLevels(AmfLongMap<Level>(object({{"5", object({{"id", 5},
                                                                {"level", 5},
                                                                {"money", 10203},
                                                                {"link", "https://www.game.test/l"},
                                                                {"items", items({1})},
                                                                {"sadarNpc", 7},
                                                                {"valorNpc", 8}})}})));
        world.setNpcs(AmfLongMap<Npc>(object({
            {"7", object({{"id", 7}, {"picture", "static/data/gui/npc/sadar.png"}})},
            {"8", object({{"id", 8}, {"picture", "static/data/gui/npc/valor.png"}})},
        })));
        // Kind 1 takes the portrait of sadarNpc, 7. A test that wants the other NPC sets the kind
        // again before it opens the window.
        World::sharedInstance().user().setKind(1);
    }
    // Makes `count` news rows for level 5 with the texts N0, N1 and so on, and gives just the
    // first a page. The order runs against the ids: with three rows, N0 has id 1 and order 3. Row
    // 50 belongs to level 6 and must not show up.
    void setInfos(int count) {
        core::Amf table = object({});
        for (int i = 0; i < count; ++i)
            table[std::to_string(i + 1)] =
                object({{"id", i + 1},
                        {"level", 5},
                        {"order", count - i},
                        {"text", "N" + std::to_string(i)},
                        {"link", i == 0 ? "https://www.game.test/n" : ""}});
        table["50"] = object({{"id", 50}, {"level", 6}, {"text", "other"}});
        World::sharedInstance().setLevelsInfo(AmfLongMap<LevelInfo>(table));
    }
    Gui::Levelup::Window& window() { return *slots().levelUp; }
    // The news texts of the award band from the top, and whether they scroll.
    std::vector<std::string> news() {
        std::vector<std::string> out;
        // rfind with position 0 is a test for the beginning of the text. The window's own
        // sentences start with Cyrillic letters, so they are not taken for news.
        for (auto* view : all<GUICustomRichTextView>(window().getMainFrame().get()))
            if (view->getText().rfind("N", 0) == 0) out.push_back(view->getText());
        return out;
    }
};

TEST_F(LevelUpTest, ALevelShowsItsLineSadarPortraitAndScrollingNewsAndClosesThroughTheBus) {
    setInfos(3);
    // Set before the event, because the window builds its contents for the level the player has.
    World::sharedInstance().user().setLevel(5);
    // Has to exist before the button is pushed, or the closing on the bus would go by uncounted.
    CloseModuleCounter closes;
    send(106, {{"level", 5}, {"levelUp", true}});
    ASSERT_TRUE(window().isOpen());
    EXPECT_TRUE(window().getIsModal());
    GUIFrame* main = window().getMainFrame().get();
    std::vector<std::string> texts;
    for (auto* view : all<GUICustomRichTextView>(main)) texts.push_back(view->getText());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Теперь Вам доступны предметы {sys 5, #47610e} уровня!"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "За достижение {sys 5, #47610e} уровня Вы получаете в награду "),
              texts.end());
    bool sadar = false;
    for (auto* sprite : all<GUILazySprite>(main))
        sadar |= sprite->getImageName() == "static/data/gui/npc/sadar.png";
    EXPECT_TRUE(sadar);
    // The level's pack and the award band's scrolling list.
    auto const lists = all<GUIListPanel>(main);
    // Three news rows need a scrolling list of their own, which comes first, before the list of
    // the level's packs. With two rows, as in the next test, that list is missing.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0]->getHeight(), Gui::Levelup::infoTableListPanelHeight());
    EXPECT_EQ(lists[1]->getListSize(), 1) << "the level's one pack";
    EXPECT_EQ(first<GUIMoney>(main)->getMoney(), 10203);
    EXPECT_EQ(news().size(), 3u);

    // The first news has a page; the others do nothing.
    for (auto* band : all<Gui::Button::ActionAdapter::Widget<GUIFrame>>(main)) push(*band);
    EXPECT_EQ(windows->calls, std::vector<std::string>{"web Портал https://www.game.test/n"});

    ASSERT_TRUE(window().getContinueButton());
    push(*window().getContinueButton());
    // The button closes the window by way of an event, so the queue has to be drained before the
    // window counts as closed. The main frame goes with it, so the raw pointer `main` must not be
    // used from here on.
    drain();
    EXPECT_EQ(std::count(closes.modules.begin(), closes.modules.end(), "levelUp"), 1);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().getMainFrame(), nullptr);
    // Looks at the last call alone, since the news page opened above is still in the list.
    EXPECT_EQ(windows->calls.back(), "dailyBonus");
}

TEST_F(LevelUpTest, FewNewsSitInTheBandAndAValorPlayerSeesTheValorNpc) {
    setInfos(2);
    World::sharedInstance().user().setKind(2);
    World::sharedInstance().user().setLevel(5);
    window().open();
    // Opened without an event, so the level and the kind have to be on the user already. Kind 2
    // leads to valorNpc, 8.
    ASSERT_TRUE(window().isOpen());
    GUIFrame* main = window().getMainFrame().get();
    EXPECT_EQ(all<GUIListPanel>(main).size(), 1u) << "only the level's pack";
    bool valor = false;
    for (auto* sprite : all<GUILazySprite>(main))
        valor |= sprite->getImageName() == "static/data/gui/npc/valor.png";
    EXPECT_TRUE(valor);
    window().close();
}

// With no record for level 9 there is nothing to build, so open() ends closed and without a main
// frame. The daily bonus check still follows, exactly once, as after an ordinary closing.
TEST_F(LevelUpTest, ALevelWithoutItsRecordOpensAndClosesAtOnceLeavingNothing) {
    World::sharedInstance().user().setLevel(9);
    window().open();
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().getMainFrame(), nullptr);
    EXPECT_EQ(windows->calls, std::vector<std::string>{"dailyBonus"});
}

TEST_F(AnnouncementsTest, AKilledUsersBonusInAFightOpensOnlyItsWindowAfterTheFight) {
    // The first text takes the amount 12 in place of %s, and money type 2 puts the 500 under real
    // money. The second has a pattern that cannot be filled and no money type, so its text stays
    // as written and its real money field stays empty.
    World::sharedInstance().setShareBonuses(AmfMap<ShareBonus>(object({
        {"killedUsers", object({{"code", "killedUsers"},
                                {"amount", 12},
                                {"moneyType", 2},
                                {"money", 500},
                                {"congratulation", "Убито %s игроков"}})},
        {"killedBots", object({{"code", "killedBots"}, {"congratulation", "Плохо %q %s"}})},
    })));
    // Made again: the texts are read when a window is made.
    auto users = GUIBonusInfoWindow::createBonusInfo(1);
    auto bots = GUIBonusInfoWindow::createBonusInfo(0);
    // These two windows are made by the test and do not come from the slots, so it adds them to
    // the main GUI itself and removes them again at the end.
    gui->addWidget(users);
    gui->addWidget(bots);
    EXPECT_EQ(users->getCongratulation()->getString(), "Убито 12 игроков");
    EXPECT_EQ(users->getMoney()->getReal(), 500);
    EXPECT_EQ(bots->getCongratulation()->getString(), "Плохо %q %s") << "a bad pattern as it is";
    EXPECT_EQ(bots->getMoney()->getPartText(GUIMoney::Real), "") << "neither game nor real";

    gui->setState(MainGUI::StateFight);
    // The event arrives during the fight and must not be lost: the window stays closed until the
    // state is normal again and the next drain delivers the bonus.
    send(207, {{"type", std::string("killedUsers")}, {"noMoney", false}});
    EXPECT_FALSE(users->isOpen());
    gui->setState(MainGUI::StateNormal);
    drain();
    EXPECT_TRUE(users->isOpen());
    EXPECT_FALSE(bots->isOpen());
    // An unknown type matches neither window. The users' window is open already, so the bots' one
    // is the one to watch.
    send(207, {{"type", std::string("other")}});
    EXPECT_FALSE(bots->isOpen());

    // Marks the place in the peer's command log before the push, so that what was sent earlier is
    // not taken for the claim.
    markCommands();
    push(*users->getButton());
    EXPECT_FALSE(users->isOpen());
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "getBonus");
    EXPECT_EQ(static_cast<std::string>(commands[0]["type"]), "killedUsers");
    gui->removeWidget(users);
    gui->removeWidget(bots);
}

} // namespace
