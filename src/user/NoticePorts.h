// What the player model's notices ask of the screens above it: the prison
// window redrawn from the new punishments. (A notification's preloader and
// quest card go through ScreenPort and the group cards.) The main GUI
// installs its face; without one the notices still update the player model
// and nothing is shown. GL thread only.
#pragma once

#include <memory>

namespace Morvik::User {

class NoticeScreens {
public:
    virtual ~NoticeScreens() = default;
    // Redraws the prison window, when there is one, from the punishments.
    virtual void refreshPrisonWindow() = 0;
};

// Null uninstalls.
void setNoticeScreens(std::shared_ptr<NoticeScreens> screens);

} // namespace Morvik::User
