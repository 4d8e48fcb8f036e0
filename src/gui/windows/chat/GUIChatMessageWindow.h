// GUIChatMessageWindow: one chat message in full, opened from the time
// label of its line (MainGUI::showChatMessageDialog). The text is in an
// editable field so that a part of it can be picked; four buttons copy the
// text (as the chat's plain line) to the device clipboard, copy it into the
// chat input, send the message to the mentors (shown to players with a
// mentor or a moderation right) and complain about it. The main GUI makes
// one and keeps it closed. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class ChatMessage;
class GUIFrameButton;
class GUIRichTextEdit;

class GUIChatMessageWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChatMessageWindow> chatMessageWindow() {
        return Morvik::create<GUIChatMessageWindow>();
    }
    GUIChatMessageWindow();
    ~GUIChatMessageWindow() override;
    void init_construct() override;

    // Shows the message and opens; nothing for null.
    void openWithMessage(std::shared_ptr<ChatMessage> const& message);
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<ChatMessage> const& getMessage() const { return message_; }
    std::shared_ptr<GUIRichTextEdit> const& getTextEdit() const { return textEdit_; }
    std::shared_ptr<GUIFrameButton> const& getCopyToClipboardButton() const {
        return copyToClipboardButton_;
    }
    std::shared_ptr<GUIFrameButton> const& getCopyToChatButton() const { return copyToChatButton_; }
    std::shared_ptr<GUIFrameButton> const& getMentorsButton() const { return mentorsButton_; }
    std::shared_ptr<GUIFrameButton> const& getComplainButton() const { return complainButton_; }

private:
    std::shared_ptr<GUIRichTextEdit> textEdit_;
    std::shared_ptr<GUIFrameButton> copyToClipboardButton_;
    std::shared_ptr<GUIFrameButton> copyToChatButton_;
    std::shared_ptr<GUIFrameButton> mentorsButton_;
    std::shared_ptr<GUIFrameButton> complainButton_;
    std::shared_ptr<ChatMessage> message_;
};
