// GUIUserInfoModule: the viewed player's half of the extended profile and
// of the comparison: the hero, dragon and mounts pages of
// UserVO::getExtUser in a tab sheet, with the caption line above the tabs
// (the player, the dragon, the mount or "Достижения", as the page loaded
// reports) and the mount stats switch. It hosts its pages as the profile
// pane hosts the player's own. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/BaseUser.h"

#include <memory>
#include <string>

class GUIChatUser;
class GUIDragonPage;
class GUIFrameButton;
class GUIMountPage;
class GUIPropertySheet;
class GUIUserPage;

class GUIUserInfoModule : public GUIFrame, public GUIUserInfoInterface {
public:
    static std::shared_ptr<GUIUserInfoModule> userInfoModule(int width, int height, bool compare) {
        return Morvik::create<GUIUserInfoModule>(width, height, compare);
    }
    GUIUserInfoModule(int width, int height, bool compare);
    ~GUIUserInfoModule() override;
    void init_construct() override;

    void setMode(int mode, bool fromPage, bool statMode) override;
    int getMode() const { return mode_; }
    // The hero page of the current viewed player.
    void refreshUser();
    // The caption of the current mode.
    void refresh();
    void refreshMountNick();
    void refreshMountButton();
    // Unloads the page shown.
    void clear();
    void setMountButtonVisible(bool visible);
    int getSelectedMountId() const;

    BaseUser const& getHeader() const { return header_; }
    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<GUIChatUser> const& getNickLine() const { return nickLine_; }
    std::shared_ptr<GUIFrameButton> const& getMountButton() const { return mountButton_; }
    std::shared_ptr<GUIUserPage> const& getUserPage() const { return userPage_; }
    std::shared_ptr<GUIDragonPage> const& getDragonPage() const { return dragonPage_; }
    std::shared_ptr<GUIMountPage> const& getMountPage() const { return mountPage_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    void showHeader_();

    int width_;
    int height_;
    bool compare_;
    int mode_ = ModeUser;
    BaseUser header_;
    std::string nickFont_;
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIUserPage> userPage_;
    std::shared_ptr<GUIDragonPage> dragonPage_;
    std::shared_ptr<GUIMountPage> mountPage_;
    std::shared_ptr<GUIChatUser> nickLine_;
    std::shared_ptr<GUIFrameButton> mountButton_;
};
