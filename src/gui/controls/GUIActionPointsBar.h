// GUIActionPointsBar: a segmented gauge, as many equal segments as the
// maximum with the first `current` of them lit and the rest dimmed, and an
// optional centred text. The fight stands strip shows the dragon form's
// action points with it; the settings use it as a ten-step gauge. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUISprite;

class GUIActionPointsBar : public GUIFrame {
public:
    static std::shared_ptr<GUIActionPointsBar> actionPointsBar();

    GUIActionPointsBar();
    ~GUIActionPointsBar() override;
    void init_construct() override;

    // Draws `max` segments, the first `current` lit; max 0 keeps the segments
    // drawn before.
    void setProgress(int current, int max);
    // An empty text removes the label; another text reuses it.
    void setText(std::string const& text, std::string const& font, engine::Color3B const& colour);

    std::shared_ptr<GUIFrame> const& getPointsFrame() const { return pointsFrame_; }
    std::shared_ptr<GUILabel> const& getTextLabel() const { return textLabel_; }

private:
    std::shared_ptr<GUIFrame> pointsFrame_;
    std::shared_ptr<GUILabel> textLabel_;
};
