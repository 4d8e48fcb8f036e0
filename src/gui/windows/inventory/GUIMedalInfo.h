// GUIMedalInfo: the information window of a medal or a gift.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMedalInfo : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIMedalInfo> medalInfo() { return Morvik::create<GUIMedalInfo>(); }
    GUIMedalInfo() : PlaceholderWindow("medalInfo", "GUIMedalInfo", WithTitle) {}
    void openWithData(EventData const& payload) { record_("openWithData", payload); }
    void confirmDropGift() { record_("confirmDropGift"); }
};
