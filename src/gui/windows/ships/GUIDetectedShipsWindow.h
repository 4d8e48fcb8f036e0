// GUIDetectedShipsWindow ("detectShipsWindow"): the ships in sight while the
// player's ship is at sea, one GUIDetectedShipUnit each (the picture and
// title of its ship kind, how full its hold is, an "Атаковать" button that
// asks the server to attack it), in ascending id. The main GUI makes it
// closed; the top panel's battle button opens it while ships are in sight.
// While open it rebuilds on every change of the ships in sight (Evt 239,
// 240) and on a reset of the player state (98), shrinks to fit few ships,
// never grows past its first size, and closes once no ship is in sight.
// GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIFrameButton;
class GUIListPanel;
class ShipDetectedVO;

class GUIDetectedShipUnit : public GUIFrame {
public:
    static std::shared_ptr<GUIDetectedShipUnit> detectedShipUnit(ShipDetectedVO const& ship,
                                                                 int width);

    GUIDetectedShipUnit(int shipId, int kind, int cargoLoaded, int width);
    void init_construct() override;

    // Null when the ship's kind is not in the game data.
    std::shared_ptr<GUIFrameButton> const& getAttackButton() const { return attackButton_; }
    // "Мало", "Средне" or "Много", translated.
    static std::string cargoWord(int cargoLoaded);

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int kind_, cargoLoaded_, width_;
    std::shared_ptr<GUIFrameButton> attackButton_;
};

class GUIDetectedShipsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDetectedShipsWindow> detectedShipsWindow() {
        return Morvik::create<GUIDetectedShipsWindow>();
    }

    GUIDetectedShipsWindow();
    ~GUIDetectedShipsWindow() override;
    void init_construct() override;

    // The list again from the ships in sight; the height fitted to it.
    void setData();
    void clearData();
    // setData while ships are in sight, else the window closes.
    void onShipsUpdated();

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    int getMaxListHeight() const { return maxListHeight_; }

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void listen_(bool on);

    std::shared_ptr<GUIListPanel> list_;
    int maxListHeight_ = 0;
};
