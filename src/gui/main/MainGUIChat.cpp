// What the chat panel and its companions ask of the main GUI, answered
// through ChatScreenPort, and the main GUI's own chat calls.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/windows/chat/ChatScreenPort.h"
#include "gui/windows/chat/GUIChatMessageWindow.h"
#include "gui/windows/chat/GUIChatPanel.h"

namespace {

class MainGuiChatScreen : public ChatScreenPort {
public:
    explicit MainGuiChatScreen(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {}

    std::shared_ptr<GUIChatPanel> getChatPanel() const override {
        auto gui = gui_.lock();
        return gui ? gui->getChatPanel() : nullptr;
    }
    bool isFightState() const override {
        auto gui = gui_.lock();
        return gui && gui->getState() == MainGUI::StateFight;
    }
    int getGuiHeight() const override {
        auto gui = gui_.lock();
        return gui ? gui->getHeight() : 0;
    }
    int getGuiWidth() const override {
        auto gui = gui_.lock();
        return gui ? gui->getWidth() : 0;
    }
    std::optional<std::string> getServerLanguage() const override {
        auto gui = gui_.lock();
        if (!gui) return std::nullopt;
        auto const language = gui->getServerLanguageOptional();
        return language ? std::optional<std::string>(*language) : std::nullopt;
    }
    bool openPopup(Gui::PopupParams const& params) override {
        auto gui = gui_.lock();
        return gui && gui->openPopup(params);
    }
    void showMsgWindow(Gui::Message::MessageDef const& def) override {
        if (auto gui = gui_.lock()) gui->showMsgWindow(def);
    }
    void showAlert(std::string const& title, std::string const& text) override {
        if (auto gui = gui_.lock()) gui->showAlert(title, text, {}, false, true, {});
    }
    void showChatMessageDialog(std::shared_ptr<ChatMessage> const& message) override {
        if (auto gui = gui_.lock()) gui->showChatMessageDialog(message);
    }
    void setExclamationChatValue(int value) override {
        if (auto panel = bottomPanel_()) panel->setExclamationChatValue(value);
    }
    void removeExclamationChatIcon() override {
        if (auto panel = bottomPanel_()) panel->removeExclamationChatIcon();
    }
    void closeAttackUserDialog() override {
        auto gui = gui_.lock();
        if (gui && gui->getSlots().attackUserDialog) gui->getSlots().attackUserDialog->close();
    }
    std::shared_ptr<GUIWidget> getModuleByName(std::string const& name) const override {
        auto gui = gui_.lock();
        GUIWidget* module = gui ? gui->getModuleByName(name, true, false) : nullptr;
        return module ? module->this_widget() : nullptr;
    }

private:
    // The bottom panel may not exist (before the game screen is built).
    std::shared_ptr<GUIBottomPanel> bottomPanel_() const {
        auto gui = gui_.lock();
        return gui ? gui->getSlots().bottomPanel : nullptr;
    }

    std::weak_ptr<MainGUI> gui_;
};

} // namespace

void MainGUI::installChatScreen(std::shared_ptr<MainGUI> const& gui) {
    static std::shared_ptr<ChatScreenPort> screen;
    screen = gui ? std::make_shared<MainGuiChatScreen>(gui) : nullptr;
    ChatScreenPort::install(screen);
}

std::shared_ptr<GUIChatPanel> MainGUI::getChatPanel() const {
    return slots_->chatPanel;
}

void MainGUI::showChatMessageDialog(std::shared_ptr<ChatMessage> const& message) {
    if (slots_->chatMessageWindow) slots_->chatMessageWindow->openWithMessage(message);
}
