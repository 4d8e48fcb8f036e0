// The viewed player's profile and the comparison, opened by the main GUI
// from a "getUserFullPubData" reply of a loopback peer: the module's tabs
// and caption, the general information page and its clan link, and the
// halves of the comparison following each other.
#include "gui/character/ProfileTestSupport.h"

#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserAddModule.h"
#include "gui/windows/profiles/GUIUserAddPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "gui/windows/profiles/GUIUserInfoModule.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/MountRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/Settings.h"

namespace {

using charactertest::ProfileTest;
using testing_support::object;

class ProfileWindowsTest : public ProfileTest {
protected:
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setSettings(Settings());
        world.setMountTpls(AmfLongMap<MountTpl>());
        world.user().getImpl().mounts.clear();
        world.setQualities(AmfLongMap<Quality>());
        world.setAreas(AmfLongMap<Area>());
        ProfileTest::TearDown();
    }
};

TEST_F(ProfileWindowsTest, TheReplyOpensTheProfileOnTheHeroTabWithAFreshRecord) {
    viewBob(false, object({{"level", 9}, {"rank", 2}}));
    MainGUI::Slots& s = gui->getSlots();
    EXPECT_FALSE(s.userCompare->isOpen());
    auto const& module = s.userInfoExt->getInfoModule();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->getSheet()->getPagesCount(), 3);
    EXPECT_EQ(module->getSheet()->getCurrentPage(), page(module->getUserPage()));
    EXPECT_EQ(module->getHeader().getNick(), "bob");
    EXPECT_EQ(module->getHeader().get<"level">(), 9);
    auto const& add = s.userInfoExt->getAddModule();
    ASSERT_TRUE(add);
    EXPECT_EQ(add->getTitleLabel()->getString(), "Информация");

    // Another reply rebuilds both halves: fresh pages, the hero tab again.
    module->setMode(ModeNoMounts, false, false);
    auto const oldModule = module;
    viewBob(false, object({{"level", 11}}));
    auto const& again = s.userInfoExt->getInfoModule();
    EXPECT_NE(again, oldModule);
    EXPECT_EQ(again->getSheet()->getCurrentPage(), page(again->getUserPage()));
    EXPECT_EQ(again->getHeader().get<"level">(), 11);
    s.userInfoExt->close();
    EXPECT_FALSE(s.userInfoExt->getInfoModule()) << "closed, it holds no halves";
}

TEST_F(ProfileWindowsTest, TheViewedPlayersMountsSwitchAndNameTheSelectedMount) {
    World& world = World::sharedInstance();
    world.setMountTpls(AmfLongMap<MountTpl>(
        object({{"9", object({{"id", 9}, {"title", "Вепрь"}, {"quality", 3}})}})));
    world.setQualities(
        AmfLongMap<Quality>(object({{"3", object({{"id", 3}, {"color", "#12AB34"}})}})));
    viewBob(false, object({{"mounts", object({{"9", 1}})}}));
    auto const& module = gui->getSlots().userInfoExt->getInfoModule();
    module->setMode(ModeMounts, false, false);
    EXPECT_EQ(module->getSheet()->getCurrentPage(), page(module->getMountPage()));
    ASSERT_TRUE(module->getMountButton()->getIsVisible());
    module->onWidgetAction(module->getMountButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(module->getMountPage()->getStatMode());

    module->getMountPage()->selectMount(9, true);
    drain();
    EXPECT_EQ(module->getHeader().getNick(), "Вепрь");
    EXPECT_EQ(module->getHeader().get<"chatColor">(), "#12AB34");

    // Without mounts the page reports mode 5 and the switch stays hidden.
    viewBob(false, object({}));
    auto const& bare = gui->getSlots().userInfoExt->getInfoModule();
    bare->setMode(ModeNoMounts, false, false);
    EXPECT_EQ(bare->getMode(), ModeNoMounts);
    EXPECT_FALSE(bare->getMountButton()->getIsVisible());
    EXPECT_EQ(bare->getHeader().getNick(), "Ездовые животные");
    bare->setMode(ModeAchievements, false, false);
    EXPECT_EQ(bare->getSheet()->getCurrentPage(), page(bare->getMountPage()));
    EXPECT_EQ(bare->getHeader().getNick(), "Достижения");
    EXPECT_EQ(bare->getHeader().get<"level">(), 0);
}

TEST_F(ProfileWindowsTest, TheComparisonsHalvesFollowEachOther) {
    // Both players own mount 9, so both mounts pages have a mount to show.
    World& world = World::sharedInstance();
    world.setMountTpls(AmfLongMap<MountTpl>(
        object({{"9", object({{"id", 9}, {"title", "Вепрь"}, {"quality", 3}})}})));
    world.user().getImpl().mounts = {{9, 1}};
    viewBob(true, object({{"mounts", object({{"9", 1}})}}));
    MainGUI::Slots& s = gui->getSlots();
    EXPECT_FALSE(s.userInfoExt->isOpen());
    auto const& own = s.userCompare->getOwnHalf();
    auto const& other = s.userCompare->getOtherHalf();
    ASSERT_TRUE(own && other);
    EXPECT_EQ(own->getSheet()->getPagesCount(), 3);
    EXPECT_FALSE(own->getHelpButton());
    EXPECT_EQ(other->getSheet()->getCurrentPage(), page(other->getUserPage()));

    // Each report moves the other half and the halves' echoes die out: a
    // drain delivers what its receivers schedule, so echoes that never end
    // would hold it for ever; past 64 reports the queue is dropped.
    struct Reports : EventListener {
        int count = 0;
        void onEvent(Evt, EventDispatcher*, EventData const&) override {
            if (++count > 64) Model::sharedInstance()->clear();
        }
    } reports;
    Model::sharedInstance()->addEventListener(Evt(372), &reports);
    auto settle = [&] {
        reports.count = 0;
        drain();
        return reports.count <= 64;
    };

    // The own mounts page switched to its stats moves the other half.
    own->setMode(ModeMounts, false, true);
    EXPECT_TRUE(settle()) << "the echo ends";
    EXPECT_EQ(other->getSheet()->getCurrentPage(), page(other->getMountPage()));
    EXPECT_TRUE(other->getMountPage()->getStatMode());
    EXPECT_EQ(own->getShownPage(), page(own->getMountPage())) << "the echo changes nothing";
    EXPECT_TRUE(own->getMountPage()->getStatMode());

    // The other side's change moves the own half.
    other->setMode(ModeUser, false, false);
    EXPECT_TRUE(settle());
    EXPECT_EQ(own->getShownPage(), page(own->getUserPage()));
    EXPECT_EQ(other->getSheet()->getCurrentPage(), page(other->getUserPage()));

    // A report its own side has left since moves nothing: the mounts page
    // reports the view it loads in before its host sets the one asked for,
    // and followed, that report's echo would set this side back for ever.
    Model::sharedInstance()->scheduleEvent(
        Evt(372), {{"page", std::string("mount")}, {"stats", false}, {"ext", false}});
    EXPECT_TRUE(settle());
    EXPECT_EQ(other->getSheet()->getCurrentPage(), page(other->getUserPage()));
    EXPECT_EQ(own->getShownPage(), page(own->getUserPage()));

    // A reset of the player state closes the window.
    Model::sharedInstance()->dispatchEvent(Evt(98), {});
    EXPECT_FALSE(s.userCompare->isOpen());
    EXPECT_FALSE(s.userCompare->getOwnHalf());
}

core::Amf profileOf(bool online, double registered, double lastLogin, char const* clan) {
    return object({{"nick", "bob"},
                   {"online", online},
                   {"areaId", 4},
                   {"registerTime", registered},
                   {"lastLoginTime", lastLogin},
                   {"clan", object({{"title", clan}, {"level", 3}})}});
}

TEST_F(ProfileWindowsTest, TheInformationPageShowsStatusPlaceTimesAndTheClan) {
    World::sharedInstance().setAreas(
        AmfLongMap<Area>(object({{"4", object({{"id", 4}, {"title", "Долина"}})}})));
    double const now = Morvik::Network::Default::getTime();
    struct Case {
        char const* name;
        bool online;
        double registered, lastLogin;
        char const* clan;
        int blocks;
        char const* status;
        char const* statusColour;
        char const* lastSeen; // one blank before "назад", the duration's own or not
        int inGame;
    };
    Case const cases[] = {
        {"online in a clan", true, now - 9000, now - 7230, "Стражи", 3, "В игре", "green",
         "2 ч. назад", 9000},
        {"a login before the registration counts from it", false, now - 7230, now - 90000, "", 2,
         "Вне игры", "red", "2 ч. назад", 7230},
        {"times ahead of the clock are zero", false, now + 500, now + 900, "", 2, "Вне игры", "red",
         "0 сек назад", 0},
    };
    for (Case const& c : cases) {
        viewBob(false, profileOf(c.online, c.registered, c.lastLogin, c.clan));
        auto const& add = gui->getSlots().userInfoExt->getAddModule();
        auto info = std::dynamic_pointer_cast<GUIUserAddPage>(add->getSheet()->getCurrentPage());
        ASSERT_TRUE(info) << c.name;
        auto const& list = info->getList();
        ASSERT_EQ(list->getListSize(), c.blocks) << c.name;
        std::vector<std::pair<std::string, engine::Color3B>> texts;
        // A vertical list keeps its newest item first: 0 is the details block.
        for (GUILabel* label : all<GUILabel>(list->getListItem(0).get()))
            texts.emplace_back(label->getString(), label->getColor());
        auto has = [&](std::string const& text) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](auto const& t) { return t.first == text; }) != texts.end();
        };
        auto const status = std::find_if(texts.begin(), texts.end(),
                                         [&](auto const& t) { return t.first == c.status; });
        ASSERT_NE(status, texts.end()) << c.name;
        EXPECT_EQ(status->second, Gui::Default::Color(c.statusColour)) << c.name;
        EXPECT_TRUE(has("Долина")) << c.name;
        EXPECT_TRUE(has(c.lastSeen)) << c.name;
        EXPECT_TRUE(has(Utils::secondsToStr(c.inGame, false, 2))) << c.name;
    }
}

TEST_F(ProfileWindowsTest, TheClanBlockOpensTheClansPageEncodedOnAGameHostOnly) {
    World& world = World::sharedInstance();
    for (char const* pattern :
         {"https://www.emberholt.net/clan?title=%s", "https://elsewhere.example/clan?title=%s"}) {
        world.setSettings(Settings(object({{"clanInfoURI", pattern}})));
        viewBob(false, profileOf(true, 0, 0, "A&b/c"));
        auto info = std::dynamic_pointer_cast<GUIUserAddPage>(
            gui->getSlots().userInfoExt->getAddModule()->getSheet()->getCurrentPage());
        ASSERT_TRUE(info);
        ASSERT_EQ(info->getList()->getListSize(), 3);
        info->onWidgetAction(info->getList()->getListItem(1).get(), -171, EvtWidgetPush, {});
    }
    EXPECT_EQ(windows->calls,
              std::vector<std::string>{"web Клан https://www.emberholt.net/clan?title=A%26b%2Fc"});
}

} // namespace
