// The mounts page against a game server peer on loopback: the strip's order
// (quality, then id, unknown mounts last) and selection, the default mount,
// Evt 380 and 372, the summoned mount ridden and counted down, the check
// that follows a summoning, the skills with the items placed on the mount,
// the page without mounts and its help, and another player's mounts.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Tileset.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/pages/GUIMountInfo.h"
#include "gui/windows/pages/GUIMountList.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIMountStats.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "support/HeardEvents.h"
#include "templates/PresentationTemplates.h"
#include "user/UserVOImpl.h"

#include <boost/any.hpp>

#include <tuple>
#include <vector>

namespace {

using namespace charactertest;

// The same number goes into the gender enum in SetUp() and into user().gender. The tests that
// expect a "_male_ui" file rely on the two agreeing.
constexpr int kMale = 1;

// Stands in for the window around the page and keeps each mode the page reports, in order. The
// tests read modes.back(), the state the page settled on, so reports made on the way there do not
// matter to them.
struct MountHost : GUIUserInfoInterface {
    void setMode(int mode, bool keep, bool stats) override { modes.push_back({mode, keep, stats}); }
    std::vector<std::tuple<int, bool, bool>> modes;
};

// Builds the raw template record of a mount. The drawing names come from the id, which is how
// later expectations are derived: id 10 gives "mount10", hence "mount10_male_ui" and
// "mount10_female_ui". Without the last argument the mount has an empty skills object.
core::Amf mountTpl(int id, int quality, int itemTplId, core::Amf skills = object({})) {
    std::string const name = "mount" + std::to_string(id);
    return object({{"id", id},
                   {"title", "Конь " + std::to_string(id)},
                   {"picture", inventorytest::kIcon},
                   {"quality", quality},
                   {"itemTplId", itemTplId},
                   {"maleUISwfMobile", name + "_male_ui"},
                   {"femaleUISwfMobile", name + "_female_ui"},
                   {"description", "Быстрый"},
                   {"skills", skills}});
}

// The page reads its mounts, templates, enums and buffs from the World singleton, so the fixture
// fills that before a page is made. Helpers then change the player's state and read back the tiles
// and the events heard.
class MountPagesTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        // A skip in the base SetUp() returns from that function alone, so this one has to stop by
        // itself before it touches anything the base did not prepare.
        if (IsSkipped()) return;
        // Registers one existing frame under the names of the check mark and the nine pieces of
        // the yellow panel, so that looking these names up finds a frame without their own
        // pictures being loaded.
        auto& frames = engine::SpriteFrameCache::shared();
        std::vector<std::string> names{"static/data/gui/greenCheckCircle.png"};
        for (char const* piece : {"BL", "B", "BR", "L", "C", "R", "TL", "T", "TR"})
            names.push_back(std::string("static/data/gui/tilesets/general/frames/panel_yellow_") +
                            piece + ".png");
        for (auto const& name : names)
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        World& world = World::sharedInstance();
        // 10 (quality 3), 7 and 12 (quality 5), 2 (quality 1); items 510 and
        // 507 summon 10 and 7.
        world.setMountTpls(AmfLongMap<MountTpl>(object({
            {"10", mountTpl(10, 3, 510, object({{"str", 100.0}, {"agi", 5.0}}))},
            {"7", mountTpl(7, 5, 507)},
            {"12", mountTpl(12, 5, 512)},
            {"2", mountTpl(2, 1, 502)},
        })));
        // The link between mount and item is needed from both sides: the mount template names its
        // item in itemTplId, the item template its mount in mountId. A buff of item 510 leads to
        // mount 10 through the latter. Items 20 and 21 are gear, whose skills are added up in the
        // skills test.
        setTemplates({object({{"id", 510}, {"mountId", 10}, {"picture", inventorytest::kIcon}}),
                      object({{"id", 507}, {"mountId", 7}, {"picture", inventorytest::kIcon}}),
                      object({{"id", 20}, {"skills", object({{"str", 20.0}})}}),
                      object({{"id", 21}, {"skills", object({{"str", 10.0}, {"armor", 3.0}})}})});
        // The mount slot values are single bits, so a place value can cover several slots: 3 is
        // bag 1 and saddle 2 together.
        world.setEnums(AmfMap<AmfMap<int>>(object({
            {"gender", object({{"male", kMale}, {"female", 2}})},
            {"mountSlotMask", object({{"bag", 1}, {"saddle", 2}})},
            {"slotMask", object({{"leftHand", 1}, {"rightHand", 2}, {"neck", 4}})},
        })));
        user().gender = kMale;
    }
    // World outlives the test, so the other player's data, the templates and the enums are emptied
    // here, before the base takes down the rest.
    void TearDown() override {
        user().extUser = UserFullPubData();
        World::sharedInstance().setMountTpls(AmfLongMap<MountTpl>());
        World::sharedInstance().setEnums(AmfMap<AmfMap<int>>());
        CharacterWindowsTest::TearDown();
    }
    static Detail::UserVOImpl& user() { return World::sharedInstance().user().getImpl(); }
    // Keys are mount template ids. The map is replaced, not merged, and no event goes out, so a
    // page already loaded shows the change after refresh().
    static void own(std::map<int, int> mounts) { user().mounts = std::move(mounts); }
    // The player summons a mount by its item's buff; 0 drops it.
    static void summon(int itemTplId, double secondsLeft = 65) {
        user().buffs.clear();
        // The expiry is a point in time on the game clock, now plus secondsLeft. Tests therefore
        // move the countdown by updating MorvikServer instead of waiting.
        if (itemTplId != 0)
            user().buffs[1] = BuffData(
                object({{"id", 1},
                        {"itemTplId", itemTplId},
                        {"expireTime", Morvik::Network::Default::getTime() + secondsLeft}}));
        // Dispatched rather than scheduled, so a loaded page has already moved its check marks
        // when summon() returns and the tests can look at once, with no drain between.
        Model::sharedInstance()->dispatchEvent(Evt(153), {});
    }
    // Sizes the page before loading it. The host may be null, as in the comparison and the other
    // player's cases; ext turns the page to user().extUser. The page comes back loaded, so the
    // test calls unload() when done with it.
    static std::shared_ptr<GUIMountPage> loaded(MountHost* host, bool ext, bool compare) {
        auto page = GUIMountPage::mountPage(host, ext, compare);
        page->setWidthAndHeight(900, 700);
        page->load();
        return page;
    }
    // A push as the widget reports it: queued to its delegate, run in the
    // delegate's next frame.
    static void tap(GUIWidget& widget, GUIWidget& delegate) {
        widget.dispatchAction(EvtWidgetPush, {});
        widget.clientUpdate(0);
        delegate.clientUpdate(0);
    }
    // The pointers are borrowed from the list and hold good while it keeps these items; take them
    // again after a refresh. The static_cast relies on the list holding mount tiles and nothing
    // else.
    static std::vector<GUIMountListItem*> tiles(GUIMountPage const& page) {
        std::vector<GUIMountListItem*> out;
        auto const& list = page.getMountList()->getList();
        for (int i = 0; i < list->getListSize(); ++i)
            out.push_back(static_cast<GUIMountListItem*>(list->getListItem(i).get()));
        return out;
    }
    static std::vector<int> ids(GUIMountPage const& page) {
        std::vector<int> out;
        for (auto* tile : tiles(page)) out.push_back(tile->getId());
        return out;
    }
    // Picks the mount ids out of the Evt 380 payloads, since the same listener also hears 372. A
    // payload without the key gives -1, which keeps it apart from the 0 that means no earlier
    // choice.
    static std::vector<int> selections(testing_support::HeardEvents const& heard) {
        std::vector<int> out;
        for (std::size_t i = 0; i < heard.codes.size(); ++i)
            if (heard.codes[i] == 380)
                out.push_back(getEventData<int>(heard.payloads[i], "mountId", -1));
        return out;
    }
    // Folds each Evt 372 into one word pair to compare: page "mount" with stats false becomes
    // "mount info", with stats true "mount stats". A missing page name shows up as "?".
    static std::vector<std::string> comparePages(testing_support::HeardEvents const& heard) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < heard.codes.size(); ++i)
            if (heard.codes[i] == 372)
                out.push_back(
                    getEventData<std::string>(heard.payloads[i], "page", "?") +
                    (getEventData<bool>(heard.payloads[i], "stats", false) ? " stats" : " info"));
        return out;
    }
};

TEST_F(MountPagesTest, TheStripListsByQualityAndSelectsTheBestLowestId) {
    own({{10, 1}, {7, 1}, {12, 1}, {2, 1}, {99, 1}}); // 99 has no template
    // Listening starts before the page is loaded, because loading already reports the selection.
    testing_support::HeardEvents heard({380, 372});
    MountHost host;
    auto page = loaded(&host, false, false);
    // 7 and 12 share quality 5 and go by id, then 10 with quality 3 and 2 with quality 1. 99 has
    // no quality to sort by and closes the row.
    EXPECT_EQ(ids(*page), (std::vector<int>{7, 12, 10, 2, 99}));
    EXPECT_EQ(page->getSelectedMountId(), 7);
    for (auto* tile : tiles(*page)) {
        SCOPED_TRACE(tile->getId());
        // Selection shows in two ways, full opacity (255 against 128) and a visible frame. The
        // check mark is separate: it stands for the summoned mount, and nothing is summoned here.
        bool const chosen = tile->getId() == 7;
        EXPECT_EQ(tile->getIsSelected(), chosen);
        EXPECT_EQ(tile->getPicture()->getOpacity(), chosen ? 255 : 128);
        ASSERT_TRUE(tile->getFrameSkin());
        EXPECT_EQ(tile->getFrameSkin()->getIsVisible(), chosen);
        EXPECT_FALSE(tile->getCheckMark()->getIsVisible());
    }
    // The unknown mount's tile tells nothing; a known one carries its hint.
    EXPECT_TRUE(tiles(*page).back()->getAltData().empty());
    EventData const& hint = tiles(*page).front()->getAltData();
    EXPECT_EQ(getEventData<std::string>(hint, "type", ""), "simpleCell");
    EXPECT_EQ(getEventData<int>(getEventData<EventData>(hint, "customData", {}), "quality", 0), 5);
    EXPECT_EQ(host.modes.back(), std::make_tuple(GUIMountPage::kModeMounts, true, false));
    heard.drain();
    // The first look finds no earlier choice; the mount shown comes second.
    EXPECT_EQ(selections(heard), (std::vector<int>{0, 7}));
    EXPECT_TRUE(comparePages(heard).empty()) << "only the comparison window hears the mode";

    // A refresh again reports the earlier choice and then the mount shown, now both 7. That these
    // are two entries and not four shows that a drain leaves just what came since the one before.
    page->refresh();
    heard.drain();
    EXPECT_EQ(selections(heard), (std::vector<int>{7, 7}));

    // A tap on another tile selects it; a tap on the selected one does nothing.
    auto* twelve = tiles(*page)[1];
    tap(*twelve, *page);
    EXPECT_EQ(page->getSelectedMountId(), 12);
    EXPECT_TRUE(twelve->getIsSelected());
    // The slots name is "mount_" plus the id, the same form as the place keys of items worn by a
    // mount, such as "mount_10" in the skills test. The slot row would look in the wrong place if
    // it kept the former mount's name.
    EXPECT_EQ(page->getMountView()->getSlotsName(), "mount_12");
    EXPECT_EQ(page->getMountView()->getMountVo().getId(), 12);
    // Takes away the event of the first tap, so the empty result below speaks for the second tap
    // alone.
    heard.drain();
    tap(*twelve, *page);
    heard.drain();
    EXPECT_TRUE(selections(heard).empty());
    // The choice survives a refresh while the mount is still owned.
    page->refresh();
    EXPECT_EQ(page->getSelectedMountId(), 12);
    // Both 12, the current choice, and 7, the former default, are gone. Of the two left, 10 has
    // quality 3 and 2 has quality 1, so the default is 10.
    own({{10, 1}, {2, 1}});
    page->refresh();
    EXPECT_EQ(page->getSelectedMountId(), 10) << "a mount given away falls back to the default";
    page->unload();

    // The comparison page works without a host and announces its mode by Evt 372 instead, the
    // first time on loading.
    auto compared = loaded(nullptr, false, true);
    heard.drain();
    EXPECT_EQ(comparePages(heard), std::vector<std::string>{"mount info"});
    compared->setStatMode(true);
    compared->setStatMode(true); // no change, no event
    heard.drain();
    EXPECT_EQ(comparePages(heard), std::vector<std::string>{"mount stats"});
    // The statistics take the place of the strip, so the two are not visible together.
    EXPECT_TRUE(compared->getStatsPanel()->getIsVisible());
    EXPECT_FALSE(compared->getMountList()->getIsVisible());
    compared->unload();
}

TEST_F(MountPagesTest, TheDefaultIsTheOwnedSummonedMountElseTheBest) {
    // Without the buff 7 would be chosen, with quality 5 against 3, so a selection of 10 can come
    // from the summoning alone.
    own({{10, 1}, {7, 1}});
    summon(510);
    MountHost host;
    auto page = loaded(&host, false, false);
    EXPECT_EQ(page->getSelectedMountId(), 10) << "summoned beats a better quality";
    page->unload();

    // Summoned but not owned (its item's buff outlived the mount): the best one.
    own({{7, 1}, {12, 1}});
    // The buff leads to mount 10, which is not in the owned map, so it is passed over. 7 and 12
    // tie at quality 5 and the lower id wins.
    summon(510);
    auto unowned = loaded(&host, false, false);
    EXPECT_EQ(unowned->getDefaultMountId(), 7);
    EXPECT_EQ(unowned->getSelectedMountId(), 7);
    unowned->unload();
}

TEST_F(MountPagesTest, SummoningMovesTheCheckAndTheSummonedMountIsRiddenAndCountsDown) {
    own({{10, 1}, {7, 1}, {12, 1}, {2, 1}});
    MountHost host;
    auto page = loaded(&host, false, false);
    // The default here would be 7, so 10 is chosen by hand before it is summoned. That lets one
    // view show the same mount first alone and then ridden.
    page->selectMount(10, false);
    // Kept to compare pointers after the summoning: equal ones mean that the check moved on the
    // existing tiles and the strip was not rebuilt.
    auto const before = tiles(*page);
    auto const& view = page->getMountView();
    ASSERT_TRUE(view->getModel());
    EXPECT_EQ(view->getModel()->getPlainName(), "mount10_male_ui") << "alone while not summoned";
    EXPECT_FALSE(view->getExpiryLabel()->getIsVisible());

    // The half second gives room on both sides of a whole second. 65.5 shows 65, 0.4 later 65.1
    // still shows 65, and 0.7 after that 64.4 shows 64.
    summon(510, 65.5);
    EXPECT_EQ(tiles(*page), before) << "the same tiles";
    for (auto* tile : before) EXPECT_EQ(tile->getCheckMark()->getIsVisible(), tile->getId() == 10);
    // A ridden mount is reached by its skeleton name and carries the rider's gender, while a mount
    // drawn alone answered above to its plain name. The two getters tell the two ways of drawing
    // apart.
    EXPECT_EQ(view->getModel()->getSkeletonName(), "mount10_male_ui");
    EXPECT_EQ(view->getModel()->getGender(), kMale);
    ASSERT_TRUE(view->getExpiryLabel()->getIsVisible());

    // The label's text is worked out in clientUpdate(), so each step of the clock below is
    // followed by one before the text is read.
    view->clientUpdate(0);
    std::string const first = view->getExpiryLabel()->getString();
    EXPECT_EQ(first, "Истекает через: " + Utils::secondsToStr(65, true, 2));
    MorvikServer::shared()->update(0.4f); // 65.1 s left
    view->clientUpdate(0);
    EXPECT_EQ(view->getExpiryLabel()->getString(), first) << "the same second";
    MorvikServer::shared()->update(0.7f);
    view->clientUpdate(0);
    EXPECT_EQ(view->getExpiryLabel()->getString(),
              "Истекает через: " + Utils::secondsToStr(64, true, 2));
    // 64.4 less 64.5 is below zero, so the label goes instead of showing a negative time.
    MorvikServer::shared()->update(64.5f);
    view->clientUpdate(0);
    EXPECT_FALSE(view->getExpiryLabel()->getIsVisible()) << "run out";

    // Another mount of the list is drawn alone, and a woman's mount file is hers.
    user().gender = 2;
    page->selectMount(7, false);
    EXPECT_EQ(view->getModel()->getPlainName(), "mount7_female_ui");
    EXPECT_FALSE(view->getExpiryLabel()->getIsVisible());
    // The summon panel shows the chosen mount's item, as held in the bag.
    setBag({object({{"id", "s1"}, {"itemTplId", 507}, {"place", object({{"bag", 2}})}})});
    // The mount is already selected. It is chosen again after the bag was filled, so that the
    // summon panel looks for item 507 in the new contents.
    page->selectMount(7, false);
    EXPECT_EQ(page->getSummonPanel()->getCell()->getItemData().getItemTplId(), 507);
    page->unload();
}

TEST_F(MountPagesTest, SkillsAddTheItemsPlacedOnThatMountOnce) {
    // Mount 10 brings str 100 and agi 5. The bag holds items 20 and 21 on it, and one of each
    // elsewhere, on mount 7 and in the bag, which must not count.
    MountTpl const tpl(mountTpl(10, 3, 510, object({{"str", 100.0}, {"agi", 5.0}})));
    setBag({object({{"id", "i1"}, {"itemTplId", 20}, {"place", object({{"mount_10", 1}})}}),
            object({{"id", "i2"}, {"itemTplId", 21}, {"place", object({{"mount_10", 3}})}}),
            object({{"id", "i3"}, {"itemTplId", 20}, {"place", object({{"mount_7", 1}})}}),
            object({{"id", "i4"}, {"itemTplId", 21}, {"place", object({{"bag", 1}})}})});
    using Skills = GUIMountStats::Skills;
    // str is 100 from the template plus 20 and 10 from the items, shown as the pair 100 and 130.
    // agi gets nothing from items and armor nothing from the template, so they have one value
    // each. Item i2 fills two slots (place 3) but counts once; counted per slot, str would reach
    // 140.
    EXPECT_EQ(GUIMountStats::mountSkills(tpl, false),
              (Skills{{"agi", {5}}, {"armor", {3}}, {"str", {100, 130}}}));
    // With true the bag is left out and the template's own values remain.
    EXPECT_EQ(GUIMountStats::mountSkills(tpl, true), (Skills{{"agi", {5}}, {"str", {100}}}));

    auto stats = GUIMountStats::mountStats(400, 300, false);
    stats->refresh();
    EXPECT_EQ(stats->getListSize(), 0) << "no mount, nothing shown";
    // Setting the mount fills the list by itself; no refresh() follows.
    stats->setMountVo(tpl);
    EXPECT_EQ(stats->getListSize(), 2) << "the table and the description";
}

TEST_F(MountPagesTest, WithoutMountsThePageSaysSoAndOffersTheHelpPage) {
    // The help address comes from World's url table under "mountsInfo", so it has to be there
    // before the button is tapped.
    World::sharedInstance().setUrls(AmfMap<Url>(
        object({{"mountsInfo", object({{"url", "https://www.emberholt.net/mounts"}})}})));
    MountHost host;
    auto page = loaded(&host, false, false);
    ASSERT_TRUE(page->getEmptyLabel());
    EXPECT_EQ(page->getEmptyLabel()->getString(), "У Вас нет ездовых животных");
    // The strip is not made at all while there are no mounts, so code that reaches for
    // getMountList() has to allow for null here.
    EXPECT_FALSE(page->getMountList());
    EXPECT_EQ(host.modes.back(), std::make_tuple(GUIMountPage::kModeNoMounts, true, false));
    ASSERT_TRUE(page->getMoreInfoButton());
    // The button's push goes to the page as its delegate, and the web page is opened from there.
    // The recorded call holds the window's title and the address.
    tap(*page->getMoreInfoButton(), *page);
    EXPECT_EQ(windows->calls,
              std::vector<std::string>{"web Ездовые животные https://www.emberholt.net/mounts"});

    // Stats mode chosen now stays stored; the mounts come in info mode.
    page->setStatMode(true);
    own({{7, 1}});
    page->refresh();
    EXPECT_TRUE(page->getStatMode());
    // getStatMode() gives the stored choice and the panels' visibility gives the mode shown. The
    // two differ at this point, so neither can be read for the other.
    EXPECT_FALSE(page->getStatsPanel()->getIsVisible());
    EXPECT_TRUE(page->getMountList()->getIsVisible());
    EXPECT_FALSE(page->getEmptyLabel());
    EXPECT_FALSE(page->getMoreInfoButton());
    page->unload();

    // An address off the game's hosts opens nothing.
    own({});
    World::sharedInstance().setUrls(
        AmfMap<Url>(object({{"mountsInfo", object({{"url", "https://elsewhere.example/m"}})}})));
    // Drops the call recorded in the first half, so that an empty list proves the second address
    // opened nothing.
    windows->calls.clear();
    // The same page is loaded again after unload(). It reads the owned mounts anew, finds none and
    // makes the button again.
    page->load();
    tap(*page->getMoreInfoButton(), *page);
    EXPECT_TRUE(windows->calls.empty());
    page->unload();
    EXPECT_FALSE(page->getMoreInfoButton()) << "dropped when the tab is left";

    // The record has no mounts, so the page is empty once more, but the text now speaks of the
    // player looked at and not of the viewer.
    user().extUser = UserFullPubData(object({{"nick", "Гость"}}));
    auto other = loaded(&host, true, false);
    EXPECT_EQ(other->getEmptyLabel()->getString(), "У игрока нет ездовых животных");
    other->unload();
}

TEST_F(MountPagesTest, AnotherPlayersMountsAreStaticAndCountDownFromHisBuffs) {
    own({{7, 1}});
    summon(507, 500); // the viewer's own buff must not count
    // Read once, so that his buff ends 30 seconds after a known moment. The viewer's buff of 500
    // seconds would give a clearly different text if the page took the wrong one.
    double const now = Morvik::Network::Default::getTime();
    user().extUser = UserFullPubData(object(
        {{"gender", kMale},
         {"mounts", object({{"10", 1}, {"2", 1}})},
         {"buffs",
          object({{"1", object({{"id", 1}, {"itemTplId", 510}, {"expireTime", now + 30}})}})}}));
    // The summoned mount is derived, not given: his buff's item 510 leads to mount 10 through the
    // item template. The checks below mean nothing if that fails, so the test stops here.
    ASSERT_EQ(user().extUser.getMountTplId(), 10);
    auto page = loaded(nullptr, true, false);
    // Ordered by quality as for the player's own page, 3 before 1. The viewer's mount 7, with
    // quality 5, would come first if it leaked in.
    EXPECT_EQ(ids(*page), (std::vector<int>{10, 2}));
    EXPECT_EQ(page->getSelectedMountId(), 10);
    EXPECT_FALSE(page->getSummonPanel());
    EXPECT_TRUE(page->getMountView()->getCells().empty()) << "no slot row";
    EXPECT_TRUE(tiles(*page).front()->getCheckMark()->getIsVisible());
    // Empties the viewer's buffs and sends Evt 153. A page that followed the player's own state
    // would drop the check here.
    summon(0);
    EXPECT_TRUE(tiles(*page).front()->getCheckMark()->getIsVisible()) << "does not follow ours";

    auto const& view = page->getMountView();
    EXPECT_EQ(view->getModel()->getSkeletonName(), "mount10_male_ui");
    // The page is static, yet the countdown still runs through clientUpdate(), here from his buff
    // with 30 seconds left.
    view->clientUpdate(0);
    EXPECT_EQ(view->getExpiryLabel()->getString(),
              "Истекает через: " + Utils::secondsToStr(30, true, 2));
    page->unload();
}

} // namespace
