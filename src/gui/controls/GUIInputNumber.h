// GUIInputNumber: a one-line number field. It shows a decimal text, sizes
// itself (fixed, or following the text in autosize mode), clips a framed
// fixed-size text to its rectangle, greys its skin while pressed and reports
// taps (309) and wheel turns (339) to its delegate; it never edits itself:
// its owner opens the main GUI's number pad for it. The money display and
// the number pad use it. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIWidget.h"

#include <memory>
#include <string>

class GUIInputNumber : public GUIWidget {
public:
    static std::shared_ptr<GUIInputNumber> inputNumber(engine::Size const& size,
                                                       std::string const& font,
                                                       engine::Color3B const& color, bool framed);
    static std::shared_ptr<GUIInputNumber> inputNumber(std::string const& value,
                                                       std::string const& font,
                                                       engine::Color3B const& color, bool framed);

    GUIInputNumber(engine::Size const& size, std::string font, engine::Color3B color, bool framed);
    GUIInputNumber(std::string value, std::string font, engine::Color3B color, bool framed);
    void init_construct() override;

    void setValue(std::string const& text);
    std::string const& getValue() const { return value_; }
    // The text read the way C's atoi and atof read it.
    int getIntValue() const;
    float getFloatValue() const;

    void setIsAutosize(bool on);
    bool getIsAutosize() const { return autosize_; }
    void refreshSize(bool resize);

    void setIsValueVisible(bool visible);
    bool getIsValueVisible() const;
    void setFontColor(engine::Color3B const& color);
    void setFontOpacity(int opacity);
    std::uint8_t getFontOpacity() const;

    bool getIsFramed() const { return framed_; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void setIsTouched(bool touched) override;

private:
    bool fixedSize_;
    engine::Size size_;
    std::string font_;
    engine::Color3B color_;
    std::shared_ptr<GUILabel> label_;
    std::string value_;
    bool framed_;
    bool autosize_ = false;
    int inset_ = 0;
    int minimumWidth_ = 0;
};
