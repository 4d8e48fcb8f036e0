// The multiline bitmap-font label every window's captions are drawn with
// (GUILabel, text fields): a text laid out with a BitmapFont at a wrap width,
// alignment and single-line flag (TextLayout says how), drawn as one batch of
// glyph quads per page. Its content size is the laid-out text's; colour and
// opacity tint every glyph. Text is UTF-8; what is not valid UTF-8 is
// dropped. A new text is laid out and drawn again only from the line its
// first change reaches to the first line after it that starts as it did (a
// keystroke costs about the same in a long text as in a short one): the
// glyph quads stand relative to the label's top, where the page batches
// sit, so lines added or taken away below move none of them, and the
// glyphs after the edit move by whole lines.
// GL thread only.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Node.h"
#include "platform/render/SpriteBatch.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextLayout.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BitmapFontLabel : public Node {
public:
    // One glyph batch per font page.
    using Pages = boost::container::small_vector<std::shared_ptr<SpriteBatch>, 1>;

    // Null when the font file cannot be had.
    static std::shared_ptr<BitmapFontLabel> create(std::string text, std::string const& fontFile,
                                                   int width = 0, int alignment = 0,
                                                   bool singleLine = false);
    static std::shared_ptr<BitmapFontLabel> createWithFont(std::string text,
                                                           std::shared_ptr<BitmapFont> font,
                                                           int width = 0, int alignment = 0,
                                                           bool singleLine = false);

    void setString(std::string const& text);
    void setString(std::string const& text, int width, int alignment, bool singleLine);
    std::string const& getString() const { return text_; }
    // The text as shown, one element per character (cut when single-line).
    std::wstring getWString() const;

    void setLineSpacing(int pixels);
    int getLineSpacing() const { return lineSpacing_; }
    int getLineHeight() const { return font_->getLineHeight(); }
    // The height the text would take at the width (wrapping, never cut).
    int getStringHeight(std::string const& text, int width) const;
    int getWidth() const { return width_; }
    int getAlignment() const { return alignment_; }
    bool isSingleLine() const { return singleLine_; }

    // Label space, origin bottom left: the caret before character `place`
    // stands at x, its line's bottom at y.
    Point caretPlaceToPosition(int place) const { return layout_.caretPosition(place); }
    int caretPositionToPlace(Point const& point) const { return layout_.caretPlace(point); }
    TextLayout const& getLayout() const { return layout_; }

    void setColor(Color3B const& color);
    Color3B getColor() const { return color_; }
    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }

    std::shared_ptr<BitmapFont> const& getFont() const { return font_; }
    // One glyph batch per font page, standing at the label's top.
    Pages const& getPages() const { return pages_; }

private:
    void relayout();
    // The glyph quads after a relayout: those of the characters laid out
    // again are made anew, those after them moved.
    void rebuildQuads(TextChange const& change);

    std::shared_ptr<BitmapFont> font_;
    std::string text_;
    int width_ = 0;
    int alignment_ = 0;
    bool singleLine_ = false;
    int lineSpacing_ = 0;
    Color3B color_{255, 255, 255};
    std::uint8_t opacity_ = 255;
    TextLayout layout_;
    Pages pages_;
    // Per page, the character each of its quads draws, ascending. Kept in
    // the label for a short text on a font of one page, the common case.
    boost::container::small_vector<boost::container::small_vector<std::uint32_t, 24>, 1> quadChars_;
};

} // namespace engine
