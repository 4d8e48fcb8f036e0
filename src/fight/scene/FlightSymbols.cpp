/*
 * Turns one hit record into a row of pictures and walks it through two curves, one for height and
 * one for opacity. init_construct picks the pictures, the sideways target and the strength from
 * the record's keys, then counts the sign in a map shared by all signs; clientUpdate advances the
 * step and has reposition read the curves. The count is given back when the steps run out or the
 * sign is destroyed, whichever comes first. The small variant uses the same curves for a text
 * label, without count, drift or strength.
 */
#include "fight/scene/FlightSymbols.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Create.h"
#include "gui/core/Defaults.h"
#include "templates/SpellTemplates.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::map<int, int> FlightSymbols::cntByTargetId_;

namespace {

constexpr char kNums[] = "static/data/gui/fight/nums/";
constexpr int kRowLayout = 2;

bool has(core::Amf const& data, char const* key) {
    return data.isset(key);
}

int intOf(core::Amf const& data, char const* key) {
    // A missing key reads as 0, so callers that must tell absent from zero ask has() as well.
    return has(data, key) ? static_cast<int>(data[key]) : 0;
}

} // namespace

FlightSymbols::Curve const& FlightSymbols::riseCurve() {
    // Most of the early climb falls in the first steps: 24.15 is reached at step 5, the sign then
    // nearly hovers, and it speeds up again towards 70 at step 41.
    static Curve const curve{0,     8.7f,  15.45f, 20.3f, 23.2f,  24.15f, 24.15f, 24.3f, 24.4f,
                             24.65f, 25.05f, 25.35f, 25.85f, 26.4f, 27,     27.7f,  28.4f, 29.2f,
                             30.15f, 31.05f, 32.1f,  33.2f,  34.35f, 35.55f, 36.9f, 38.25f, 39.7f,
                             41.25f, 42.8f,  44.55f, 46.25f, 48.05f, 49.9f, 51.9f, 53.85f, 55.95f,
                             58.15f, 60.4f,  62.7f,  65.05f, 67.5f,  70};
    return curve;
}

FlightSymbols::Curve const& FlightSymbols::alphaCurve() {
    // Full at steps 5 to 7 and 0 at both ends, so a sign neither pops in nor leaves a remainder on
    // its last step.
    static Curve const curve{0,     0.35f, 0.63f, 0.83f, 0.95f, 1,     1,     1,     0.98f,
                             0.98f, 0.97f, 0.96f, 0.95f, 0.94f, 0.93f, 0.91f, 0.9f,  0.89f,
                             0.87f, 0.85f, 0.83f, 0.8f,  0.78f, 0.75f, 0.72f, 0.69f, 0.66f,
                             0.63f, 0.59f, 0.55f, 0.52f, 0.48f, 0.44f, 0.39f, 0.35f, 0.3f,
                             0.26f, 0.21f, 0.16f, 0.11f, 0.05f, 0};
    return curve;
}

std::shared_ptr<FlightSymbols> FlightSymbols::flightSymbols(core::Amf const& data, int side,
                                                            float baseY) {
    return Morvik::create<FlightSymbols>(data, side, baseY);
}

FlightSymbols::FlightSymbols(core::Amf data, int side, float baseY)
    : data_(std::move(data)), side_(side < 0 ? -1 : 1) {
    // With a draw of 0.5 in each line the strength is 1.1, targetX_ is -50 and healX_ is 45, so
    // damage and healing drift to opposite sides.
    intensity_ = Utils::mathRandom() * 0.8f + 0.7f;
    targetX_ = -std::floor(Utils::mathRandom() * 120 - 10);
    healX_ = std::floor(Utils::mathRandom() * 70 + 10);
    baseY_ = baseY;
}

FlightSymbols::~FlightSymbols() {
    // A sign taken away before its end (a character reset) must not keep
    // crowding its target's later signs.
    releaseCount();
}

void FlightSymbols::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(kRowLayout);
    core::Amf const& data = data_;
    bool const flip = side_ < 0;

    std::string colour, sign, prefix, number, icon;
    int const hp = intOf(data, "hp");
    // An hp of 0 counts as no number, even when the key is present.
    bool const withNumber = has(data, "hp") && hp != 0;
    if (withNumber) {
        colour = has(data, "evt") && static_cast<std::string>(data["evt"]) == "damage" ? "w" : "g";
        sign = hp > 0 ? "plus" : "minus";
        if (hp < 1 && !has(data, "inCast") && !has(data, "inDmg")) prefix = "s_";
        if (hp >= 1) targetX_ = healX_;
        // Widened before abs, because the lowest int has no positive counterpart in int.
        number = std::to_string(std::abs(static_cast<long long>(hp)));
    }
    if (has(data, "armor")) colour = "y";
    // Armour alone gives y, a critical hit alone r, both together c; each replaces the w or g
    // chosen above.
    if (has(data, "crit")) colour = has(data, "armor") ? "c" : "r";
    if (has(data, "mountHp")) {
        prefix = "s_";
        targetX_ = healX_;
        intensity_ *= 2;
    } else {
        // The tests run from weakest to strongest claim: a later match overwrites an earlier one,
        // so a record with both dodge and stun shows the stun picture.
        if (has(data, "dodge")) icon = "dodge.png";
        if (has(data, "reflect")) icon = "reflection.png";
        if (has(data, "block")) icon = intOf(data, "dmgType") > 1 ? "absorption.png" : "block.png";
        if (has(data, "mastery")) icon = "mastery.png";
        if (has(data, "stun")) icon = "disorientation.png";
    }

    row_ = GUIFrame::frameAuto();
    row_->setLayout(kRowLayout);
    if (!icon.empty()) {
        // A sign with an icon rises straight up and follows the curves unscaled, unless the
        // crowding rule below changes that.
        targetX_ = 0;
        intensity_ = 1;
        if (has(data, "dragonExp")) addSprite("static/data/gui/fight/dragon.png", flip);
        addSprite(Morvik::Locale::localizedResource("gui/" + icon), flip);
        if (has(data, "dmgType") && has(data, "mastery")) {
            addSprite(std::string(kNums) + "s_wplus.png", flip);
            addSprite(std::string(kNums) + "s_w1.png", flip);
            if (DmgType const* type = World::sharedInstance().getDmgTypeById(intOf(data, "dmgType"))) {
                auto lazy = GUILazySprite::lazySprite(type->get<"bigIcon">(), 0);
                lazy->setSpriteFlipX(flip);
                dmgTypeIcon_ = lazy;
                // The icon is added to the frame itself and not to row_, which is why reposition
                // sets its opacity separately.
                addWidget(dmgTypeIcon_, 0, 0);
            }
        }
    }
    if (withNumber) {
        if (has(data, "mountHp"))
            addSprite("static/data/gui/fight/mount_damage.png", flip);
        else if (has(data, "resist"))
            addSprite("static/data/gui/fight/shield.png", flip);
        // File names are put together from prefix, colour and sign or digit: an hp of -25 with evt
        // "damage" and no other keys gives s_wminus.png, s_w2.png and s_w5.png.
        addSprite(kNums + prefix + colour + sign + ".png", flip);
        for (char digit : number) addSprite(kNums + prefix + colour + digit + ".png", flip);
    }
    addWidget(row_, 0, 0);
    // Places the sign at step 0, where rise and opacity are both 0. The crowding rule below
    // therefore shows only from the next step on.
    reposition();

    targetId_ = intOf(data, "targetId");
    auto const seen = cntByTargetId_.find(targetId_);
    if (seen != cntByTargetId_.end()) {
        int const n = ++seen->second;
        // Up to five signs on a target are left alone. The sixth aims at 4 * 6 - 4 = 20 pixels and
        // multiplies its strength by 2.4; from the seventh the factor stays at 2.5, from the ninth
        // the distance at 30. side_ mirrors the direction.
        if (n > 5) {
            targetX_ = std::min(4.0f * n - 4, 30.0f) * static_cast<float>(side_);
            intensity_ *= std::min(0.4f * static_cast<float>(n), 2.5f);
        }
    } else {
        cntByTargetId_[targetId_] = 1;
    }
    counted_ = true;
}

void FlightSymbols::addSprite(std::string const& file, bool flip) {
    auto sprite = GUISprite::spriteWithName(file);
    sprite->setSpriteFlipX(flip);
    sprite->setSpriteScale(1);
    // Mirrored, the row is built backwards so the owner's flip reads it right.
    int const order = flip ? static_cast<int>(imageNames_.size()) : 0;
    row_->addWidget(sprite, 0, order);
    // Recorded after the order is taken, so mirrored pictures get 0, 1, 2 and so on.
    imageNames_.push_back(file);
}

void FlightSymbols::reposition() {
    float x = static_cast<float>(getX());
    // Each step covers a quarter of the distance left and stops within one pixel: from 0 towards
    // -50 it gives -12.5, which setPosition receives as -12.
    if (std::fabs(x - targetX_) > 1) x += easing_ * (targetX_ - x);
    // A strength above 1 delays the fade instead of overshooting: at 1.5 a curve value of 0.69
    // still gives full opacity. The rise below has no such cap, so the same sign climbs to 105
    // pixels.
    float const o = std::min(intensity_ * alphaCurve()[static_cast<std::size_t>(step_)], 1.0f);
    auto const opacity = static_cast<std::uint8_t>(std::clamp(o, 0.0f, 1.0f) * 255);
    for (auto const& child : row_->getChildren())
        if (auto* widget = dynamic_cast<GUIWidget*>(child.get())) widget->setOpacity(opacity);
    if (dmgTypeIcon_) dmgTypeIcon_->setOpacity(opacity);
    setPosition(static_cast<int>(x),
                static_cast<int>(baseY_ + riseCurve()[static_cast<std::size_t>(step_)] * intensity_),
                getAnchor());
}

void FlightSymbols::clientUpdate(float dt) {
    if (!done_) {
        // The timer starts at 0, so the first update with a positive dt already steps. A call
        // advances one step at most and time left over is dropped, so a long frame slows the sign
        // but skips nothing.
        stepTimer_ -= dt;
        if (stepTimer_ <= 0) {
            ++step_;
            stepTimer_ = BattleSprite::FIGHT_FRAME_TIME;
            if (step_ < kSteps) {
                reposition();
            } else {
                // Pinned to the last valid index, since the curves are read with step_.
                step_ = kSteps - 1;
                done_ = true;
                releaseCount();
            }
        }
    }
    GUIFrame::clientUpdate(dt);
}

void FlightSymbols::releaseCount() {
    // clientUpdate and the destructor both come here; the flag keeps the sign from being
    // subtracted twice.
    if (!counted_) return;
    counted_ = false;
    auto const it = cntByTargetId_.find(targetId_);
    // The entry can be gone already, because resetCounts empties the map while signs may still be
    // alive. At zero it is erased, and the next sign on that target starts at 1 again.
    if (it != cntByTargetId_.end() && --it->second <= 0) cntByTargetId_.erase(it);
}

std::shared_ptr<FlightSymbolSmall> FlightSymbolSmall::flightSymbolSmall(int value, bool rage) {
    return Morvik::create<FlightSymbolSmall>(value, rage);
}

FlightSymbolSmall::FlightSymbolSmall(int value, bool rage) : value_(value), rage_(rage) {}

void FlightSymbolSmall::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(kRowLayout);
    label_ = GUILabel::labelWithString("+" + std::to_string(value_),
                                       "static/data/font/normal_outlined.fnt", 0, 0, true);
    label_->setColor(Gui::Default::Color(rage_ ? "red" : "blue"));
    addWidget(label_, 0, 0);
}

void FlightSymbolSmall::reposition() {
    auto const step = static_cast<std::size_t>(step_);
    label_->setOpacity(static_cast<std::uint8_t>(FlightSymbols::alphaCurve()[step] * 255));
    // x stays where the owner put it, and the height is the bare curve value: step 1 gives y 8
    // and, in the line above, opacity 89.
    setPosition(getX(), static_cast<int>(FlightSymbols::riseCurve()[step]), getAnchor());
}

// Steps at the same pace as FlightSymbols, with the same pinning at the end; once done_ is set
// only the frame's own update still runs.
void FlightSymbolSmall::clientUpdate(float dt) {
    if (!done_) {
        stepTimer_ -= dt;
        if (stepTimer_ <= 0) {
            ++step_;
            stepTimer_ = BattleSprite::FIGHT_FRAME_TIME;
            if (step_ < FlightSymbols::kSteps) {
                reposition();
            } else {
                step_ = FlightSymbols::kSteps - 1;
                done_ = true;
            }
        }
    }
    GUIFrame::clientUpdate(dt);
}
