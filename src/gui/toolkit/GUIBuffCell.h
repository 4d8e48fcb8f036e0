// GUIBuffCell: one buff icon: an item cell in the place "buff" showing the
// buff's template, with a stack count once a second buff of that template
// joins it and, when its frame gives it a background picture, the time left
// (redrawn at most once a second from the server clock) or the battle rounds
// left under the icon. A buff marked autoRemove asks, once, for its removal
// when its time has run out (Evt 154 {"buffId"} on Model); a tap opens the
// item information on the buff. GUIBuffFrame makes and owns the cells and
// makes them afresh on every rebuild. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUICell.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

// Scheduled on Model by a cell whose autoRemove buff ran out: {"buffId": int}.
inline constexpr Evt EvtBuffTimeOut = static_cast<Evt>(154);

class GUIBuffCell : public GUICell {
public:
    // The size is truncated to whole pixels. Without a background name the
    // cell shows neither time nor rounds.
    static std::shared_ptr<GUIBuffCell> cellWithBuffData(GUIBuffData const& data,
                                                         engine::Size const& size,
                                                         std::string const& backgroundName) {
        return Morvik::create<GUIBuffCell>(data, size, backgroundName);
    }

    GUIBuffCell(GUIBuffData data, engine::Size const& size, std::string const& backgroundName);

    // Another buff of the same template: the later expiry, the later round
    // and one more in the count.
    void addToStock(GUIBuffData const& data);
    // The time left, when it has changed by a whole second.
    void refreshTimer();
    // The rounds left, while a battle runs and knows the buff's fighter.
    void refreshRound();

    GUIBuffData const& getBuffData() const { return data_; }
    int getStackCount() const { return stackCount_; }
    std::shared_ptr<GUILabel> const& getCountLabel() const { return countLabel_; }
    std::shared_ptr<GUILabel> const& getTimerLabel() const { return timerLabel_; }
    std::shared_ptr<GUILabel> const& getRoundLabel() const { return roundLabel_; }
    std::shared_ptr<GUISprite> const& getLabelBackground() const { return background_; }

    void clientUpdate(float dt) override;
    // Its own push opens the item information.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    GUIBuffData data_;
    std::shared_ptr<GUILabel> timerLabel_;
    std::shared_ptr<GUILabel> roundLabel_;
    std::shared_ptr<GUILabel> countLabel_;
    std::shared_ptr<GUISprite> background_;
    int lastShownSeconds_ = -1;
    int stackCount_ = 1;
};
