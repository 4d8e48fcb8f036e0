#include "expressions/ExpressionWorld.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::Expressions::Detail {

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

int getInterKindClan() {
    return World::sharedInstance().getSettings().get<9>();
}

std::string const& getDragonformAttr() {
    return World::sharedInstance().getDragonformSettings().get<0>();
}

// The "areas" table is not loaded yet: no area has a group until it is.
bool findAreaGroupId(int, int&) {
    return false;
}

} // namespace Morvik::Expressions::Detail
