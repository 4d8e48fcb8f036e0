// The profile pane: its tabs and caption bar in the character window and in
// the comparison, the header it shows for each mode, the gifts search and
// its reset, and the mount selections it follows.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/pages/GUIGiftsPage.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "templates/BotTpl.h"
#include "messages/records/SkillRecords.h"
#include "templates/PresentationTemplates.h"
#include "user/DragonVO.h"
#include "user/UserVOImpl.h"

namespace {

using charactertest::CharacterWindowsTest;
using testing_support::object;

class UserInfoPaneTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setTutorials(
            AmfMap<Tutorial>(object({{"bag", object({{"code", "bag"}})}})));
    }
    void TearDown() override {
        // The World is one object shared by the tests of the process, so whatever a test put into
        // these tables would reach the next one. They are emptied before the base class takes its
        // own part down.
        World& world = World::sharedInstance();
        world.setTutorials(AmfMap<Tutorial>());
        world.user().getImpl().dragon.clear();
        world.setBotTpls(AmfLongMap<BotTpl>());
        world.setMountTpls(AmfLongMap<MountTpl>());
        world.user().getImpl().mounts.clear();
        CharacterWindowsTest::TearDown();
    }
    static void drain() {
        // An event handled by the model can post a task to the dispatcher, and a task can schedule
        // another event. One round would leave such a follow-up waiting; three rounds let a short
        // chain run out.
        for (int i = 0; i < 3; ++i) {
            Model::sharedInstance()->update(0);
            Morvik::Thread::Dispatcher::getInstance().update();
        }
    }
};

TEST_F(UserInfoPaneTest, TheCharacterWindowsPaneHasFiveTabsTheBagButtonAndHelp) {
    auto pane = GUIUserInfo::userInfo(900, 700, false);
    EXPECT_FALSE(pane->isOpen());
    EXPECT_EQ(pane->getSheet()->getPagesCount(), 5);
    ASSERT_TRUE(pane->getBagButton());
    EXPECT_TRUE(pane->getHelpButton());
    pane->open();
    // The first page and its mode come from open() itself; the test has set neither.
    EXPECT_EQ(pane->getShownPage(), std::shared_ptr<GUIPropertyPage>(pane->getUserPage()));
    EXPECT_EQ(pane->getMode(), ModeUser);

    std::vector<std::string> switches;
    struct Listener : EventListener {
        std::vector<std::string>* out;
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            // The "?" stands in for an event that lacks the "switch" entry, so such an event would
            // show up in the list and fail the comparison instead of passing unseen.
            out->push_back(getEventData<std::string>(data, "switch", "?"));
        }
    } listener;
    listener.out = &switches;
    Model::sharedInstance()->addEventListener(Evt(345), &listener);
    push(*pane->getBagButton());
    drain();
    // The model is shared and was given a plain pointer to a local object, so the listener has to
    // be taken off before it goes out of scope. This comes after drain(), since the event may
    // still be queued right after the push.
    Model::sharedInstance()->removeEventListener(Evt(345), &listener);
    EXPECT_EQ(switches, std::vector<std::string>{"bag"});
    pane->close();
}

TEST_F(UserInfoPaneTest, TheComparisonPaneHasThreeTabsNoHelpNoBagAndNoRename) {
    auto pane = GUIUserInfo::userInfo(900, 700, true);
    EXPECT_EQ(pane->getSheet()->getPagesCount(), 3);
    EXPECT_FALSE(pane->getHelpButton());
    EXPECT_FALSE(pane->getBagButton());
    EXPECT_FALSE(pane->getDragonformPage());
    EXPECT_FALSE(pane->getGiftsPage());
    pane->open();
    pane->setMode(ModeDragon, true, false);
    EXPECT_FALSE(pane->getRenameButton()->getIsVisible());
    pane->close();

    // The counterpart to the check above: the same mode call on the character window's pane shows
    // the rename button, so it is the comparison that hides it and not the state of the dragon.
    auto own = GUIUserInfo::userInfo(900, 700, false);
    own->setMode(ModeDragon, true, false);
    EXPECT_TRUE(own->getRenameButton()->getIsVisible());
}

TEST_F(UserInfoPaneTest, TheHeaderNamesWhatEachModeShows) {
    World& world = World::sharedInstance();
    world.setBotTpls(AmfLongMap<BotTpl>(
        object({{"40", object({{"id", 40}, {"title", "Серый дракон"}, {"level", 7}})}})));
    DragonVO& dragon = world.user().getImpl().dragon;
    // Article 40 leads to the template above, which supplies the title for the empty nick and the
    // level 7. A trend of 0 is shown as -1, the header's form of no class.
    dragon.setArticle(40);
    dragon.setTrend(0);
    auto pane = GUIUserInfo::userInfo(900, 700, false);

    pane->setMode(ModeDragon, true, false);
    EXPECT_EQ(pane->getHeader().getNick(), "Серый дракон") << "an empty nick shows the title";
    EXPECT_EQ(pane->getHeader().get<"level">(), 7);
    EXPECT_EQ(pane->getHeader().get<"trend">(), -1);
    dragon.setNick("Искра");
    dragon.setTrend(2);
    // Setting the mode again, though it has not changed, is what the test relies on to carry the
    // new nick and trend into the header. The nick now wins over the template's title.
    pane->setMode(ModeDragon, true, false);
    EXPECT_EQ(pane->getHeader().getNick(), "Искра");
    EXPECT_EQ(pane->getHeader().get<"trend">(), 2);

    struct Case {
        int mode;
        char const* nick;
    };
    // None of these modes has a person behind it, so the header takes a fixed name and counts as
    // online. The search field belongs to the gifts mode alone. The mount button stays hidden
    // throughout because the player owns no mounts.
    for (Case const c : {Case{ModeDragonform, "Нефилим"}, Case{ModeGifts, "Подарки"},
                         Case{ModeAchievements, "Достижения"},
                         Case{ModeNoMounts, "Ездовые животные"}}) {
        pane->setMode(c.mode, true, false);
        EXPECT_EQ(pane->getHeader().getNick(), c.nick) << c.mode;
        EXPECT_TRUE(pane->getHeader().get<"online">()) << c.mode;
        EXPECT_EQ(pane->getSearchField()->getIsVisible(), c.mode == ModeGifts) << c.mode;
        EXPECT_FALSE(pane->getMountButton()->getIsVisible()) << "no mounts: " << c.mode;
    }
}

TEST_F(UserInfoPaneTest, AModeFromThePageKeepsThePageAndAchievementsSelectNone) {
    auto pane = GUIUserInfo::userInfo(900, 700, false);
    pane->open();
    // With true as the second argument the mode is treated as reported by a page: the header
    // follows but the sheet is not turned. The call further down passes false and does turn it to
    // the mounts page.
    pane->setMode(ModeGifts, true, false);
    EXPECT_EQ(pane->getShownPage(), std::shared_ptr<GUIPropertyPage>(pane->getUserPage()));
    pane->setMode(ModeNoMounts, false, true);
    EXPECT_EQ(pane->getShownPage(), std::shared_ptr<GUIPropertyPage>(pane->getMountPage()));
    // The third argument of setMode reached the page as its stat mode.
    EXPECT_TRUE(pane->getMountPage()->getStatMode());
    EXPECT_EQ(pane->getMode(), ModeNoMounts) << "the page reported no mounts";
    // Achievements have no page to select, so the mounts page from the step before stays in place
    // while the header changes.
    pane->setMode(ModeAchievements, false, false);
    EXPECT_EQ(pane->getShownPage(), std::shared_ptr<GUIPropertyPage>(pane->getMountPage()));
    EXPECT_EQ(pane->getHeader().getNick(), "Достижения");
    pane->close();
}

TEST_F(UserInfoPaneTest, TheGiftsSearchPassesUpperCaseOnceAndTheResetEmptiesIt) {
    auto pane = GUIUserInfo::userInfo(900, 700, false);
    pane->open();
    pane->setMode(ModeGifts, false, false);
    auto const& field = pane->getSearchField();
    ASSERT_TRUE(field->getIsVisible());
    field->setString("abc");
    // The return key is played by handing the event to the pane with the field as its sender. The
    // pane stores the text in upper case and passes the same form on to the gifts page.
    pane->onWidgetAction(field.get(), 0, EvtTextEditReturn, {});
    EXPECT_EQ(pane->getGiftsFilter(), "ABC");
    EXPECT_EQ(pane->getGiftsPage()->getFilter(), "ABC");
    // The page's filter moved on its own: the same text again passes nothing.
    pane->getGiftsPage()->setFilter("X");
    field->setString("Abc");
    // "Abc" becomes "ABC" again, which equals what the pane already holds, so nothing goes to the
    // page and "X" survives. Had the pane passed it on regardless, the page would read "ABC".
    pane->onWidgetAction(field.get(), 0, EvtTextEditReturn, {});
    EXPECT_EQ(pane->getGiftsPage()->getFilter(), "X");

    pane->getResetButton()->onWidgetAction(pane->getResetButton().get(), 0, EvtWidgetPush, {});
    // The reset takes effect once the queue has run. It has to clear three places together: the
    // pane's filter, the page's filter and the text in the field.
    drain();
    EXPECT_EQ(pane->getGiftsFilter(), "");
    EXPECT_EQ(pane->getGiftsPage()->getFilter(), "");
    EXPECT_EQ(field->getString(), "");
    pane->close();
}

TEST_F(UserInfoPaneTest, OnlyTheOwnMountsPageMovesTheMountHeader) {
    auto pane = GUIUserInfo::userInfo(900, 700, false);
    pane->open();
    pane->setMode(ModeNoMounts, true, false);
    pane->onEvent(Evt(380), nullptr, {{"ext", true}, {"mountId", 5}});
    EXPECT_EQ(pane->getHeader().getNick(), "Ездовые животные");
    // In the gifts mode the two outcomes read differently: an ignored event leaves the gifts name,
    // an accepted one brings the mounts name. Mount 5 is neither owned nor known to a template at
    // this point, so the accepted event leads to the general mounts name.
    pane->setMode(ModeGifts, true, false);
    pane->onEvent(Evt(380), nullptr, {{"ext", true}, {"mountId", 5}});
    EXPECT_EQ(pane->getHeader().getNick(), "Подарки") << "the other player's mounts page";
    pane->onEvent(Evt(380), nullptr, {{"ext", false}, {"mountId", 5}});
    EXPECT_EQ(pane->getHeader().getNick(), "Ездовые животные");
    // The page takes only a mount the player owns and a template knows.
    World& world = World::sharedInstance();
    world.setMountTpls(AmfLongMap<MountTpl>(object({{"5", object({{"id", 5}, {"quality", 1}})}})));
    // Ownership and template are both in place now, and the selection holds.
    world.user().getImpl().mounts = {{5, 1}};
    pane->selectMount(5);
    EXPECT_EQ(pane->getSelectedMountId(), 5);
    pane->close();
}

TEST_F(UserInfoPaneTest, TheNickLineOpensTheModesInformationPage) {
    World::sharedInstance().setUrls(AmfMap<Url>(
        object({{"dragonsInfo", object({{"url", "https://game.example/dragons"}})}})));
    auto pane = GUIUserInfo::userInfo(900, 700, false);
    pane->setMode(ModeNoDragon, true, false);
    pane->onWidgetAction(pane->getNickLine().get(), 0, EvtWidgetPush, {});
    // No address is set for the gifts mode, so this push opens nothing; the single entry in the
    // final list comes from the dragon mode before it.
    pane->setMode(ModeGifts, true, false);
    pane->onWidgetAction(pane->getNickLine().get(), 0, EvtWidgetPush, {});
    // TearDown does not empty the addresses, so the test does it here, before the check, which
    // needs just the calls already recorded.
    World::sharedInstance().setUrls(AmfMap<Url>());
    EXPECT_EQ(windows->calls,
              std::vector<std::string>{"web Драконы https://game.example/dragons"});
}

} // namespace
