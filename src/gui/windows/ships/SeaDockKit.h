// What the sea dock's panels share: the player's dock and the ship they
// show (looked up by id at every use: panels keep no copy of a ship), the
// ship-id test of a dock event (read with a default, so a payload without
// "shipId" never throws inside the frame's event drain), the durability bar
// and its per cent, the refusal alert with its close button, and listening
// to a set of Model events. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "app/screen/GUIAlertButtonWithTag.h"

#include <initializer_list>
#include <list>
#include <memory>
#include <string>

class DockVO;
class EventListener;
class GUIProgressBar;
class ShipVO;
class UserVO;

namespace Gui::SeaDock {

// Dock events raised by the dock model, each with "shipId".
inline constexpr Evt kEvtDockLoaded = static_cast<Evt>(232);
inline constexpr Evt kEvtDockState = static_cast<Evt>(233);
inline constexpr Evt kEvtShipData = static_cast<Evt>(234);
inline constexpr Evt kEvtShipState = static_cast<Evt>(235);
inline constexpr Evt kEvtShipItemOn = static_cast<Evt>(237);
inline constexpr Evt kEvtShipItemOff = static_cast<Evt>(238);
inline constexpr Evt kEvtShipBuffAdded = static_cast<Evt>(242);
inline constexpr Evt kEvtShipBuffDropped = static_cast<Evt>(243);
// The player's own data, an item of his bag added or changed, one removed.
inline constexpr Evt kEvtUserInfo = static_cast<Evt>(102);
inline constexpr Evt kEvtBagItem = static_cast<Evt>(144);
inline constexpr Evt kEvtBagItemGone = static_cast<Evt>(145);
// A ship was chosen in the dock ("shipId"); the dock window's mode changes
// ("mode", "upgradeShipId").
inline constexpr Evt kEvtShipSelected = static_cast<Evt>(363);
inline constexpr Evt kEvtDockMode = static_cast<Evt>(364);

inline constexpr int kEnabledOpacity = 255, kDisabledOpacity = 128;

UserVO& player();
DockVO& dock();
// The ship of that id in the player's dock; null for none (or an empty id).
ShipVO* findShip(std::string const& shipId);

// The event's "shipId" is this id (a missing or mistyped key matches none).
bool isAboutShip(EventData const& data, std::string const& shipId);

// Adds or removes the listener on Model for each event.
void listenTo(EventListener* listener, std::initializer_list<Evt> events, bool on);

// Durability × 100 / maximum in whole per cent; 0 for a maximum of 0.
int durabilityPercent(ShipVO const& ship);
// "Состояние: 12/40" (translated word).
std::string durabilityText(ShipVO const& ship);
// The ship durability bar: the progress bar panel tinted (206, 178, 96)
// under its fill tinted (113, 121, 3), as high as the panel's tileset.
std::shared_ptr<GUIProgressBar> durabilityBar(int width);

// One "Закрыть" button, green, tag 0.
GUIAlertButtonWithTag closeButton();
// "Банк", green, tag −63: the main GUI then opens the bank.
GUIAlertButtonWithTag bankButton();
// The single alert with that title, text and buttons, not kept, closable.
void showAlert(std::string const& title, std::string const& text,
               std::list<GUIAlertButtonWithTag> const& buttons);

} // namespace Gui::SeaDock
