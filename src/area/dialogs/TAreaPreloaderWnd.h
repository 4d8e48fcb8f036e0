// TAreaPreloaderWnd: the preloader shown while a location loads.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class TAreaPreloaderWnd : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<TAreaPreloaderWnd> areaPreloaderWnd() {
        return Morvik::create<TAreaPreloaderWnd>();
    }
    TAreaPreloaderWnd() : PlaceholderPanel("areaPreloader", "TAreaPreloaderWnd") {}
    void openWithId(int id) { record_("openWithId", id); }
};
