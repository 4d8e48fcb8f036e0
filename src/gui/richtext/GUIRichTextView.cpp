// The rich-text view, its text look and the escaping of outside text. GL
// thread only.
#include "gui/richtext/GUIRichTextView.h"

namespace RichText {

std::string escape(std::string const& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string plainText(std::string const& markup) {
    static std::pair<char const*, char> const entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            std::size_t const end = markup.find('>', i);
            if (end == std::string::npos) break;
            i = end + 1;
            continue;
        }
        if (markup[i] == '&') {
            bool matched = false;
            for (auto const& [name, c] : entities)
                if (markup.compare(i, std::char_traits<char>::length(name), name) == 0) {
                    out += c;
                    i += std::char_traits<char>::length(name);
                    matched = true;
                    break;
                }
            if (matched) continue;
        }
        out += markup[i++];
    }
    return out;
}

} // namespace RichText

GUIRichTextView::GUIRichTextView(engine::Size const& size) : GUIFrame(size) {}

std::shared_ptr<GUICustomRichTextView>
GUICustomRichTextView::customRichText(engine::Size const& size) {
    return Morvik::create<GUICustomRichTextView>(size);
}

void GUIRichTextView::pushDecoration(TextDecoration const& decoration) {
    decorations_.push_back(decoration);
}

TextDecoration const& GUIRichTextView::currentDecoration() const {
    static TextDecoration const standard;
    return decorations_.empty() ? standard : decorations_.back();
}

void GUIRichTextView::setText(std::string const& text, int lineSpacing, bool force) {
    if (hasText_ && !force && text == text_) return;
    text_ = text;
    hasText_ = true;
    TextDecoration const& look = currentDecoration();
    if (label_) removeWidget(label_);
    label_ =
        GUILabel::labelWithString(RichText::plainText(text), look.font, 0, look.alignment, false);
    label_->setLineSpacing(lineSpacing);
    label_->setColor(look.color);
    addWidget(label_);
    if (!getIsAutoWidth()) return;
    setWidthAndHeight(label_->getWidth() + getClientLeft() + getClientRight(),
                      label_->getHeight() + getClientBottom() + getClientTop());
    label_->setPosition(getClientLeft(), getClientBottom());
}
