// GUIRichTextEdit: the multi-line text input (the chat message window, the
// clan information page, the mentors' and support answers, trade conditions,
// the moderators' pages) and, in its single-line form, the base of the chat
// line (GUIRichChatEdit). It does not use the engine's text field: it is the
// keyboard's input-method delegate itself and keeps the text, the cursor and
// the selection. While edited it shows the raw text with cursor and selection
// in a GUILabelWithCurssor; otherwise the same text goes through a rich-text
// view as mark-up, so smiles and tags show rendered (windows that fill it
// with outside text escape that text first).
//
// Password mode shows the last typed character for one second and never
// hands the password to the keyboard; a digits-only filter, a character
// limit (an insertion is cut to the room left), the clipboard (Evt 11 paste,
// Evt 12 copy), cursor keys (Evt 3: 79 right, 80 left) and giving up the
// keyboard on a touch elsewhere (Evt 6) while edited. Actions to the
// delegate, a frame later: 332 attached, 333 detached, 334 return or tab in
// the single-line form. Windows build it; GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "platform/text/IMEDispatcher.h"

#include <memory>
#include <string>

class GUIRichTextEdit : public GUIFrame, public engine::IMEDelegate {
public:
    // The multi-line form; height 0 makes the control grow with its text.
    static std::shared_ptr<GUIRichTextEdit> textEdit(std::string const& fontFile, int width,
                                                     int height) {
        return Morvik::create<GUIRichTextEdit>(fontFile, width, height);
    }
    // The single-line form: the text aligned by the decoration, scrolled to
    // keep the cursor in sight, return and tab mean "done". The last flag is
    // not used.
    static std::shared_ptr<GUIRichTextEdit> textEdit(engine::Size const& size, bool detachOnReturn,
                                                     TextDecoration const& decoration, bool flag) {
        return Morvik::create<GUIRichTextEdit>(size, detachOnReturn, decoration, flag);
    }

    GUIRichTextEdit(std::string fontFile, int width, int height);
    GUIRichTextEdit(engine::Size const& size, bool detachOnReturn, TextDecoration decoration,
                    bool flag);
    ~GUIRichTextEdit() override;
    void init_construct() override;

    // Set-up, once after creating.
    void setDefaults();
    void setDetachWhenLooseFocuse(bool on) { detachWhenLooseFocuse_ = on; }
    bool getDetachWhenLooseFocuse() const { return detachWhenLooseFocuse_; }
    void setKeyboardType(int kind) { keyboardType_ = kind; }
    // On: the view shows the text as it stands (Utils::escapeMarkup), for a
    // player's text; the editor and getString keep the raw text.
    void setPlainView(bool on);
    int getKeyboardType() const { return keyboardType_; }
    // Every field uses return-key kind 2, whatever is asked.
    void setReturnKeyType(int) { returnKeyType_ = 2; }
    int getReturnKeyType() const { return returnKeyType_; }
    void setNextTextEdit(std::shared_ptr<GUIRichTextEdit> const&) {}
    void setNormalTileset(std::shared_ptr<Tileset> tileset);
    void setActiveTileset(std::shared_ptr<Tileset> tileset);
    void setPlaceHolder(std::string const& text);
    std::string getPlaceHolder() const;
    // These three apply from the next display or edit: the text already
    // there is neither re-starred nor cut.
    void setPasswordMode(bool on) { passwordMode_ = on; }
    bool getPasswordMode() const { return passwordMode_; }
    // 1 lets only digits in.
    void setTextFilterType(int kind) { textFilterType_ = kind; }
    int getTextFilterType() const { return textFilterType_; }
    // None at 0 or below.
    void setMaximumNumberOfCharacters(int count) { maximumNumberOfCharacters_ = count; }
    int getMaximumNumberOfCharacters() const { return maximumNumberOfCharacters_; }

    // Text.
    std::wstring const& getWString() const { return text_; }
    std::string getString() const;
    void setWString(std::wstring const& text);
    void setString(std::string const& utf8);
    std::string getSelectedText() const;
    bool removeSelectedText();
    void resetSelectedText() { selectionEnd_ = -1; }
    int getCursorPos() const { return cursorPos_; }
    int getSelectionEnd() const { return selectionEnd_; }

    // The keyboard. Both return the engine's answer.
    bool attachWithIME() override;
    bool detachWithIME() override;
    bool getEditMode() const { return editMode_; }
    void setEditMode(bool on);

    // The engine's input-method calls.
    bool canAttachWithIME() override;
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void setText(char const* text, int length) override;
    void insertText(char const* text, int length) override;
    void deleteBackward() override;
    void deleteForward() override;
    // What the keyboard starts from; empty in password mode.
    std::string getContentText() override;
    void keyboardWillShow() override {}
    void keyboardDidShow() override {}
    void keyboardWillHide() override { detachWithIME(); }
    void keyboardDidHide() override {}

    // Hooks and layout.
    // Called after every change of the text or of what is shown.
    virtual void onTextChanged() {}
    virtual void doLayout();
    void setWidthAndHeight(int width, int height) override;
    void checkFiledsPositions();
    void onChangeCurssorPosition();
    void applyInputText();
    void onTabPressed();
    void removeTextFromRichTextEdit();

    std::shared_ptr<GUICustomRichTextView> const& getRichTextView() const { return richTextView_; }
    std::shared_ptr<GUILabelWithCurssor> const& getCursorLabel() const { return cursorLabel_; }
    std::shared_ptr<GUIFrame> const& getInnerFrame() const { return innerFrame_; }
    bool isSingleLine() const { return singleLine_; }
    TextDecoration const& getDecoration() const { return decoration_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    // Seconds the last typed character of a password stays in clear.
    static constexpr float kRevealTime = 1.0f;

private:
    void act_(int code) { dispatchAction(code, {0, 0, 1.0f}); }
    std::string shown_(bool revealLast) const;
    // What the view is given: shown_(false), escaped in plain view.
    std::string viewed_() const;
    void showInLabel_(bool revealLast);
    // The selection as a [low, high) range of the text; false when there is
    // none that may be taken (not edited, password, empty or outside).
    bool selectionRange_(int& low, int& high) const;
    void placeCursor_(WidgetParam const& param, bool extend);
    void listenWhileEdited_(bool on);

    std::shared_ptr<GUICustomRichTextView> richTextView_;
    std::shared_ptr<GUILabelWithCurssor> cursorLabel_;
    bool editMode_ = false;
    bool detachWhenLooseFocuse_ = true;
    std::wstring text_;
    int cursorPos_ = 0;
    int selectionEnd_ = -1;
    bool singleLine_;
    int returnKeyType_ = 2;
    int keyboardType_ = 0;
    bool detachOnReturn_;
    std::shared_ptr<GUIFrame> innerFrame_;
    std::wstring placeHolder_;
    bool passwordMode_ = false;
    bool plainView_ = false;
    std::shared_ptr<Tileset> normalTileset_, activeTileset_;
    int textFilterType_ = 0;
    int maximumNumberOfCharacters_ = 0;
    TextDecoration decoration_;
    float passwordRevealTimer_ = 0;
    bool passwordRevealPending_ = false;
    // Text to strip before the next edit; nothing sets it today.
    std::string pendingRemoval_;
    std::string fontFile_;
};
