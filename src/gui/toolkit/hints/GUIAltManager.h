// GUIAltManager: the hint manager, a transparent frame over the whole main
// GUI that holds at most one hint at a time. Showing a payload hides the
// hint on screen, builds the class its "type" names, places it for the node
// that asked and hands back an id; a hide with that id (or any negative id)
// removes it. Ids count up for the life of the process and are never
// reused, so a widget holding an old id cannot hide a newer hint; id 0
// hides nothing. GL thread.
#pragma once

#include "app/bus/EventRead.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class GUIBaseAlt;

class GUIAltManager : public GUIFrame {
public:
    static std::shared_ptr<GUIAltManager> altManager() { return Morvik::create<GUIAltManager>(); }

    // The last id handed out; 0 before the first hint.
    static int ALT_ID;

    void init_construct() override;
    // Takes the main GUI's size.
    void onResize();

    // The hint the payload's "type" names (compared exactly, in a fixed
    // order), or null for any other type.
    static std::shared_ptr<GUIBaseAlt> constructAlt(EventData const& payload);
    // The new hint's id, or 0 when the payload names no hint kind. `node`
    // may be null.
    int showAltForWidget(engine::Node* node, EventData const& payload);
    void hideAltForWidget(int id);

    std::shared_ptr<GUIBaseAlt> const& getCurrentAlt() const { return currentAlt_; }
    int getCurrentAltId() const { return currentAltId_; }

private:
    std::shared_ptr<GUIBaseAlt> currentAlt_;
    int currentAltId_ = 0;
};
