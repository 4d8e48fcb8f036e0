// What the player model's notices (punishments, notifications) ask of the
// screens above it: the prison window redrawn from the new punishments, a
// notification template's preloader, and the quest notification card. The
// main GUI installs its face; without one the notices still update the
// player model and nothing is shown. GL thread only.
#pragma once

#include <memory>
#include <string>

class Notification;

namespace Morvik::User {

class NoticeScreens {
public:
    virtual ~NoticeScreens() = default;
    // Redraws the prison window, when there is one, from the punishments.
    virtual void refreshPrisonWindow() = 0;
    // Shows the preloader of that id.
    virtual void showPreloaderById(int preloaderId) = 0;
    // Adds the quest notification card of the template with that text.
    virtual void addQuestNotification(Notification const& notification,
                                      std::string const& description) = 0;
};

// Null uninstalls.
void setNoticeScreens(std::shared_ptr<NoticeScreens> screens);

} // namespace Morvik::User
