// The frames whose layout waits for the children added to them (see
// GUIFrame::insertWidget_), shared by the widget and frame code alone.
// GL thread only.
#pragma once

class GUIFrame;
class GUIWidget;

namespace PendingLayouts {

// True when a waiting frame is the widget, holds it or is held by it (a
// frame's size follows the layouts inside it): what it reads or changes then
// depends on a layout that has not run. Costs the widget's depth, however
// many frames wait.
bool reach(GUIWidget const* widget);

// The widget's parent frame changes from `from` to `to`: the frames waiting
// inside it now stand under `to`'s chain.
void reparent(GUIWidget const* widget, GUIFrame const* from, GUIFrame const* to);

} // namespace PendingLayouts
