// The sea battle's view of the location screen: the scene of the main
// area (GUIMainArea::getSeaFight) for the pieces and the main GUI's
// sea-battle HUD for the popups, both looked up at every call.
// installSeaFightView puts it on the mediator, at start-up and in tests.
#pragma once

namespace Morvik::Area {

void installSeaFightView();
void uninstallSeaFightView();

} // namespace Morvik::Area
