// GUIBonusInfoWindow: the information window of a bonus (two types).
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIBonusInfoWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIBonusInfoWindow> createBonusInfo(int type) {
        return Morvik::create<GUIBonusInfoWindow>(type);
    }
    explicit GUIBonusInfoWindow(int type)
        : PlaceholderWindow("bonusInfoWindow", "GUIBonusInfoWindow", WithTitle), type_(type) {
        setDelaydOpenAfterFight(true);
    }
    // The two kinds the main GUI makes: 0 and 1.
    int getBonusType() const { return type_; }

private:
    int type_;
};
