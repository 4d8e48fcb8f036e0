// The main GUI's own chat calls.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/windows/chat/GUIChatMessageWindow.h"
#include "gui/windows/chat/GUIChatPanel.h"

// Returned by value, so the caller shares ownership while holding the result, which is null if the
// slot is empty.
std::shared_ptr<GUIChatPanel> MainGUI::getChatPanel() const {
    return slots_->chatPanel;
}

std::shared_ptr<GUILootPopup> MainGUI::getLootPopup() const {
    return slots_->lootPopup;
}

void MainGUI::showChatMessageDialog(std::shared_ptr<ChatMessage> const& message) {
    if (slots_->chatMessageWindow) slots_->chatMessageWindow->openWithMessage(message);
}
