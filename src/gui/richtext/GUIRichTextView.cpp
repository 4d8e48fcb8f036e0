// The rich-text view, its text look and the escaping of outside text. GL
// thread only.
#include "gui/richtext/GUIRichTextView.h"

#include "app/text/Markup.h"
#include "gui/richtext/ChatTags.h"

#include <algorithm>

namespace RichText {

std::string escape(std::string const& text) {
    return Utils::escapeMarkup(text);
}

std::string plainText(std::string const& markup) {
    std::string out;
    std::size_t text = 0;
    // No chat tag can close past the last '}'.
    std::size_t const lastClose = markup.rfind('}');
    auto flush = [&](std::size_t upTo) { out += decodeEntities(markup.substr(text, upTo - text)); };
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            std::size_t const end = markup.find('>', i);
            if (end == std::string::npos) break;
            flush(i);
            i = text = end + 1;
            continue;
        }
        ChatTag tag;
        std::size_t end = 0;
        if (markup[i] == '{' && lastClose != std::string::npos && i < lastClose &&
            readChatTag(markup, i, tag, end)) {
            flush(i);
            out += tag.shownText();
            i = text = end;
            continue;
        }
        ++i;
    }
    // A '<' without its '>' ends the text, as before.
    std::size_t const stop = std::min(markup.size(), markup.find('<', text));
    flush(stop);
    return out;
}

} // namespace RichText

GUIRichTextView::GUIRichTextView(engine::Size const& size)
    : GUIFrame(size), followHeight_(size.height == 0) {}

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
    // A view of a fixed width wraps its text there; an automatic one is one line.
    int const wrap = getIsAutoWidth() ? 0 : std::max(getClientWidth(), 0);
    label_ = GUILabel::labelWithString(RichText::plainText(text), look.fontFace, wrap,
                                       look.labelAlignment(), false);
    label_->setLineSpacing(lineSpacing);
    label_->setColor(look.color);
    addWidget(label_);
    if (getIsAutoWidth()) {
        setWidthAndHeight(label_->getWidth() + getClientLeft() + getClientRight(),
                          label_->getHeight() + getClientBottom() + getClientTop());
        label_->setPosition(getClientLeft(), getClientBottom());
        return;
    }
    if (followHeight_)
        setWidthAndHeight(getWidth(), label_->getHeight() + getClientBottom() + getClientTop());
    int x = getClientLeft();
    if (look.align == 2) x += (getClientWidth() - label_->getWidth()) / 2;
    if (look.align == 1) x += getClientWidth() - label_->getWidth();
    label_->setPosition(x, getClientBottom());
}
