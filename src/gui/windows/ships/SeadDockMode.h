// SeadDockMode: the sea dock window's mode, as Evt 364 carries it ("mode",
// stored as this type): the ship list, building (a new ship or an upgrade),
// the ship the player is aboard, or no dock here.
#pragma once

enum SeadDockMode : int { List = 0, Create = 1, CurrentShip = 2, Unavailable = 3 };
