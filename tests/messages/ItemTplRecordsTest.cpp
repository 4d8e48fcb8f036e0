// Item templates: the spell animation parsed from "spellAnim", the skills,
// the direct-spell test, the NPCs that sell a template, the slot test of an
// enchant slot group, and the lookup rows built from empty or mistyped input.
#include "ItemWorldTables.h"

#include "messages/records/ItemTplRecords.h"
#include "templates/EnchantSlotGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

using ItemTplTest = ItemWorldTables;

TEST_F(ItemTplTest, SpellAnimationIsSplitIntoCasterAndTarget) {
    struct Case {
        char const* anim;
        char const* actorAnim;
        char const* actorLabel;
        char const* actorView;
        char const* targetAnim;
        char const* targetLabel;
        char const* targetView;
        float delay;
    };
    Case const cases[] = {
        {"cast/spellView2#hit:250/boom", "cast/spellView2", "cast", "v2desk", "hit:250/boom", "hit",
         "boom", 0.25f},
        {"cast/spellView1", "cast/spellView1", "cast", "v1desk", "", "", "", 0.0f},
        {"a/b#hit/spellView3", "a/b", "a", "b", "hit/spellView3", "hit", "v3desk", 0.0f},
        {"a/spellView4#t/SpellView1", "a/spellView4", "a", "spellView4", "t/SpellView1", "t",
         "SpellView1", 0.0f},
        // The caster's label has no delay; a third '#' piece is ignored.
        {"a:100#b:1500#c", "a:100", "a:100", "", "b:1500", "b", "", 1.5f},
        {"#:x/", "", "", "", ":x/", "", "", 0.0f},
        {"", "", "", "", "", "", "", 0.0f},
        // A delay that is no finite number gives 0.
        {"a#b:1e400/v", "a", "a", "", "b:1e400/v", "b", "v", 0.0f},
        {"a#b:nan/v", "a", "a", "", "b:nan/v", "b", "v", 0.0f},
        {"a#b:-500/v", "a", "a", "", "b:-500/v", "b", "v", -0.5f},
        // Plain digits and everything else read alike: as far as they make a
        // number, leading zeros, a sign, a space and a fraction included.
        {"a#b:0350/v", "a", "a", "", "b:0350/v", "b", "v", 0.35f},
        {"a#b:+250/v", "a", "a", "", "b:+250/v", "b", "v", 0.25f},
        {"a#b: 250/v", "a", "a", "", "b: 250/v", "b", "v", 0.25f},
        {"a#b:350ms/v", "a", "a", "", "b:350ms/v", "b", "v", 0.35f},
        {"a#b:12.5/v", "a", "a", "", "b:12.5/v", "b", "v", 0.0125f},
        {"a#b::/v", "a", "a", "", "b::/v", "b", "v", 0.0f},
        {"a#b:999999999999999/v", "a", "a", "", "b:999999999999999/v", "b", "v", 1e12f},
        {"a#b:12345678901234567890/v", "a", "a", "", "b:12345678901234567890/v", "b", "v",
         1.2345679e16f},
    };
    for (Case const& c : cases) {
        ItemTpl tpl(object({{"spellAnim", c.anim},
                            {"spellView1Desktop", "v1desk"},
                            {"spellView2Desktop", "v2desk"},
                            {"spellView3Desktop", "v3desk"}}));
        SCOPED_TRACE(c.anim);
        EXPECT_EQ(tpl.getActorSpellAnim(), c.actorAnim);
        EXPECT_EQ(tpl.getActorSpellLabel(), c.actorLabel);
        EXPECT_EQ(tpl.getActorSpellView(), c.actorView);
        EXPECT_EQ(tpl.getTargetSpellAnim(), c.targetAnim);
        EXPECT_EQ(tpl.getTargetSpellLabel(), c.targetLabel);
        EXPECT_EQ(tpl.getTargetSpellView(), c.targetView);
        EXPECT_FLOAT_EQ(tpl.getTargetSpellLabelDelay(), c.delay);
    }
}

TEST_F(ItemTplTest, SkillsAreReadByNameAndSummed) {
    ItemTpl tpl(object({{"skills", object({{"str", 2.5}, {"agi", 3}, {"int", "x"}})}}));
    EXPECT_DOUBLE_EQ(tpl.getSkill("str"), 2.5);
    EXPECT_DOUBLE_EQ(tpl.getSkill("agi"), 3.0);
    EXPECT_DOUBLE_EQ(tpl.getSkill("luck"), 0.0);
    EXPECT_DOUBLE_EQ(tpl.getSkillsSum(), 5.5);

    ItemTpl none(object({}));
    EXPECT_DOUBLE_EQ(none.getSkill("str"), 0.0);
    EXPECT_DOUBLE_EQ(none.getSkillsSum(), 0.0);
}

TEST_F(ItemTplTest, DirectSpellsTargetTheOpponentOrTheCaster) {
    // Without the constants both read 0: only target type 0 is direct.
    EXPECT_TRUE(ItemTpl(object({})).isDirect());
    EXPECT_FALSE(ItemTpl(object({{"spellTargetType", 3}})).isDirect());

    World::sharedInstance().setFightConsts(AmfMap<AmfMap<int>>(
        object({{"spellTargetType", object({{"opp", 3}, {"self", 4}, {"ally", 1}})}})));
    struct Case {
        int targetType;
        bool direct;
    };
    for (Case c : {Case{3, true}, Case{4, true}, Case{1, false}, Case{0, false}})
        EXPECT_EQ(ItemTpl(object({{"spellTargetType", c.targetType}})).isDirect(), c.direct)
            << c.targetType;
}

class NpcsToBuyFromTest : public ItemWorldTables {
protected:
    // NPC 1 the global store (no shop text), 2 a shop, 3 no shop; offers of
    // template 10 at 1, 2, 3 and a missing NPC 9, of its pack 20 at 2.
    void SetUp() override {
        ItemWorldTables::SetUp();
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"globalStoreNpc", 1}, {"questItemId", object({})}})));
        world.setNpcs(AmfLongMap<Npc>(object({{"1", object({{"id", 1}})},
                                              {"2", object({{"id", 2}, {"shopDescr", "Shop"}})},
                                              {"3", object({{"id", 3}})}})));
        world.setNpcItems(AmfLongMap<NpcItem>(object({{"5", offer(5, 3, 10)},
                                                      {"6", offer(6, 1, 10)},
                                                      {"7", offer(7, 9, 10)},
                                                      {"8", offer(8, 2, 10)},
                                                      {"9", offer(9, 2, 20)},
                                                      {"10", offer(10, 2, 11)}})));
    }

    static Amf offer(int id, int npc, int tpl) {
        return object({{"id", id}, {"npcId", npc}, {"itemTplId", tpl}});
    }

    static std::vector<int> sellers(Amf const& tpl, bool shopsOnly, bool skipGlobalStore) {
        std::vector<int> ids;
        for (Npc const* npc : ItemTpl(tpl).getNpcsToBuyFrom(shopsOnly, skipGlobalStore))
            ids.push_back(npc->get<0>());
        return ids;
    }
};

TEST_F(NpcsToBuyFromTest, OffersOfTheTemplateAndItsPackInOfferOrder) {
    Amf const tpl = object({{"id", 10}, {"packItemTplId", 20}, {"kindId", 4}});
    struct Case {
        bool shopsOnly;
        bool skipGlobalStore;
        std::vector<int> npcs;
    };
    Case const cases[] = {
        {false, false, {3, 1, 2, 2}},
        {true, false, {1, 2, 2}},
        {false, true, {3, 2, 2}},
        {true, true, {2, 2}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(sellers(tpl, c.shopsOnly, c.skipGlobalStore), c.npcs)
            << c.shopsOnly << c.skipGlobalStore;
    EXPECT_EQ(sellers(object({{"id", 10}}), false, false), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(sellers(object({{"id", 12}}), false, false).empty());
}

TEST_F(NpcsToBuyFromTest, QuestItemKindsHaveNoSellers) {
    World::sharedInstance().setSettings(
        Settings(object({{"globalStoreNpc", 1}, {"questItemId", object({{"4", 0}})}})));
    for (bool shopsOnly : {false, true})
        for (bool skip : {false, true})
            EXPECT_TRUE(sellers(object({{"id", 10}, {"kindId", 4}}), shopsOnly, skip).empty());
    EXPECT_EQ(sellers(object({{"id", 10}, {"kindId", 5}}), false, false).size(), 3u);
}

TEST(EnchantSlotGroupTest, SlotNamesAreComparedExactly) {
    EnchantSlotGroup group(object({{"slots", object({{"1", "ring"}, {"2", ""}})}}));
    EXPECT_TRUE(group.checkSlot("ring"));
    EXPECT_TRUE(group.checkSlot(""));
    EXPECT_FALSE(group.checkSlot("Ring"));
    EXPECT_FALSE(group.checkSlot("ring "));
    EnchantSlotGroup empty(object({}));
    EXPECT_FALSE(empty.checkSlot(""));
    EXPECT_FALSE(EnchantSlotGroup(object({{"slots", dense({"a"})}})).checkSlot(""));
}

TEST(ItemLookupRecordsTest, EmptyOrMistypedInputGivesDefaults) {
    for (Amf const& input : {object({}), Amf(), Amf(7), Amf("text"), dense({Amf(1)}),
                             object({{"id", null()}, {"title", object({})}, {"color", 5}})}) {
        SCOPED_TRACE(input.dump());
        Slot slot(input);
        EXPECT_EQ(slot.getId(), 0);
        EXPECT_EQ(slot.getShipMask(), 0);
        EXPECT_EQ(slot.getTitle(), "");
        Part part(input);
        EXPECT_FALSE(part.getPair());
        Quality quality(input);
        EXPECT_EQ(int(quality.getColor()), 0);
        EXPECT_EQ(int(quality.getRepRankColor()), 0);
        EXPECT_EQ(ItemType(input).getPicture(), "");
        EXPECT_EQ(RepairType(input).getCostRate(), 0.0);
        ItemTpl tpl(input);
        EXPECT_EQ(tpl.getActorSpellAnim(), "");
        EXPECT_EQ(tpl.get<34>().nodeType, ExpressionTree::None);
    }
}

TEST(ItemLookupRecordsTest, PicturesAndColoursComeFromTheirKeys) {
    Amf const row = object({{"picture", "small"},
                            {"bigPicture", "big"},
                            {"color", "#FF8000"},
                            {"repRankColor", "0x00FF00"},
                            {"costRate", "1.5"}});
    EXPECT_EQ(ItemType(row).getPicture(), "big");
    EXPECT_EQ(ItemSubType(row).getPicture(), "big");
    EXPECT_EQ(ItemCategory(row).getPicture(), "big");
    EXPECT_EQ(Slot(row).getPicture(), "small");
    EXPECT_EQ(int(Quality(row).getColor()), 0xFF8000);
    EXPECT_EQ(int(Quality(row).getRepRankColor()), 0x00FF00);
    EXPECT_DOUBLE_EQ(RepairType(row).getCostRate(), 1.5);
}

} // namespace
