// GUIArcBar: the round gauge behind an avatar circle: a filled circular
// sector over a background disc, swept counter-clockwise from twelve o'clock
// in proportion to a percentage. The own panel shows it full in the faction's
// colour, the opponent panel as the opponent's share of HP. Nothing is drawn
// at 0 % or below; above 100 % the sweep goes on past the full turn (the fan
// overlaps itself). GL thread.
#pragma once

#include "gui/core/GUIWidget.h"

#include <memory>

class GUIArcBar : public GUIWidget {
public:
    static constexpr int kSegments = 32;

    static std::shared_ptr<GUIArcBar> arcBar() { return Morvik::create<GUIArcBar>(); }
    GUIArcBar();
    ~GUIArcBar() override;

    void setProgress(float progress) { progress_ = progress; }
    float getProgress() const { return progress_; }
    void setFillColor(engine::Color3B const& color) { fillColor_ = color; }
    engine::Color3B const& getFillColor() const { return fillColor_; }

    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

private:
    float progress_ = 0;
    float startAngle_ = 90;
    float endAngle_ = 450;
    engine::Color3B fillColor_{178, 0, 0};
};
