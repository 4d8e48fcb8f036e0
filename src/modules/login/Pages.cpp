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
    auto label = GUILabel::labelWithString(getTitleText(), Gui::Default::Font::largeFont(), 0, 1,
                                           false);
    label->setColor(Gui::Default::Color("title"));
    addWidget(label);
}

#define MORVIK_LOGIN_PAGE_TITLE(Name, title)                                                       \
    std::string Name::Frame::getTitleText() { return Morvik::translate(title); }                   \
    Name::Frame::Frame(Modules::Login::Frame* controller)                                          \
        : PlaceholderPage(controller, getTitleText()) {}

MORVIK_LOGIN_PAGE_TITLE(KindSelect, "Выберите фракцию и пол")
MORVIK_LOGIN_PAGE_TITLE(CreateUser, "Новый персонаж")
MORVIK_LOGIN_PAGE_TITLE(CreateAccount, "Новый аккаунт")
MORVIK_LOGIN_PAGE_TITLE(Guest, "Управление персонажем")
MORVIK_LOGIN_PAGE_TITLE(GuestRegistration, "Новый аккаунт")
MORVIK_LOGIN_PAGE_TITLE(Shards, "Выберите сервер")
MORVIK_LOGIN_PAGE_TITLE(GetReset, "Восстановление пароля")
MORVIK_LOGIN_PAGE_TITLE(ConfirmReset, "Смена пароля")
MORVIK_LOGIN_PAGE_TITLE(Manage, "Управление аккаунтом")
MORVIK_LOGIN_PAGE_TITLE(GameSettings, "Настройки игры")
MORVIK_LOGIN_PAGE_TITLE(Merge, "Объединение аккаунтов")

#undef MORVIK_LOGIN_PAGE_TITLE

void CreateUser::Frame::updateWidgets() {
    record_("updateWidgets");
}

void Guest::Frame::updateWidgets() {
    record_("updateWidgets");
}

// The passwords are not kept.
void GuestRegistration::Frame::updateWidgets(std::string const& nick, std::string const& email,
                                             std::string const&, std::string const&) {
    record_("updateWidgets(" + nick + ", " + email + ")");
}

void Shards::Frame::updateWidgets() {
    record_("updateWidgets");
}

void Merge::Frame::updateWidgets(std::string const& email, std::string const& otherEmail,
                                 std::string const&,
                                 AmfLongMap<Morvik::Login::User> const& otherUsers) {
    record_("updateWidgets(" + email + ", " + otherEmail + ", " +
            std::to_string(otherUsers.size()) + ")");
}

} // namespace Modules::Login::Page
