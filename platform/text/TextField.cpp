/*
 * Holds the real text as wide characters and mirrors it into one child label. Typed input arrives
 * from the dispatcher, is cut at a control key, filtered, offered to the delegate and trimmed to
 * the maximum before it is appended. Changes to the text, placeholder, colours or password mode
 * end in refresh, which picks what to show and takes the field's size from the label. Delegate
 * callbacks can change the field while it is working, so the text is checked again after them.
 */
#include "platform/text/TextField.h"

#include "platform/base/Utf.h"
#include "platform/engine/GLView.h"

#include <algorithm>

namespace engine {

namespace {

std::string utf8Of(std::wstring const& text) {
    return utf32ToUtf8Dropping(std::u32string(text.begin(), text.end()));
}

} // namespace

std::shared_ptr<TextField> TextField::createWithBitmapFont(std::string const& placeholder,
                                                           std::string const& fontFile, int width,
                                                           int alignment) {
    auto label = BitmapFontLabel::create("", fontFile, width, alignment, false);
    if (!label) return nullptr;
    auto field = std::make_shared<TextField>();
    field->bitmap_ = label;
    label->setAnchorPoint({0, 0});
    field->addChild(label);
    // Comes after the label is stored, because it runs refresh, which fills the label and sizes
    // the field from it.
    field->setPlaceHolder(placeholder);
    return field;
}

std::shared_ptr<TextField> TextField::createWithTrueType(std::string const& placeholder,
                                                         std::string const& face, float pointSize,
                                                         Size const& dimensions, int alignment) {
    auto label = TrueTypeLabel::create("", dimensions, alignment, face, pointSize);
    if (!label) return nullptr;
    auto field = std::make_shared<TextField>();
    field->ttf_ = label;
    label->setAnchorPoint({0, 0});
    field->addChild(label);
    field->setPlaceHolder(placeholder);
    return field;
}

bool TextField::attachWithIME() {
    // Also succeeds when the field is already attached, so a repeated call shows the keyboard
    // again with the current text.
    if (!IMEDelegate::attachWithIME()) return false;
    // A password never goes to the keyboard (which may keep or show it).
    GLView::shared().setIMEKeyboardState(true, password_ ? std::string() : getString());
    IMEDispatcher::shared().dispatchKeyboardWillShow();
    IMEDispatcher::shared().dispatchKeyboardDidShow();
    return true;
}

bool TextField::detachWithIME() {
    // A field that isn't attached stops here and leaves the keyboard alone, as another field may
    // be using it.
    if (!IMEDelegate::detachWithIME()) return false;
    GLView::shared().setIMEKeyboardState(false);
    return true;
}

bool TextField::canAttachWithIME() {
    // Without a delegate the field agrees, where the base class would refuse.
    return !delegate_ || delegate_->onTextFieldAttachWithIME(this, false);
}

bool TextField::canDetachWithIME() {
    return !delegate_ || delegate_->onTextFieldDetachWithIME(this);
}

void TextField::keyboardWillShow() {
    // Only a notice at this point: the answer is ignored.
    if (delegate_) delegate_->onTextFieldAttachWithIME(this, true);
}

// Unlike insertText, this joins the text around a newline instead of stopping there: with filter
// 1, "12\n34" gives "1234" here, while typing it inserts "12".
std::wstring TextField::filterInsertion(std::string const& utf8) const {
    std::string chunk;
    for (char c : utf8)
        if (c != '\n' && c != '\r' && c != '\t') chunk += c;
    std::u32string typed = utf8ToUtf32Dropping(chunk);
    if (filter_ == 1) {
        std::size_t start = typed.size();
        while (start > 0 && typed[start - 1] >= U'0' && typed[start - 1] <= U'9') --start;
        typed.erase(0, start);
    }
    std::wstring wide(typed.begin(), typed.end());
    if (maximum_ > 0) {
        // Compared before subtracting, since setString can store more than the maximum and the
        // unsigned difference would wrap around. With 7 characters and a maximum of 5 the room is
        // 0.
        std::size_t const room = text_.size() < static_cast<std::size_t>(maximum_)
                                     ? static_cast<std::size_t>(maximum_) - text_.size()
                                     : 0;
        if (wide.size() > room) wide.resize(room);
    }
    return wide;
}

void TextField::insertText(char const* text, int length) {
    if (!text || length <= 0) return;
    std::string chunk(text, static_cast<std::size_t>(length));
    // Only the first newline or tab counts, and what follows it is discarded: "ab\ncd" inserts
    // "ab" and then reports return.
    std::size_t stop = chunk.find_first_of("\n\t");
    char key = stop == std::string::npos ? 0 : chunk[stop];
    if (stop != std::string::npos) chunk.resize(stop);

    std::u32string typed = utf8ToUtf32Dropping(chunk);
    if (filter_ == 1) {
        // Walks back from the end over digits: "a12b34" keeps "34", and "12a" keeps nothing.
        std::size_t start = typed.size();
        while (start > 0 && typed[start - 1] >= U'0' && typed[start - 1] <= U'9') --start;
        typed.erase(0, start);
    }
    // A full field doesn't offer the text to the delegate, but the return or tab key below is
    // still reported.
    bool full = maximum_ > 0 && text_.size() >= static_cast<std::size_t>(maximum_);
    if (!typed.empty() && !full) {
        std::wstring wide(typed.begin(), typed.end());
        if (!delegate_ ||
            delegate_->onTextFieldInsertText(this, wide, static_cast<int>(wide.size()))) {
            // The delegate may have changed the text (emptied it) meanwhile.
            if (maximum_ > 0) {
                // Measured after the delegate's answer, so the delegate sees the untrimmed text.
                // With a maximum of 5, 3 characters held and 4 typed, it is offered 4 and 2 go in.
                std::size_t room = text_.size() < static_cast<std::size_t>(maximum_)
                                       ? static_cast<std::size_t>(maximum_) - text_.size()
                                       : 0;
                if (wide.size() > room) wide.resize(room);
            }
            if (!wide.empty()) {
                text_ += wide;
                refresh();
            }
        }
    }
    // Handled after the insertion, so the delegate reads the finished text. Its true answer leads
    // to an ordinary detach, which canDetachWithIME can still refuse.
    if (key == '\n') {
        if (delegate_ && delegate_->onReturnPressed(this)) detachWithIME();
    } else if (key == '\t') {
        if (delegate_ && delegate_->onTabPressed(this)) detachWithIME();
    }
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    wchar_t last = text_.back();
    if (delegate_ && !delegate_->onTextFieldDeleteBackward(this, last)) return;
    // The delegate may have emptied the text in the callback, and pop_back on an empty string is
    // undefined.
    if (text_.empty()) return;
    text_.pop_back();
    refresh();
}

// Replaces the text without the filter, the maximum or the delegate's consent; the delegate hears
// of it only if the size changes.
void TextField::setString(std::string const& text) {
    std::u32string code = utf8ToUtf32Dropping(text);
    text_.assign(code.begin(), code.end());
    refresh();
}

std::string TextField::getString() const {
    return utf8Of(text_);
}

void TextField::setPlaceHolder(std::string const& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setPasswordMode(bool on) {
    password_ = on;
    refresh();
}

void TextField::setColor(Color3B const& color) {
    color_ = color;
    refresh();
}

void TextField::setPlaceHolderColor(Color3B const& color) {
    placeholderColor_ = color;
    refresh();
}

// Goes straight to the label, as neither the shown text nor the size depends on it.
void TextField::setOpacity(std::uint8_t opacity) {
    if (bitmap_) bitmap_->setOpacity(opacity);
    if (ttf_) ttf_->setOpacity(opacity);
}

std::wstring TextField::getShownWString() const {
    // Tested before password mode, so a placeholder stays readable in a password field.
    if (text_.empty()) {
        std::u32string code = utf8ToUtf32Dropping(placeholder_);
        return std::wstring(code.begin(), code.end());
    }
    if (password_) return std::wstring(text_.size(), L'*');
    return text_;
}

void TextField::refresh() {
    std::wstring shown = getShownWString();
    std::string utf8 = utf8Of(shown);
    Color3B color = text_.empty() ? placeholderColor_ : color_;
    Size size;
    if (bitmap_) {
        bitmap_->setString(utf8);
        bitmap_->setColor(color);
        size = bitmap_->getContentSize();
    } else if (ttf_) {
        ttf_->setString(utf8);
        ttf_->setColor(color);
        size = ttf_->getContentSize();
    }
    // Compared before the new size is stored and reported after, so the delegate reads the new
    // size in its callback.
    bool resized = !(size == getContentSize());
    setContentSize(size);
    if (resized && delegate_) delegate_->onTextFieldResized(this);
}

void TextField::visit() {
    // A true answer skips Node::visit, and with it the label. A hidden field doesn't ask the
    // delegate.
    if (delegate_ && getIsVisible() && delegate_->onDraw(this)) return;
    Node::visit();
}

} // namespace engine
