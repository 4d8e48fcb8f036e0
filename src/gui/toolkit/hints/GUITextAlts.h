// The hints that show text:
// - GUITimerAlt counts down to a moment of server time ("finishTime") with
//   its "text" and then shows its "finishText"; the location's link panel
//   uses it for the time until stamina is back.
// - GUITextAlt shows any text with mark-up in a box that grows with the text
//   up to 600 wide and then wraps: the hint of every widget with a text hint.
// - GUITaskAlt shows one of the player's quests, its title and its goals
//   coloured by their state, once, beside the quest's row.
// GL thread.
#pragma once

#include "gui/toolkit/hints/GUIBaseAlt.h"

class GUILabel;

class GUITimerAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUITimerAlt> timerAlt(EventData const& payload) {
        return Morvik::create<GUITimerAlt>(payload);
    }
    explicit GUITimerAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void clientUpdate(float dt) override;
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::string text_;
    std::string finishText_;
    double finishTime_ = 0;
    std::shared_ptr<GUILabel> label_;
};

class GUITextAlt : public GUIBaseAlt {
public:
    static constexpr int kWrapWidth = 600;
    static std::shared_ptr<GUITextAlt> textAlt(EventData const& payload) {
        return Morvik::create<GUITextAlt>(payload);
    }
    explicit GUITextAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void clientUpdate(float dt) override;
};

class GUITaskAlt : public GUIBaseAlt {
public:
    static constexpr int kWidth = 520;
    static std::shared_ptr<GUITaskAlt> taskAlt(EventData const& payload) {
        return Morvik::create<GUITaskAlt>(payload);
    }
    explicit GUITaskAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    // Right of the node, on its middle line; it does not follow the finger,
    // and a row at the screen's edge keeps its hint there.
    void checkPosition(engine::Node* node) override;
};
