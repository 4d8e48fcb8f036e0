// Drops, area items, buffs and gifts; auction lots; NPC dialogs, tasks and
// quest replies; NPC store offers with their conditions and the store reply;
// the node kinds of expression trees; and every class of these groups built
// from mistyped or hostile messages.
#include "support/AmfValues.h"

#include "expressions/ExpressionTree.h"
#include "messages/EventFactory.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/NpcStoreRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::encodedAsBytes;
using testing_support::null;
using testing_support::object;

namespace {

template <class Event> std::shared_ptr<Event> build(char const* evt, Amf message) {
    Amf full = message.isArray() ? message : object({});
    full.merge(object({{"evt", evt}}));
    auto event = std::dynamic_pointer_cast<Event>(EventFactory::construct(full));
    EXPECT_NE(event, nullptr) << evt;
    return event;
}

template <class Reply> std::shared_ptr<Reply> reply(char const* cmd, Amf const& message) {
    auto built = std::dynamic_pointer_cast<Reply>(EventFactory::constructReply(cmd, message));
    EXPECT_NE(built, nullptr) << cmd;
    return built;
}

TEST(DropEventsTest, IdsAndCodes) {
    EXPECT_EQ(build<ItemDrop>("itemDrop", object({}))->getId(), "");
    EXPECT_EQ(build<ItemDrop>("itemDrop", object({{"id", 42}}))->getId(), "42");
    auto areaDrop = build<AreaItemDrop>("areaItemDrop", object({{"id", "i7"}}));
    EXPECT_EQ(areaDrop->getId(), "i7");
    EXPECT_EQ(areaDrop->getType(), 6);
    auto areaInfo = build<AreaItemInfo>("areaItemInfo", object({{"id", "i8"}, {"slot", 2}}));
    EXPECT_EQ(areaInfo->getType(), 5);
    EXPECT_EQ(areaInfo->get<0>(), "i8");
    EXPECT_EQ(areaInfo->get<2>(), 2);
    EXPECT_EQ(build<DropBuff>("dropBuff", object({}))->getId(), 0);
    EXPECT_EQ(build<DropDragonBuff>("dropDragonBuff", object({{"id", "9"}}))->getId(), 9);
    EXPECT_EQ(build<DropGift>("dropGift", object({{"id", 3.7}}))->getId(), 3);
}

TEST(DropEventsTest, RecordsAreBuiltFromTheWholeEvent) {
    auto buff = build<AddBuff>("addBuff", object({{"id", 4}, {"itemTplId", 11}}));
    EXPECT_EQ(buff->getData().get<1>(), 11);
    auto dragonBuff = build<AddDragonBuff>("addDragonBuff", object({{"expireTime", 2.5}}));
    EXPECT_DOUBLE_EQ(dragonBuff->getData().get<3>(), 2.5);
    auto gift = build<AddGift>("addGift", object({{"giftTplId", 6}, {"note", "hi"}}));
    EXPECT_EQ(gift->getGift().get<1>(), 6);
    EXPECT_EQ(gift->getGift().get<5>(), "hi");
    EXPECT_TRUE(AddBuff().getData().empty());
}

TEST(DropEventsTest, AreaItemsAreKeyedAsSent) {
    EXPECT_TRUE(build<AreaItems>("areaItems", object({}))->getItems().empty());
    auto listed = build<AreaItems>(
        "areaItems", object({{"items", dense({object({{"id", "a"}}), object({{"id", "b"}})})}}));
    ASSERT_EQ(listed->getItems().size(), 2u);
    EXPECT_EQ(listed->getItems().at("0").getId(), "a");
    EXPECT_EQ(listed->getItems().at("1").getId(), "b");
    auto keyed = build<AreaItems>("areaItems", object({{"items", object({{"x9", object({})}})}}));
    EXPECT_TRUE(keyed->getItems().at("x9").isEmpty());
}

TEST(AuctionRecordsTest, LotsOfAQuery) {
    auto empty = reply<AuctionQueryReply>("auctionQuery", object({}));
    EXPECT_FALSE(empty->getOverflow());
    EXPECT_TRUE(empty->getLots().empty());

    auto query = reply<AuctionQueryReply>(
        "auctionQuery", object({{"overflow", true},
                                {"lots", object({{"7", object({{"id", 7},
                                                               {"price", 10},
                                                               {"status", "active"},
                                                               {"user", object({{"nick", "Ann"}})},
                                                               {"item", object({{"id", "it"}})}})},
                                                 {"x", object({{"id", 8}})},
                                                 {"3", object({})}})}}));
    EXPECT_TRUE(query->getOverflow());
    ASSERT_EQ(query->getLots().size(), 2u);
    EXPECT_EQ(query->getLots().begin()->first, 3);
    Lot const& lot = query->getLots().at(7);
    EXPECT_EQ(lot.getPrice(), 10);
    EXPECT_EQ(lot.getUser().get<2>(), "Ann");
    EXPECT_EQ(lot.getItem().getId(), "it");
    EXPECT_FALSE(lot.getHucksterItem());

    Lot const& bare = query->getLots().at(3);
    EXPECT_TRUE(bare.getItem().isEmpty());
    EXPECT_TRUE(bare.getUser().empty());
}

TEST(AuctionRecordsTest, ClearKeepsTheStatus) {
    Lot lot(object({{"id", 7},
                    {"price", 10},
                    {"status", "active"},
                    {"bid", true},
                    {"user", object({{"nick", "Ann"}})},
                    {"item", object({{"id", "it"}})}}));
    lot.setShopItem(true);
    lot.setMoneyType(2);
    lot.clear();
    EXPECT_EQ(lot.getStatus(), "active");
    EXPECT_EQ(lot.getId(), 0);
    EXPECT_EQ(lot.getPrice(), 0);
    EXPECT_FALSE(lot.getBid());
    EXPECT_FALSE(lot.getShopItem());
    EXPECT_EQ(lot.getMoneyType(), 0);
    EXPECT_TRUE(lot.getUser().empty());
    EXPECT_TRUE(lot.getItem().isEmpty());
    EXPECT_EQ(Lot().getStatus(), "");
}

TEST(AuctionRecordsTest, OtherAuctionCommandsCarryOnlyTheCommonData) {
    for (char const* cmd : {"auctionStart", "auctionBid", "auctionBuyout", "auctionCancel",
                            "auctionGetItem", "auctionClean"}) {
        auto built = EventFactory::constructReply(cmd, object({{"status", false}, {"seq", 4}}));
        EXPECT_EQ(built->getType(), 160) << cmd;
        EXPECT_FALSE(built->getStatus());
        EXPECT_EQ(built->getSeq(), 4);
    }
}

TEST(NpcDialogRecordsTest, TaskFieldsTellAbsentFromFalse) {
    struct Case {
        Amf finished; // undefined: the key is absent
        bool engaged;
        bool value;
    };
    for (Case const& c : {Case{Amf(false), true, false}, Case{Amf(true), true, true},
                          Case{null(), false, false}, Case{Amf(), false, false}}) {
        Amf message = c.finished.isUndef() ? object({}) : object({{"finished", c.finished}});
        auto task = build<TaskInfo>("taskInfo", message);
        auto const& finished = task->getData().get<2>();
        EXPECT_EQ(finished.has_value(), c.engaged) << message.dump();
        if (finished) {
            EXPECT_EQ(*finished, c.value);
        }
    }
    EXPECT_FALSE(build<TaskInfo>("taskInfo", object({}))->getData().get<6>().has_value());
    auto withGoals = build<TaskInfo>(
        "taskInfo",
        object({{"goals", object({{"4", object({{"taskGoalId", 4}, {"count", 0}})}})}}));
    ASSERT_TRUE(withGoals->getData().get<6>().has_value());
    GoalData const& goal = withGoals->getData().get<6>()->at(4);
    ASSERT_TRUE(goal.get<1>().has_value());
    EXPECT_EQ(*goal.get<1>(), 0);
    EXPECT_FALSE(goal.get<2>().has_value());
    auto emptyGoals = build<TaskInfo>("taskInfo", object({{"goals", object({})}}));
    ASSERT_TRUE(emptyGoals->getData().get<6>().has_value());
    EXPECT_TRUE(emptyGoals->getData().get<6>()->empty());
}

TEST(NpcDialogRecordsTest, QuestPointOfAProcessQuestReply) {
    auto point = reply<ProcessQuestReply>(
        "processQuest",
        object({{"pointId", 3},
                {"quests", object({{"12", object({{"title", "Q"}})}, {"x", object({})}})},
                {"awards", dense({object({{"awardId", 1}}), object({{"cnt", 5}})})},
                {"subpoints", object({{"2", object({{"order", 9}})}, {"1", object({})}})}}));
    ProcessQuestData const& data = point->getData();
    EXPECT_EQ(data.get<0>(), 3);
    ASSERT_EQ(data.get<5>().size(), 1u);
    EXPECT_EQ(data.get<5>().at(12).get<1>(), "Q");
    EXPECT_EQ(data.get<7>().at(0).getCount(), 0);
    EXPECT_EQ(data.get<7>().at(1).getCount(), 5);
    EXPECT_EQ(data.get<8>().begin()->first, 1);
    EXPECT_EQ(data.get<10>().get<0>(), 0);
    EXPECT_EQ(data.get<10>().get<2>(), "");
    EXPECT_EQ(QuestAward().getCount(), 1);
    EXPECT_EQ(build<NpcDialog>("npcDialog", object({{"items", 1}}))->getData().get<2>(), true);
}

TEST(NpcStoreRecordsTest, StoreReplyMaps) {
    auto store = reply<ProcessStoreReply>(
        "processStore", object({{"npcItems", object({{"31", object({{"id", 31}, {"price", 8}})},
                                                     {"5", object({})}})}}));
    EXPECT_TRUE(store->getNpcItemGroups().empty());
    ASSERT_EQ(store->getNpcItems().size(), 2u);
    EXPECT_EQ(store->getNpcItems().at(31).get<3>(), 8);
    EXPECT_EQ(store->getNpcItems().at(5).get<3>(), 0);
    EXPECT_FALSE(store->getNpcItems().at(5).get<10>());
    auto groups =
        reply<ProcessStoreReply>("processStore", object({{"npcItemGroups", object({{"2", 3}})}}));
    EXPECT_EQ(groups->getNpcItemGroups().at(2), 3);
    NpcItemGroup group(object({{"id", 2}, {"maxCnt", "5"}}));
    EXPECT_EQ(group.getMaxCnt(), 5);
    EXPECT_EQ(group.getTitle(), "");
}

TEST(NpcStoreRecordsTest, AbsentConditionsAreMetAndFailuresReportTheirError) {
    Amf const failing = object({{"func", "cond.cfalse"}});
    struct Case {
        Amf offer;
        bool visible;
        bool buyable;
    };
    Case const cases[] = {
        {object({}), true, true},
        {object({{"condVisible", null()}, {"condBuy", Amf()}}), true, true},
        {object({{"condVisible", failing}}), false, true},
        {object({{"condBuy", failing}}), true, false},
        // Not a function: a leaf evaluates to 0 and fails.
        {object({{"condVisible", 1}}), false, true},
    };
    for (Case const& c : cases) {
        NpcItem offer(c.offer);
        ExpressionContext context(nullptr, nullptr, nullptr);
        context.setCondErr("Нужен 10 уровень");
        std::string error = "kept";
        EXPECT_EQ(offer.checkVisibleCondition(context), c.visible) << c.offer.dump();
        EXPECT_EQ(offer.checkBuyCondition(context, error), c.buyable) << c.offer.dump();
        EXPECT_EQ(error, c.buyable ? "kept" : "Нужен 10 уровень") << c.offer.dump();
    }
}

TEST(ExpressionTreeTest, NodeKindFollowsTheDescription) {
    struct Case {
        Amf description;
        ExpressionTree::NodeType kind;
    };
    Case const cases[] = {
        {Amf(), ExpressionTree::None},
        {null(), ExpressionTree::None},
        {Amf(true), ExpressionTree::Boolean},
        {Amf(5), ExpressionTree::Long},
        {Amf(2.5), ExpressionTree::Double},
        {Amf("text"), ExpressionTree::String},
        {dense({Amf(1)}), ExpressionTree::Array},
        {object({{"func", "value.level"}}), ExpressionTree::Func},
        {object({{"func", "value.level.x"}}), ExpressionTree::Func},
        {object({{"func", "value"}}), ExpressionTree::None},
        {object({{"func", "value."}}), ExpressionTree::None},
        {object({{"func", ".level"}}), ExpressionTree::None},
        {object({{"func", ""}}), ExpressionTree::None},
        {object({{"func", 12}}), ExpressionTree::None},
        {encodedAsBytes(Amf(1)), ExpressionTree::None},
    };
    for (Case const& c : cases) {
        ExpressionTree tree(c.description);
        EXPECT_EQ(tree.nodeType, c.kind) << c.description.dump();
        ExpressionContext context(nullptr, nullptr, nullptr);
        EXPECT_EQ(tree.apply(context), 0.0);
    }
    EXPECT_EQ(ExpressionTree().nodeType, ExpressionTree::None);
}

TEST(ItemAndNpcHostileInputTest, EveryClassBuildsFromMistypedMessages) {
    // Each key of these groups given a value of the wrong kind, nested
    // records given scalars and scalars given records.
    Amf const wrong = object({{"id", object({{"x", 1}})},
                              {"items", Amf("items")},
                              {"item", Amf(5)},
                              {"user", dense({Amf(1)})},
                              {"lots", Amf(3.5)},
                              {"quests", object({{"1", Amf("q")}, {"-2147483649", object({})}})},
                              {"goals", Amf(true)},
                              {"goalPoint", Amf("p")},
                              {"awards", dense({Amf(), null()})},
                              {"npcItems", object({{"1", object({{"condBuy", Amf(7)}})}})},
                              {"npcItemGroups", dense({Amf("a")})},
                              {"place", object({{"bag", object({})}})},
                              {"finished", object({})},
                              {"overflow", Amf("yes")}});
    char const* const events[] = {"itemDrop",    "areaItemDrop", "areaItemInfo",  "areaItems",
                                  "addBuff",     "dropBuff",     "addDragonBuff", "dropDragonBuff",
                                  "addGift",     "dropGift",     "npcDialog",     "taskInfo",
                                  "taskGoalInfo"};
    char const* const commands[] = {"processQuest", "processStore", "auctionQuery"};
    for (Amf const& payload : {wrong, Amf(), Amf(1), encodedAsBytes(wrong)}) {
        for (char const* evt : events) {
            Amf message = payload;
            if (message.isArray())
                message.merge(object({{"evt", evt}}));
            else
                message = object({{"evt", evt}, {"events", payload}});
            EXPECT_NE(EventFactory::construct(message), nullptr) << evt;
        }
        for (char const* cmd : commands)
            EXPECT_NE(EventFactory::constructReply(cmd, payload), nullptr) << cmd;
    }
    auto area = build<AreaItems>("areaItems", wrong);
    EXPECT_TRUE(area->getItems().empty());
    auto lots = reply<AuctionQueryReply>("auctionQuery", wrong);
    EXPECT_TRUE(lots->getLots().empty());
    EXPECT_FALSE(lots->getOverflow()); // "yes" is no number
    auto dialog = build<NpcDialog>("npcDialog", wrong);
    EXPECT_EQ(dialog->getData().get<1>().size(), 1u);
    EXPECT_TRUE(dialog->getData().get<1>().at(1).empty());
}

} // namespace
