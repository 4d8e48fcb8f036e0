// The character pages against a game server peer on loopback: the gifts
// page's order, stacking, filter and the data its cells carry for the player
// and for another one; the dragon choice list's rows and its walk; the
// creation frame's buttons and the requests they send; the dragon portrait
// cut to its mask, read back from GL; the dragon dolls' buff rows.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "gl/GLTestSupport.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/pages/GUIDragonAvatar.h"
#include "gui/windows/pages/GUIDragonCreateFrame.h"
#include "gui/windows/pages/GUIDragonPage.h"
#include "gui/windows/pages/GUIDragonTalentsPage.h"
#include "gui/windows/pages/GUIDragonUpgradePage.h"
#include "gui/windows/pages/GUIDragonView.h"
#include "gui/windows/pages/GUIDragonformView.h"
#include "gui/windows/pages/GUIDragonsList.h"
#include "gui/windows/pages/GUIGiftsPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "templates/BotTpl.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/DragonVO.h"
#include "user/UserVOImpl.h"

#include <boost/any.hpp>

namespace {

using namespace charactertest;

// A flat picture of that colour, opaque where `inside` holds, as a frame.
template <class Inside>
void flatPicture(std::string const& name, int side, std::array<std::uint8_t, 3> rgb,
                 Inside inside) {
    // The buffer starts zeroed, so a pixel that `inside` rejects stays fully transparent black.
    // The mask in the portrait test relies on that for its cut-off corners.
    std::vector<std::uint8_t> pixels(std::size_t(side * side * 4), 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (!inside(x, y)) continue;
            std::uint8_t* at = pixels.data() + (std::size_t(y) * side + x) * 4;
            at[0] = rgb[0], at[1] = rgb[1], at[2] = rgb[2], at[3] = 255;
        }
    engine::RasterImage image;
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // without the frame registered. ASSERT also requires a function returning void.
    ASSERT_TRUE(image.initWithPixels(side, side, 4, pixels));
    // The texture is cached under a key with "#flat" appended, while the sprite frame below takes
    // the plain name, which is the path the widgets ask for.
    auto texture = engine::TextureCache::shared().addImage(image, name + "#flat");
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect{0, 0, float(side), float(side)}), name);
}

bool everywhere(int, int) {
    return true;
}

// Serves twice: SetUp registers a picture under this path, and dragon() writes the same path into
// the "avatar" of the templates it builds. The two must stay equal for the avatars to find their
// picture.
constexpr char const* kPortrait = "static/data/bots/dragonPortrait.png";

class CharacterPagesTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        // A skip raised in the base SetUp returns only from that function. Without this check the
        // rest of the set-up would run although the test body will not, so the derived fixtures
        // repeat it.
        if (IsSkipped()) return;
        for (char const* name :
             {"static/data/gui/toppanel/avatarCircle.png", "static/data/gui/cellFrameBig.png"})
            flatPicture(name, 32, {90, 90, 90}, everywhere);
        flatPicture(kPortrait, 32, {30, 200, 90}, everywhere);
    }
    // GoogleTest runs this after a skipped set-up too, so it may touch nothing that only a
    // finished SetUp provides. The user record belongs to the World singleton, and gifts or a
    // level left in it would reach the next test. Own state goes first, then the base class takes
    // down the rest.
    void TearDown() override {
        Detail::UserVOImpl& user = World::sharedInstance().user().getImpl();
        user.gifts.clear();
        user.extUser = UserFullPubData();
        user.level = 0;
        CharacterWindowsTest::TearDown();
    }
    // A missing key gives "-", which differs from a key holding an empty text. A value of another
    // type makes any_cast throw and so fails the test.
    static std::string text(EventData const& data, char const* key) {
        auto found = data.find(key);
        return found == data.end() ? "-" : boost::any_cast<std::string>(found->second);
    }
    // Here -1 stands for a missing key. It works because the ids and prices used in these tests
    // are positive.
    static int number(EventData const& data, char const* key) {
        auto found = data.find(key);
        return found == data.end() ? -1 : boost::any_cast<int>(found->second);
    }
};

// ---- Gifts ----

struct Host : GUIUserInfoInterface {
    // Keeps the calls in order, so a test can look at the last mode a page reported without
    // building a real GUIUserInfo.
    void setMode(int mode, bool keep, bool stats) override { modes.push_back({mode, keep, stats}); }
    std::vector<std::tuple<int, bool, bool>> modes;
};

// The note is derived from the id, so gift 4 carries "note 4". The filter test uses this to single
// out one gift by its note alone.
core::Amf gift(int id, int tpl, double created, char const* author, double expire = 0) {
    return object({{"id", id},
                   {"giftTplId", tpl},
                   {"createTime", created},
                   {"expireTime", expire},
                   {"author", author},
                   {"note", "note " + std::to_string(id)}});
}

// The titles, authors, notes and description are chosen so that a filter word hits one gift kind
// at a time. The star has no price, so its cell is expected to carry no "price" entry.
void giftTemplates() {
    World::sharedInstance().setGiftTpls(AmfLongMap<GiftTpl>(object({
        // Stackable roses in game money; a cheaper ring in real money of
        // the same quality; a better star that cannot be dropped.
        {"1", object({{"id", 1},
                      {"title", "Роза"},
                      {"picture", "rose.png"},
                      {"quality", 1},
                      {"price", 10},
                      {"moneyType", 1},
                      {"stacked", true}})},
        {"2", object({{"id", 2},
                      {"title", "Кольцо"},
                      {"picture", "ring.png"},
                      {"quality", 1},
                      {"price", 5},
                      {"moneyType", 2}})},
        {"3", object({{"id", 3},
                      {"title", "Звезда"},
                      {"description", "Сияет"},
                      {"quality", 2},
                      {"denyDrop", true}})},
    })));
}

// Builds the gifts by decoding an Amf table, the way AmfLongMap reads records, and then copies
// them into the map type of the user record. The table is keyed by the id as text, so a repeated
// id would replace the earlier gift.
std::map<int, BaseUserGift> giftsOf(std::vector<core::Amf> const& list) {
    core::Amf table = object({});
    for (auto const& g : list) table[std::to_string(static_cast<int>(g["id"]))] = g;
    AmfLongMap<BaseUserGift> gifts{table};
    return {gifts.begin(), gifts.end()};
}

TEST_F(CharacterPagesTest, GiftsAreSortedStackedAndCarryWhatTheOwnerMayDo) {
    giftTemplates();
    // The expiry times are set relative to the network clock rather than the local one. Gift 4 ran
    // out ten seconds ago and gift 5 has an hour left, so the outcome does not depend on when the
    // test runs.
    double const now = Morvik::Network::Default::getTime();
    World::sharedInstance().user().getImpl().gifts = giftsOf({
        gift(1, 1, 100, "Вася"), gift(2, 1, 200, ""), gift(3, 1, 300, "Оля"),
        gift(4, 2, 50, "", now - 10), gift(5, 3, 10, "Петя", now + 3600),
        gift(6, 99, 999, "Никто"), // no template: never shown
    });
    Host host;
    auto page = GUIGiftsPage::giftsPage(&host, false);
    page->setWidthAndHeight(600, 400);
    page->load();
    // Six gifts give three cells: gifts 1, 2 and 3 merge into one rose cell, gift 6 is left out,
    // and the ring and the star stand alone.
    ASSERT_EQ(page->getCells().size(), 3u);
    auto cell = [&](std::size_t i) {
        return static_cast<GUISimpleCell*>(page->getCells()[i].get());
    };
    // In this table "-" and -1 mean that the cell must lack the entry. The star has no drop id
    // because its template denies dropping, the ring has no reply because its author is empty, and
    // the expired ring carries no "expireTime".
    struct Expect {
        char const* title;
        char const* author;
        char const* reply;
        int drop;
        bool expires;
        int price;
    } const expected[] = {
        {"Звезда", "Петя", "Петя", -1, true, -1},
        {"Кольцо", "скрыт", "-", 4, false, 5}, // real money before game money
        {"Роза", "Оля", "Оля", 3, false, 10},  // three merged; the newest stands for them
    };
    // The position matters as much as the data. The star was created at 10, earlier than the
    // others, yet comes first because its quality is 2 against 1.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].title);
        EventData const& data = cell(i)->getCustomData();
        EXPECT_EQ(text(data, "title"), expected[i].title);
        EXPECT_EQ(text(data, "author"), expected[i].author);
        EXPECT_EQ(text(data, "replyGift"), expected[i].reply);
        EXPECT_EQ(number(data, "dropGift"), expected[i].drop);
        EXPECT_EQ(data.count("expireTime") == 1, expected[i].expires);
        EXPECT_EQ(number(data, "price"), expected[i].price);
    }
    // A single gift shows no number; the rose cell shows 3, the size of its stack.
    EXPECT_EQ(cell(0)->getCountLabel()->getString(), "");
    EXPECT_TRUE(cell(2)->getCountLabel()->getIsVisible());
    EXPECT_EQ(cell(2)->getCountLabel()->getString(), "3");
    ASSERT_FALSE(host.modes.empty());
    EXPECT_EQ(host.modes.back(), std::make_tuple(7, true, false));

    // The filter looks at the title, the author, the note and the description.
    for (auto [filter, title] :
         {std::pair{"ПЕТ", "Звезда"}, {"СИЯ", "Звезда"}, {"NOTE 4", "Кольцо"}, {"РОЗ", "Роза"}}) {
        SCOPED_TRACE(filter);
        // The words are upper case while the gift texts are mixed, so a match has to ignore the
        // case on the gift's side. "ПЕТ" is found in the author "Петя", "СИЯ" in the star's
        // description, and "NOTE 4" in the ring's note.
        page->setFilter(filter);
        ASSERT_EQ(page->getCells().size(), 1u);
        EXPECT_EQ(text(cell(0)->getCustomData(), "title"), title);
    }
    // The loop ended on "РОЗ", so the page already shows that filter's result. Holding a copy of
    // the smart pointer keeps the old cell alive, and a rebuilt cell could not pass the comparison
    // by reusing its address.
    auto const shown = page->getCells().front();
    page->setFilter("РОЗ");
    EXPECT_EQ(page->getCells().front(), shown) << "an equal filter rebuilds nothing";
    page->setFilter("НЕТ ТАКОГО");
    EXPECT_TRUE(page->getCells().empty());

    // Followed while loaded: a dropped gift rebuilds the page.
    page->setFilter("");
    // Gift 5 is the star. Erasing it from the record tells the page nothing; the scheduled event
    // does, once drain() delivers it. Three cells then become two.
    World::sharedInstance().user().getImpl().gifts.erase(5);
    Model::sharedInstance()->scheduleEvent(Evt(224), {{"giftId", 5}});
    drain();
    EXPECT_EQ(page->getCells().size(), 2u);
    page->unload();
}

TEST_F(CharacterPagesTest, AnotherPlayersGiftsOfferNothingAndSayWhenThereAreNone) {
    giftTemplates();
    auto title = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, false);
    // This overload takes a title label instead of a host. The second argument selects the other
    // player's gifts, which are read from extUser and not from the user's own list.
    auto page = GUIGiftsPage::giftsPage(title, true);
    page->setWidthAndHeight(600, 400);
    page->load();
    EXPECT_TRUE(page->getCells().empty());
    EXPECT_NE(first<GUILabel>(page.get()), nullptr);
    EXPECT_EQ(first<GUILabel>(page.get())->getString(), "У игрока нет подарков");
    EXPECT_EQ(title->getString(), "Подарки");

    core::Amf gifts = object({{"7", gift(7, 2, 1, "Вася")}, {"8", gift(8, 1, 2, "Оля")}});
    // The record is swapped directly and no event is sent, so the page has to be refreshed by hand
    // to see the two gifts.
    World::sharedInstance().user().getImpl().extUser = UserFullPubData(object({{"gifts", gifts}}));
    page->refresh();
    ASSERT_EQ(page->getCells().size(), 2u);
    for (auto const& cell : page->getCells()) {
        EventData const& data = static_cast<GUISimpleCell*>(cell.get())->getCustomData();
        // Counts cannot be negative, so a sum of zero proves that both entries are missing. One
        // gift has an author and neither template denies dropping, so it is the ownership that
        // removes the offers.
        EXPECT_EQ(data.count("dropGift") + data.count("replyGift"), 0u);
    }
    page->unload();
}

// ---- Dragon choice ----

core::Amf dragon(int id, int kind, int gender, int group = 5, int level = 1) {
    // The defaults, group 5 and level 1, are what the choice list accepts, so a call has to name
    // another group or level to be left out. The kind is stored as "dmgType", and gender 2 is the
    // female.
    return object({{"id", id},
                   {"title", "Дракон " + std::to_string(kind)},
                   {"groupId", group},
                   {"level", level},
                   {"dmgType", kind},
                   {"gender", gender},
                   {"avatar", kPortrait}});
}

// Sets up a player who owns the required item but is below the required level, with a choice of
// three kinds. Tests change one of the two conditions and see which button follows.
class DragonCreateTest : public CharacterPagesTest {
protected:
    void SetUp() override {
        CharacterPagesTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        core::Amf bots = object({});
        // Kinds 1 and 2 in the first row, kind 3 alone in the second (its
        // later male wins); another group and another level are left out.
        for (auto const& bot : {dragon(101, 1, 2), dragon(102, 1, 1), dragon(103, 2, 2),
                                dragon(104, 2, 1), dragon(105, 3, 1), dragon(106, 3, 1),
                                dragon(107, 3, 2), dragon(108, 4, 1, 6), dragon(109, 5, 1, 5, 2)})
            bots[std::to_string(static_cast<int>(bot["id"]))] = bot;
        world.setBotTpls(AmfLongMap<BotTpl>(bots));
        // Rank 2 is the one marked as first level, and it names item 500. That is the item a
        // summons needs, and the one the alert mentions when it is missing.
        world.setDragonRanks(AmfLongMap<DragonRank>(object({
            {"1", object({{"id", 1}, {"level", 2}})},
            {"2", object({{"id", 2}, {"level", 1}, {"firstLevel", true}, {"itemTplId", 500}})},
        })));
        world.setDragonSettings(DragonSettings(object({{"groupId", 5},
                                                       {"minUserLevel", 10},
                                                       {"changePrice", 50},
                                                       {"description", "Драконы"}})));
        setTemplates({object({{"id", 500}, {"kindId", 1}, {"title", "Яйцо"}})});
        setBag({object({{"id", "e1"}, {"itemTplId", 500}, {"place", object({{"bag", 1}})}})});
        // Level 5 is below the minimum of 10 set above, so a test starts in the state where only
        // the trial fight can be offered.
        World::sharedInstance().user().getImpl().level = 5;
        // Created last, when templates, ranks, settings and bag are in place. The list test reads
        // its rows straight away, with no refresh in between.
        frame = GUIDragonCreateFrame::dragonCreateFrame(800, 600);
    }
    // Hands the frame the push of an item without going through touch handling. A kind that is not
    // in the rows, such as 4, matches nothing and the call does nothing.
    void pushItem(int kind) {
        for (auto const& row : frame->getDragonsList()->getRows())
            for (auto const& item : row)
                if (item->getId() == kind)
                    frame->onWidgetAction(item.get(), GUIDragonItem::kPushTag, EvtWidgetPush, {});
    }
    // Both buttons are pushed with tag 0, so the frame has to tell them apart by the sender.
    void pushButton(std::shared_ptr<GUIFrameButton> const& button) {
        frame->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    }
    // The overlay may not exist yet, and a missing one counts as not overlaid.
    bool overlaid() const {
        auto const& overlay = frame->getItemCell()->getOverlay();
        return overlay && overlay->getIsVisible();
    }
    std::shared_ptr<GUIDragonCreateFrame> frame;
};

TEST_F(DragonCreateTest, TheListPairsKindsAndWalksFemaleThenMaleFromTheLastRow) {
    auto const& list = *frame->getDragonsList();
    ASSERT_EQ(list.getRows().size(), 2u);
    ASSERT_EQ(list.getRows()[0].size(), 2u);
    ASSERT_EQ(list.getRows()[1].size(), 1u);
    auto const& lone = *list.getRows()[1][0];
    EXPECT_EQ(lone.getId(), 3);
    // Templates 105 and 106 are both males of kind 3. One place is left for them, and the later
    // entry takes it.
    EXPECT_EQ(lone.getMale()->getBotTpl().get<"id">(), 106) << "the later id wins";
    EXPECT_EQ(lone.getMale()->getId(), 106);

    // The argument counts frames of a thirtieth of a second, not seconds: walk(30) lets one second
    // pass and walk(60) two.
    auto walk = [&](int seconds30) {
        for (int i = 0; i < seconds30; ++i) frame->getDragonsList()->clientUpdate(1.f / 30);
    };
    walk(30);
    EXPECT_EQ(list.getSelectedDragonId(), 0) << "no walk without a goal";
    TargetObjectVO goal;
    goal.setSubType("selectDragon");
    frame->setGoalHilight(goal);
    // The walk begins in the last row with the female 107 and the male 106, goes on to the first
    // row with 101, 102, 103 and 104, and then wraps round to 107.
    int const order[] = {107, 106, 101, 102, 103, 104, 107};
    // The first avatar lights as soon as the goal is set, before any time has passed.
    EXPECT_EQ(list.getSelectedDragonId(), order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // Sixteen frames are about 0.53 seconds, just over the half second of a step. Fifteen
        // would land on the boundary, where rounding of the summed floats could lose the step.
        walk(16); // a step every half second
        EXPECT_EQ(list.getSelectedDragonId(), order[i]) << "step " << i;
    }
    // A pick stops the walk for good and keeps the lit avatar.
    walk(16);
    ASSERT_EQ(list.getSelectedDragonId(), 106);
    // Kind 3 already has its male lit. A push normally lights the female first, so still finding
    // 106 afterwards shows that the lit avatar is kept.
    pushItem(3);
    EXPECT_FALSE(list.getIsAutoHilight());
    // Two seconds would be enough for four steps if the walk were still running.
    walk(60);
    EXPECT_EQ(list.getSelectedDragonId(), 106);
}

TEST_F(DragonCreateTest, BelowTheLevelTheTrialIsOfferedAndSendsOnceThenClears) {
    EXPECT_FALSE(frame->getTestFightButton()->getIsEnabled());
    EXPECT_FALSE(frame->getSelectButton()->getIsEnabled());
    // The 50 comes from "changePrice" in the dragon settings.
    EXPECT_EQ(frame->getPriceNotice()->getText(),
              "Внимание: Изменить свой выбор можно будет только за {REAL 50}");
    frame->refresh();
    EXPECT_FALSE(overlaid()) << "the item is in the bag";

    pushItem(2);
    // At level 5 a pick enables the trial only. Summoning stays off and its price notice stays
    // hidden, even though the item is in the bag.
    EXPECT_EQ(frame->getSelectedDragonId(), 103) << "the female lights first";
    EXPECT_TRUE(frame->getTestFightButton()->getIsEnabled());
    EXPECT_FALSE(frame->getSelectButton()->getIsEnabled());
    EXPECT_FALSE(frame->getPriceNotice()->getIsVisible());
    markCommands();
    pushButton(frame->getTestFightButton());
    // Sending clears the pick and switches the button off, so a second push has no dragon to send.
    EXPECT_EQ(frame->getSelectedDragonId(), 0);
    EXPECT_FALSE(frame->getTestFightButton()->getIsEnabled());
    commandsAfterEnter(1);
    auto const commands = network_test::commandsNamed(peer, "startTestFight");
    ASSERT_EQ(commands.size(), 1u);
    // The request carries the template id of the lit avatar, 103, and not the kind 2 that was
    // pushed.
    EXPECT_EQ(static_cast<int>(commands[0]["botTplId"]), 103);
}

TEST_F(DragonCreateTest, SummoningNeedsTheLevelAndTheItem) {
    // Exactly the minimum level, which shows that the limit is inclusive. The frame already
    // exists, so it has to read the level when the item is pushed.
    World::sharedInstance().user().getImpl().level = 10;
    pushItem(1);
    EXPECT_TRUE(frame->getSelectButton()->getIsEnabled());
    EXPECT_TRUE(frame->getSelectButton()->getAnimHilight());
    EXPECT_TRUE(frame->getPriceNotice()->getIsVisible());
    markCommands();
    pushButton(frame->getSelectButton());
    EXPECT_FALSE(frame->getPriceNotice()->getIsVisible());
    commandsAfterEnter(1);
    auto commands = network_test::commandsNamed(peer, "dragonLevelUp");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<int>(commands[0]["botTplId"]), 101);

    // Without the item: the alert names it, nothing is sent, the pick is gone.
    setBag({object({{"id", "e1"}, {"itemTplId", 500}, {"place", object({{"slots", 1}})}})});
    // The same item now lies in a slot instead of the bag. Only the bag counts, so the refresh
    // puts the overlay over the item cell.
    frame->refresh();
    EXPECT_TRUE(overlaid()) << "none in the bag";
    pushItem(1);
    markCommands();
    // The push is answered by an alert instead of a request. It still clears the pick, just as a
    // successful summons does.
    pushButton(frame->getSelectButton());
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Выбор дракона");
    EXPECT_EQ(screen->alerts.back().text, "Вам необходим {ITEM 500}.");
    EXPECT_EQ(frame->getSelectedDragonId(), 0);
    EXPECT_TRUE(commandsAfterAWhile().empty());
    // commandsNamed looks at what the peer has received during the whole test, not just since the
    // last mark. One is therefore the summons from the first half, and the second push added
    // nothing.
    EXPECT_EQ(network_test::commandsNamed(peer, "dragonLevelUp").size(), 1u);
}

TEST_F(CharacterPagesTest, TheDragonPortraitKeepsItsColourInsideTheMaskOnly) {
    flatPicture("static/data/gui/toppanel/avatar_mask.png", 32, {255, 255, 255}, [](int x, int y) {
        // Distances are taken from pixel centres to the middle of the 32 pixel picture. Pixel (0,
        // 0) gives 15.5² + 15.5² = 480.5, above 196, and stays transparent; pixel (16, 16) gives
        // 0.5 and is opaque.
        float const dx = float(x) + 0.5f - 16, dy = float(y) + 0.5f - 16;
        return dx * dx + dy * dy <= 14 * 14;
    });
    auto avatar = GUIDragonAvatar::dragonAvatar(true);
    avatar->initWithBotTpl(BotTpl(dragon(101, 1, 2)), false);
    auto const& portrait = *avatar->getPortrait();
    ASSERT_TRUE(portrait.getIsVisible()) << "cut once its picture is there";
    auto texture = portrait.getTexture();
    ASSERT_TRUE(texture);
    int const w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    // The size is read from the texture rather than assumed to be 32. The check makes sure that
    // the corners and the centre below are really different pixels.
    ASSERT_GT(w, 4);
    auto const pixels = gltest::readTexture(texture->getName(), w, h);
    // Expects four bytes a pixel and rows without padding. The sampled points are the corners and
    // the centre of a symmetric mask, so it makes no difference whether GL returns the rows from
    // the top or from the bottom.
    auto at = [&](int x, int y) { return pixels.data() + (std::size_t(y) * w + x) * 4; };
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_NEAR(at(x, y)[3], 0, 2) << x << "," << y;
    std::uint8_t const* centre = at(w / 2, h / 2);
    // The centre must have the portrait's colour and not the white of the mask, so the mask
    // contributes its shape alone. The tolerance of 2 allows for rounding when drawing and reading
    // back.
    EXPECT_NEAR(centre[0], 30, 2);
    EXPECT_NEAR(centre[1], 200, 2);
    EXPECT_NEAR(centre[2], 90, 2);
    EXPECT_FLOAT_EQ(portrait.getImageScaleX(), 0.5f);
    EXPECT_TRUE(avatar->getGenderMark() != nullptr);
    avatar->setIsSelected(true);
    EXPECT_TRUE(avatar->getSelectionRing()->getIsVisible());
}

// ---- Talents ----

class DragonTalentsTest : public CharacterPagesTest {
protected:
    void SetUp() override {
        CharacterPagesTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Template 40 is of type 1. That type decides which talent groups the page shows for this
        // dragon.
        world.setBotTpls(AmfLongMap<BotTpl>(object({{"40", dragon(40, 1, 1)}})));
        // Group 3 takes order 2 from group 1; group 2 is for every type;
        // group 4 is of another type.
        world.setDragonTalentGroups(AmfLongMap<DragonTalentGroup>(object({
            {"1", object({{"title", "Огонь"}, {"order", 2}, {"dmgType", 1}})},
            {"2", object({{"title", "Общие"}, {"order", 1}, {"dmgType", 0}})},
            {"3", object({{"title", "Пламя"}, {"order", 2}, {"dmgType", 1}})},
            {"4", object({{"title", "Лёд"}, {"order", 0}, {"dmgType", 2}})},
        })));
        // Group 1 gets no talents here. Group 3 has ranks 1, 2 and 4, so the branch cannot go on
        // past rank 2 although a higher rank exists.
        world.setDragonTalents(AmfLongMap<DragonTalent>(object({
            {"21", object({{"groupId", 2},
                           {"rank", 1},
                           {"itemTplId", 501},
                           {"cost", object({{"700", 1}, {"900", 2}})}})},
            {"31", object({{"groupId", 3}, {"rank", 1}, {"itemTplId", 502}})},
            {"32", object({{"groupId", 3}, {"rank", 2}, {"itemTplId", 503}})},
            {"34", object({{"groupId", 3}, {"rank", 4}, {"itemTplId", 504}})},
        })));
        world.setDragonSettings(DragonSettings(object({{"dragonTalentItemTplId", 900}})));
        setTemplates({object({{"id", 700}, {"kindId", 1}}), object({{"id", 900}, {"kindId", 1}})});
        // The number under "bag" is the amount held. Two of item 900 cover that part of talent
        // 21's cost, which leaves item 700 as the one thing missing.
        setBag({object({{"id", "t1"}, {"itemTplId", 900}, {"place", object({{"bag", 2}})}})});
        DragonVO& dragonVO = world.user().getImpl().dragon;
        dragonVO.setArticle(40);
        // Maps a group to the talent learnt last in it: group 3 stands at talent 32, which is rank
        // 2, and group 2 has nothing learnt.
        dragonVO.setTalents({{3, 32}});
        page = GUIDragonTalentsPage::dragonTalents();
        page->setWidthAndHeight(900, 600);
        page->load();
    }
    void TearDown() override {
        // After a skipped set-up there is no page, yet this function still runs.
        if (page) page->unload();
        World::sharedInstance().user().getImpl().dragon.clear();
        CharacterPagesTest::TearDown();
    }
    std::shared_ptr<GUIDragonTalentsPage> page;
};

TEST_F(DragonTalentsTest, LinesFollowTheOrderAndAGapEndsTheBranch) {
    auto lines = page->getLines();
    // Two of the four groups remain. Group 4 drops out because its type is 2, and group 1 gives
    // way to group 3, which has the same order.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->getGroupId(), 2);
    EXPECT_EQ(lines[1]->getGroupId(), 3) << "the later group of the same order";

    GUIUpgradeLine& open = *lines[0];
    EXPECT_EQ(open.getNextTalent(), 21);
    EXPECT_FALSE(open.getResetButton()) << "nothing learnt";
    ASSERT_TRUE(open.getLearnButton());
    EXPECT_FALSE(open.getIsReady()) << "item 700 is missing";
    EXPECT_FALSE(open.getLearnButton()->getIsEnabled());
    // The disabled look sits in the button's own skin opacity, while the node's general opacity
    // stays at 255. Checking both tells the two apart.
    EXPECT_EQ(open.getLearnButton()->getButtonOpacity(), 128) << "dimmed by its skin";
    EXPECT_EQ(open.getLearnButton()->getOpacity(), 255);
    auto costs = all<GUICellForCollections>(open.getCellRow().get());
    ASSERT_EQ(costs.size(), 2u);
    // The cost table lists 700 before 900, so plain id order would put 900 last. It is first
    // because the settings name it as the talent item.
    EXPECT_EQ(costs[0]->getItemTplId(), 900) << "the talent item first, whatever its id";
    EXPECT_EQ(costs[1]->getItemTplId(), 700);

    GUIUpgradeLine& done = *lines[1];
    EXPECT_EQ(done.getNextTalent(), -1) << "rank 2 learnt, rank 3 missing";
    EXPECT_FALSE(done.getLearnButton());
    EXPECT_TRUE(done.getResetButton());
    // The row may hold several labels, so the flag is collected over them and does not depend on
    // where the message stands.
    bool maximum = false;
    for (GUILabel* label : all<GUILabel>(done.getCellRow().get()))
        maximum |= label->getString() == "Ветвь талантов развита до максимума!";
    EXPECT_TRUE(maximum);

    // One pointer per line with a learn button, kept when set again.
    TargetObjectVO goal;
    goal.setSubType("dragonTalents");
    page->setGoalHilight(goal);
    auto const pointer = open.getPointer();
    ASSERT_TRUE(pointer);
    page->setGoalHilight(goal);
    // The same object has to survive a repeated goal. The count below also rules out a second
    // pointer added on top of it.
    EXPECT_EQ(open.getPointer(), pointer);
    EXPECT_EQ(all<ActionPointer>(open.getLearnButton().get()).size(), 1u);
    EXPECT_FALSE(done.getPointer());
    goal.setSubType("dragonTraining");
    // The goal belongs to the training page, so this page has to take its pointer away rather than
    // leave the old one standing.
    page->setGoalHilight(goal);
    EXPECT_FALSE(open.getPointer());
}

TEST_F(DragonTalentsTest, LearningAndResettingSendTheirCommands) {
    auto lines = page->getLines();
    ASSERT_EQ(lines.size(), 2u);
    markCommands();
    // The learn push is recognised by its tag. The reset push further down carries tag 0 and is
    // known by its sender.
    lines[0]->onWidgetAction(lines[0]->getLearnButton().get(), GUIUpgradeLine::kLearnTag,
                             EvtWidgetPush, {});
    commandsAfterEnter(1);
    auto learnt = network_test::commandsNamed(peer, "dragonLearnTalent");
    ASSERT_EQ(learnt.size(), 1u);
    EXPECT_EQ(static_cast<int>(learnt[0]["talentId"]), 21);

    markCommands();
    lines[1]->onWidgetAction(lines[1]->getResetButton().get(), 0, EvtWidgetPush, {});
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Внимание");
    EXPECT_EQ(screen->button("Да").getColor(), "Green");
    EXPECT_EQ(screen->button("Нет").getColor(), "Red");
    EXPECT_TRUE(commandsAfterAWhile().empty()) << "nothing before the answer";
    // Runs the answer's callback directly, as a press on "Да" would. The request goes out from
    // there, so opening the alert alone changes nothing on the server.
    screen->button("Да").getOnPress()();
    commandsAfterEnter(1);
    auto reset = network_test::commandsNamed(peer, "dragonResetTalentGroup");
    ASSERT_EQ(reset.size(), 1u);
    // A reset names the whole group, 3, and not the learnt talent 32.
    EXPECT_EQ(static_cast<int>(reset[0]["groupId"]), 3);

    // Rebuilt on the dragon's change.
    World::sharedInstance().user().getImpl().dragon.setTalents({});
    // Clearing the talents in the record is silent, so the event has to announce it. The lines are
    // fetched again afterwards because the earlier copy still points to the ones from before the
    // rebuild.
    Model::sharedInstance()->scheduleEvent(Evt(125), {});
    drain();
    lines = page->getLines();
    ASSERT_EQ(lines.size(), 2u);
    // With nothing learnt, branch 3 starts over at rank 1, which is talent 31.
    EXPECT_EQ(lines[1]->getNextTalent(), 31);
}

// ---- Training ----

class DragonTrainingTest : public CharacterPagesTest {
protected:
    void SetUp() override {
        CharacterPagesTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        core::Amf current = dragon(40, 1, 1), next = dragon(41, 1, 1, 5, 2);
        current["skills"] = object({{"str", 10}});
        next["skills"] = object({{"str", 15}});
        world.setBotTpls(AmfLongMap<BotTpl>(object({{"40", current}, {"41", next}})));
        // "exp" is a running total, and mastery is what was gained since the current rank. From
        // 100 to 300 the span is 200, so a total of 300 means 200 of 200. Rank 2 also asks for
        // item 600 and two essences.
        world.setDragonRanks(AmfLongMap<DragonRank>(object({
            {"1", object({{"id", 1}, {"level", 1}, {"exp", 100}})},
            {"2",
             object({{"id", 2}, {"level", 2}, {"exp", 300}, {"itemTplId", 600}, {"essences", 2}})},
        })));
        // The essence item comes from the dragon's damage type: type 1 leads to item 610.
        world.setDmgTypes(AmfLongMap<DmgType>(
            object({{"1", object({{"code", 1}, {"substanceItemTplId", 610}})}})));
        world.setLevels(AmfLongMap<Level>(object({{"2", object({{"id", 2}, {"level", 2}})}})));
        // Missing mastery is bought as item 620, which the global store's NPC 9 sells at 3 a
        // piece. These three tables together give the price in the purchase test.
        world.setDragonSettings(DragonSettings(object({{"upSkillItemId", 620}})));
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        world.setNpcItems(AmfLongMap<NpcItem>(object({{"5", object({{"id", 5},
                                                                    {"npcId", 9},
                                                                    {"itemTplId", 620},
                                                                    {"price", 3},
                                                                    {"moneyType", 1}})}})));
        // Takes no argument, so it works from what the world already holds. Keep it after the
        // settings and the NPC items.
        world.setNpcItemData();
        setTemplates({object({{"id", 600}, {"kindId", 1}}), object({{"id", 610}, {"kindId", 1}}),
                      object({{"id", 620}, {"kindId", 1}})});
        // One training item and two essences meet rank 2 exactly, with nothing to spare. Taking a
        // single piece away is enough to block the upgrade.
        setBag({object({{"id", "a"}, {"itemTplId", 600}, {"place", object({{"bag", 1}})}}),
                object({{"id", "b"}, {"itemTplId", 610}, {"place", object({{"bag", 2}})}})});
        auto& user = world.user().getImpl();
        user.dragon.setArticle(40);
        user.dragon.setNextBotTplId(41);
        user.level = 2;
        user.money = 1000;
        user.attrs["dragonExp"] = 300; // mastery 200 of 200
        page = GUIDragonUpgradePage::dragonUpgrade();
        page->setWidthAndHeight(900, 600);
        page->load();
    }
    void TearDown() override {
        // Releases the page before the user data it shows is cleared. It is harmless when a
        // skipped set-up left no page.
        page.reset();
        auto& user = World::sharedInstance().user().getImpl();
        user.dragon.clear();
        user.attrs.clear();
        user.money = 0;
        CharacterPagesTest::TearDown();
    }
    std::shared_ptr<GUIDragonUpgradePage> page;
};

TEST_F(DragonTrainingTest, TheUpgradeNeedsEveryConditionAndSendsTheNextTemplate) {
    // Counts the current template 40 and the next one, 41.
    EXPECT_EQ(page->getTemplatesFound(), 2);
    EXPECT_EQ(page->dragonExp(), 200);
    EXPECT_EQ(page->dragonMaxExp(), 200);
    ASSERT_TRUE(page->getUpgradeButton());
    EXPECT_TRUE(page->getUpgradeButton()->getIsEnabled());
    EXPECT_EQ(page->getUpgradeButton()->getButtonOpacity(), 255);
    EXPECT_FALSE(page->getMasteryButton()) << "nothing missing at the span";
    EXPECT_EQ(static_cast<GUILabel*>(page->getMasteryLabel().get())->getString(),
              "Мастерство: 200/200");
    EXPECT_EQ(page->getMasteryLabel()->getColor(), Gui::Default::Color("green"));
    EXPECT_EQ(page->getProgressBar()->getProgress(), 100);
    markCommands();
    page->onWidgetAction(page->getUpgradeButton().get(), 0, EvtWidgetPush, {});
    commandsAfterEnter(1);
    auto sent = network_test::commandsNamed(peer, "dragonLevelUp");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the template the dragon turns into, not the one it has.
    EXPECT_EQ(static_cast<int>(sent[0]["botTplId"]), 41);

    auto& user = World::sharedInstance().user().getImpl();
    // The cases break one condition at a time while the others stay met, so a condition the page
    // ignores shows up as a button that is still enabled.
    struct Case {
        char const* name;
        std::function<void()> change;
    } const cases[] = {
        {"player level below the rank", [&] { user.level = 1; }},
        {"no training item",
         [&] {
             setBag({object({{"id", "b"}, {"itemTplId", 610}, {"place", object({{"bag", 2}})}})});
         }},
        {"one mastery point short", [&] { user.attrs["dragonExp"] = 299; }},
        {"one essence short",
         [&] {
             // The two stacks hold one essence each. Together that would be the required two, but
             // the upgrade is still refused because a single stack has to hold them.
             setBag({object({{"id", "a"}, {"itemTplId", 600}, {"place", object({{"bag", 1}})}}),
                     object({{"id", "b"}, {"itemTplId", 610}, {"place", object({{"bag", 1}})}}),
                     // A second stack is not counted.
                     object({{"id", "c"}, {"itemTplId", 610}, {"place", object({{"bag", 1}})}})});
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        page->refresh();
        EXPECT_FALSE(page->getUpgradeButton()->getIsEnabled());
        EXPECT_EQ(page->getUpgradeButton()->getButtonOpacity(), 128) << "dimmed by its skin";
        EXPECT_EQ(page->getUpgradeButton()->getOpacity(), 255);
        EXPECT_FALSE(page->checkConditions());
        // Puts back whatever a case may have changed. Otherwise the next case would fail for the
        // previous reason and prove nothing about its own.
        user.level = 2;
        user.attrs["dragonExp"] = 300;
        setBag({object({{"id", "a"}, {"itemTplId", 600}, {"place", object({{"bag", 1}})}}),
                object({{"id", "b"}, {"itemTplId", 610}, {"place", object({{"bag", 2}})}})});
    }

    // One pointer for a goal given twice; another goal takes it away.
    TargetObjectVO goal;
    goal.setSubType("dragonTraining");
    // The last case restored the data without telling the page, so the button is still in its
    // disabled state until this refresh.
    page->refresh();
    page->setGoalHilight(goal);
    page->setGoalHilight(goal);
    EXPECT_EQ(all<ActionPointer>(page->getUpgradeButton().get()).size(), 1u);
    goal.setSubType("dragonTalents");
    page->setGoalHilight(goal);
    EXPECT_TRUE(all<ActionPointer>(page->getUpgradeButton().get()).empty());
}

TEST_F(DragonTrainingTest, TheMasteryBoughtIsTheCountPricedInTheAlert) {
    auto& user = World::sharedInstance().user().getImpl();
    // 250 - 100 gives a mastery of 150 of 200. That is 75 percent on the bar, with 50 missing.
    user.attrs["dragonExp"] = 250; // 50 missing
    page->refresh();
    EXPECT_EQ(page->getMasteryLabel()->getColor(), Gui::Default::Color("red"));
    EXPECT_EQ(page->getProgressBar()->getProgress(), 75);
    ASSERT_TRUE(page->getMasteryButton());
    EXPECT_EQ(page->getMissingMastery(), 50);
    page->onWidgetAction(page->getMasteryButton().get(), 0, EvtWidgetPush, {});
    ASSERT_FALSE(screen->alerts.empty());
    // 50 missing points at a store price of 3 each make 150.
    EXPECT_EQ(screen->alerts.back().text, "Повысить мастерство дракона за {money 150}?");
    // A copy of the callback, so it can be run after the page has been rebuilt, and run a second
    // time further down.
    auto const yes = screen->button("Да").getOnPress();

    // The mastery changes before "Да": the page rebuilds on 157.
    user.attrs["dragonExp"] = 290;
    Model::sharedInstance()->scheduleEvent(Evt(157), {});
    drain();
    EXPECT_EQ(page->getMissingMastery(), 10);
    markCommands();
    // By now only 10 points are missing, but the player agreed to a price for 50. The count
    // therefore has to be fixed when the alert opens and not read again from the page.
    yes();
    commandsAfterEnter(1);
    auto bought = network_test::commandsNamed(peer, "processStore");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(static_cast<int>(bought[0]["npcItems"][0]["cnt"]), 50) << "the priced count";

    // Without the money: the bank is offered and nothing is bought.
    user.money = 149;
    // One coin below the price of 150. The same callback now refuses, so the money is checked when
    // the answer is given and not when the alert is built.
    yes();
    EXPECT_EQ(screen->alerts.back().title, "Недостаточно денег");
    EXPECT_EQ(screen->button("Банк").getTag(), -63);
    EXPECT_EQ(network_test::commandsNamed(peer, "processStore").size(), 1u);

    // An empty span shows no share instead of dividing by it.
    World::sharedInstance().setDragonRanks(AmfLongMap<DragonRank>(object({
        {"1", object({{"id", 1}, {"level", 1}, {"exp", 100}})},
        {"2", object({{"id", 2}, {"level", 2}, {"exp", 100}})},
    })));
    page->refresh();
    // Both ranks stand at 100, so the span is 100 - 100 = 0, and a share of it cannot be computed.
    EXPECT_EQ(page->dragonMaxExp(), 0);
    EXPECT_EQ(page->getProgressBar()->getProgress(), 0);
}

// ---- Dragon page ----

// Every Evt 372 scheduled, as "page stats ext".
struct ComparePages : EventListener {
    // The listener registers its own address with the Model singleton. The destructor has to
    // remove it again, because these objects live on a test's stack and the Model outlives them.
    ComparePages() { Model::sharedInstance()->addEventListener(Evt(372), this); }
    ~ComparePages() override { Model::sharedInstance()->removeEventListener(Evt(372), this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        // Entries missing from the event fall back to "?", "info" and "own", so the text still
        // shows which part was not sent.
        seen.push_back(getEventData<std::string>(data, "page", "?") + " " +
                       (getEventData<bool>(data, "stats", false) ? "stats" : "info") + " " +
                       (getEventData<bool>(data, "ext", false) ? "ext" : "own"));
    }
    std::vector<std::string> seen;
};

// Builds on the choice fixture because a page without a dragon shows the creation frame, which
// needs those templates, ranks and settings.
class DragonPageTest : public DragonCreateTest {
protected:
    void TearDown() override {
        World::sharedInstance().user().getImpl().dragon.clear();
        DragonCreateTest::TearDown();
    }
    // Goes through the six button places in order and leaves out the empty ones, so a compare
    // panel with two buttons gives a list of two.
    static std::vector<std::string> titles(GUIDragonPage const& page) {
        std::vector<std::string> out;
        for (int i = 0; i < 6; ++i)
            if (auto const& item = page.getItem(i)) out.push_back(item->getTitle());
        return out;
    }
};

TEST_F(DragonPageTest, WithoutADragonTheFrameShowsUntilARefreshFindsOne) {
    Host host;
    auto page = GUIDragonPage::dragonPage(&host, false, false);
    page->setWidthAndHeight(900, 700);
    EXPECT_FALSE(page->haveDragon());
    page->load();
    ASSERT_TRUE(page->getCreateFrame());
    EXPECT_FALSE(page->getTabs());
    EXPECT_EQ(host.modes.back(), std::make_tuple(3, true, false));
    page->setStatMode(true); // nothing without a dragon

    World::sharedInstance().user().getImpl().dragon.setArticle(101);
    // The dragon was set without an event. The refresh itself has to notice it, drop the creation
    // frame and build the tabs, with no unload in between.
    page->refresh();
    EXPECT_FALSE(page->getCreateFrame()) << "replaced in the same call";
    ASSERT_TRUE(page->getTabs());
    EXPECT_EQ(titles(*page), (std::vector<std::string>{"Снять все", "Комплекты", "Экипировка",
                                                       "Характеристики", "Тренировка", "Таланты"}));
    // Six buttons but four pages: "Снять все" and "Комплекты" have no page of their own, and
    // pushing the first one opens an alert.
    EXPECT_EQ(page->getSwitcher()->getPagesCount(), 4);
    EXPECT_EQ(host.modes.back(), std::make_tuple(2, true, false));

    page->onWidgetAction(page->getItem(0).get(), 0, EvtWidgetPush, {});
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().text, "Вы уверены, что хотите снять вещи?");
    EXPECT_EQ(screen->button("Снять").getColor(), "Red");
    EXPECT_EQ(screen->button("Снять").getTag(), -220);
    page->unload();
}

TEST_F(DragonPageTest, AComparePanelAnnouncesItsPage) {
    // Must exist before the pages load, or it would miss what they announce.
    ComparePages announced;
    auto& ext = World::sharedInstance().user().getImpl().extUser;
    // A "botTplId" of 0 means that the player has no dragon.
    ext = UserFullPubData(object({{"dragon", object({{"botTplId", 0}})}}));
    auto other = GUIDragonPage::dragonPage(nullptr, true, true);
    other->setWidthAndHeight(900, 700);
    other->load();
    ASSERT_TRUE(other->getNoticeLabel());
    EXPECT_EQ(other->getNoticeLabel()->getString(), "У игрока нет дракона");
    EXPECT_FALSE(other->getCreateFrame());
    // The announcement is scheduled and not sent at once, so nothing arrives in the list before
    // this call.
    drain();
    EXPECT_EQ(announced.seen, std::vector<std::string>{"dragon info ext"});
    other->unload();

    // A record without "botTplId" counts as a dragon.
    ext = UserFullPubData(object({{"dragon", object({{"nick", "Смауг"}})}}));
    // The page is already unloaded and gets no refresh, so this answer comes straight from the
    // current record.
    EXPECT_TRUE(other->haveDragon());

    World::sharedInstance().user().getImpl().dragon.setArticle(101);
    auto own = GUIDragonPage::dragonPage(nullptr, false, true);
    own->setWidthAndHeight(900, 700);
    own->load();
    EXPECT_EQ(titles(*own), (std::vector<std::string>{"Экипировка", "Характеристики"}));
    // The announcement from load() has not been drained yet, so it can still arrive after this
    // clear. That is why the check below looks at the last entry and not at the whole list.
    announced.seen.clear();
    own->setStatMode(true);
    drain();
    EXPECT_EQ(own->getSwitcher()->getCurrentPage(), own->getStatsPage());
    ASSERT_FALSE(announced.seen.empty());
    EXPECT_EQ(announced.seen.back(), "dragon stats own");
    own->unload();
}

TEST_F(DragonPageTest, TheDollsShowTheDragonsBuffsWhichCannotBeDroppedThere) {
    setTemplates({object({{"id", 1}, {"picture", inventorytest::kIcon}})});
    auto buff = [](int id) { return object({{"id", id}, {"itemTplId", 1}}); };
    auto& impl = World::sharedInstance().user().getImpl();
    impl.dragon.setArticle(101);
    // Given as 4 and then 2 but expected as 2 and then 4, so the row follows the keys and not the
    // order of insertion.
    impl.dragon.setBuffs({{4, BuffData(buff(4))}, {2, BuffData(buff(2))}});
    // The key 9 and the id 7 differ on purpose: the expected 7 shows that the id is taken from the
    // record and not from its key.
    impl.extUser = UserFullPubData(
        object({{"dragon", object({{"botTplId", 101}, {"buffs", object({{"9", buff(7)}})}})}}));
    struct Case {
        bool other;
        std::vector<int> ids;
    } const cases[] = {{false, {2, 4}}, {true, {7}}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.other ? "another player's dragon" : "the own dragon");
        auto view = GUIDragonView::dragonView(c.other, false, 820, 804);
        view->load();
        ASSERT_TRUE(view->getBuffFrame());
        std::vector<int> ids;
        for (auto const& [key, data] : view->getBuffFrame()->getBuffs()) {
            ids.push_back(data.getId());
            // The buff records say nothing about dropping, so the view has to add this mark
            // itself, for the own dragon as well as for another player's.
            EXPECT_TRUE(data.getDenyDrop());
            EXPECT_EQ(data.getExternal(), c.other);
        }
        EXPECT_EQ(ids, c.ids);
        view->unload();
    }
    auto form = GUIDragonformView::dragonformView(false, false, 820, 804);
    EXPECT_TRUE(form->getBuffFrame()) << "the dragon form's doll has the row as well";
}

TEST_F(DragonPageTest, TheInformationHalfShowsThePagesAndPassesGoalsAndFilters) {
    auto info = GUIUserInfo::userInfo(900, 700, false);
    info->setMode(ModeNoDragon, false, false);
    ASSERT_EQ(info->getShownPage(), info->getDragonPage());
    // Used only up to the switch to the gifts, which unloads the dragon page and takes its
    // creation frame away.
    auto const& frame = info->getDragonPage()->getCreateFrame();
    ASSERT_TRUE(frame);
    TargetObjectVO goal;
    goal.setSubType("selectDragon");
    // The goal is given to the outer panel and has to pass through the dragon page and its
    // creation frame to reach the list. Its removal takes the same way and leaves the mode
    // unchanged.
    info->setGoalHilight(goal);
    EXPECT_TRUE(frame->getDragonsList()->getIsHilightEnabled());
    info->removeGoalHilight();
    EXPECT_FALSE(frame->getDragonsList()->getIsHilightEnabled());
    EXPECT_EQ(info->getMode(), ModeNoDragon);

    info->setMode(ModeGifts, false, false);
    EXPECT_EQ(info->getShownPage(), info->getGiftsPage());
    EXPECT_FALSE(info->getDragonPage()->getCreateFrame()) << "unloaded";
    info->setGiftsFilter("роз");
    // Lower case goes in and upper case is stored. This is why the gift tests, which call the page
    // directly, give their filter words in upper case.
    EXPECT_EQ(info->getGiftsPage()->getFilter(), "РОЗ");
    info->setMode(ModeUser, false, false);
    EXPECT_EQ(info->getShownPage(), std::shared_ptr<GUIPropertyPage>(info->getUserPage()));
}

} // namespace
