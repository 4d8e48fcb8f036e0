// GUILabel: a text widget in one of the interface's bitmap fonts, or in its
// TrueType replacement when the device language asks for TrueType fonts
// (FontConfig). The widget's size is the laid-out text's times the label's
// scale; colour and opacity tint the text. Windows, buttons and rich text
// views build them. GL thread only.
#pragma once

#include "gui/core/Defaults.h"
#include "gui/core/GUIWidget.h"

#include <memory>
#include <string>

class GUILabel : public GUIWidget {
public:
    // width 0: one line without wrapping; alignment 0 left, 1 centre, 2 right.
    static std::shared_ptr<GUILabel> labelWithString(std::string const& text,
                                                     std::string const& font, int width,
                                                     int alignment, bool flag);

    GUILabel(std::string text, std::string font, int width, int alignment, bool flag);
    void init_construct() override;

    std::string const& getString() const { return text_; }
    std::string const& getFontFile() const { return font_; }
    void setString(std::string const& text);
    void setStringWithAlign(std::string const& text, int width, int alignment, bool flag);
    void setLineSpacing(int pixels);

    void setColor(engine::Color3B const& color) override;
    void setOpacity(std::uint8_t opacity) override;

    // The engine node drawing the text; null when the font cannot be had.
    std::shared_ptr<engine::Node> const& getTextNode() const { return node_; }

private:
    void relayout_();

    std::string text_, font_;
    int wrapWidth_, alignment_;
    bool flag_;
    FontInfo info_;
    bool trueType_ = false;
    std::shared_ptr<engine::Node> node_;
};
