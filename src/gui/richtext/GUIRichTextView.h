// GUIRichTextView: the widget that shows a text with mark-up. setText cuts
// the text into blocks: "{...}" game tags, "<...>" HTML-like tags (bold, line
// break, font colour), "(...)" smiles, links to the game's information site,
// "*#RRGGBB" colour words and plain text, and lays out one label per word in
// the style of the decoration on top of its stack, in line frames that wrap
// at the view's width, stacked in one content frame. Game tags and smiles do
// nothing here: GUICustomRichTextView (nearly every window's view) fills
// them in. The view also keeps the clickable areas that tags leave
// (RichTextActiveArea), which the subclass turns into taps.
//
// Mark-up errors are never reported: what no rule accepts is drawn as text.
// Outside text enters mark-up only through RichText::escape; its entities are
// decoded where a word becomes a label. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class GUILabel;

namespace RichText {
// Outside text made safe for mark-up (Utils::escapeMarkup): it shows as
// written and opens no tag, colour word or argument.
std::string escape(std::string const& text);
// The plain text of mark-up: HTML-like tags dropped, chat tags shown as
// their names, the entities of escape() decoded.
std::string plainText(std::string const& markup);
} // namespace RichText

// The widgets a block operation made; null for none.
using RichTextWidgets = std::shared_ptr<std::vector<std::shared_ptr<GUIWidget>>>;
// Both null: null; one null: the other itself; else a new list of a's then b's.
RichTextWidgets concatArray(RichTextWidgets a, RichTextWidgets b);

// A clickable rectangle of a rich text, in the content frame's coordinates,
// fixed or following a widget, with the data a tap on it reports.
struct RichTextActiveArea {
    RichTextActiveArea(int left, int bottom, int width, int height, EventData data);
    // Measured from the widget. An "altdata" map in the data becomes the
    // widget's hint, and the widget then catches touches.
    RichTextActiveArea(std::shared_ptr<GUIWidget> widget, EventData data);

    // From the widget given, else the area's own; no widget keeps the
    // rectangle. The widget's parent frame (its line) adds its place.
    void updateWithFrameLayout(GUIWidget* widget);
    // Borders included; re-measures first.
    bool hitTest(engine::Point const& point);
    EventData const& getData() const { return data; }

    std::shared_ptr<GUIWidget> widget;
    EventData data;
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

class GUIRichTextView : public GUIFrame {
public:
    // Placed at the position with its left and bottom edges.
    GUIRichTextView(engine::Size const& size, engine::Point const& position);
    GUIRichTextView();
    ~GUIRichTextView() override;
    static std::shared_ptr<GUIRichTextView> richTextView(std::string const& text);

    // ---- Text and layout ----
    // Builds the content for a new text; the same text again without force
    // changes nothing. The decoration stack is as it was before the call.
    virtual void setText(std::string const& text, int lineSpacing, bool force);
    std::string const& getText() const { return text_; }
    // Every line takes the width.
    void setWidth(int width) override;
    // The frames among the view's children follow its width.
    void updateLines();
    std::shared_ptr<GUIFrame> const& getContentFrame() const { return contentFrame_; }

    // ---- Decorations ----
    void pushDecoration(TextDecoration const& decoration);
    // Never the last one.
    void popDecoration();
    TextDecoration const& getDecoration() const { return decorations_.back(); }

    // ---- Blocks (each takes the frame that receives the lines) ----
    RichTextWidgets processBlocks(GUIFrame* frame, std::string const& text);
    RichTextWidgets processBlock(GUIFrame* frame, std::string const& block);
    // Starts with "*#": pushes the colour, then the text after it.
    virtual RichTextWidgets processColorTag(GUIFrame* frame, std::string const& block);
    virtual RichTextWidgets processInternalLink(GUIFrame* frame, std::string const& block);
    // One label per word.
    virtual RichTextWidgets processText(GUIFrame* frame, std::string const& text);
    // Inner text without the braces; nothing here.
    virtual RichTextWidgets processTag(GUIFrame* frame, std::string const& inner);
    // Inner text without the angle brackets.
    virtual RichTextWidgets processHtmlTag(GUIFrame* frame, std::string const& inner);
    // Inner text without the parentheses; nothing here.
    virtual RichTextWidgets processSmile(GUIFrame* frame, std::string const& inner);
    // Appends to the current line, opening one first when there is none.
    void addVisible(GUIFrame* frame, std::shared_ptr<GUIWidget> const& widget);
    // A one-line label in the top decoration's font and colour.
    std::shared_ptr<GUILabel> arialLabel(std::string text);

    // ---- Block tests ----
    static void getTextToBlocks(std::vector<std::string>& out, std::string const& text);
    static bool isTag(std::string const& block);
    static bool isHtmlTag(std::string const& block);
    static bool isSmile(std::string const& block);
    static bool isColorTag(std::string const& block);
    // A word of the block is an address on the session's information site.
    static bool isInternalLink(std::string const& block);

    // ---- Active areas ----
    void addActiveArea(RichTextActiveArea const& area);
    // The first area holding the point (in the view's coordinates); null for none.
    RichTextActiveArea* hitTest(engine::Point const& point);
    std::vector<RichTextActiveArea> const& getActiveAreas() const { return activeAreas_; }

protected:
    std::shared_ptr<GUIFrame> const& getCurrentLine() const { return currentLine_; }

private:
    void construct_();
    // What processBlock would lay out with processText.
    bool isTextBlock_(std::string const& block) const;
    // The block layout of a line that was filled while the text was built.
    void layOutLine_();
    // Puts the lines opened while the text was built into their frames.
    void placeLines_();

    std::vector<RichTextActiveArea> activeAreas_;
    std::string text_;
    std::shared_ptr<GUIFrame> currentLine_;
    std::shared_ptr<GUIFrame> contentFrame_;
    std::deque<TextDecoration> decorations_;
    // Nesting of processBlocks: a tag's inner text may hold tags again.
    int depth_ = 0;
    bool building_ = false;
    // Lines opened while a text is built, with the frame each goes into and
    // its ordering key; placed together once the text is built.
    struct PendingLine {
        GUIFrame* frame;
        std::shared_ptr<GUIFrame> line;
        int order;
    };
    std::vector<PendingLine> pendingLines_;
};
