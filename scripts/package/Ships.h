// The sea battle's art: the open sea the battle is fought on, both ships'
// movies and the wheel's (static/data/ships/, each exporting "object"), and
// the sea location's front movie, whose clip "Loc" holds in "bg" the pieces
// drawn over the player's ship and in "bg_bottom" those over the enemy's
// (the holes and their fires, the guns, the targets, the shields, the
// flashes of the shots, the emblems and the steering control), each piece
// laid where it is shown on the sea location.
#pragma once

#include "Paint.h"

#include <filesystem>

namespace package {

// The sea location's size in pixels: its picture's, and the space the front
// movie's pieces are laid out in (x to the right, y down).
constexpr int kSeaWidth = 1136, kSeaHeight = 640;

// The open sea under an evening sky, kSeaWidth × kSeaHeight.
Canvas seaScene(int w, int h);

// Into `data` (the package's assets/static/data): ships/player_ship.swf,
// ships/enemy_ship.swf, ships/wheel.swf and areas/sea_front.swf; throws
// std::runtime_error when a file cannot be written.
void writeShips(std::filesystem::path const& data);

} // namespace package
