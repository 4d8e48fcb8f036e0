// Modules::Login::Page::CreateUser::Frame: names a new character. The shard
// it is made on (with "Изменить" to the server list), the faction and
// gender chosen before, the name field and "Назад" / "Далее", which hands
// the name as typed to the controller's character creation. Every showing
// rebuilds the page from the controller's registration fields, so the name
// starts empty. GL thread.
#pragma once

#include "modules/login/PageBase.h"

#include <memory>
#include <string>

class GUITextEdit;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::CreateUser {

class Frame : public PageBase {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);
    ~Frame() override;

    void updateWidgets();
    std::shared_ptr<GUIFrame> createKindAndGenderFrame(int width);
    void okButtonAction();
    void onResize() override;

    std::shared_ptr<GUITextEdit> const& getNickTextEdit() const { return nickTextEdit_; }
    // The shard's name as shown; "" before the first build.
    std::string getShardNickText() const;

private:
    std::shared_ptr<GUITextEdit> nickTextEdit_;
    std::shared_ptr<GUIFrame> spacerFrame_;
    std::shared_ptr<GUIWidget> shardNickLabel_;
};

} // namespace Modules::Login::Page::CreateUser
