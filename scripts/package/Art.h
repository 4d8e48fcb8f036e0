// The package's pictures, drawn so a person can read the screens they make:
//  - a nine-part skin is one panel over its nine pieces: a flat fill with a
//    border a few pixels wide in a darker shade of it, the centre piece plain;
//    buttons, panels and edit fields are dark, desaturated fills that the
//    interface's light text colours read on, except the skins the interface
//    names light or yellow, which carry its dark brown texts and are
//    parchment; a frame's skin (a name ending "Frame") keeps its middle
//    clear; no name is written on a skin;
//  - a whole picture is drawn by what its name says it is (`drawnAs`): a
//    separator, border, dash or cut as a thin line, a list tree's connector
//    as a branch as tall as the row it leads to, a frame as an outline, a
//    panel, cell or ribbon as a panel, a decoration as an ornament, a
//    background ("back", "bg", a tile...) as a vertical gradient;
//  - an arrow ("arrow", or a scroll button's "scroll_left") as an arrow
//    pointing the way its name says (right when it says none), symmetric
//    across that way, so the client's mirrored copy points the other way;
//  - a star ("star", not "start") as a five-pointed star, gold unless its
//    name says grey, light enough for the numbers written on it;
//  - only a picture that stands for a thing (an item, a spell, a button's
//    icon) is an icon: a rounded square in a hue taken from its name, with
//    the first two letters of its name.
// The names stay beside the atlas, in the package's frames.txt, each with
// how it was drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace art {

// RGBA pixels, top row first; `stride` pixels per row.
struct Canvas {
    std::uint8_t* rgba;
    int stride;
    std::uint8_t* at(int x, int y) const { return rgba + (std::size_t(y) * stride + x) * 4; }
};

struct Box {
    int x, y, w, h;
};

// Writes `text` with its baseline at (x, y), in a colour; returns the width
// it took (a call with draw false only measures).
using Writer =
    std::function<int(std::string const& text, int x, int y, std::array<int, 3> colour, bool draw)>;

// How a picture is drawn; `nameOf` gives the word frames.txt writes.
enum class Drawn { Piece, Line, Branch, Outline, Panel, Ornament, Gradient, Arrow, Star, Icon };
char const* nameOf(Drawn drawn);

// How the whole picture of that name is drawn (never Piece).
Drawn drawnAs(std::string const& name);

// The size of a whole picture's frame: a line is a few pixels across, so a
// separator stretched along its length stays thin; a tree's connector 16 × 32,
// a row's height; an arrow 32 × 32; the rest 48 × 32.
Box sizeOf(std::string const& name);

// A piece of a skin: `skin` is the name without the piece, `piece` one of
// "TL", "T", "TR", "L", "C", "R", "BL", "B", "BR".
void drawSkinPiece(Canvas canvas, Box box, std::string const& skin, std::string const& piece);

// A whole picture, drawn as `drawnAs` says.
void drawPicture(Canvas canvas, Box box, std::string const& name, Writer const& write);

// Copies the box's outer pixels into the ring of one pixel around it, so a
// sampler that blends at the box's edge blends with the box's own colours.
void extrude(Canvas canvas, Box box);

} // namespace art
