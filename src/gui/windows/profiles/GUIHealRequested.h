// GUIHealRequested: the request for healing.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <utility>

class HealRequested;

class GUIHealRequested : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIHealRequested> healerRequestedDialog() {
        return Morvik::create<GUIHealRequested>();
    }
    GUIHealRequested() : PlaceholderWindow("healRequestedWindow", "GUIHealRequested", WithTitle) {}
    void openWithData(std::shared_ptr<HealRequested> request) {
        record_("openWithData");
        request_ = std::move(request);
    }
    std::shared_ptr<HealRequested> const& getRequest() const { return request_; }

private:
    std::shared_ptr<HealRequested> request_;
};
