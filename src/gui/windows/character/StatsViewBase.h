// StatsViewBase: the base of the scrolling statistics lists (the hero's,
// the dragon's, the dragon form's) that a character info stats page hosts.
// A vertical list with its scroll bar on the right; a derived list fills
// itself in refresh, which its page calls with the page's client size each
// time the page is shown. GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"

class StatsViewBase : public GUIListPanel {
public:
    StatsViewBase() : GUIListPanel(false, false) {}
    // Nothing in the base.
    virtual void refresh(int /*width*/, int /*height*/) {}
};
