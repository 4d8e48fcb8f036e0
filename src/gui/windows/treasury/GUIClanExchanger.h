// GUIClanExchanger: the clan exchanger.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIClanExchanger : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIClanExchanger> createClanExchanger() {
        return Morvik::create<GUIClanExchanger>();
    }
    GUIClanExchanger() : PlaceholderWindow("clanexchanger", "GUIClanExchanger", WithTitle) {}
};
