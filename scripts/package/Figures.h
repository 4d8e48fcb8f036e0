// The fighters' figures, drawn from nothing and laid under the package's
// static/data/arena/ as the pack manager reads them:
//  - skeleton packs, a tar of "actions.baf" (the figure's actions, one
//    record per layer and step) and its own pictures ("skin.pvr.ccz" and
//    "skin.pvr.plist"): a man and a woman (head, torso, arms, legs), the
//    ghosts that stand in while a fighter's packs load, and a wolf (body,
//    head, tail, four legs);
//  - look packs, a tar of an atlas ("atlas.pvr.ccz", "atlas.pvr.plist")
//    whose pictures dress the layers of a slot's parts or a hand: the
//    default bodies, and the armour and weapons of the items (items/).
// The people's skeletons have the layers "head", "body", "rightHand" and
// "leftHand" (the parts the armour dresses), "legl", "legr" and the hands'
// "weapon1" and "weapon2".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace package {

// A skeleton pack's actions by name, as every figure has them.
std::vector<std::string> figureActions();

// Into `data` (the package's assets/static/data); throws std::runtime_error
// when a file cannot be written.
void writeFigures(std::filesystem::path const& data);

} // namespace package
