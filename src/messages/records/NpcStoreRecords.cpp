#include "messages/records/NpcStoreRecords.h"

#include "messages/EventFactory.h"

namespace {

bool conditionHolds(ExpressionTree const& condition, ExpressionContext& context) {
    return condition.nodeType == ExpressionTree::None || condition.apply(context) != 0.0;
}

} // namespace

bool NpcItem::checkVisibleCondition(ExpressionContext& context) const {
    return conditionHolds(get<7>(), context);
}

bool NpcItem::checkBuyCondition(ExpressionContext& context, std::string& error) const {
    if (conditionHolds(get<8>(), context)) return true;
    error = context.getCondErr();
    return false;
}

MORVIK_REGISTER_EVENTS(NpcStore, MORVIK_NO_NAMES, MORVIK_NPC_STORE_REPLY_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(NpcItem)

NpcItemGroup::NpcItemGroup(core::Amf const& amf) {
    readProps_(amf);
}
