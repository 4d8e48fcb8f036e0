// GUIProgressBar: the horizontal bar of a whole-number percentage (health,
// experience, honour, reputation, downloads, durability, belt load). The
// background is a skin of the widget; the fill tileset has the whole
// widget's size and is clipped to the part the percentage covers; an
// optional one-line text is centred over both. Drawing order: background,
// fill (z -1), decorations (z 0), text (z 1).
//
// Windows make and change bars; GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIWidget.h"
#include "gui/core/Tileset.h"

#include <memory>
#include <string>

// "static/data/font/normal.fnt", one string for the process.
std::string const& PROGRESS_BAR_DEFAULT_FONT();

class GUIProgressBar : public GUIWidget {
public:
    static std::shared_ptr<GUIProgressBar> progressBar(engine::Size const& size);
    static std::shared_ptr<GUIProgressBar>
    progressBarWithText(engine::Size const& size, std::string const& text, std::string const& font);
    // Nine-part tilesets by prefix (an empty name: none); the height is the
    // background's, else the fill's, else 0. A font makes the text label at
    // once (empty); without one it is made with the first text.
    static std::shared_ptr<GUIProgressBar> progressBar(float width,
                                                       std::string const& backgroundName,
                                                       std::string const& fillName,
                                                       std::string const& font);
    static std::shared_ptr<GUIProgressBar> progressBarBigWithLeftRightDecor(float width);
    static std::shared_ptr<GUIProgressBar>
    progressBarHugeWithLeftRightDecor(float width, engine::Color3B const& fillColor);
    static std::shared_ptr<GUIProgressBar>
    progressSmallWithLeftRightDecor(float width, engine::Color3B const& fillColor);

    explicit GUIProgressBar(engine::Size const& size);
    GUIProgressBar(engine::Size const& size, std::string const& text, std::string const& font);

    void init(engine::Size const& size);
    // Clamps to 0..100; the same value again without force changes nothing.
    void setProgress(int value, bool force = false);
    int getProgress() const { return progress_; }
    void setProgressText(std::string const& text);
    void setProgressTextColor(engine::Color3B const& color);
    // An empty pointer leaves the bar without fill.
    virtual void setFillTileset(std::shared_ptr<Tileset> tileset);
    void setFillTilesetColor(engine::Color3B const& color);
    std::shared_ptr<Tileset> const& getFillTileset() const { return fill_; }
    std::shared_ptr<GUILabel> const& getTextLabel() const { return label_; }
    std::string const& getFont() const { return font_; }
    // The visible part of the fill, in widget units.
    engine::Rect const& getFillRect() const { return fillRect_; }

    void setWidthAndHeight(int width, int height) override;

private:
    void makeLabel_(std::string const& text);

    std::shared_ptr<Tileset> fill_;
    std::shared_ptr<GUILabel> label_;
    int progress_ = 0;
    std::string font_;
    engine::Rect fillRect_;
};
