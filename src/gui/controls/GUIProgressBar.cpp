// GUIProgressBar. GL thread only.
#include "gui/controls/GUIProgressBar.h"

#include "app/platform/XY.h"
#include "gui/controls/GUISprite.h"

#include <algorithm>

namespace {

// Builds horizontal bars from tilesets and keeps the fill, its clip and the centred text in step
// with the percentage and the widget's size. The factories choose skins, colours and decorations,
// then the shared setters do the work. setProgress is the meeting point: setFillTileset and
// setWidthAndHeight both call it with force, so a new fill or size is laid out although the
// percentage has not changed. The label is made on demand, by the first text or text colour.
constexpr std::size_t kSkinCapacity = 8;
constexpr char const* kBars = "static/data/gui/tilesets/progressbars/";
engine::Color3B const kWhiteBarBackground{255, 243, 154};

// An empty name gives a null tileset, which the callers take as no skin.
std::shared_ptr<Tileset> pattern(std::string const& name) {
    return name.empty() ? nullptr : Tileset::tilesetWithPattern(0, name, kSkinCapacity);
}

// The frame over the fill of the huge and small bars, reaching mx beyond
// the bar on the left and right and my below and above it.
void addFrame(GUIProgressBar& bar, std::string const& name, int mx, int my) {
    auto frame = pattern(name);
    if (!frame) return;
    frame->setAnchorPoint({0, 0});
    frame->setPosition({float(-mx), float(-my)});
    // Measured once from the bar's present size: a 200 by 19 bar with margins 12 and 4 gets a 224
    // by 27 frame at (-12, -4). Resizing the bar later does not resize the frame.
    frame->setContentSize({float(bar.getWidth() + 2 * mx), float(bar.getHeight() + 2 * my)});
    bar.addChild(frame, 0);
}

std::shared_ptr<GUIProgressBar> whiteBar(float width, std::string const& name,
                                         engine::Color3B const& fillColor) {
    // One skin serves as background and fill, and the two are told apart by their tints.
    auto bar = GUIProgressBar::progressBar(width, name, name, "");
    if (auto background = bar->getTileset(0)) background->setColor(kWhiteBarBackground);
    bar->setFillTilesetColor(fillColor);
    return bar;
}

} // namespace

std::string const& PROGRESS_BAR_DEFAULT_FONT() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::string const font = "static/data/font/normal.fnt";
    return font;
}

std::shared_ptr<GUIProgressBar> GUIProgressBar::progressBar(engine::Size const& size) {
    return Morvik::create<GUIProgressBar>(size);
}

std::shared_ptr<GUIProgressBar> GUIProgressBar::progressBarWithText(engine::Size const& size,
                                                                    std::string const& text,
                                                                    std::string const& font) {
    return Morvik::create<GUIProgressBar>(size, text, font);
}

std::shared_ptr<GUIProgressBar> GUIProgressBar::progressBar(float width,
                                                            std::string const& backgroundName,
                                                            std::string const& fillName,
                                                            std::string const& font) {
    // Both tilesets are made before the bar because its height comes from them.
    auto fill = pattern(fillName);
    auto background = pattern(backgroundName);
    int const height = background ? background->getTilesetHeight()
                       : fill     ? fill->getTilesetHeight()
                                  : 0;
    engine::Size const size{width, float(height)};
    // The constructor with a font makes the label through setProgressText. Without one, a label
    // made later uses PROGRESS_BAR_DEFAULT_FONT.
    auto bar = font.empty() ? Morvik::create<GUIProgressBar>(size)
                            : Morvik::create<GUIProgressBar>(size, "", font);
    if (background) bar->addTileset(background);
    bar->setFillTileset(fill);
    return bar;
}

std::shared_ptr<GUIProgressBar> GUIProgressBar::progressBarBigWithLeftRightDecor(float width) {
    auto bar = progressBar(width, std::string(kBars) + "bookProgressBarBigBg",
                           std::string(kBars) + "bookProgressBarBigFill", "");
    int const y = int(float(bar->getHeight()) * 0.5f + XY(4));
    constexpr char const* kDecor = "static/data/gui/progressbars/bookProgressBarBigDecorRight.png";
    auto left = GUISprite::spriteWithName(kDecor);
    // Both ends share one image, so the left one is mirrored. The left is placed by its centre and
    // the right by its right edge, which lies beyond the bar's width.
    left->setSpriteFlipX(true);
    left->setPosition(int(XY(8)), y, AnchorCenterX | AnchorCenterY);
    bar->addChild(left, 0);
    auto right = GUISprite::spriteWithName(kDecor);
    right->setPosition(int(width + XY(20)), y, AnchorRight | AnchorCenterY);
    bar->addChild(right, 0);
    return bar;
}

std::shared_ptr<GUIProgressBar>
GUIProgressBar::progressBarHugeWithLeftRightDecor(float width, engine::Color3B const& fillColor) {
    auto bar = whiteBar(width, std::string(kBars) + "whiteH19", fillColor);
    addFrame(*bar, std::string(kBars) + "hugeProgressBar", int(XY(12)), int(XY(4)));
    return bar;
}

std::shared_ptr<GUIProgressBar>
GUIProgressBar::progressSmallWithLeftRightDecor(float width, engine::Color3B const& fillColor) {
    auto bar = whiteBar(width, std::string(kBars) + "whiteH8", fillColor);
    addFrame(*bar, std::string(kBars) + "smallProgressBar", int(XY(4)), int(XY(4)));
    return bar;
}

GUIProgressBar::GUIProgressBar(engine::Size const& size) {
    init(size);
}

GUIProgressBar::GUIProgressBar(engine::Size const& size, std::string const& text,
                               std::string const& font) {
    init(size);
    // Must stand between the two calls: init sets the default font, and setProgressText builds the
    // label with whatever font_ holds.
    font_ = font;
    setProgressText(text);
}

void GUIProgressBar::init(engine::Size const& size) {
    font_ = PROGRESS_BAR_DEFAULT_FONT();
    progress_ = 0;
    fill_.reset();
    label_.reset();
    // Comes last because it leads into setProgress, which reads the fields set above.
    setWidthAndHeight(int(size.width), int(size.height));
}

void GUIProgressBar::setProgress(int value, bool force) {
    // Compares the value before clamping, so 150 on a full bar is laid out again with the same
    // outcome.
    if (!force && value == progress_) return;
    progress_ = std::clamp(value, 0, 100);
    int const width = getWidth(), height = getHeight();
    // Multiplying before dividing keeps the precision, and the rest is cut off: 33 percent of a
    // width of 150 is 4950 / 100, so 49.
    fillRect_ = engine::Rect(0, 0, float(progress_ * width / 100), float(height));
    if (fill_) {
        // The fill keeps the full size and is clipped, so its pattern is not squeezed at low
        // percentages.
        fill_->setContentSize(getWidthAndHeight());
        fill_->setClipRect(fillRect_);
    }
    if (label_) label_->setPosition(width / 2, height / 2, AnchorCenterX | AnchorCenterY);
}

void GUIProgressBar::makeLabel_(std::string const& text) {
    label_ = GUILabel::labelWithString(text, font_, 0, 0, false);
    label_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addChild(label_, 1);
}

void GUIProgressBar::setProgressText(std::string const& text) {
    if (!label_) makeLabel_(text);
    label_->setString(text);
}

void GUIProgressBar::setProgressTextColor(engine::Color3B const& color) {
    // An empty label holds the colour until a text comes, as setProgressText reuses the same
    // label.
    if (!label_) makeLabel_("");
    label_->setColor(color);
}

// Takes the old fill off the widget first; a null tileset then stops there.
void GUIProgressBar::setFillTileset(std::shared_ptr<Tileset> tileset) {
    if (fill_) removeChild(fill_, true);
    fill_ = std::move(tileset);
    if (!fill_) return;
    fill_->setAnchorPoint({0, 0});
    fill_->setPosition({0, 0});
    // Forced because the new tileset has neither the bar's size nor its clip yet, while the
    // percentage is the same.
    setProgress(progress_, true);
    addChild(fill_, -1);
}

// Colours the present fill and does nothing without one, so call it after setFillTileset; a
// replacement fill does not inherit the colour.
void GUIProgressBar::setFillTilesetColor(engine::Color3B const& color) {
    if (fill_) fill_->setColor(color);
}

void GUIProgressBar::setWidthAndHeight(int width, int height) {
    // The base call goes first, since setProgress reads the new size back through getWidth and
    // getHeight.
    GUIWidget::setWidthAndHeight(width, height);
    setProgress(progress_, true);
}
