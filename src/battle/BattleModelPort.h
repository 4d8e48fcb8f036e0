// What the battle commands ask of the battle models, which live in the fight
// area above this one: whether a land battle runs (the fight model's started
// flag). Morvik::Fight::install puts the answer in at start-up; until then no
// battle runs, so fight events and fight requests are not played. GL thread.
#pragma once

#include <functional>

namespace Morvik::Battle {

bool fightStarted();
// An empty function takes the answer out again.
void installFightStarted(std::function<bool()> started);

} // namespace Morvik::Battle
