// GUIActionPointsBar. GL thread only.
#include "gui/controls/GUIActionPointsBar.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"

namespace {

// Draws a row of point pictures over a background picture, with an optional label above them. The
// background fixes the size of the bar, and init_construct() gives a separate frame of that size
// to the points. setProgress() can therefore empty and rebuild the points without touching the
// background or the label.
constexpr char kBackground[] = "static/data/gui/fight/actionPointsBg.png";
constexpr char kPoint[] = "static/data/gui/fight/actionPoint.png";

} // namespace

std::shared_ptr<GUIActionPointsBar> GUIActionPointsBar::actionPointsBar() {
    return Morvik::create<GUIActionPointsBar>();
}

GUIActionPointsBar::GUIActionPointsBar() = default;
GUIActionPointsBar::~GUIActionPointsBar() = default;

void GUIActionPointsBar::init_construct() {
    GUIFrame::init_construct();
    auto background = GUISprite::spriteWithName(kBackground);
    // Must precede the points frame, which copies the bar's width and height.
    setWidthAndHeight(background->getWidth(), background->getHeight());
    background->setPosition(0, 0, AnchorDefault);
    addWidget(background, 0);
    pointsFrame_ = GUIFrame::frame(getWidth(), getHeight());
    pointsFrame_->setPosition(0, 0, AnchorDefault);
    addWidget(pointsFrame_, 0);
}

void GUIActionPointsBar::setProgress(int current, int max) {
    if (max == 0 || !pointsFrame_) return;
    pointsFrame_->removeAllWidgets();
    int const margin = int(XY(10)), gap = int(XY(2)), width = getWidth();
    // A negative max gets here after the old segments were removed, so it empties the gauge,
    // unlike 0.
    if (max < 1) return;
    // Rounded down to whole units: with width 200, margin 10, gap 2 and max 8, (200 - 20 - 14) / 8
    // = 20.75 becomes 20.
    int const segment = int(float(width - 2 * margin - (max - 1) * gap) / float(max));
    int x = margin;
    for (int i = 0; i < max; ++i) {
        auto point = GUISprite::spriteWithName(kPoint);
        if (i >= current) {
            point->setColor({64, 64, 64});
            point->setOpacity(192);
        }
        // The last segment takes up the rounding loss: in that example it starts at 10 + 7 * 22 =
        // 164 and is 26 wide, ending exactly at the right margin, 190.
        int const stretch = i == max - 1 ? width - margin - x : segment;
        float const own = point->getSpriteWidth();
        if (own > 0) point->setSpriteScaleX(float(stretch) / own);
        // The scaled size is truncated: the segment keeps its exact width.
        point->setWidthAndHeight(stretch, point->getHeight());
        point->setPosition(x, getHeight() / 2, AnchorLeft | AnchorCenterY);
        pointsFrame_->addWidget(point, 0);
        x += segment + gap;
    }
}

void GUIActionPointsBar::setText(std::string const& text, std::string const& font,
                                 engine::Color3B const& colour) {
    if (text.empty()) {
        if (textLabel_) removeWidget(textLabel_);
        textLabel_.reset();
        return;
    }
    if (!textLabel_) {
        // The font counts only when the label is created; to change it, clear the text first so
        // that a new label is made.
        textLabel_ = GUILabel::labelWithString(text, font, 0, 0, false);
        addWidget(textLabel_, 1);
    }
    textLabel_->setString(text);
    textLabel_->setColor(colour);
    textLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}
