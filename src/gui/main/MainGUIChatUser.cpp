// The main GUI's windows that the player lines, the user actions and the
// medal window open, answered through ChatUserScreenPort, and the simple
// cells' custom block for the hints.
#include "gui/main/MainGUI.h"

#include "gui/main/BattleScreenPort.h"

#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "gui/windows/chat/ChatUserScreenPort.h"
#include "gui/windows/chat/GUIChangeRoleDialog.h"
#include "gui/windows/inventory/GUIMedalInfo.h"
#include "gui/windows/profiles/GUIHealerDialog.h"
#include "messages/BaseUser.h"

namespace {

class MainGuiChatUserScreen : public ChatUserScreenPort {
public:
    explicit MainGuiChatUserScreen(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {}

    void openAttackUserDialog(BaseUser const& user) override {
        if (auto gui = gui_.lock()) gui->openAttackUserDialog(&user, {});
    }
    void openCurseUserDialog(BaseUser const& user, bool mechanoid) override {
        if (auto gui = gui_.lock()) gui->openCurseUserDialog(user, mechanoid);
    }
    void openHealerDialog(BaseUser const& user) override {
        auto gui = gui_.lock();
        if (gui && gui->getSlots().healerDialog) gui->getSlots().healerDialog->openWithUser(user);
    }
    void showSendGiftWindow(std::string const& nick, bool toClan) override {
        if (auto gui = gui_.lock()) gui->showSendGiftWindow(nick, toClan);
    }
    void showWebWindow(std::string const& title, std::string const& address, bool needCookies,
                       bool correctUrl) override {
        if (auto gui = gui_.lock()) gui->showWebWindow(title, address, needCookies, correctUrl);
    }
    void showChangeRoleDialog(BaseUser const& member, bool assignMode) override {
        if (auto gui = gui_.lock()) gui->showChangeRoleDialog(member, assignMode);
    }

private:
    std::weak_ptr<MainGUI> gui_;
};

// The hints' custom block of a simple cell is the medal window's.
class MedalHintBlocks : public HintBlocks {
public:
    void fillCustomBlock(GUIFrame& hint, EventData const& customData) override {
        GUIMedalInfo::fillCustomBlock(hint, customData);
    }
};

} // namespace

void MainGUI::installChatUserScreen(std::shared_ptr<MainGUI> const& gui) {
    static std::shared_ptr<ChatUserScreenPort> screen;
    screen = gui ? std::make_shared<MainGuiChatUserScreen>(gui) : nullptr;
    ChatUserScreenPort::install(screen);
    // Another owner of the blocks keeps its own; ours leave with the GUI.
    static std::weak_ptr<HintBlocks> ours;
    if (gui && !HintBlocks::current()) {
        auto blocks = std::make_shared<MedalHintBlocks>();
        ours = blocks;
        HintBlocks::install(std::move(blocks));
    } else if (!gui && HintBlocks::current() && HintBlocks::current() == ours.lock()) {
        HintBlocks::install(nullptr);
    }
}

void MainGUI::showChangeRoleDialog(BaseUser const& member, bool assignMode) {
    auto const& dialog = slots_->changeRoleDialog;
    if (!dialog) return;
    dialog->openWithData(member, assignMode);
    setPositionToWinCenter(dialog.get(), 3);
}

void MainGUI::openCurseUserDialog(BaseUser const& user, bool mechanoid) {
    if (!slots_->curseUserDialog) return;
    areaWindowCalls_.push_back({"openCurseUserDialog", mechanoid ? 1 : 0, {}, {}});
    BattleScreenPort::openCurseUserDialog(*slots_->curseUserDialog, user, mechanoid);
}
