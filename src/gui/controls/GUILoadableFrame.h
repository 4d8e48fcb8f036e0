// GUILoadableFrame: a frame that a list of loadable items holds; the list
// calls onLoad right after adding it and onUnload right before removing it.
// GUIListViewSimpleItem<T>: such a frame that keeps its own copy of one data
// record (a player line keeps its player's record). GL thread only.
#pragma once

#include "gui/controls/IGUILoadable.h"
#include "gui/core/GUIFrame.h"

class GUILoadableFrame : public GUIFrame, public IGUILoadable {
public:
    // The size is cut to whole pixels.
    GUILoadableFrame(float width, float height) : GUIFrame(int(width), int(height)) {}
};

template <class T> class GUIListViewSimpleItem : public GUILoadableFrame {
public:
    GUIListViewSimpleItem(float width, float height) : GUILoadableFrame(width, height) {}

    void onUpdate() override {}
    void onLoad() override {}
    void onUnload() override {}

    T const& getData() const { return data_; }

protected:
    T data_;
};
