// The engine's single-line text field on the soft keyboard (GUITextEdit):
// drawn by a bitmap-font or a TrueType label, chosen when it is made. It
// shows its placeholder (in the placeholder colour) while empty, one star
// per character in password mode, and always answers reads with the real
// text. Typed text passes the filter (kind 1: only the trailing run of
// digits of a typed chunk goes in) and the maximum number of characters (off
// at 0 or below); a newline in it is cut off and reported as the return key,
// a tab likewise as the tab key. Text that is not valid UTF-8 is dropped.
//
// Its delegate is asked before each step and answers whether the field goes
// on; it is told of attaching (also when the keyboard shows), detaching,
// insertions, deletions, return, tab and every change of the field's size.
// GL thread only.
#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Node.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/IMEDispatcher.h"
#include "platform/text/TrueTypeLabel.h"

#include <memory>
#include <string>

namespace engine {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // `keyboardShowing`: false when asked to attach, true when the keyboard
    // shows for the attached field. Each answer says "allow".
    virtual bool onTextFieldAttachWithIME(TextField* /*sender*/, bool /*keyboardShowing*/) {
        return true;
    }
    virtual bool onTextFieldDetachWithIME(TextField* /*sender*/) { return true; }
    virtual bool onTextFieldInsertText(TextField* /*sender*/, std::wstring const& /*text*/,
                                       int /*length*/) {
        return true;
    }
    virtual bool onTextFieldDeleteBackward(TextField* /*sender*/, wchar_t /*deleted*/) {
        return true;
    }
    // True when the delegate drew the field itself.
    virtual bool onDraw(TextField* /*sender*/) { return false; }
    // True asks the field to close the keyboard.
    virtual bool onReturnPressed(TextField* /*sender*/) { return false; }
    virtual bool onTabPressed(TextField* /*sender*/) { return false; }
    virtual void onTextFieldResized(TextField* /*sender*/) {}
    virtual bool isAttachedWithIME() { return false; }
};

class TextField : public Node, public IMEDelegate {
public:
    // Null when the font cannot be had.
    static std::shared_ptr<TextField> createWithBitmapFont(std::string const& placeholder,
                                                           std::string const& fontFile,
                                                           int width = 0, int alignment = 0);
    static std::shared_ptr<TextField> createWithTrueType(std::string const& placeholder,
                                                         std::string const& face, float pointSize,
                                                         Size const& dimensions = {},
                                                         int alignment = 0);

    bool isTrueType() const { return static_cast<bool>(ttf_); }
    std::shared_ptr<BitmapFontLabel> const& getBitmapLabel() const { return bitmap_; }
    std::shared_ptr<TrueTypeLabel> const& getTrueTypeLabel() const { return ttf_; }

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    // Attached: the keyboard is shown with the field's text.
    bool attachWithIME() override;
    // Detached: the keyboard is hidden.
    bool detachWithIME() override;
    bool isAttachedWithIME() const { return IMEDispatcher::shared().isAttached(this); }

    void setString(std::string const& text);
    std::string getString() const;
    // What of `utf8` typing would let in at the end of the current text:
    // the filter and the room left under the maximum, newlines and tabs
    // dropped. Pasting goes through it.
    std::wstring filterInsertion(std::string const& utf8) const;
    std::wstring const& getWString() const { return text_; }
    void setPlaceHolder(std::string const& text);
    std::string const& getPlaceHolder() const { return placeholder_; }
    void setPasswordMode(bool on);
    bool isPasswordMode() const { return password_; }
    void setTextFilterType(int kind) { filter_ = kind; }
    int getTextFilterType() const { return filter_; }
    void setMaximumNumberOfCharacters(int count) { maximum_ = count; }
    int getMaximumNumberOfCharacters() const { return maximum_; }

    void setColor(Color3B const& color);
    Color3B getColor() const { return color_; }
    void setPlaceHolderColor(Color3B const& color);
    void setOpacity(std::uint8_t opacity);

    // The text as shown (stars, or the placeholder).
    std::wstring getShownWString() const;

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(ContentHash&) const override { return false; }

    // IMEDelegate.
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(char const* text, int length) override;
    void deleteBackward() override;
    // Never the password.
    std::string getContentText() override { return password_ ? std::string() : getString(); }
    void keyboardWillShow() override;

private:
    void refresh();

    std::shared_ptr<BitmapFontLabel> bitmap_;
    std::shared_ptr<TrueTypeLabel> ttf_;
    TextFieldDelegate* delegate_ = nullptr;
    std::wstring text_;
    std::string placeholder_;
    bool password_ = false;
    int filter_ = 0;
    int maximum_ = 0;
    Color3B color_{255, 255, 255};
    // Dark enough to read on the light edit fields it is shown in.
    Color3B placeholderColor_{96, 96, 96};
};

} // namespace engine
