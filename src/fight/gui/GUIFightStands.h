// GUIFightStands: the resource strip of the fight controls: the mana bar, the
// rage bar and the dragon form's action points (the control in front fills
// them), the stance icon and name of the player's fighter at the left end and
// of his opponent at the right end, and the small numbers that float up from
// a bar when mana or rage is gained (Evt 69, 70 on the fight model). The
// fight controls make one, set its stances and re-lay it out when bars show
// or hide. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/core/GUIFrame.h"

#include <list>
#include <memory>

class FightStand;
class FlightSymbolSmall;
class GUIActionPointsBar;
class GUILabel;
class GUIProgressBar;
class GUISprite;

// On the fight model: the fighter in front gained mana ({"mp"}) or rage
// ({"rage"}), by that amount.
inline constexpr Evt EvtFightManaGained = static_cast<Evt>(69);
inline constexpr Evt EvtFightRageGained = static_cast<Evt>(70);

class GUIFightStands : public GUIFrame {
public:
    // Frames between two floating numbers that were queued together.
    static constexpr int kSymbolDelay = 18;

    static std::shared_ptr<GUIFightStands> fightStands();

    GUIFightStands();
    ~GUIFightStands() override;
    void init_construct() override;

    std::shared_ptr<GUIProgressBar> const& getMpBar() const { return mpBar_; }
    std::shared_ptr<GUIProgressBar> const& getRageBar() const { return rageBar_; }
    std::shared_ptr<GUIActionPointsBar> const& getActionPointBar() const { return actionPointBar_; }

    // A null stand changes nothing; an unknown stance kind keeps the icon but
    // still shows the title.
    void setMyStand(FightStand const* stand);
    void setOppStand(FightStand const* stand);
    void setMyStandVisible(bool visible);
    void setOppStandVisible(bool visible);

    // One row while the rage and action points bars are both hidden, two
    // (the strip twice as high) otherwise.
    void repositionControls();
    // The width the controls leave to their state buttons pad.
    int getStateButtonSpace() const;

    std::shared_ptr<GUISprite> const& getMyStandIcon() const { return myStandIcon_; }
    std::shared_ptr<GUISprite> const& getOppStandIcon() const { return oppStandIcon_; }
    std::shared_ptr<GUILabel> const& getMyStandTitle() const { return myStandTitle_; }
    std::shared_ptr<GUILabel> const& getOppStandTitle() const { return oppStandTitle_; }
    std::shared_ptr<GUIFrame> const& getMyStandFrame() const { return myStandFrame_; }
    std::shared_ptr<GUIFrame> const& getOppStandFrame() const { return oppStandFrame_; }
    std::list<std::shared_ptr<FlightSymbolSmall>> const& getPendingSymbols() const {
        return pendingSymbols_;
    }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void setStand_(FightStand const* stand, GUISprite& icon, GUILabel& title);
    void placeStandFrames_(int y);
    void placeIcons_();
    void startNextSymbol_();

    std::shared_ptr<GUILabel> myStandTitle_;
    std::shared_ptr<GUISprite> myStandIcon_;
    std::shared_ptr<GUILabel> oppStandTitle_;
    std::shared_ptr<GUISprite> oppStandIcon_;
    std::shared_ptr<GUIProgressBar> mpBar_;
    std::shared_ptr<GUIProgressBar> rageBar_;
    std::shared_ptr<GUIFrame> myStandFrame_;
    std::shared_ptr<GUIFrame> oppStandFrame_;
    std::shared_ptr<GUIActionPointsBar> actionPointBar_;
    int iconOffset_ = 0;
    std::list<std::shared_ptr<FlightSymbolSmall>> pendingSymbols_;
    int symbolDelay_ = 0;
};
