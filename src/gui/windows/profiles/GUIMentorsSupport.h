// GUIMentorsSupport: the window in which any player asks the keepers of
// wisdom a question ("mentors_support", "Поддержка"): one multi-line field,
// "Отправить" and "Отмена". Sending hides the form behind "Отправка
// сообщения..." until the server's reply closes the window, with thanks on
// success; a question the session refused to send shows the form again.
// Every opening builds a fresh, empty form. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUILabel;
class GUIRichTextEdit;

class GUIMentorsSupport : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMentorsSupport> createMentorsSupportWindow() {
        return Morvik::create<GUIMentorsSupport>();
    }
    GUIMentorsSupport();
    ~GUIMentorsSupport() override;
    void init_construct() override;

    void setupWidgets();
    void clearWidgets();
    void hideInputBlock();
    void showInputBlock();
    std::wstring formatMessage(std::wstring const& text) const { return text; }
    void onSendMessage();
    void onSendSuccess();
    void onSendFault();

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getPendingSeq() const { return pendingSeq_; }
    std::shared_ptr<GUIWidget> const& getSendButton() const { return sendButton_; }
    std::shared_ptr<GUIWidget> const& getCancelButton() const { return cancelButton_; }
    std::shared_ptr<GUIRichTextEdit> const& getQuestionField() const { return questionField_; }
    std::shared_ptr<GUIFrame> const& getInputBlock() const { return inputBlock_; }
    std::shared_ptr<GUILabel> const& getSendingLabel() const { return sendingLabel_; }

private:
    std::shared_ptr<GUIWidget> sendButton_, cancelButton_;
    std::shared_ptr<GUIRichTextEdit> questionField_;
    std::shared_ptr<GUIFrame> inputBlock_;
    std::shared_ptr<GUILabel> sendingLabel_;
    int pendingSeq_ = 0;
};
