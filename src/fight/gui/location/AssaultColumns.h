// What the attack-user dialog and its clan block share: the listed assaults
// turned into their templates in display order, and the column of one
// assault (its item's cell and, by the player's level and bag, an attack
// button, a buy button or nothing). GL thread.
#pragma once

#include "amf/AmfLongMap.h"

#include <functional>
#include <memory>
#include <vector>

class Assault;
class GUIFrame;
class GUIWidget;

namespace Morvik::Fight::Location {

struct AssaultChoice {
    int id = 0;
    int itemTplId = 0;
    double order = 0;
};

// Looks a listed assault id up in its table; false when it has no template.
using AssaultLookup = std::function<bool(int assaultId, AssaultChoice& choice)>;

// The templates of the listed assaults in key order, those without one
// left out, sorted by "order" with ties kept in list order.
std::vector<AssaultChoice> sortedChoices(AmfLongMap<Assault> const& assaults,
                                         AssaultLookup const& lookup);

// The column of one assault; its attack button pushes to `delegate` with
// the template id as tag.
std::shared_ptr<GUIFrame> assaultColumn(AssaultChoice const& choice, GUIWidget* delegate);

// "<translated text>:" in the bold font, palette colour "standart".
std::shared_ptr<GUIWidget> headingLabel(char const* text);

} // namespace Morvik::Fight::Location
