// GUIChestBonusIcon: the icon of the online-time chest.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIChestBonusIcon : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIChestBonusIcon> create() {
        return Morvik::create<GUIChestBonusIcon>();
    }
    GUIChestBonusIcon() : PlaceholderPanel("chestBonusIcon", "GUIChestBonusIcon") {
        setDelaydOpenAfterFight(true);
    }
};
