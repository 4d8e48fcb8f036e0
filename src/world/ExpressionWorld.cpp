/*
 * Gives the expression code its values from World's tables, so that expressions need not know
 * World. Trees come back as pointers, with null for an unknown id, and an area's group comes back
 * through an output parameter with a flag for success. Nothing is cached here, so each call sees
 * the tables as they are at that moment.
 */
#include "expressions/ExpressionWorld.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::Expressions::Detail {

// Hands out the address of the tree and not a copy. World::restoreFirstState resets the template
// tables, so the pointer must not be kept across it.
ExpressionTree const* findUserValue(int id) {
    UserValue const* record = World::sharedInstance().getUserValueById(id);
    return record == nullptr ? nullptr : &record->get<1>();
}

ExpressionTree const* findDropValue(int id) {
    DropValue const* record = World::sharedInstance().getDropValueById(id);
    return record == nullptr ? nullptr : &record->get<1>();
}

ExpressionTree const* findUserCondition(int id) {
    UserCondition const* record = World::sharedInstance().getUserConditionById(id);
    return record == nullptr ? nullptr : &record->get<1>();
}

int getFightConstValue(std::string const& group, std::string const& name) {
    return World::sharedInstance().getFightConstValue(group, name);
}

// The setting is read by its position, so the index must follow any change in the order of the
// record's fields.
int getInterKindClan() {
    return World::sharedInstance().getSettings().get<9>();
}

std::string const& getDragonformAttr() {
    return World::sharedInstance().getDragonformSettings().get<0>();
}

// Area 0 is no area, even when the table holds a record under key 0.
bool findAreaGroupId(int areaId, int& groupId) {
    if (areaId == 0) return false;
    Area const* area = World::sharedInstance().getAreaById(areaId);
    if (area == nullptr) return false;
    // Written only once the area is found; on false the caller's groupId keeps its value.
    groupId = area->get<"groupId">();
    return true;
}

} // namespace Morvik::Expressions::Detail
