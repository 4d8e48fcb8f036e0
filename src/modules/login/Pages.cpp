#include "modules/login/Pages.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "modules/login/LoginFrame.h"

#include <utility>

namespace Modules::Login::Page {

Detail::PlaceholderPage::PlaceholderPage(Modules::Login::Detail::FrameBase* frameBase,
                                         std::string title)
    : PageBase(frameBase, std::move(title)) {}

void Detail::PlaceholderPage::init_construct() {
    PageBase::init_construct();
    auto label =
        GUILabel::labelWithString(getTitleText(), Gui::Default::Font::largeFont(), 0, 1, false);
    label->setColor(Gui::Default::Color("title"));
    addWidget(label);
}

#define MORVIK_LOGIN_PAGE_TITLE(Name, title)                                                       \
    std::string Name::Frame::getTitleText() {                                                      \
        return Morvik::translate(title);                                                           \
    }                                                                                              \
    Name::Frame::Frame(Modules::Login::Frame* controller)                                          \
        : PlaceholderPage(controller, getTitleText()) {}

MORVIK_LOGIN_PAGE_TITLE(GetReset, "Восстановление пароля")
MORVIK_LOGIN_PAGE_TITLE(ConfirmReset, "Смена пароля")
MORVIK_LOGIN_PAGE_TITLE(Manage, "Управление аккаунтом")
MORVIK_LOGIN_PAGE_TITLE(GameSettings, "Настройки игры")
MORVIK_LOGIN_PAGE_TITLE(Merge, "Объединение аккаунтов")

#undef MORVIK_LOGIN_PAGE_TITLE

void Merge::Frame::updateWidgets(std::string const& email, std::string const& otherEmail,
                                 std::string const&,
                                 AmfLongMap<Morvik::Login::User> const& otherUsers) {
    record_("updateWidgets(" + email + ", " + otherEmail + ", " +
            std::to_string(otherUsers.size()) + ")");
}

} // namespace Modules::Login::Page
