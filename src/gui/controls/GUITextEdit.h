// GUITextEdit: the single-line text input (chat line, login fields, rename
// and search fields, the text-entry dialog). It wraps the engine's text
// field on the soft keyboard and adds the skins that swap while editing, an
// optional cursor sharing one 4 s blink, prompt items in front of the text,
// a chat mode (language flag, chat buttons, Evt 305 on every resize), paste
// from the clipboard (Evt 11) and the editing actions to its delegate: 332
// attach, 337 keyboard showing, 333 detach, 334 return or tab, 335 insert,
// 336 delete, each a frame later. A password field hands the keyboard an
// empty text. GL thread only.
#pragma once

#include "gui/controls/ChatLineParts.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string>
#include <vector>

// Declares a one-line text input and the action codes it sends to its delegate. The input is a
// frame around an engine text field and is that field's private delegate, so the field's callbacks
// come in through protected virtual methods and leave as actions. Settings for keyboard and
// cleaning are stored and take effect at a later attach or edit, while text settings go straight
// to the field. The chat line's extra parts are held by a separate member, to which the prompt and
// button methods forward.
enum : int {
    EvtTextEditAttach = 332,
    EvtTextEditDetach = 333,
    EvtTextEditReturn = 334,
    EvtTextEditInsert = 335,
    EvtTextEditDelete = 336,
    EvtTextEditShowing = 337,
};

// Create it through textEdit, so that init_construct can build the frame and field; the
// constructor just stores its arguments. Private inheritance keeps the engine callbacks out of the
// public interface.
class GUITextEdit : public GUIFrame, private engine::TextFieldDelegate {
public:
    // Seconds in one half of the blink: the cursor shows for this long and is then hidden for as
    // long.
    static constexpr double kBlinkTime = 4.0;
    using ChatTag = ChatLineParts::ChatTag;

    static std::shared_ptr<GUITextEdit> textEdit(engine::Size const& size, bool detachOnReturn,
                                                 TextDecoration const& decoration,
                                                 bool withCursor) {
        return Morvik::create<GUITextEdit>(size, detachOnReturn, decoration, withCursor);
    }

    GUITextEdit(engine::Size const& size, bool detachOnReturn, TextDecoration decoration,
                bool withCursor);
    ~GUITextEdit() override;
    void init_construct() override;

    virtual bool isAttachedWithIME() const;
    // The engine field's question, the same answer.
    bool isAttachedWithIME() override { return getEditMode(); }
    // Being const, this picks the const isAttachedWithIME, so the non-const overload that calls it
    // does not call itself. A subclass that changes the answer should override the const one.
    bool getEditMode() const { return isAttachedWithIME(); }
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    std::wstring const& getWString() const;
    std::string getString() const;
    virtual void setString(std::string const& text);
    virtual void setWString(std::wstring const& text);
    virtual void setPasswordMode(bool on);
    virtual void setPlaceHolder(std::string const& text);
    virtual std::string getPlaceHolder() const;
    virtual void setTextFilterType(int kind);
    virtual void setMaximumNumberOfCharacters(int count);

    // Stored here and handed to the view at the next attachWithIME; a keyboard already open is not
    // changed.
    void setKeyboardType(int kind) { keyboardType_ = kind; }
    int getKeyboardType() const { return keyboardType_; }
    // Every field uses return-key kind 2, whatever is asked.
    void setReturnKeyType(int) { returnKeyType_ = 2; }
    int getReturnKeyType() const { return returnKeyType_; }
    void setNextTextEdit(std::shared_ptr<GUITextEdit> const&) {}
    // While set, the cursor is hidden and the next insert or delete first empties the text.
    void setCleanTextFlag(bool on) { cleanTextFlag_ = on; }
    bool getCleanTextFlag() const { return cleanTextFlag_; }
    // When on, each attach that reports no keyboard showing sets the clean-text flag, so the first
    // edit starts from an empty line.
    void setCleaningMode(bool on) { cleaningMode_ = on; }

    void setNormalTileset(std::shared_ptr<Tileset> tileset);
    void setActiveTileset(std::shared_ptr<Tileset> tileset);
    // Replaces the engine field, which ends any editing in progress. Pointers taken earlier from
    // getField then refer to the old field.
    void setDecoration(TextDecoration const& decoration);
    TextDecoration const& getDecoration() const { return decoration_; }

    void addToPrompt(std::shared_ptr<GUIWidget> const& widget, bool flag);
    void removeFromPrompt(std::shared_ptr<GUIWidget> const& widget);
    void clearPrompt();
    // Gives the list itself; a change made through it does not run doLayout, unlike addToPrompt
    // and removeFromPrompt.
    std::vector<std::shared_ptr<GUIWidget>>& getPromptItems() {
        return chatParts_.getPromptItems();
    }
    int getPromptWidth() const { return chatParts_.getPromptWidth(); }

    void setChatMode(bool on) { chatMode_ = on; }
    bool getChatMode() const { return chatMode_; }
    void setFlagEnabled(bool on);
    void setCurLangBit(int bit);
    void addChatButtons(GUIWidget* chatPanel);

    void setWidthAndHeight(int width, int height) override;
    void updateCursorPosition();
    void doLayout();

    // Null before init_construct, or if the engine could not create the field.
    std::shared_ptr<engine::TextField> const& getField() const { return field_; }
    std::shared_ptr<GUIFrame> const& getTextFrame() const { return textFrame_; }
    std::shared_ptr<GUIListPanel> const& getPromptList() const {
        return chatParts_.getPromptList();
    }
    std::shared_ptr<GUIFrame> const& getFlagsFrame() const { return chatParts_.getFlagsFrame(); }
    std::shared_ptr<GUIPushButton> const& getLockButton() const {
        return chatParts_.getLockButton();
    }
    std::shared_ptr<GUIPushButton> const& getOnlyMyButton() const {
        return chatParts_.getOnlyMyButton();
    }
    std::shared_ptr<GUIPushButton> const& getSmilesButton() const {
        return chatParts_.getSmilesButton();
    }
    std::shared_ptr<GUIFrame> const& getChatButtonsFrame() const {
        return chatParts_.getChatButtonsFrame();
    }
    std::shared_ptr<GUILabel> const& getCursorLabel() const { return cursorLabel_; }
    static double getBlinkTimer();
    // Shared by all inputs: a positive value shows the cursor of the attached one, zero or less
    // hides it.
    static void setBlinkTimer(double seconds);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    virtual bool onTextFieldAttachWithIME(engine::TextField* sender, bool keyboardShowing) override;
    virtual bool onTextFieldDetachWithIME(engine::TextField* sender) override;
    virtual void onTextFieldResized(engine::TextField* sender) override;
    virtual bool onTextFieldInsertText(engine::TextField* sender, std::wstring const& text,
                                       int length) override;
    virtual bool onTextFieldDeleteBackward(engine::TextField* sender, wchar_t deleted) override;
    virtual bool onReturnPressed(engine::TextField* sender) override;
    virtual bool onTabPressed(engine::TextField* sender) override;

private:
    void placeField_();
    // The parameter is the same for every code, so a delegate learns just the code and must ask
    // the input for its text.
    void act_(int code) { dispatchAction(code, {0, 0, 1.0f}); }

    std::shared_ptr<engine::TextField> field_;
    std::shared_ptr<GUIFrame> textFrame_;
    // Null unless the input was made with a cursor.
    std::shared_ptr<GUILabel> cursorLabel_;
    ChatLineParts chatParts_;
    TextDecoration decoration_;
    bool hasCursor_;
    // Both must be set for the skins to swap on attach and detach.
    std::shared_ptr<Tileset> normalTileset_, activeTileset_;
    int keyboardType_ = 0;
    int returnKeyType_ = 2;
    bool cleanTextFlag_ = false;
    bool cleaningMode_ = false;
    bool detachOnReturn_;
    // Last positive text height in whole units, used to place the line while the field is empty; 0
    // until some text has been measured.
    int lastTextHeight_ = 0;
    bool chatMode_ = false;
    // The size given at construction, used to make the text frame; later resizes do not update it.
    engine::Size size_;
};
