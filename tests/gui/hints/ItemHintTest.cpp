// The item hint: the composite with the worn item (greyed, swapping sides
// with the pointer), the single hint of a worn item, the charge and
// durability sections, the comparison text's colour, and the description
// panel's requirement rows and status lines, the skills table (against the
// compared item's) and a shop offer's red buy condition, from the blocks the
// main GUI installs.
#include "gui/hints/HintsTestSupport.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/SkillRecords.h"
#include "templates/ProgressionTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"

namespace {

using namespace hintstest;

// Each test fills the World's tables, puts items in the user's bag, sends a payload through show()
// and then reads the hint's widget tree: labels by their text, parts by their type, then colours,
// fonts and positions. SetUp stores the templates first and makes the GUI at scale 1 after them,
// and payload() stands for the event a cell would send. The bag, the user's level and trend must
// be set before show(), because the checks read the hint built by that call. All of these live in
// the shared World, so TearDown empties the bag and puts level and trend back.
core::Amf tpl(int id, std::initializer_list<std::pair<std::string const, core::Amf>> extra) {
    core::Amf record = object(extra);
    // The id is written after the extra fields and so wins over them, while the title and tradable
    // defaults fill only missing keys: template 200 keeps its false, and template 100 comes out
    // tradable.
    record["id"] = id;
    if (!record.find("title")) record["title"] = "ITEM";
    if (!record.find("tradable")) record["tradable"] = true;
    return record;
}

class ItemHint : public HintsTest {
protected:
    void SetUp() override {
        HintsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // The one slot of these tests. Templates 100, 101, 500 and 501 name it through slotId, and
        // an item counts as worn when its own slot field is 1.
        world.setSlots(AmfLongMap<Slot>(object({{"1", object({{"id", 1}, {"mask", 1}})}})));
        core::Amf tpls = object({});
        // 100 and 101 form the pair for the comparison, 500 and 501 the same with skills. 300
        // carries the level and class requirements, 400 the charge and durability limits. 502 has
        // skills but no slot, so nothing can be compared with it. 999 must stay absent, as one
        // test asks for an unknown template.
        for (core::Amf const& t : {
                 tpl(100, {{"slotId", 1}, {"title", "RING"}}),
                 tpl(101, {{"slotId", 1}, {"title", "WORN"}}),
                 tpl(200, {{"tradable", false}}),
                 tpl(300, {{"level", 20}, {"trend", 2}}),
                 tpl(400, {{"maxCharge", 5}, {"maxDurability", 10}}),
                 tpl(500, {{"slotId", 1}, {"skills", object({{"str", 5.0}})}}),
                 tpl(501, {{"slotId", 1}, {"skills", object({{"str", 3.0}, {"agi", 2.0}})}}),
                 tpl(502, {{"skills", object({{"str", 4.0}})}}),
             })
            tpls[std::to_string(static_cast<int>(t["id"]))] = t;
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setTrends(AmfLongMap<Trend>(
            object({{"2", object({{"id", 2}, {"code", 2}, {"title", "MAGE"}})}})));
        UserVO& user = world.user();
        // Read before a test changes them, level first and trend second; TearDown relies on that
        // order.
        saved_ = {user.getLevel(), user.getTrend()};
        // The scale is set before the GUI is made, so that the hints are laid out with it and the
        // pixel numbers in the tests need no conversion.
        scaleOne();
        makeHints(2272, 1408);
    }
    void TearDown() override {
        // After a skipped SetUp saved_ still holds two zeros, and writing those would overwrite
        // the shared user's real level and trend.
        if (gui) {
            UserVO& user = World::sharedInstance().user();
            user.getBag().clear();
            user.setLevel(saved_.first);
            user.setTrend(saved_.second);
            drain();
        }
        HintsTest::TearDown();
    }
    // The three named values are written last and override the same keys in extra. Slot 0 stands
    // for an item lying in the bag, 1 for a worn one.
    static ItemData
    item(std::string const& id, int tplId, int slot,
         std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf record = object(extra);
        record["id"] = id;
        record["itemTplId"] = tplId;
        record["slot"] = slot;
        return ItemData(record);
    }
    // Replaces the whole bag, worn and unworn items alike, so an empty list takes everything off.
    // Items are keyed by id: of two with the same id the later one stays.
    static void wear(std::vector<ItemData> const& items) {
        core::Amf table = object({});
        AmfMap<ItemData> bag;
        for (auto const& i : items) bag[i.getId()] = i;
        World::sharedInstance().user().getBag().setItems(std::move(bag));
    }
    // Needs a hint on show; one of another type throws std::bad_cast. Take the reference again
    // after each show(), which may put a different hint in place.
    GUICellAlt& cell() { return dynamic_cast<GUICellAlt&>(*shown()); }
    // The first widget of that type under a widget, depth first; null when none.
    template <class T> static T const* find(GUIWidget const& widget) {
        // The widget itself is tested before its children, and the search ends at the first hit.
        // Derived types match too, since the test is a dynamic_cast.
        if (auto const* found = dynamic_cast<T const*>(&widget)) return found;
        if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
            for (auto const& child : frame->getWidgets())
                if (T const* found = find<T>(*child)) return found;
        return nullptr;
    }
    EventData payload(int tplId, ItemData const& data = {}) {
        EventData p{{"type", std::string("cell")}, {"itemTplId", tplId}};
        // An empty item is left out of the payload altogether, so the hint is asked for by
        // template alone, as with payload(300).
        if (!data.isEmpty()) p["itemData"] = data;
        return p;
    }

private:
    std::pair<int, int> saved_;
};

TEST_F(ItemHint, ABagItemIsComparedWithTheWornOneWhichIsGreyedAndSwapsSides) {
    // Both templates use slot 1, so the hint of "b" finds "w" as its counterpart and becomes a
    // composite of two halves, each holding the other's item as its compare item.
    ItemData const bag = item("b", 100, 0), worn = item("w", 101, 1);
    wear({bag, worn});
    // The GUI is 2272 wide, so its middle is 1136: 500 lies to the left of it and 1500 further
    // down to the right.
    point(500, 700);
    show(payload(100, bag));
    ASSERT_TRUE(cell().getItemAlt() && cell().getCompareAlt());
    GUICellAlt& own = *cell().getItemAlt();
    GUICellAlt& other = *cell().getCompareAlt();
    EXPECT_EQ(own.getCompareItem().getId(), "w");
    EXPECT_EQ(other.getItemData().getId(), "w");
    EXPECT_EQ(other.getCompareItem().getId(), "b");
    EXPECT_FALSE(own.getAllowReposition());
    // Greying shows as the shader of the half's first tileset. Only the worn half may have it, or
    // the player could not tell the two apart.
    EXPECT_EQ(other.getTileset(0)->getShaderName(), "blackandwhite");
    EXPECT_NE(own.getTileset(0)->getShaderName(), "blackandwhite");
    EXPECT_NE(labelWith(other, "WORN"), nullptr);

    step();
    EXPECT_LT(own.getLeft(), other.getLeft()); // pointer left of the middle
    point(1500, 700);
    // A pointer move alone is not enough for the check: the sides are read after a step, in which
    // the hint follows the pointer.
    step();
    EXPECT_GT(own.getLeft(), other.getLeft());
    // At scale 1 the composite has to end at 1444 or before, which leaves a gap of 56 to the
    // pointer. The bag item's half is now the right one, next to the pointer.
    EXPECT_LE(cell().getRight(), 1500 - 56); // and hangs left of the finger
}

TEST_F(ItemHint, AWornItemOrAnEmptySlotGivesASingleHint) {
    ItemData const worn = item("w", 101, 1);
    wear({worn});
    // The worn item is itself the one in slot 1, so there is no second item. A null getItemAlt()
    // tells that the cell hint is the hint itself and not a composite.
    show(payload(101, worn));
    EXPECT_FALSE(cell().getItemAlt());
    EXPECT_TRUE(cell().getCompareItem().isEmpty());

    // With slot 1 emptied, ring 100 has no counterpart, which leads to the same single hint by
    // another way.
    wear({});
    show(payload(100, item("b", 100, 0)));
    EXPECT_FALSE(cell().getItemAlt());

    // Unknown template: the empty skinned frame.
    show(payload(999));
    EXPECT_EQ(cell().getWidgetCount(), 0);
}

TEST_F(ItemHint, ChargeDurabilityAndTheComparisonTextsColour) {
    // The item gives the current values and template 400 the limits: charge 2 of 5, durability 0
    // of 10. A durability of 0 is a value and not a missing one, so its section must still appear.
    EventData p = payload(400, item("c", 400, 0, {{"charge", 2}, {"durability", 0}}));
    p["compareText"] = std::string("BETTER");
    // A channel above 255 wraps and is not clamped: 300 - 256 = 44.
    p["compareTextColorG"] = 300;
    show(p);
    std::vector<std::string> const all = texts(cell());
    EXPECT_NE(std::find(all.begin(), all.end(), "Уровень заряда: 2 из 5"), all.end());
    GUILabel const* compare = labelWith(cell(), "BETTER");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->getColor().g, 44); // 300 in its low 8 bits

    // The fill bar is drawn over the back one at 40 percent.
    std::vector<int> progress;
    // A std::function, because the lambda calls itself by name. It gathers the progress of every
    // bar in the hint, and the check needs just one of them at 2 * 100 / 5 = 40.
    std::function<void(GUIWidget const&)> bars = [&](GUIWidget const& w) {
        if (auto const* bar = dynamic_cast<GUIProgressBar const*>(&w))
            progress.push_back(bar->getProgress());
        if (auto const* f = dynamic_cast<GUIFrame const*>(&w))
            for (auto const& c : f->getWidgets()) bars(*c);
    };
    bars(cell());
    EXPECT_NE(std::find(progress.begin(), progress.end(), 40), progress.end());
    std::function<GUIDurabilityWidget const*(GUIWidget const&)> durability =
        [&](GUIWidget const& w) -> GUIDurabilityWidget const* {
        if (auto const* d = dynamic_cast<GUIDurabilityWidget const*>(&w)) return d;
        if (auto const* f = dynamic_cast<GUIFrame const*>(&w))
            for (auto const& c : f->getWidgets())
                if (auto const* found = durability(*c)) return found;
        return nullptr;
    };
    ASSERT_NE(durability(cell()), nullptr);
    EXPECT_EQ(durability(cell())->getBar()->getProgress(), 0); // 0 of 10
}

TEST_F(ItemHint, FailedRequirementsAreBoldRedAndStatusLinesFollowTheItem) {
    UserVO& user = World::sharedInstance().user();
    // Template 300 asks for level 20 and trend 2, so level 5 and trend 1 fail both. Caption and
    // value are separate labels, and each must change font and colour.
    user.setLevel(5);
    user.setTrend(1);
    show(payload(300));
    for (char const* text : {"Уровень", "20", "Класс", "MAGE"}) {
        GUILabel const* label = labelWith(cell(), text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->getFontFile(), Hints::kBoldFont) << text;
        EXPECT_EQ(label->getColor(), (engine::Color3B{255, 0, 0})) << text;
    }
    // Level 20 against a required 20 passes: the limit is inclusive.
    user.setLevel(20);
    user.setTrend(2);
    show(payload(300));
    EXPECT_EQ(labelWith(cell(), "Уровень")->getFontFile(), Hints::kNormalFont);
    EXPECT_EQ(labelWith(cell(), "Класс")->getFontFile(), Hints::kNormalFont);
    user.setTrend(0); // no class: never red
    show(payload(300));
    EXPECT_EQ(labelWith(cell(), "Класс")->getFontFile(), Hints::kNormalFont);

    show(payload(200)); // an untradable template
    GUILabel const* untradable = labelWith(cell(), "Предмет нельзя передать!");
    ASSERT_NE(untradable, nullptr);
    EXPECT_EQ(untradable->getColor(), (engine::Color3B{255, 0, 0}));
    show(payload(100));
    EXPECT_EQ(labelWith(cell(), "Предмет нельзя передать!"), nullptr);

    EventData lot = payload(
        100, item("a", 100, 0,
                  {{"place", object({{"auction", 1}})}, {"target", object({{"nick", "BOB"}})}}));
    // The place is given twice, in the item's record and in the payload, and the target's nick
    // supplies the buyer's line.
    lot["place"] = std::string("auction");
    show(lot);
    // In a composite the status line is looked for in the item's own half, since the other half
    // describes a different item.
    auto const* auction = labelWith(cell().getItemAlt() ? *cell().getItemAlt() : cell(),
                                    "Предмет выставлен на аукцион");
    ASSERT_NE(auction, nullptr);
    EXPECT_EQ(auction->getColor(), (engine::Color3B{0, 0, 255}));
    EXPECT_NE(labelWith(cell(), "Для игрока: BOB"), nullptr);
}

TEST_F(ItemHint, AnItemsCountdownTicksAndStopsAtItsEnd) {
    // expireTime is a point on the server clock and not a duration: with now at 1000 it is 4725.
    show(payload(100, item("t", 100, 1, {{"expireTime", now + 3725}})));
    ASSERT_NE(cell().getTimerLabel(), nullptr);
    EXPECT_EQ(cell().getTimerLabel()->getString(), Utils::secondsToStr(3725, false, 2));
    // 3725 - 3600 leaves 125 seconds. The further 200 below would make it -75, and the label must
    // not show a negative time.
    now += 3600;
    step();
    EXPECT_EQ(cell().getTimerLabel()->getString(), Utils::secondsToStr(125, false, 2));
    now += 200; // past its end: the last text stays
    step();
    EXPECT_EQ(cell().getTimerLabel()->getString(), Utils::secondsToStr(125, false, 2));
}

TEST_F(ItemHint, SkillsShowTheirTableAgainstTheComparedItemsSkills) {
    auto skill = [](char const* code, char const* title) {
        return object({{"code", code}, {"title", title}, {"groupId", 1}, {"visibility", true}});
    };
    World::sharedInstance().setSkills(
        AmfMap<Skill>(object({{"str", skill("str", "Сила")}, {"agi", skill("agi", "Ловкость")}})));
    auto contains = [](std::vector<std::string> const& all, char const* text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };

    show(payload(502)); // nothing to compare with: the plain values
    ASSERT_NE(find<StatsViewImmutable>(cell()), nullptr);
    EXPECT_TRUE(contains(texts(cell()), "Сила"));
    EXPECT_TRUE(contains(texts(cell()), "4"));

    ItemData const bag = item("b", 500, 0), worn = item("w", 501, 1);
    wear({bag, worn});
    show(payload(500, bag));
    ASSERT_TRUE(cell().getItemAlt() && cell().getCompareAlt());
    // Each half shows its own values and, in brackets, how far the other's differ.
    std::vector<std::string> const own = texts(*cell().getItemAlt());
    ASSERT_NE(find<StatsViewImmutable>(*cell().getItemAlt()), nullptr);
    // The worn item has strength 3 and agility 2. Strength gives 5 - 3 = +2; agility, which the
    // bag item lacks, counts as 0 and gives 0 - 2 = -2.
    EXPECT_TRUE(contains(own, "5(+2)"));
    EXPECT_TRUE(contains(own, "0(-2)")) << "a skill only the worn item has";
    std::vector<std::string> const other = texts(*cell().getCompareAlt());
    // The same differences seen from the worn side: 3 - 5 = -2 and 2 - 0 = +2.
    EXPECT_TRUE(contains(other, "3(-2)"));
    EXPECT_TRUE(contains(other, "2(+2)"));
}

TEST_F(ItemHint, AShopOffersBuyConditionShowsInBoldRed) {
    // Another NPC's offer the server marked: its "restricted" text is the condition.
    EventData shop = payload(100);
    shop["npcItem"] = NpcItem(
        object({{"id", 9}, {"npcId", 4}, {"itemTplId", 100}, {"restricted", "Нужна репутация"}}));
    show(shop);
    GUICellAlt& hint = cell().getItemAlt() ? *cell().getItemAlt() : cell();
    GUICustomRichTextView const* condition = nullptr;
    // Matches by text, so other rich text views in the hint do not disturb the search. It only
    // ever sets condition and never clears it.
    std::function<void(GUIWidget const&)> look = [&](GUIWidget const& w) {
        if (auto const* view = dynamic_cast<GUICustomRichTextView const*>(&w))
            if (view->getText() == "Нужна репутация") condition = view;
        if (auto const* f = dynamic_cast<GUIFrame const*>(&w))
            for (auto const& c : f->getWidgets()) look(*c);
    };
    look(hint);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getDecoration().color, Gui::Default::Color("red"));
    EXPECT_TRUE(condition->getDecoration().bold);

    // An offer the player may buy shows no condition.
    shop["npcItem"] = NpcItem(object({{"id", 9}, {"npcId", 4}, {"itemTplId", 100}}));
    show(shop);
    // Cleared before the second search, or the pointer found in the earlier hint would remain and
    // the null check would fail.
    condition = nullptr;
    look(cell().getItemAlt() ? *cell().getItemAlt() : cell());
    EXPECT_EQ(condition, nullptr);
}

} // namespace
