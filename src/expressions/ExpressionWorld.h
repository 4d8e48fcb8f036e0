// What the expression functions read of World's template tables: the shared
// conditions and values, the fight constants, the guardians' clan of the game
// settings, the dragon form's attribute and the area groups. Kept in one
// place so the function library itself depends only on these few questions.
// GL thread (evaluation only).
#pragma once

#include <string>

class ExpressionTree;

namespace Morvik::Expressions::Detail {

// Field 1 of the "userValues", "dropValues" or "userConditions" record under
// that key; null when the table has no such record.
ExpressionTree const* findUserValue(int id);
ExpressionTree const* findDropValue(int id);
ExpressionTree const* findUserCondition(int id);

// World::getFightConstValue: 0 when the group or the name is missing.
int getFightConstValue(std::string const& group, std::string const& name);
// Field 9 "interKindClan" of the game settings.
int getInterKindClan();
// Field 0 "attr" of the dragon-form settings.
std::string const& getDragonformAttr();
// Field 28 "groupId" of the area under that id; false for area 0 and for an
// id the "areas" table lacks.
bool findAreaGroupId(int areaId, int& groupId);

} // namespace Morvik::Expressions::Detail
