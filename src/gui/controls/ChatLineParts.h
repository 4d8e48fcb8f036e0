// ChatLineParts: what both chat lines (the text field's and the rich text
// edit's) put around their text: the chat-language flag at the left, the
// prompt items (recipients' names and the like) after it, the strip of chat
// buttons (paste, lock, smiles, only my messages, clear) at the right, and
// the one layout that shares the line's width among them and the text. The
// line owns the parts, adds them through build() and addButtons() and calls
// place() from its own layout. GL thread only.
#pragma once

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <vector>

class ChatLineParts {
public:
    // Tags the chat buttons and the flag report to the chat panel with.
    enum ChatTag {
        TagLock = -157,
        TagSmiles = -156,
        TagOnlyMy = -155,
        TagClear = -154,
        TagFlags = -168
    };

    // Makes the flag frame and the prompt list and adds them to the line;
    // pinned parts stay put when the line lays out its children.
    void build(GUIFrame& line, bool pinned);

    // Each returns after the prompt width is current; the line lays out.
    void add(std::shared_ptr<GUIWidget> const& widget);
    void remove(std::shared_ptr<GUIWidget> const& widget);
    void clear();
    void setFlagVisible(bool on);
    // The flag of the language of that bit of the "langs" enumeration.
    void setLangBit(int bit);
    // Once: false when the buttons were added before. The paste button runs
    // onPaste; the others and the flag report to chatPanel.
    bool addButtons(GUIFrame& line, GUIWidget* chatPanel, std::function<void()> onPaste);

    // Lays the parts out in a line of width W and height H and gives the
    // text frame the rest: prompt items wider than the room are cut to show
    // their end, leaving the text a narrow strip.
    void place(int W, int H, GUIFrame& text) const;

    std::vector<std::shared_ptr<GUIWidget>>& getPromptItems() { return promptItems_; }
    int getPromptWidth() const { return promptWidth_; }
    std::shared_ptr<GUIListPanel> const& getPromptList() const { return promptList_; }
    std::shared_ptr<GUIFrame> const& getFlagsFrame() const { return flagsFrame_; }
    std::shared_ptr<GUIFrame> const& getChatButtonsFrame() const { return chatButtonsFrame_; }
    std::shared_ptr<GUIPushButton> const& getLockButton() const { return lockButton_; }
    std::shared_ptr<GUIPushButton> const& getOnlyMyButton() const { return onlyMyButton_; }
    std::shared_ptr<GUIPushButton> const& getSmilesButton() const { return smilesButton_; }

private:
    std::vector<std::shared_ptr<GUIWidget>> promptItems_;
    int promptWidth_ = 0;
    std::shared_ptr<GUIListPanel> promptList_;
    std::shared_ptr<GUIFrame> flagsFrame_;
    std::shared_ptr<GUIFrame> chatButtonsFrame_;
    std::shared_ptr<GUIPushButton> lockButton_, onlyMyButton_, smilesButton_;
};
