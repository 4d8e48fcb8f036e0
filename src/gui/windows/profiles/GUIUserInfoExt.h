// GUIUserInfoExt: the extended information of a player.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIUserInfoExt : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIUserInfoExt> userInfoExt() {
        return Morvik::create<GUIUserInfoExt>();
    }
    GUIUserInfoExt() : PlaceholderWindow("userExtInfoWindow", "GUIUserInfoExt", WithTitle) {}
};
