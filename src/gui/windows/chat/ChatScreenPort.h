// ChatScreenPort: what the chat panel, its tabs and its companions ask of
// the main GUI, which lives beside them (gui/main links the windows, so the
// windows cannot include it): popups, dialogs, the state, the size, the
// bottom panel's chat exclamation, the attack dialog and the one chat panel.
// The main GUI installs itself at start-up; until then every call does
// nothing and every answer is empty. GL thread only.
#pragma once

#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/MessageWindows.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

class ChatMessage;
class GUIChatPanel;

class ChatScreenPort {
public:
    virtual ~ChatScreenPort() = default;

    static std::shared_ptr<ChatScreenPort> current();
    static void install(std::weak_ptr<ChatScreenPort> screen);
    // The installed main GUI's chat panel; null without either.
    static std::shared_ptr<GUIChatPanel> chatPanel();

    virtual std::shared_ptr<GUIChatPanel> getChatPanel() const = 0;
    // True in the battle state (5).
    virtual bool isFightState() const = 0;
    virtual int getGuiHeight() const = 0;
    virtual int getGuiWidth() const = 0;
    // The session's language; empty before a game session exists.
    virtual std::optional<std::string> getServerLanguage() const = 0;

    // Opens (or toggles) a popup: false when the call closed one.
    virtual bool openPopup(Gui::PopupParams const& params) = 0;
    virtual void showMsgWindow(Gui::Message::MessageDef const& def) = 0;
    // An alert with the box's own close button only.
    virtual void showAlert(std::string const& title, std::string const& text) = 0;
    virtual void showChatMessageDialog(std::shared_ptr<ChatMessage> const& message) = 0;

    // The bottom panel's chat exclamation; nothing without a bottom panel.
    virtual void setExclamationChatValue(int value) = 0;
    virtual void removeExclamationChatIcon() = 0;
    // Closes the attack dialog; nothing without one.
    virtual void closeAttackUserDialog() = 0;
    // The frame registered under that module name, or null.
    virtual std::shared_ptr<GUIWidget> getModuleByName(std::string const& name) const = 0;
};
