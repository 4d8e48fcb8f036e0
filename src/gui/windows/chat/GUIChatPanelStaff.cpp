// The chat panel's buttons for the game's staff beside its channel tabs:
// "MOD" for moderators and guards, "MTR" for keepers of wisdom, each with a
// green counter of what waits unread, and "Задать вопрос" for any other
// player when the game offers the keepers' help. These are client checks
// only: the modules they open ask the server, which decides.
#include "gui/windows/chat/GUIChatPanel.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "messages/records/UserInfoParts.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Opens the staff module unless the player is punished, who is told why.
void openStaffModule(char const* module, char const* refusal) {
    if (World::sharedInstance().user().isPunished()) {
        // The alert needs a current screen, but the return below does not depend on it: a punished
        // player is turned away even when there is nowhere to show the reason.
        if (auto const alerts = ScreenPort::current())
            alerts->showAlert(Morvik::translate(std::string("Сообщение")),
                              Morvik::translate(std::string(refusal)), {}, false, true, {});
        return;
    }
    scheduleOpenModule(module, EventData{});
}

} // namespace

// Builds the badge as a circle with the number centred over it. The circle goes in first, because
// the label's position is worked out from the frame's size.
std::shared_ptr<GUIWidget> createUnreadFrameCount(int count) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setIsPined(true);
    auto circle = GUISprite::spriteWithName("static/data/gui/map/exclmGreenCircle.png");
    circle->setImageScale(0.66f);
    frame->addWidget(circle);
    auto label = GUILabel::labelWithString(Utils::itoa(count), Gui::Default::Font::normalBold(), 0,
                                           0, false);
    label->setIsPined(true);
    label->setPosition(frame->getWidth() / 2, frame->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    label->setColor({255, 255, 255});
    frame->addWidget(label);
    return frame;
}

// Rebuilds the staff buttons from the user's present rights and counters, so repeated calls
// replace the buttons instead of piling them up. Default tabs are made only while the strip is
// empty, which leaves restored tabs alone.
void GUIChatPanel::onUserInfo() {
    if (channelTabPanel_ && channelTabPanel_->getTabCount() == 0) setDefaultChannelTabsSettings();
    if (!staffFrame_) return;
    staffFrame_->removeAllWidgets(false);
    UserVO const& user = World::sharedInstance().user();
    int total = 0;
    // The references captured here serve this call only. The push handler outlives it, so it
    // copies the two pointers, which is enough because the arguments below are string literals.
    auto add = [&](char const* caption, char const* module, char const* refusal, int count,
                   float z) {
        auto button = Gui::Default::Button::createWindowGuiButtonFrame(
            Morvik::translate(std::string(caption)),
            [module, refusal] { openStaffModule(module, refusal); });
        if (count >= 1) {
            auto counter = createUnreadFrameCount(count);
            // The badge's centre lies XY(10) short of the button's full width and height: a button
            // 90 wide with an offset of 10 puts it at 80.
            counter->setPosition(int(float(button->getWidth()) - XY(10)),
                                 int(float(button->getHeight()) - XY(10)),
                                 AnchorCenterX | AnchorCenterY);
            button->addWidget(counter);
        }
        staffFrame_->addWidget(button, z);
        total += button->getWidth();
    };
    AccessType const* access = user.getAccess();
    bool const staff =
        access && (access->get<"gameModerator">() || access->get<"gameSuperModerator">() ||
                   access->get<"guard">() || access->get<"superGuard">());
    // The two roles are independent, so a player with both gets both buttons.
    bool const mentor = !user.getMentors().empty();
    if (staff)
        add("MOD", "admin", "Модераторские функции недоступны, на Вас наложено наказание",
            user.getUnreadComplainCount(), 3);
    if (mentor)
        add("MTR", "mentors", "Функции хранителя мудрости недоступны, на Вас наложено наказание",
            user.getUnreadTicketCount(), 2);
    // A player with either role is not offered this button. Its count of 0 keeps it without a
    // badge.
    if (!staff && !mentor && Morvik::Templates::getLoadedSettings().get<"mentors">() == "1")
        add("Задать вопрос", "mentors_support",
            "На Вас наложено наказание, обращение к хранителям мудрости заблокировано", 0, 1);
    staffFrame_->updateLayout();
    // The strip gives up the buttons' summed width besides its usual margin: a margin of 10 and
    // buttons of 60 and 50 give 120. With no buttons the offset falls back to the margin alone.
    if (channelTabPanel_) channelTabPanel_->setButtonOffset(0, tabsRightMargin_ + total);
}
