// Modules::Login::Page::Guest::Frame: a guest's trial character. The warning
// with "Выход" (which asks first, then leaves and forgets the guest
// account), the character with its level and shard, what a guest may do,
// and "Регистрация" / "Войти в игру"; Evt 10 enters too while the page is
// shown. The controller rebuilds it from its account before it shows it.
// Without a character only the warning line stays, so the player can still
// leave, and Evt 10 is ignored. GL thread.
#pragma once

#include "modules/login/PageBase.h"

#include <memory>
#include <string>

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Guest {

class Frame : public PageBase {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);
    ~Frame() override;
    void init_construct() override;

    void updateWidgets();
    void onResize() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::string const& getCharacterShardCode() const { return characterShardCode_; }
    std::shared_ptr<GUIWidget> const& getExitButton() const { return exitButton_; }
    std::shared_ptr<GUIFrame> const& getCharacterPanel() const { return panel_; }
    // Null without a character.
    std::shared_ptr<GUIWidget> const& getRegisterButton() const { return registerButton_; }
    std::shared_ptr<GUIWidget> const& getEnterButton() const { return enterButton_; }

private:
    void confirmExit_();
    void enter_();

    std::string characterShardCode_;
    bool hasCharacter_ = false;
    std::shared_ptr<GUIWidget> exitButton_;
    std::shared_ptr<GUIFrame> panel_;
    std::shared_ptr<GUIWidget> registerButton_;
    std::shared_ptr<GUIWidget> enterButton_;
};

} // namespace Modules::Login::Page::Guest
