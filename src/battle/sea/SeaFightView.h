// SeaFightView: what the sea battle asks of the scene it is played on and of
// the HUD over it. The battle sits below the screens, so the location screen
// fills this port (area/scene/seafight/SeaFightSceneView) and installs it on
// the mediator; with none installed the battle runs without a picture. Each
// call finds the scene afresh; a piece the scene lacks (an index out of range,
// a clip the movie does not have, no scene at all) makes that call do
// nothing. Positions handed back are in GUI space, where the HUD places its
// popups. GL thread.
#pragma once

#include "app/bus/Evt.h"

#include <optional>
#include <string>
#include <utility>

class SeaFightView {
public:
    using Point = std::pair<double, double>;
    // The touchable pieces that come in threes: the targets on the enemy
    // ship and the shield buttons on the player's.
    enum class Piece { Target, ShieldButton };

    virtual ~SeaFightView() = default;

    virtual void setShips(int playerShipTplId, int enemyShipTplId) = 0;
    // A gun of the player's ship (own) or of the enemy's.
    virtual void setGunState(bool own, int gun, std::string const& state, bool loop) = 0;
    // Plays a hit flash; its place, or (0, 0) when there is no such flash.
    virtual Point activateBlow(bool own, int flash) = 0;
    // The place of shield 2's clip of a side; none without it.
    virtual std::optional<Point> shieldPosition(bool own, int shield) = 0;
    // The player's shields: reflect a shot, raised, down.
    virtual void reflectShield(int shield, bool destroyed) = 0;
    virtual void activateShield(int shield) = 0;
    virtual void emptyShield(int shield) = 0;
    // The enemy ship's shield flash.
    virtual void activateEnemyShield(int shield) = 0;
    virtual void setHoleState(bool own, int hole, std::string const& state) = 0;
    // Enables or disables the player's 30 holes.
    virtual void setHolesEnabled(bool enabled) = 0;
    // Moves the repair markers onto the worst holes.
    virtual void updateHolesEnabled() = 0;
    // Shows and enables, or hides and disables, one piece.
    virtual void setPieceVisible(Piece piece, int index, bool visible) = 0;
    virtual void setPieceRecommended(Piece piece, int index, bool recommended) = 0;
    virtual void setWheelEnabled(bool enabled) = 0;
    virtual void hideShipControl() = 0;

    // The HUD: a damage number, a message picture; nothing without a HUD.
    virtual void showDamage(EventData const& data) = 0;
    virtual void showMessage(EventData const& data) = 0;
    // The GUI's width and height; (0, 0) without a GUI.
    virtual Point guiSize() const = 0;
};
