// GUIRichChatEdit: the chat line on the single-line rich text edit: a
// chat-language flag at the left, a row of prompt items (recipients' names
// and the like, made by the chat panel) between the flag and the text, and a
// strip of chat buttons (paste, lock, smiles, only my messages, clear) at the
// right. Every change of the text while edited, outside password mode, is
// announced on Model as Evt 305. The chat panel builds it; GL thread only.
#pragma once

#include "gui/controls/ChatLineParts.h"
#include "gui/richtext/GUIRichTextEdit.h"

#include <memory>
#include <vector>

class GUIRichChatEdit : public GUIRichTextEdit {
public:
    // Tags the chat buttons and the flag report to the chat panel with.
    using ChatTag = ChatLineParts::ChatTag;
    static constexpr ChatTag TagLock = ChatLineParts::TagLock;
    static constexpr ChatTag TagSmiles = ChatLineParts::TagSmiles;
    static constexpr ChatTag TagOnlyMy = ChatLineParts::TagOnlyMy;
    static constexpr ChatTag TagClear = ChatLineParts::TagClear;
    static constexpr ChatTag TagFlags = ChatLineParts::TagFlags;

    // The last flag is not used.
    static std::shared_ptr<GUIRichChatEdit> textEdit(engine::Size const& size, bool detachOnReturn,
                                                     TextDecoration const& decoration, bool flag) {
        return Morvik::create<GUIRichChatEdit>(size, detachOnReturn, decoration, flag);
    }

    using GUIRichTextEdit::GUIRichTextEdit;
    void init_construct() override;

    void setCurLangBit(int bit);
    void setFlagEnabled(bool on);
    // Once: a second call changes nothing.
    void addChatButtons(GUIWidget* chatPanel);

    // attach: open the keyboard too when the line is not being edited.
    void addToPrompt(std::shared_ptr<GUIWidget> const& widget, bool attach);
    void removeFromPrompt(std::shared_ptr<GUIWidget> const& widget);
    void clearPrompt();
    std::vector<std::shared_ptr<GUIWidget>>& getPromptItems() { return parts_.getPromptItems(); }
    int getPromptWidth() const { return parts_.getPromptWidth(); }

    std::shared_ptr<GUIPushButton> const& getLockButton() const { return parts_.getLockButton(); }
    std::shared_ptr<GUIPushButton> const& getOnlyMyButton() const {
        return parts_.getOnlyMyButton();
    }
    std::shared_ptr<GUIPushButton> const& getSmilesButton() const {
        return parts_.getSmilesButton();
    }
    std::shared_ptr<GUIFrame> const& getChatButtonsFrame() const {
        return parts_.getChatButtonsFrame();
    }
    std::shared_ptr<GUIFrame> const& getFlagsFrame() const { return parts_.getFlagsFrame(); }
    std::shared_ptr<GUIListPanel> const& getPromptList() const { return parts_.getPromptList(); }

    // Stored only; this line reads neither.
    void setCleanTextFlag(bool on) { cleanTextFlag_ = on; }
    bool getCleanTextFlag() const { return cleanTextFlag_; }
    void setCleaningMode(bool on) { cleaningMode_ = on; }
    bool getCleaningMode() const { return cleaningMode_; }

    void onTextChanged() override;
    void doLayout() override;

private:
    bool cleanTextFlag_ = false;
    bool cleaningMode_ = false;
    ChatLineParts parts_;
};
