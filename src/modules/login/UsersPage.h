// Modules::Login::Page::Users::Frame: the characters page. The account row
// (e-mail, "Управление", "Выход"), the account's characters grouped by shard
// (UsersList.h) or an explanation for an account without any, and the bar
// with "Создать персонажа" and "Войти в игру"; the latter shows only while
// a character is selected, and Evt 10 presses it while the page is visible.
// The controller refills the page (updateUsers) before it shows it.
// GL thread.
#pragma once

#include "modules/login/PageBase.h"
#include "modules/login/PageKit.h"
#include "modules/login/UsersList.h"

#include <memory>
#include <string>

class GUILabel;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Users {

class Frame : public BuiltPage<Frame> {
public:
    static std::string getTitleText();
    using BuiltPage::BuiltPage;

    std::shared_ptr<GUIFrame> createTopFrame(int width);
    static int smallButtonWidth();
    void updateUsers();
    // Selects the row (none: clears the selection); the enter button follows.
    void selectPlayer(std::shared_ptr<ItemFrame> const& row);

    void onResize() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<Page::Detail::TextButton> const& getEnterButton() const { return enterButton_; }
    std::shared_ptr<ListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIFrame> const& getNoUsersFrame() const { return noUsersFrame_; }

private:
    void setupWidgets() override;
    void fitHeight_();
    void fitEmail_();
    void enter_();

    std::shared_ptr<Page::Detail::TextButton> enterButton_;
    std::shared_ptr<ListPanel> list_;
    std::shared_ptr<GUIFrame> noUsersFrame_;
    std::shared_ptr<GUIFrame> accountColumn_;
    std::shared_ptr<GUILabel> emailLabel_;
};

} // namespace Modules::Login::Page::Users
