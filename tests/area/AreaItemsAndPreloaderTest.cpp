// The window of the items lying on the location (tabs by item type, pages,
// the item window for a tapped cell, following the area's items and leaving
// the location) and the quest preloader card (the stored switch, one card
// for a cached movie, the caption drawn at random and escaped, a movie
// without its clip).
#include "area/dialogs/GUIAreaItemsWindow.h"
#include "area/dialogs/TAreaPreloaderWnd.h"

#include "AreaSceneMovies.h"
#include "AreaWindowsSupport.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/text/Markup.h"
#include "area/AreaScreens.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/AreaPort.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/render/SpriteFrameCache.h"
#include "templates/AreaTemplates.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using network_test::object;

// Gives the tab ids in the order the panel holds them, so a test can check order and content in
// one comparison. Id -1 is the tab for all items.
std::vector<int> tabIds(GUITabPanel const& tabs) {
    std::vector<int> out;
    for (auto const& tab : tabs.getTabs()) out.push_back(tab->getId());
    return out;
}

// Opens the items window over a small set of templates whose types can be worked out by hand. The
// tests lay items, send an area event and then read the window's bag.
class AreaItemsTest : public areatest::AreaWindowTest {
protected:
    void SetUp() override {
        AreaWindowTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here before anything it prepares is used.
        if (IsSkipped()) return;
        auto& frames = engine::SpriteFrameCache::shared();
        // Puts the frame known as skinC.png into the shared cache under a second name, so a lookup
        // of cellBig.png finds a frame.
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                              "static/data/gui/userInfo/cellBig.png");
        World& world = World::sharedInstance();
        // Tpl 50 is a weapon (type 1), 51 a potion (type 2), 52 of no kind.
        world.setItemTypes(AmfLongMap<ItemType>(
            object({{"1", object({{"id", 1}, {"order", 2}, {"title", "Оружие"}})},
                    {"2", object({{"id", 2}, {"order", 1}, {"title", "Зелья"}})},
                    {"3", object({{"id", 3}, {"order", 3}, {"title", "Пусто"}})}})));
        // An item's type is reached over three tables. Template 50 has kind 100, kind 100 has
        // subtype 10, and subtype 10 belongs to type 1. Template 51 goes 200, 20, 2 in the same
        // way.
        world.setItemSubTypes(
            AmfLongMap<ItemSubType>(object({{"10", object({{"id", 10}, {"typeId", 1}})},
                                            {"20", object({{"id", 20}, {"typeId", 2}})}})));
        world.setItemKinds(
            AmfLongMap<ItemKind>(object({{"100", object({{"id", 100}, {"subtypeId", 10}})},
                                         {"200", object({{"id", 200}, {"subtypeId", 20}})}})));
        // Kind 999 has no record above, so the chain from template 52 stops at its first step and
        // its items belong to no type.
        world.setItemTpls(
            AmfLongMap<ItemTpl>(object({{"50", object({{"id", 50}, {"kindId", 100}})},
                                        {"51", object({{"id", 51}, {"kindId", 200}})},
                                        {"52", object({{"id", 52}, {"kindId", 999}})}})));
        window = GUIAreaItemsWindow::areaItemsWindow();
        gui->addWidget(window);
    }
    void TearDown() override {
        // The fixture's own reference goes first, before the base takes down the GUI the window
        // was added to.
        window.reset();
        AreaWindowTest::TearDown();
    }

    // `count` items of each template, with ids tpl-n.
    static void lay(std::vector<std::pair<int, int>> const& templates) {
        core::Amf items = object({});
        for (auto const& [tpl, count] : templates)
            for (int i = 0; i < count; ++i) {
                std::string const id = std::to_string(tpl) + "-" + std::to_string(i);
                items[id] =
                    object({{"id", id}, {"itemTplId", tpl}, {"place", object({{"bag", 1}})}});
            }
        user().getAreaItems().setItems(AmfMap<ItemData>(items));
    }
    // The event is only queued by scheduleEvent, and drain() has it handled before the test goes
    // on to its checks.
    void notify(int code) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), {});
        drain();
    }
    GUIAreaItemsBag& bag() { return *window->getBag(); }
    // Calls the bag's handler directly with the tab panel as sender. The tab id travels as the
    // third number of the event's value, after two zeros.
    void selectTab(int id) {
        bag().onWidgetAction(bag().getTabPanel().get(), GUIAreaItemsBag::kTabsTag,
                             EvtWidgetOtherSelected, {0, 0, float(id)});
    }

    std::shared_ptr<GUIAreaItemsWindow> window;
};

TEST_F(AreaItemsTest, TabsFollowTheTypesLyingHereAndAnEmptiedTypeFallsBackToAll) {
    // Opening with nothing on the ground is allowed: the window shows the single tab for all items
    // and no cells.
    window->openWithSome();
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(tabIds(*bag().getTabPanel()), std::vector<int>{-1});
    EXPECT_EQ(bag().getItemCells()->getItems().size(), 0u);
    EXPECT_EQ(bag().getPage(), 0);

    lay({{50, 2}, {51, 1}, {52, 1}});
    notify(282);
    // Types by their order; the item of no kind counts only among all.
    EXPECT_EQ(tabIds(*bag().getTabPanel()), (std::vector<int>{-1, 2, 1}));
    // The total is 2 + 1 + 1 = 4 and includes the item without a type, although the tabs of single
    // types account for only three. Type 3 has a record but no items, so it counts 0 and got no
    // tab above.
    EXPECT_EQ(bag().getItemCountOfType(-1), 4);
    EXPECT_EQ(bag().getItemCountOfType(1), 2);
    EXPECT_EQ(bag().getItemCountOfType(3), 0);
    EXPECT_EQ(bag().getItemCells()->getItems().size(), 4u);

    // Choosing a type narrows the cells to its items and puts the type's title into the caption.
    selectTab(1);
    EXPECT_EQ(bag().getSelectedType(), 1);
    EXPECT_EQ(bag().getCaption()->getString(), "Оружие");
    EXPECT_EQ(bag().getItemCells()->getItems().size(), 2u);

    // The weapons are gone while their tab is selected. The window must drop that tab and go back
    // to -1, where the potion and the item without a type make two cells.
    lay({{51, 1}, {52, 1}});
    notify(284);
    EXPECT_EQ(tabIds(*bag().getTabPanel()), (std::vector<int>{-1, 2}));
    EXPECT_EQ(bag().getSelectedType(), -1);
    EXPECT_EQ(bag().getCaption()->getString(), "Все предметы");
    EXPECT_EQ(bag().getItemCells()->getItems().size(), 2u);

    // This event closes the window.
    notify(169);
    EXPECT_FALSE(window->isOpen());
    // Closed, it no longer follows the area.
    lay({{50, 1}});
    notify(283);
    // Only a weapon lies here now, so a window still listening would show the tabs -1 and 1. The
    // unchanged list proves that the event was not taken up.
    EXPECT_EQ(tabIds(*bag().getTabPanel()), (std::vector<int>{-1, 2}));
}

TEST_F(AreaItemsTest, APageThatIsGoneFallsBackToTheFirstAndACellOpensTheItemInTheArea) {
    // Forty items take two pages, while the five laid later fit on one.
    lay({{50, 40}});
    window->openWithSome();
    ASSERT_EQ(bag().getItemCells()->getPageCount(), 2);
    // The pager reports its new position in the third number. Pages count from 0, so 1 is the
    // second page.
    bag().onWidgetAction(bag().getPager().get(), 0, 319, {0, 0, 1.0f});
    EXPECT_EQ(bag().getPage(), 1);
    EXPECT_EQ(bag().getItemCells()->getCurrentPage(), 1);
    // The window stands on page 1, which five items no longer reach. The page has to be corrected
    // along with the pager's length and position, or the pager would point past the end.
    lay({{50, 5}});
    notify(283);
    EXPECT_EQ(bag().getPage(), 0);
    EXPECT_EQ(bag().getPager()->getScrollLength(), 1);
    EXPECT_EQ(bag().getPager()->getScrollPosition(), 0);

    GUIItemCell* cell = bag().getItemCells()->getItemByIndex(0);
    ASSERT_TRUE(cell);
    // The GUI keeps a list of the item windows asked for, so the test compares with the length
    // before the tap instead of a fixed number.
    std::size_t const before = gui->getOpenedItemInfos().size();
    bag().onWidgetAction(cell, GUIItemCell::kEventTag, EvtWidgetPush, {});
    ASSERT_EQ(gui->getOpenedItemInfos().size(), before + 1);
    EventData const& payload = gui->getOpenedItemInfos().back();
    // any_cast throws unless the stored type matches exactly, so these lines also fix the
    // payload's types: the place is a std::string, the template id an int and the item a whole
    // ItemData.
    EXPECT_EQ(boost::any_cast<std::string>(payload.at("place")), "area");
    EXPECT_EQ(boost::any_cast<int>(payload.at("itemTplId")), 50);
    EXPECT_EQ(boost::any_cast<ItemData>(payload.at("itemData")).getId(), "50-0");
}

TEST_F(AreaItemsTest, TheMainGuiOpensTheWindowThroughItsPort) {
    // The makers are shared by the whole program, so the ones found here are put back at the end.
    // The check between uses EXPECT because a failed ASSERT would return before the restore.
    AreaPort::Makers const saved = AreaPort::makers();
    AreaPort::install(Morvik::Area::areaScreenMakers());
    AreaPort::openAreaItemsWindow(*window);
    EXPECT_TRUE(window->isOpen());
    AreaPort::install(saved);
}

// ---- The preloader card ----

class AreaPreloaderTest : public areatest::AreaWindowTest {
protected:
    // The movie is cached under this name and the record's "swf" field asks for the same one. That
    // match is what makes it a cached movie for the card.
    static constexpr char kMovie[] = "static/test/preloader.swf";

    void SetUp() override {
        AreaWindowTest::SetUp();
        if (IsSkipped()) return;
        card = TAreaPreloaderWnd::areaPreloaderWnd();
        gui->addWidget(card);
        user().getImpl().globalSettings = object({{"showLocationPreloader", true}});
    }
    void TearDown() override {
        card.reset();
        // The animation manager is shared between tests. Without the reset, a movie cached by one
        // test would still be found under kMovie by the next.
        TAnimationsManager::GetSharedInstance().reset();
        AreaWindowTest::TearDown();
    }

    // A 30 × 20 picture under the clip `clip`.
    static void cacheMovie(std::string const& clip) {
        using namespace swftest;
        Bytes tags =
            areatest::pictureSprite(1, 2, 3, 30, 20, areatest::pixels(30, 20, [](int, int) {
                                        return Color{255, 9, 9, 9};
                                    }));
        // Exports sprite 3 under the given name. The card looks for a clip named "object", so any
        // other name gives a movie that loads but has no usable clip.
        append(tags, exportAssets({{3, clip}}));
        TAnimationsManager::GetSharedInstance()
            .addDefinition(asChars(movie(tags, 'F', 30, 20)), kMovie)
            ->PrepareTextures();
    }
    // Makes 4 the only preloader id with a record. The captions are a map with numbers written as
    // string keys, which the draw depends on.
    static void preloader(core::Amf captions) {
        core::Amf record = object({{"swf", kMovie}, {"posX", 0}, {"posY", 0}});
        record["captions"] = captions;
        World::sharedInstance().setAreaPreloaders(
            AmfLongMap<AreaPreloader>(object({{"4", record}})));
    }

    std::shared_ptr<TAreaPreloaderWnd> card;
};

TEST_F(AreaPreloaderTest, ACachedMovieBuildsOneCardWithAnEscapedCaption) {
    cacheMovie("object");
    // With a single caption the draw has one outcome, so no seed is needed here.
    preloader(object({{"0", "<b>Вперёд</b>"}}));
    card->openWithId(4);
    ASSERT_TRUE(card->isOpen());
    EXPECT_EQ(card->getBuildCount(), 1);
    ASSERT_TRUE(card->getPicture());
    EXPECT_EQ(card->getPicture()->getWidth(), 30);
    ASSERT_TRUE(card->getContinueButton());
    EXPECT_EQ(card->getCaption()->getText(), Utils::escapeMarkup("<b>Вперёд</b>"));

    card->onWidgetAction(card->getContinueButton().get(), 0, EvtWidgetPush, {});
    card->close();
    // Closing lets the picture go, while the build count carries on over openings and reaches 2
    // with the next one.
    EXPECT_FALSE(card->getPicture());
    // Every opening loads anew; the cached movie comes back at once.
    card->openWithId(4);
    EXPECT_EQ(card->getBuildCount(), 2);
}

TEST_F(AreaPreloaderTest, ALoadedMovieReachesTheCardThroughThePort) {
    cacheMovie("object");
    preloader(object({{"0", "a"}}));
    AreaPort::Makers const saved = AreaPort::makers();
    AreaPort::install(Morvik::Area::areaScreenMakers());
    // Hands over the movie's definition and the record themselves, the way a finished load would,
    // so openWithId and its lookups are not involved.
    AreaPort::openPreloaderWithData(
        *card, TAnimationsManager::GetSharedInstance().getDefinitionByName(kMovie),
        World::sharedInstance().getAreaPreloaderById(4));
    AreaPort::install(saved);
    EXPECT_TRUE(card->isOpen());
    EXPECT_EQ(card->getCaption()->getText(), "a");
}

TEST_F(AreaPreloaderTest, NothingShowsWithoutTheSwitchTheRecordOrTheClip) {
    cacheMovie("other");
    preloader(object({{"0", "a"}}));
    card->openWithId(4);
    EXPECT_FALSE(card->isOpen()) << "no clip \"object\": no card without a button";
    EXPECT_EQ(card->getBuildCount(), 0);

    // Clears the movie without the right clip first, because the next one is cached under the same
    // name.
    TAnimationsManager::GetSharedInstance().reset();
    cacheMovie("object");
    // A missing switch counts as off, just like a false one.
    for (core::Amf const& settings : {object({}), object({{"showLocationPreloader", false}})}) {
        user().getImpl().globalSettings = settings;
        card->openWithId(4);
        EXPECT_FALSE(card->isOpen());
    }
    // With the switch on again and a good movie in the cache, only the missing record 5 can keep
    // the card closed.
    user().getImpl().globalSettings = object({{"showLocationPreloader", true}});
    card->openWithId(5);
    EXPECT_FALSE(card->isOpen());
}

// The draw picks a number below the count of captions and looks it up as a key. Three captions
// keyed 1 to 3 give 0, 1 or 2: key 0 is missing and yields an empty text, and "d" under key 3 is
// never reached. An empty map also opens the card, with no text.
TEST_F(AreaPreloaderTest, TheCaptionIsDrawnFromKeysZeroToCountLessOne) {
    cacheMovie("object");
    struct Case {
        core::Amf captions;
        std::vector<std::string> possible;
    } const cases[] = {
        {object({{"0", "a"}, {"1", "b"}, {"2", "c"}}), {"a", "b", "c"}},
        {object({{"1", "b"}, {"2", "c"}, {"3", "d"}}), {"", "b", "c"}},
        {object({}), {""}},
    };
    for (auto const& c : cases) {
        preloader(c.captions);
        for (int i = 0; i < 12; ++i) {
            // Fixed seeds make the runs repeatable. The test asks only that the text is one of the
            // possible ones, since the numbers drawn from a seed differ between C libraries.
            std::srand(unsigned(i));
            card->openWithId(4);
            ASSERT_TRUE(card->isOpen());
            std::string const text = card->getCaption()->getText();
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), text), c.possible.end())
                << text;
            card->close();
        }
    }
}

} // namespace
