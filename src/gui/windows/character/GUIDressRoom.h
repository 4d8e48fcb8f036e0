// GUIDressRoom: the dressing room.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIDressRoom : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIDressRoom> dressRoom() { return Morvik::create<GUIDressRoom>(); }
    GUIDressRoom() : PlaceholderWindow("dressroom", "GUIDressRoom", WithTitle) {}
};
