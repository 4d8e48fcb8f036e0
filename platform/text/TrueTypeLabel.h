// A label drawn with a TrueType face through FreeType (GUILabel and text
// fields when the client uses TrueType fonts): the text is laid out like the
// bitmap-font label's (TextLayout; the line spacing is a float) and rendered
// into its own texture, white with the glyphs' coverage as alpha, which the
// sprite tints with its colour. Dimensions (w, 0): w ≥ 1 wraps at w and
// makes the label that wide. Setting the text always renders anew, so
// handing it the same text after a context loss (Evt 14, which the label
// also answers itself) makes its texture again. Text is UTF-8; what is not
// valid UTF-8 is dropped. The outline flag is kept for the caller, who draws
// the outline (createOutline). GL thread only.
#pragma once

#include "platform/base/Color.h"
#include "platform/render/Sprite.h"
#include "platform/text/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

class TrueTypeLabel : public Sprite {
public:
    // Null when the face's file cannot be opened.
    static std::shared_ptr<TrueTypeLabel>
    create(std::string const& text, Size const& dimensions, int alignment, std::string const& face,
           float pointSize, Color3B const& color = {255, 255, 255}, bool outline = false);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    void setString(std::string const& text);
    // The single-line flag is not used; a width below 1 keeps the old one.
    void setString(std::string const& text, int width, int alignment, bool singleLine);
    std::string const& getString() const { return text_; }
    std::wstring getWString() const;

    void setLineSpacing(float pixels);
    float getLineSpacing() const { return lineSpacing_; }
    int getLineHeight() const;
    int getStringHeight(std::string const& text, int width) const;
    bool hasOutline() const { return outline_; }
    std::string const& getFaceName() const { return faceName_; }
    float getPointSize() const { return pointSize_; }

    Point caretPlaceToPosition(int place) const { return layout_.caretPosition(place); }
    int caretPositionToPlace(Point const& point) const { return layout_.caretPlace(point); }
    TextLayout const& getLayout() const { return layout_; }

    ~TrueTypeLabel() override;
    struct Face;

private:
    void render();

    std::shared_ptr<Face> face_;
    std::shared_ptr<Texture> texture_;
    std::string text_;
    std::string faceName_;
    float pointSize_ = 0;
    float width_ = 0;
    int alignment_ = 0;
    float lineSpacing_ = 0;
    bool outline_ = false;
    TextLayout layout_;
};

} // namespace engine
