// Rich text as the toolkit's buttons use it: a text look (TextDecoration), a
// view that shows mark-up in the look on top of its style stack, and the one
// function that escapes outside text (a nick, a clan title, a server text)
// before it is placed into mark-up, so it can never open a tag.
//
// This view knows no HTML-like tags yet: it drops them, shows a chat tag
// (ChatTags.h) as the name it carries and the rest as plain text, entities
// decoded, as one label in the look on top of the stack: one line
// for a view of automatic width, else wrapped at its client width, the
// view's height following the text when it was made with height 0. GL
// thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace RichText {
// Outside text made safe for mark-up: '&', '<', '>', '"' and '\'' become
// entities, so the text shows as written and opens no tag.
std::string escape(std::string const& text);
// The plain text of mark-up: HTML-like tags dropped, chat tags shown as
// their names, the entities of escape() decoded.
std::string plainText(std::string const& markup);
} // namespace RichText

class GUIRichTextView : public GUIFrame {
public:
    explicit GUIRichTextView(engine::Size const& size);

    void pushDecoration(TextDecoration const& decoration);
    // Lays the mark-up out; without force the same text is not laid out again.
    void setText(std::string const& text, int lineSpacing, bool force);
    std::string const& getText() const { return text_; }
    // The label showing the text; null before the first setText.
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    TextDecoration const& currentDecoration() const;

private:
    std::vector<TextDecoration> decorations_;
    std::string text_;
    bool hasText_ = false;
    bool followHeight_ = false;
    std::shared_ptr<GUILabel> label_;
};

class GUICustomRichTextView : public GUIRichTextView {
public:
    static std::shared_ptr<GUICustomRichTextView> customRichText(engine::Size const& size);
    using GUIRichTextView::GUIRichTextView;
};
