// The chat panel's small companions. GUIChatTimeLabel: the "HH:MM" that
// starts every message line, coloured by the kind of message; a tap opens
// the message window. GUIChatUserBox: the nick box of one addressee in the
// chat input (green: addressed in the open channel, red: private), with a
// cancel and an info button; it holds its input weakly. GUISelectChatLanguageFrame:
// the popup of the player's other chat languages as flags. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"

#include <array>
#include <memory>
#include <string>

class ChatMessage;
class GUISpriteButton;
class GUITextEdit;
class Tileset;

class GUIChatTimeLabel : public GUILabel {
public:
    static std::shared_ptr<GUIChatTimeLabel> chatTimeLabel(std::shared_ptr<ChatMessage> message,
                                                           int lineWidth) {
        return Morvik::create<GUIChatTimeLabel>(std::move(message), lineWidth);
    }
    GUIChatTimeLabel(std::shared_ptr<ChatMessage> message, int lineWidth);
    ~GUIChatTimeLabel() override;
    void init_construct() override;

    std::shared_ptr<ChatMessage> const& getMessage() const { return message_; }
    // "HH:MM" of a server time in the server's zone, seconds dropped.
    static std::string timeText(double msgTime);

private:
    std::shared_ptr<ChatMessage> message_;
};

class GUIChatUserBox : public GUIFrame {
public:
    enum VisualState { Open = 0, Private = 1 };

    static std::shared_ptr<GUIChatUserBox> userBox(std::weak_ptr<GUITextEdit> textEdit,
                                                   std::string const& nick, int state) {
        return Morvik::create<GUIChatUserBox>(std::move(textEdit), nick, state);
    }
    GUIChatUserBox(std::weak_ptr<GUITextEdit> textEdit, std::string nick, int state);
    ~GUIChatUserBox() override;
    void init_construct() override;

    // Any state but 1 shows as the open one.
    void setVisualState(int state);
    int getVisualState() const { return visualState_; }
    std::string const& getNick() const { return nick_; }
    void setLongData(int value) { longData_ = value; }
    int getLongData() const { return longData_; }

    std::shared_ptr<GUILabel> const& getNickLabel() const { return nickLabel_; }
    std::shared_ptr<GUISpriteButton> const& getCancelButton() const { return cancelButton_; }
    std::shared_ptr<GUISpriteButton> const& getInfoButton() const { return infoButton_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void openUserMenu_(std::shared_ptr<GUIWidget> const& owner, bool restrictSides);

    int visualState_ = Open;
    std::array<std::shared_ptr<Tileset>, 2> stateTilesets_;
    std::string nick_;
    std::shared_ptr<GUILabel> nickLabel_;
    std::shared_ptr<GUISpriteButton> cancelButton_;
    std::shared_ptr<GUISpriteButton> infoButton_;
    std::shared_ptr<GUIFrame> innerFrame_;
    std::weak_ptr<GUITextEdit> textEdit_;
    int longData_ = -1;
    int initialState_;
};

class GUISelectChatLanguageFrame : public GUIFrame {
public:
    static constexpr int kFlagTag = -167;

    static std::shared_ptr<GUISelectChatLanguageFrame> createLangFrame() {
        return Morvik::create<GUISelectChatLanguageFrame>();
    }
    GUISelectChatLanguageFrame();
    ~GUISelectChatLanguageFrame() override;
    void init_construct() override;

    // The flag of one language bit; a name that would leave the flags'
    // folder is not shown.
    void addFlag(int bit);
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
};
