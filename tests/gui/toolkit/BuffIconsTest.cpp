// Buff icons: the buff record from its sources and its drop price, stacking
// and merging in a frame, the block's placement, the timer and the one
// removal request of an autoRemove buff, rounds left in a battle, and the
// tap that opens the item information; drawn into the GL frame with the
// installed server clock.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "expressions/ExpressionSubjects.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIBuffCell.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/BaseUser.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "templates/TemplateValues.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using testing_support::object;

// These paths name no files the tests need: SetUp registers them in the sprite frame cache as
// second names for pieces of the test skin.
constexpr char const* kPotion = "static/data/gui/items/potion.png";
constexpr char const* kScroll = "static/data/gui/items/scroll.png";
constexpr char const* kLabelBack = "static/data/gui/buffs/label_back.png";

// The quality enters the injury price as a power of two: quality 3 gives a factor of 8.
constexpr int kPotionTpl = 7;    // quality 3
constexpr int kScrollTpl = 8;    // drop price 40
constexpr int kBare = 9;         // no picture
constexpr int kHealItemTpl = 90; // the heal collection item of quality 3

// Collects the buff id of each removal request Model delivers, in order, so tests can check both
// which buff asked and how often.
class CountingListener : public EventListener {
public:
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        // A request without a readable int id is recorded as -1 and not dropped.
        ids.push_back(getEventData<int>(data, "buffId", -1));
    }
    std::vector<int> ids;
};

// Stands in for the main GUI: there is no root frame and no battle, and each openItemInfo call is
// stored with its parameters for the tap test.
class RecordingRoot : public GUIRoot {
public:
    GUIFrame* rootFrame() override { return nullptr; }
    bool isFightMode() const override { return false; }
    int showAltForWidget(GUIWidget*, EventData const&) override { return 0; }
    void hideAltForWidget(int) override {}
    void openItemInfo(EventData const& parameters) override { opened.push_back(parameters); }
    std::vector<EventData> opened;
};

// A fighter whose round the test sets directly between refreshes. The nick is a member because
// getNick returns a reference.
class TestFighter : public ExpressionFighter {
public:
    int round = 0;
    int getRound() const override { return round; }
    std::string const& getNick() const override { return nick; }
    std::string nick;
};

class TestFight : public ExpressionFight {
public:
    bool running = false;
    TestFighter fighter;
    bool inFight() const override { return running; }
    // Id 4 is the one known fighter; another owner id gives null, which the cell must cope with.
    ExpressionFighter const* getUser(int id) const override { return id == 4 ? &fighter : nullptr; }
};

// Hands out the fight by address, so changes the test makes to it are seen at the next refresh
// without installing the host again.
class TestHost : public ExpressionHost {
public:
    TestFight fight;
    ExpressionFight const* getFightModel() const override { return &fight; }
};

// Fixture with small known tables, a clock the test moves by hand and a listener for removal
// requests. World, Model, the clock source, the GUI root and the expression host are shared state,
// so whatever a test changes there has to be undone in TearDown.
class BuffIconsTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        // Must come before the listener is added below, or the clear could take it away again.
        Model::sharedInstance()->clear();
        auto& frames = engine::SpriteFrameCache::shared();
        // With the picture names already in the frame cache, the icons need no resource reading.
        // The last test relies on the opposite, a name that is not registered.
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), kPotion);
        frames.addSpriteFrame(frames.spriteFrameByName("skinTR.png"), kScroll);
        frames.addSpriteFrame(frames.spriteFrameByName("skinBL.png"), kLabelBack);
        World& world = World::sharedInstance();
        // Each entry covers one case: 7 has the quality used for injury prices, 8 a drop price, 9
        // no picture, and 90 is the item that the heal rank of the price test names.
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"7", object({{"id", kPotionTpl}, {"picture", kPotion}, {"quality", 3}})},
            {"8", object({{"id", kScrollTpl}, {"picture", kScroll}, {"dropPrice", 40}})},
            {"9", object({{"id", kBare}})},
            {"90", object({{"id", kHealItemTpl}, {"picture", kPotion}})},
        })));
        // With the base cost 10 and the factor 2.0 set below, one hour of an injury at quality 3
        // costs 10 × 2^3 = 80.
        world.setSettings(Settings(object({{"injuryHealBaseCost", 10}})));
        world.setInjuries(AmfLongMap<Template::InjuryTpl>(
            object({{"5", object({{"id", 5}, {"injuryHealK", 2.0}})}})));
        // The lambda reads the member each time, so changing now moves the clock at once. It
        // captures this, so the source must be removed before the fixture dies.
        Morvik::ServerTime::setSource([this] { return now; });
        Model::sharedInstance()->addEventListener(EvtBuffTimeOut, &removals);
    }
    void TearDown() override {
        // Model was given the address of a member of this fixture, so the listener has to leave
        // before the fixture is destroyed.
        Model::sharedInstance()->removeEventListener(EvtBuffTimeOut, &removals);
        Model::sharedInstance()->clear();
        // An empty source drops the lambda that points at this fixture.
        Morvik::ServerTime::setSource({});
        GUIRoot::install({});
        // The round test installs a host that lives on its own stack; the pointer must not stay
        // behind for later tests.
        ExpressionHost::setShared(nullptr);
        UserVO& user = World::sharedInstance().user();
        // The player belongs to the shared World, so a heal item or skill left here would change
        // prices in other tests.
        user.getBag().clear();
        user.setSkills(AmfMap<double>());
        templates_test::resetWorldTables();
        guitest::ToolkitTest::TearDown();
    }

    // Sets just these three fields and leaves the rest at their defaults. A template id or expiry
    // of 0 counts as not given when the record updates a stored buff.
    static GUIBuffData buff(int id, int tplId, double expireTime) {
        GUIBuffData data;
        data.setId(id);
        data.setItemTplId(tplId);
        data.setExpireTime(expireTime);
        return data;
    }
    // Filters by type, since a frame may hold other widgets too, and keeps the order of the
    // frame's widgets, on which the placement checks depend.
    static std::vector<std::shared_ptr<GUIBuffCell>> cells(GUIFrame const& frame) {
        std::vector<std::shared_ptr<GUIBuffCell>> out;
        for (auto const& child : frame.getWidgets())
            if (auto cell = std::dynamic_pointer_cast<GUIBuffCell>(child)) out.push_back(cell);
        return out;
    }

    // Server time in seconds; tests add to it to let time pass.
    double now = 1000;
    CountingListener removals;
};

TEST_F(BuffIconsTest, RecordsTakeWhatTheirSourceCarries) {
    GUIBuffData const fromBuff(BuffData(object({{"id", 3},
                                                {"itemTplId", kPotionTpl},
                                                {"injuryId", 5},
                                                {"createTime", 10.0},
                                                {"expireTime", 99.5},
                                                {"denyDrop", true}})));
    EXPECT_EQ(fromBuff.getId(), 3);
    EXPECT_EQ(fromBuff.getItemTplId(), kPotionTpl);
    EXPECT_EQ(fromBuff.getInjuryId(), 5);
    EXPECT_EQ(fromBuff.getExpireTime(), 99.5);
    EXPECT_TRUE(fromBuff.getDenyDrop());
    // The source gives 10.0, so 0 shows the value was left out and not merely missing.
    EXPECT_EQ(fromBuff.getCreateTime(), 0) << "a buff's creation time is not taken";
    EXPECT_EQ(fromBuff.getOwnerId(), 0);
    EXPECT_FALSE(fromBuff.getAutoRemove());

    GUIBuffData const fromInjury(Injury(object({{"id", 6},
                                                {"injuryId", 5},
                                                {"itemTplId", kPotionTpl},
                                                {"createTime", 1.0},
                                                {"expireTime", 2.0},
                                                {"initNick", "Огнеяр"},
                                                {"targetNick", "Вейла"}})));
    EXPECT_EQ(fromInjury.getId(), 6);
    EXPECT_EQ(fromInjury.getCreateTime(), 1.0);
    EXPECT_EQ(fromInjury.getExpireTime(), 2.0);
    // The source has no denyDrop entry: the conversion from an injury sets the denial itself.
    EXPECT_TRUE(fromInjury.getDenyDrop());
    EXPECT_EQ(fromInjury.getInitNick(), "Огнеяр");
    EXPECT_EQ(fromInjury.getTargetNick(), "Вейла");
}

TEST_F(BuffIconsTest, DropPriceOfBuffsAndInjuries) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    UserVO& user = World::sharedInstance().user();
    // An injury on the quality 3 item with injury template 5, so that just the expiry varies
    // between cases.
    auto injury = [](double expire) {
        GUIBuffData data = buff(1, kPotionTpl, expire);
        data.setInjuryId(5);
        return data;
    };
    GUIBuffData denied = buff(1, kScrollTpl, 0);
    denied.setDenyDrop(true);
    // 77 is not in the injury table, so the price must be 0 although time is left.
    GUIBuffData unknownInjury = injury(now + 60);
    unknownInjury.setInjuryId(77);

    // No heal rank for the quality: the player's "injuryHealMult" (0) scales.
    EXPECT_EQ(buff(1, kScrollTpl, 0).getDropPrice(), 40);
    EXPECT_EQ(denied.getDropPrice(), 0);
    EXPECT_EQ(buff(1, 404, 0).getDropPrice(), 0) << "no template";
    EXPECT_EQ(unknownInjury.getDropPrice(), 0) << "no injury template";
    // The player has no such skill yet, so the full 160 is multiplied by 0.
    EXPECT_EQ(injury(now + 90 * 60).getDropPrice(), 0);
    // The skill is a percentage: 160 × 50 / 100 = 80.
    user.setSkills(AmfMap<double>(object({{"injuryHealMult", 50}})));
    // 2 hours × 10 × 2^3, half of it.
    EXPECT_EQ(injury(now + 90 * 60).getDropPrice(), 80);

    // A heal rank whose item the player lacks: the full price.
    World::sharedInstance().setHealRanks(AmfLongMap<HealRank>(
        object({{"1", object({{"id", 1}, {"quality", 3}, {"itemTplId", kHealItemTpl}})}})));
    // With the rank known and its item missing from the bag, the skill of 50 no longer lowers the
    // price. Hours are rounded up before multiplying: 90 minutes give 2 × 10 × 8 = 160, while 3600
    // seconds stay one hour and give 80. The value 1e300 is finite but far beyond int, so the
    // result must stop at the largest int.
    struct Case {
        double expire;
        int price;
    } const cases[] = {
        {now + 90 * 60, 160}, // 90 minutes charge 2 hours
        {now + 3600, 80},     // exactly one hour
        {now + 1, 80},        // any part of an hour is a whole one
        {nan, 0},             // a broken time clamps to 0, not to a wild int
        {1e300, std::numeric_limits<int>::max()},
    };
    for (auto const& c : cases) EXPECT_EQ(injury(c.expire).getDropPrice(), c.price) << c.expire;

    // Holding the heal item brings the player's multiplier back.
    user.getBag().addNewItem(ItemData(object(
        {{"id", "h1"}, {"itemTplId", kHealItemTpl}, {"place", object({{"collections", 1}})}})));
    EXPECT_EQ(injury(now + 90 * 60).getDropPrice(), 80);
}

TEST_F(BuffIconsTest, StackingFrameShowsOneCellWithTheLaterExpiryAndTheCount) {
    // The row takes its cell size from the background picture; the 2 is the gap between cells.
    auto frame = GUIBuffFrame::buffFrameRow(kLabelBack, 2);
    EXPECT_EQ(frame->getLayout(), GUIFrame::LayoutRow);
    EXPECT_EQ(frame->getLayoutAnchor(), 33);
    // The higher id goes in first and has the later expiry, so the checks can tell id order from
    // insertion order, and the cell's first buff from the one that lasts longest.
    frame->setBuff(buff(2, kPotionTpl, now + 3700));
    frame->setBuff(buff(1, kPotionTpl, now + 100));
    frame->setBuff(buff(3, kBare, now + 100)); // no picture: not kept
    // The count is of stored buffs, not of cells: two are kept although they share one cell.
    EXPECT_EQ(frame->getBuffsCount(), 2);
    EXPECT_TRUE(cells(*frame).empty()) << "cells are made on the next update";
    frame->clientUpdate(0);

    auto const shown = cells(*frame);
    ASSERT_EQ(shown.size(), 1u);
    auto const& cell = shown[0];
    EXPECT_EQ(cell->getId(), 1) << "the lowest id makes the cell";
    EXPECT_EQ(cell->getWidth(), 16) << "the size of the label's background picture";
    EXPECT_EQ(cell->getCountLabel()->getString(), "2");
    // The cell itself belongs to buff 1, but the time it shows is taken from buff 2, the last of
    // the stack to run out.
    EXPECT_EQ(cell->getBuffData().getExpireTime(), now + 3700);
    ASSERT_TRUE(cell->getTimerLabel());
    // 3700 seconds are one hour and 100 seconds; the label shows whole hours and drops the rest.
    EXPECT_EQ(cell->getTimerLabel()->getString(), "1ч");
    EXPECT_FALSE(cell->getRoundLabel());
    ASSERT_TRUE(cell->getLabelBackground());
    EXPECT_EQ(cell->getLabelBackground()->getColor(), Gui::Default::Color("green"));
    // The data for the hint keeps the expiry of buff 1, unlike the cell's own record, which holds
    // the later one.
    EXPECT_EQ(getEventData<double>(cell->getAltData(), "buffExpireTime", 0), now + 100);
    EXPECT_EQ(getEventData<std::string>(cell->getAltData(), "place", ""), "buff");
    EXPECT_FALSE(cell->getQuantityLabel()->getIsVisible());

    // Without stacking: a cell each, no count, and no time without a
    // background picture.
    auto row = GUIBuffFrame::buffFrameRow(2, 20, 20, false);
    row->setBuff(buff(2, kPotionTpl, now + 3700));
    row->setBuff(buff(1, kPotionTpl, now + 100));
    row->clientUpdate(0);
    auto const both = cells(*row);
    ASSERT_EQ(both.size(), 2u);
    for (auto const& c : both) {
        EXPECT_EQ(c->getCountLabel()->getString(), "");
        EXPECT_FALSE(c->getTimerLabel());
        EXPECT_FALSE(c->getLabelBackground());
    }
    // Two cells of 20 and one gap of 2 make 42; there is no gap after the last cell.
    EXPECT_EQ(row->getWidth(), 42) << "the row follows its cells";
}

TEST_F(BuffIconsTest, KnownIdKeepsWhatTheUpdateLeavesUnset) {
    auto frame = GUIBuffFrame::buffFrameRow(2, 20, 20, true);
    GUIBuffData first = buff(1, kPotionTpl, now + 50);
    first.setDenyDrop(true);
    first.setDropRound(6);
    frame->setBuff(first);
    frame->clientUpdate(0);
    EXPECT_FALSE(frame->getIsDirty());

    // Same id with template 0, expiry 0, no drop round and no denial: fields at their defaults
    // must not overwrite what is stored, but the frame is still marked for a rebuild.
    frame->setBuff(buff(1, 0, 0));
    EXPECT_TRUE(frame->getIsDirty());
    GUIBuffData const& kept = frame->getBuffs().at(1);
    EXPECT_EQ(kept.getExpireTime(), now + 50);
    EXPECT_EQ(kept.getItemTplId(), kPotionTpl);
    EXPECT_EQ(kept.getDropRound(), 6);
    EXPECT_TRUE(kept.getDenyDrop()) << "a stored denial is never cleared";

    // Values that are set do replace the stored ones, here both the template and the expiry.
    frame->setBuff(buff(1, kScrollTpl, now + 80));
    EXPECT_EQ(frame->getBuffs().at(1).getItemTplId(), kScrollTpl);
    EXPECT_EQ(frame->getBuffs().at(1).getExpireTime(), now + 80);

    frame->removeBuff(1);
    frame->removeBuff(42); // none: nothing but a rebuild
    EXPECT_EQ(frame->getBuffsCount(), 0);
    // A cell must really exist before clearBuffs, or the empty frame below would prove nothing.
    // Unlike removeBuff, clearBuffs removes the cells itself and leaves no rebuild pending.
    frame->setBuff(buff(5, kPotionTpl, 0));
    frame->clientUpdate(0);
    frame->clearBuffs();
    EXPECT_EQ(frame->getWidgetCount(), 0) << "at once";
    EXPECT_FALSE(frame->getIsDirty());
}

TEST_F(BuffIconsTest, BlockPlacesCellsInRowsFromTheTopLeft) {
    // Three columns, a gap of 2 and cells of 20 by 10, so neighbours are 22 apart across and 12
    // apart down.
    auto frame = GUIBuffFrame::buffFrameBlock(3, 2, 20, 10, false);
    // The order is left, bottom, right, top, as the sizes and places below show: cells start at x
    // = 1 and the first row's top lies 7 below the frame's top.
    frame->setClientMargin(1, 3, 5, 7);
    for (int id = 1; id <= 4; ++id) frame->setBuff(buff(id, kPotionTpl, 0));
    frame->clientUpdate(0);
    // Margins of 6, three steps of 22 and no last gap: 6 + 66 - 2 = 70. Four buffs in three
    // columns need two rows, so the height is 10 + 24 - 2 = 32.
    EXPECT_EQ(frame->getWidth(), 1 + 5 + 3 * 22 - 2);
    EXPECT_EQ(frame->getHeight(), 3 + 7 + 2 * 12 - 2);
    auto const shown = cells(*frame);
    ASSERT_EQ(shown.size(), 4u);
    int const top = frame->getHeight() - 7;
    // With a height of 32 the first row's top is 25 and the second's 13. Columns start at 1, 23
    // and 45, and the fourth buff wraps back to 1.
    struct Place {
        int id, x, y;
    } const places[] = {{1, 1, top}, {2, 23, top}, {3, 45, top}, {4, 1, top - 12}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i]->getId(), places[i].id);
        EXPECT_EQ(shown[i]->getLeft(), places[i].x) << places[i].id;
        EXPECT_EQ(shown[i]->getTop(), places[i].y) << places[i].id;
    }
    // Drawn: the fourth cell's icon (6 × 6, 2 pixels inside the cell) at the
    // left of the second row, nothing beside it.
    frame->setPosition(0, 0, AnchorLeft | AnchorBottom);
    scene->addChild(frame);
    auto const f = this->frame();
    auto const c = guitest::pieceColor(5);
    // The fourth cell has its left at 1 and its top at 13, so its icon covers x 3 to 9 and y 5 to
    // 11, counted from the bottom. The point (27, 7) lies in the empty second column of that row,
    // and (27, 19) inside the second cell's icon.
    EXPECT_TRUE(gltest::rgbIs(f, 5, 7, {c[0], c[1], c[2], 255}));
    EXPECT_FALSE(gltest::rgbIs(f, 27, 7, {c[0], c[1], c[2], 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 27, 19, {c[0], c[1], c[2], 255})) << "the second cell's icon";

    // Stacked buffs take no place; no columns counts as one.
    auto stacked = GUIBuffFrame::buffFrameBlock(0, 2, 20, 10, true);
    // Buffs 1 and 3 share a template and fall into one cell, so three buffs fill two places and
    // the scroll sits directly below the potion.
    stacked->setBuff(buff(1, kPotionTpl, 0));
    stacked->setBuff(buff(2, kScrollTpl, 0));
    stacked->setBuff(buff(3, kPotionTpl, 0));
    stacked->clientUpdate(0);
    auto const column = cells(*stacked);
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(column[0]->getCountLabel()->getString(), "2");
    EXPECT_EQ(column[1]->getLeft(), column[0]->getLeft());
    EXPECT_EQ(column[1]->getTop(), column[0]->getTop() - 12);
    EXPECT_EQ(stacked->getHeight(), 2 * 12 - 2);

    auto empty = GUIBuffFrame::buffFrameBlock(3, 2, 20, 10, false);
    // Without cells the size must be 0 and not the minus one gap that the formula for filled rows
    // would give.
    empty->clientUpdate(0);
    EXPECT_EQ(empty->getWidth(), 0);
    EXPECT_EQ(empty->getHeight(), 0);
}

TEST_F(BuffIconsTest, RunOutAutoRemoveBuffAsksOnceAndItsCellGoes) {
    auto frame = GUIBuffFrame::buffFrameRow(kLabelBack, 2);
    GUIBuffData data = buff(11, kPotionTpl, now + 1.5);
    // Buff 12 stays without this flag and has time left, so it shows that the removal touches no
    // other buff.
    data.setAutoRemove(true);
    frame->setBuff(data);
    frame->setBuff(buff(12, kScrollTpl, now + 600));
    scene->addChild(frame);
    // Drawing a frame also updates the widgets, which builds the cells. The this-> is needed
    // because the local variable frame hides the fixture's method.
    this->frame();
    ASSERT_EQ(cells(*frame).size(), 2u);
    auto const cell = frame->getCellByTplId(kPotionTpl);
    ASSERT_TRUE(cell);
    // 1.5 seconds are left and the label cuts off the fraction.
    EXPECT_EQ(cell->getTimerLabel()->getString(), "1с");

    now += 0.6; // 0.9 s left: the whole seconds reach 0
    this->frame();
    EXPECT_EQ(cell->getTimerLabel()->getString(), "0с");
    // Now well past the expiry. Two frames are drawn so that a cell asking again on each update
    // would be caught.
    now += 5;
    this->frame();
    this->frame();
    EXPECT_TRUE(removals.ids.empty()) << "asked through Model, delivered when it drains";
    Model::sharedInstance()->update(0);
    EXPECT_EQ(removals.ids, std::vector<int>{11});
    // The frame hears the same event and drops the buff from its records; the cell goes with the
    // rebuild of the next update.
    EXPECT_EQ(frame->getBuffsCount(), 1);
    EXPECT_EQ(cells(*frame).size(), 2u) << "until the next update";
    this->frame();
    auto const left = cells(*frame);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->getId(), 12);
    // A second drain shows that no further request was queued after the first one.
    Model::sharedInstance()->update(0);
    EXPECT_EQ(removals.ids.size(), 1u);

    // A malformed request is ignored.
    for (EventData const& bad : {EventData{}, EventData{{"buffId", std::string("12")}}})
        Model::sharedInstance()->scheduleEvent(EvtBuffTimeOut, bad);
    Model::sharedInstance()->update(0);
    EXPECT_EQ(frame->getBuffsCount(), 1);
}

TEST_F(BuffIconsTest, RoundsLeftFollowTheFighterOnlyInBattle) {
    TestHost host;
    // The host is registered by address and lives on this test's stack; TearDown clears the
    // pointer.
    ExpressionHost::setShared(&host);
    auto frame = GUIBuffFrame::buffFrameRow(kLabelBack, 2);
    // This buff has both an expiry and a drop round, so the test can show which label wins.
    GUIBuffData effect = buff(1, kPotionTpl, now + 100);
    effect.setOwnerId(4);
    effect.setDropRound(7);
    frame->setBuff(effect);
    GUIBuffData stranger = buff(2, kScrollTpl, 0);
    stranger.setOwnerId(9); // no such fighter
    stranger.setDropRound(3);
    frame->setBuff(stranger);

    // No clientUpdate has run yet; the cell must still be found after this call.
    frame->refreshRound();
    auto const cell = frame->getCellByTplId(kPotionTpl);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->getRoundLabel());
    EXPECT_FALSE(cell->getTimerLabel()) << "rounds before time";
    EXPECT_EQ(cell->getRoundLabel()->getString(), "") << "outside a battle";

    host.fight.running = true;
    host.fight.fighter.round = 5;
    frame->refreshRound();
    // Drop round 7 minus the fighter's round 5 leaves 2.
    EXPECT_EQ(cell->getRoundLabel()->getString(), "2");
    host.fight.fighter.round = 9;
    frame->refreshRound();
    // 7 - 9 is negative and is shown as 0.
    EXPECT_EQ(cell->getRoundLabel()->getString(), "0");
    // The owner is not in the fight, so there is no round to count from and the text stays empty,
    // although the battle is running.
    EXPECT_EQ(frame->getCellByTplId(kScrollTpl)->getRoundLabel()->getString(), "");

    host.fight.running = false;
    // Round 6 would give 1 if the label were still worked out; the unchanged "0" shows that
    // outside a battle the text is not touched.
    host.fight.fighter.round = 6;
    frame->refreshRound();
    EXPECT_EQ(cell->getRoundLabel()->getString(), "0") << "keeps its last text";
}

TEST_F(BuffIconsTest, PictureNamedByTheTableIsReadOnlyWhenItStaysInItsFolder) {
    World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(object({
        {"1", object({{"id", 1}, {"picture", "../settings/authentication.amf"}})},
        {"2", object({{"id", 2}, {"picture", "static/data/gui/items/not_cached.png"}})},
    })));
    auto frame = GUIBuffFrame::buffFrameRow(2, 20, 20, false);
    frame->setBuff(buff(1, 1, 0));
    frame->setBuff(buff(2, 2, 0));
    frame->clientUpdate(0);
    auto const hostile = frame->getCellByTplId(1);
    auto const safe = frame->getCellByTplId(2);
    ASSERT_TRUE(hostile && safe);
    // An icon that waits for its picture listens to Model for resource data, so finding it among
    // the listeners tells that a read was started, without waiting for the data.
    auto reading = [](GUIBuffCell const& cell) {
        for (auto const& [evt, listener] : Model::sharedInstance()->listeners())
            if (evt == EvtResourceData && listener == cell.getIcon().get()) return true;
        return false;
    };
    EXPECT_FALSE(reading(*hostile)) << "refused: nothing is read";
    EXPECT_FALSE(hostile->getIcon()->getTexture());
    EXPECT_TRUE(reading(*safe)) << "a package picture is read";
}

TEST_F(BuffIconsTest, TapOpensTheItemInformationOnTheBuff) {
    auto info = std::make_shared<RecordingRoot>();
    auto cell = GUIBuffCell::cellWithBuffData(buff(3, kScrollTpl, now + 100),
                                              engine::Size{20.9f, 20.2f}, "");
    // Fractions of the size are cut off, not rounded: 20.9 becomes 20.
    EXPECT_EQ(cell->getWidth(), 20);
    EXPECT_EQ(cell->getHeight(), 20);
    cell->dispatchAction(EvtWidgetPush, {});
    // The tap is handled in the update, not in the dispatch. It is used up here even though no
    // root is installed: the single opening counted below would otherwise be two.
    cell->clientUpdate(0);
    cell->clientUpdate(0); // no main GUI: nothing opens

    GUIRoot::install(info);
    cell->dispatchAction(EvtWidgetPush, {});
    cell->dispatchAction(EvtWidgetRelease, {});
    // Two updates after one tap show that the request is cleared once served.
    cell->clientUpdate(0);
    cell->clientUpdate(0);
    ASSERT_EQ(info->opened.size(), 1u);
    EventData const& p = info->opened[0];
    EXPECT_EQ(getEventData<std::string>(p, "place", ""), "buff");
    // The fallback is -1, so reading 0 proves that the parameter was really passed.
    EXPECT_EQ(getEventData<int>(p, "npcId", -1), 0);
    EXPECT_EQ(getEventData<int>(p, "itemTplId", 0), kScrollTpl);
    // The whole buff record travels with the request, so the receiver need not look it up by id.
    ASSERT_TRUE(findEventData<GUIBuffData>(p, "buff"));
    EXPECT_EQ(findEventData<GUIBuffData>(p, "buff")->getId(), 3);
}

} // namespace
