// NPC store offers: NpcItem, one item that one NPC sells (price, currency,
// offer group, and the conditions under which it is shown, may be bought and
// counts as a best deal), rows of the data table "npcItems" and of store
// replies; NpcItemGroup, a group of offers with a purchase limit (table
// "npcItemGroups"); ProcessStoreReply, the reply to "processStore" with the
// offers and the bought count per group. Tables are built on the loader's
// worker thread and owned by World; replies are built by EventFactory; all are
// read on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"
#include "messages/BaseEvent.h"

#include <string>

// "bestdeal" is spelled in lower case, unlike "condBestDeal".
#define MORVIK_NPC_ITEM_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "npcId", int)                                                                             \
    F(2, "itemTplId", int)                                                                         \
    F(3, "price", int)                                                                             \
    F(4, "moneyType", int)                                                                         \
    F(5, "npcItemGroupId", int)                                                                    \
    F(6, "cluster", int)                                                                           \
    F(7, "condVisible", ExpressionTree)                                                            \
    F(8, "condBuy", ExpressionTree)                                                                \
    F(9, "condBestDeal", ExpressionTree)                                                           \
    F(10, "hidden", bool)                                                                          \
    F(11, "autoUse", bool)                                                                         \
    F(12, "badge", int)                                                                            \
    F(13, "bestdeal", bool)                                                                        \
    F(14, "restricted", std::string)                                                               \
    F(15, "key", std::string)                                                                      \
    F(16, "single", bool)                                                                          \
    F(17, "discount", int)                                                                         \
    F(18, "discountBgIcon", std::string)

class NpcItem : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS_DECL(NpcItem, MORVIK_NPC_ITEM_FIELDS)

    // A condition the offer lacks counts as met; a present one is met when it
    // evaluates to a value other than 0 in the context (as a rule the player
    // as activator and object).
    bool checkVisibleCondition(ExpressionContext& context) const;
    // When "condBuy" is present and fails, `error` gets the context's
    // condition error text; otherwise `error` is left as it was.
    bool checkBuyCondition(ExpressionContext& context, std::string& error) const;
};

#define MORVIK_NPC_ITEM_GROUP_PROPS(P)                                                             \
    P(int, Id, "id")                                                                               \
    P(int, MaxCnt, "maxCnt")                                                                       \
    P(std::string, Title, "title")

class NpcItemGroup final {
public:
    NpcItemGroup() = default;
    explicit NpcItemGroup(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_NPC_ITEM_GROUP_PROPS)
};

// NpcItemGroups: offer group id to the count the player bought of it; what
// the player may still buy is the group's maxCnt minus that count.
#define MORVIK_PROCESS_STORE_REPLY_PROPS(P)                                                        \
    P(AmfLongMap<NpcItem>, NpcItems, "npcItems")                                                   \
    P(AmfLongMap<int>, NpcItemGroups, "npcItemGroups")

class ProcessStoreReply : public BaseEvent {
public:
    static constexpr Type kType{146};

    explicit ProcessStoreReply(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_PROCESS_STORE_REPLY_PROPS)
};

#define MORVIK_NPC_STORE_REPLY_NAMES(N) N("processStore", ProcessStoreReply)
