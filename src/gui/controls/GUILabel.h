// GUILabel: the widget that shows a text, in one of the interface's bitmap
// fonts or, when the device language asks for TrueType fonts, in the font's
// TrueType face (FontConfig gives face, size and colour by the bitmap font
// file). The widget's size always follows the drawn text: the engine label's
// size times the label scale (the bitmap scale XY(1.1), or 1 with TrueType),
// truncated. A TrueType text whose font asks for it gets a one-pixel black
// outline, and is drawn again when the textures come back after a lost GL
// context (Evt 14 on Model).
//
// GUILabelWithCurssor adds a blinking caret and a selection highlight at
// character places; the rich text edit draws on it.
//
// Windows, buttons and rich text views build them; other subsystems derive
// from GUILabel with its seven-argument constructor. GL thread only.
#pragma once

#include "gui/core/Defaults.h"
#include "gui/core/GUIWidget.h"
#include "platform/render/RenderTexture.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/TrueTypeLabel.h"

#include <memory>
#include <string>
#include <string_view>

class GUILabel : public GUIWidget {
public:
    // width 0: no wrapping; alignment 0 left, 1 centre, 2 right; singleLine
    // cuts a bitmap text to one line of the width, "..." ending a cut text.
    // TrueType when the platform says so, at the font's own size.
    // The text is taken over, the font name only read: a label of a
    // temporary text or of a font named by a literal copies neither.
    static std::shared_ptr<GUILabel> labelWithString(std::string text, std::string_view font,
                                                     int width, int alignment, bool singleLine);
    // fontSize 0: the font's own size.
    static std::shared_ptr<GUILabel> labelWithStringEx(std::string text, std::string_view font,
                                                       int width, int alignment, bool singleLine,
                                                       bool trueType, float fontSize);

    GUILabel(std::string text, std::string_view font, int width, int alignment, bool singleLine,
             bool trueType, float fontSize);
    ~GUILabel() override;

    virtual void setLabelScale(float scale);
    float getLabelScale() const { return labelScale_; }
    virtual void setLineSpace(int pixels);
    int getLineSpace() const;
    // The same as setLineSpace.
    void setLineSpacing(int pixels) { setLineSpace(pixels); }
    // The same text again changes nothing.
    virtual void setString(std::string const& text);
    std::string const& getString() const { return bitmap_ ? bitmap_->getString() : text_; }
    virtual std::wstring getWString();
    // Text, wrap width, alignment and flag in one step, always laid out.
    virtual void setStringWithAlign(std::string const& text, int width, int alignment,
                                    bool singleLine);
    int getLineHeight() const;
    int getStringHeight(std::string const& text, int width) const;
    // How far the text moves the pen on its last line, blanks at its end
    // included, scaled: the room a blank takes between words. The widget's
    // width leaves a line's trailing blanks out, so a lone blank is 0 wide.
    int getAdvanceWidth() const;
    // The widget's width keeps the room of the blanks that end the text: for
    // a label that is itself a gap (a blank between two numbers) or that
    // pads its text with blanks.
    void setMeasuresTrailingBlanks(bool on);

    std::string const& getFontFile() const { return *font_; }
    bool getIsTrueType() const { return trueType_; }
    // The engine node drawing the text; null when no label could be made.
    std::shared_ptr<engine::Node> getTextNode() const;
    std::shared_ptr<engine::BitmapFontLabel> const& getBitmapLabel() const { return bitmap_; }
    std::shared_ptr<engine::TrueTypeLabel> const& getTrueTypeLabel() const { return ttf_; }
    std::shared_ptr<engine::RenderTexture> const& getOutline() const { return outline_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void setColor(engine::Color3B const& color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    // Widget-local point of a caret place, scaled.
    engine::Point placeToPoint_(int place) const;
    int pointToPlace_(engine::Point const& point) const;
    engine::Color3B textColor_() const;
    std::uint8_t textOpacity_() const;

private:
    void sizeToText_();
    void rebuildOutline_();

    float labelScale_ = 1.0f;
    std::shared_ptr<engine::BitmapFontLabel> bitmap_;
    std::shared_ptr<engine::TrueTypeLabel> ttf_;
    // The text when no bitmap label holds it (TrueType, or no font).
    std::string text_;
    // Kept once for every label of that font file.
    std::string const* font_;
    FontInfo info_;
    std::shared_ptr<engine::RenderTexture> outline_;
    int lineWidth_;
    int alignment_;
    bool singleLine_;
    bool trueType_;
    float fontSize_;
    bool measuresTrailingBlanks_ = false;
};

class GUILabelWithCurssor : public GUILabel {
public:
    static std::shared_ptr<GUILabelWithCurssor>
    curssorLabelWithString(std::string const& text, std::string const& font, int width,
                           int alignment, bool singleLine, float fontSize);
    static std::shared_ptr<GUILabelWithCurssor>
    curssorLabelWithString(std::string const& text, std::string const& font, int width,
                           int alignment, bool singleLine, bool trueType, float fontSize);

    using GUILabel::GUILabel;

    // -1 hides the caret; the blink clock is not reset.
    void setDrawCurssor(int place);
    int getCurssorPlace() const { return caretPlace_; }
    // The selection runs from the caret place to `place`; the first argument
    // is not read.
    void selectRegion(int, int place);
    void resetSelection() { selectionPlace_ = -1; }
    int getSelectionPlace() const { return selectionPlace_; }
    void refreshCurPos();
    engine::Point curssorPlaceToPos(int place) const;
    engine::Point curssorPlaceToWorldPos(int place) const;
    int curssorPosToPlace(engine::Point const& point) const;
    engine::Point const& getCurssorPos() const { return caretPos_; }
    float getBlinkTime() const { return blinkTime_; }

    // The rectangles drawCurssorAndSelecton fills, in widget-local whole pixels.
    struct Fill {
        int x, y, width, height;
        bool operator==(Fill const&) const = default;
    };
    std::vector<Fill> caretFills() const;
    std::vector<Fill> selectionFills() const;
    void drawCurssorAndSelecton();

    void visit() override;
    bool hashContent(engine::ContentHash& hash) const override;
    void clientUpdate(float dt) override;
    void setLineSpace(int pixels) override;
    void setString(std::string const& text) override;
    void setStringWithAlign(std::string const& text, int width, int alignment,
                            bool singleLine) override;

private:
    int caretPlace_ = -1;
    int selectionPlace_ = -1;
    engine::Point caretPos_;
    engine::Point selectionPos_;
    float blinkTime_ = 0;
};
