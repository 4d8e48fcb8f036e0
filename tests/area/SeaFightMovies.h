// Sea battle movies for the scene tests, written with the SWF test writer:
// the battle movie, whose exported clip "Loc" holds the front layer "bg" and
// the back layer "bg_bottom" with every clip the scene looks for (holes with
// their "dummy1" or "sail1" marker, fire clips with "obj" and "selector",
// guns, targets, shields and their buttons, flashes, logos, the steering
// control with "wheel", "button_left" and "button_right"), and the ship and
// wheel movies, an exported "object" with "obj" or "selector". Every picture
// is a flat-colour bitmap; places are pixels on a 64 × 64 stage, y down, and
// the pieces a test does not look at stand off the stage.
#pragma once

#include "AreaSceneMovies.h"

#include <string>
#include <vector>

namespace seatest {

using swftest::Bytes;
using swftest::Color;

constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255}, kGrey{128, 128, 128, 255};

struct Child {
    int id = 0;
    std::string name;
    int x = 0, y = 0;
};

class MovieWriter {
public:
    // A sprite showing a w × h bitmap of one colour, its top left at (x, y)
    // from the registration point.
    int picture(Color c, int x, int y, int w, int h) {
        using namespace swftest;
        int const bitmap = next_++, shape = next_++, sprite = next_++;
        append(tags_,
               lossless(bitmap, w, h, areatest::pixels(w, h, [&](int, int) { return c; }), true));
        ShapeBuilder s;
        int const fill = s.addBitmapFill(bitmap, matrix(20, 0, 0, 20, x * 20, y * 20), true);
        s.rectangle(x * 20, y * 20, (x + w) * 20, (y + h) * 20, fill);
        append(tags_, s.build(shape, x * 20, (x + w) * 20, y * 20, (y + h) * 20));
        append(tags_, defineSprite(sprite, {placeAt(1, shape)}));
        return sprite;
    }

    // A sprite whose first frame places the children (depth in list order);
    // each label starts `framesPerLabel` frames, none gives `frames` frames.
    int sprite(std::vector<Child> const& children, std::vector<std::string> const& labels = {},
               int framesPerLabel = 1, int frames = 1) {
        using namespace swftest;
        Bytes first;
        int depth = 1;
        for (Child const& c : children)
            append(first, placeAt(depth++, c.id, matrix(1, 0, 0, 1, c.x * 20, c.y * 20), c.name));
        std::vector<Bytes> list;
        int const count = labels.empty() ? frames : int(labels.size()) * framesPerLabel;
        for (int i = 0; i < count; ++i) {
            Bytes f = i == 0 ? first : Bytes{};
            if (!labels.empty() && i % framesPerLabel == 0)
                append(f, frameLabel(labels[std::size_t(i / framesPerLabel)]));
            list.push_back(std::move(f));
        }
        int const id = next_++;
        append(tags_, defineSprite(id, list));
        return id;
    }

    std::vector<char> movie(int root, std::string const& name) {
        using namespace swftest;
        Bytes tags = tags_;
        append(tags, exportAssets({{root, name}}));
        return asChars(swftest::movie(tags, 'F', 64, 64));
    }

private:
    Bytes tags_;
    int next_ = 1;
};

inline std::vector<std::string> holeStates() {
    return {"small", "medium", "large", "empty", "damp"};
}

struct BattleMovieOptions {
    bool flashes = true;     // player and enemy blows, enemy shields
    bool shipControl = true; // "Loc.bg.ship_control"
    bool hullHoles = true;   // "dummy1" first, else "sail1"
    int selectorSide = 20;   // the fire's "selector"; 60 and more: an alpha mask
};

// Places used by the tests (stage pixels, y down).
constexpr int kHoleX = 35, kHoleY = 35;      // player hole 1
constexpr int kTargetX = 150, kTargetY = 20; // target i at kTargetX + 20 i
constexpr int kEnemyBlowX = 12, kEnemyBlowY = 12;
constexpr int kControlW = 70, kControlH = 40; // the control clip at "idle"

inline std::vector<char> battleMovie(BattleMovieOptions const& o = {}) {
    MovieWriter w;
    std::vector<std::string> const states = holeStates();
    int const dot = w.picture(kWhite, 0, 0, 2, 2);
    int const hole = w.sprite({{dot, o.hullHoles ? "dummy1" : "sail1", 4, 4},
                               {w.picture(kYellow, -5, -5, 10, 10), "", 0, 0}},
                              states);
    int const side = o.selectorSide;
    int const fireShip =
        w.sprite({{dot, "obj", 0, 0},
                  {w.picture(kGrey, -side / 2, -side / 2, side, side), "selector", 0, 0}},
                 states);
    int const fireParus = w.sprite(
        {{dot, "obj", 0, 0}, {w.picture(kGrey, -8, -8, 16, 16), "selector", 0, 0}}, states);
    int const small = w.picture(kGrey, -4, -4, 8, 8);
    int const hint = w.sprite({{small, "", 0, 0}}, {}, 1, 4);
    int const gun = w.sprite({{small, "obj", 0, 0}}, {"idle", "fire", "impact_1"}, 2);
    int const shield = w.sprite({{small, "obj", 0, 0}}, {"active", "empty", "reflect"}, 2);
    int const button = w.picture(kGrey, -5, -5, 10, 10);
    int const logo = w.sprite({{small, "", 0, 0}}, {"sadar", "valor"});
    int const blowPicture = w.picture(kGreen, 0, 0, 16, 16);
    int const blow = w.sprite({{blowPicture, "", 0, 0}}, {}, 1, 3);
    // The wheel turns in four frames.
    int const wheel = w.sprite({{w.picture(kGrey, 0, 0, 60, 20), "", 0, 0}}, {}, 1, 4);
    // A part plays at the control's corner without its own offset, so each
    // button's picture carries its place in the control.
    int const control = w.sprite({{wheel, "wheel", 0, 0},
                                  {w.picture(kGrey, 0, 30, 10, 10), "button_left", 0, 0},
                                  {w.picture(kGrey, 60, 30, 10, 10), "button_right", 0, 0}},
                                 {"idle", "left", "right"});

    std::vector<Child> front, back;
    for (int i = 1; i <= 30; ++i) {
        bool const first = i == 1;
        front.push_back({hole, "player_hole_" + std::to_string(i), first ? kHoleX : 200 + i,
                         first ? kHoleY : 200});
        back.push_back({hole, "enemy_hole_" + std::to_string(i), 300 + i, 200});
    }
    front.push_back({fireShip, "fire_ship", 400, 400});
    front.push_back({fireParus, "fire_parus", 400, 400});
    front.push_back({hint, "repair_hint", 400, 400});
    front.push_back({logo, "player_logo", 400, 300});
    back.push_back({logo, "enemy_logo", 400, 320});
    if (o.shipControl) front.push_back({control, "ship_control", 400, 400});
    for (int i = 1; i <= 3; ++i) {
        std::string const n = std::to_string(i);
        front.push_back({gun, "player_gun_" + n, 200 + 10 * i, 10});
        front.push_back({button, "player_shield_button_" + n, 200 + 10 * i, 30});
        back.push_back({gun, "player_gun_" + n, 200 + 10 * i, 50});
        back.push_back({gun, "enemy_gun_" + n, 250 + 10 * i, 10});
        back.push_back({button, "target_" + n, kTargetX + 20 * i, kTargetY});
        back.push_back({shield, "player_shield_" + n, 250 + 10 * i, 30});
        if (o.flashes) back.push_back({blow, "enemy_shield_" + n, 300 + 10 * i, 30});
    }
    if (o.flashes)
        for (int i = 1; i <= 9; ++i) {
            std::string const n = std::to_string(i);
            back.push_back({blow, "player_blow_" + n, 300 + 10 * i, 50});
            back.push_back({blow, "enemy_blow_" + n, i == 1 ? kEnemyBlowX : 300 + 10 * i,
                            i == 1 ? kEnemyBlowY : 70});
        }
    int const bg = w.sprite(front);
    int const bgBottom = w.sprite(back);
    int const loc = w.sprite({{bg, "bg", 0, 0}, {bgBottom, "bg_bottom", 0, 0}});
    return w.movie(loc, "Loc");
}

// An exported "object" whose child `name` is a w × h picture with its top
// left at its registration point, placed at (x, y).
inline std::vector<char> objectMovie(std::string const& name, Color c, int x, int y, int width,
                                     int height) {
    MovieWriter w;
    int const picture = w.picture(c, 0, 0, width, height);
    int const object = w.sprite({{picture, name, x, y}});
    return w.movie(object, "object");
}

} // namespace seatest
