// GUIUserInfo: the profile pane, the host of the profile pages (character,
// dragon, mounts and, outside the comparison, dragon form and gifts) in a
// tab sheet. The pages report the mode they show through
// GUIUserInfoInterface::setMode when they load; the caption bar under the
// tabs follows that mode: a nick line naming what is shown (a tap opens the
// mode's information page), the dragon rename button, the mount stats switch
// and the gifts search with its reset. Outside the comparison the pane has
// the help button (tutorial "bag") and "Сумка", which asks the character
// window to fold or unfold its bag half (Evt 345 {"switch": "bag"}).
//
// Created closed and hidden; its owner opens it. Mode and gifts filter
// survive closing. It sends no server commands. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/pages/GUIUserInfoInterface.h"
#include "messages/BaseUser.h"

#include <memory>
#include <string>

class GUIChatUser;
class GUIDragonPage;
class GUIDragonformPage;
class GUIFrameButton;
class GUIGiftsPage;
class GUIMountPage;
class GUIPropertyPage;
class GUIPropertySheet;
class GUISpriteButton;
class GUITextEdit;
class GUIUserPage;
class TargetObjectVO;

namespace Gui::Default::Button::Detail {
class ButtonWithTextImplFrame;
} // namespace Gui::Default::Button::Detail

class GUIUserInfo : public GUIFrame, public GUIUserInfoInterface {
public:
    static std::shared_ptr<GUIUserInfo> userInfo(int width, int height, bool compare) {
        return Morvik::create<GUIUserInfo>(width, height, compare);
    }
    GUIUserInfo(int width, int height, bool compare);
    ~GUIUserInfo() override;
    void init_construct() override;

    void setMode(int mode, bool fromPage, bool statMode) override;
    int getMode() const { return mode_; }
    void updateMode();
    // Refreshes the page of the current mode while open.
    void refresh();

    int getSelectedMountId() const;
    void selectMount(int mountId);
    // Stored in upper case and handed to the gifts page when it changed.
    void setGiftsFilter(std::string const& text);
    std::string const& getGiftsFilter() const { return giftsFilter_; }
    void refreshMountNick();
    void refreshMountButton();
    void setRenameButtonVisible(bool visible);
    void setMountButtonVisible(bool visible);
    void setGiftsSearchVisible(bool visible);
    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();

    // The header the nick line shows.
    BaseUser const& getHeader() const { return header_; }
    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<GUIChatUser> const& getNickLine() const { return nickLine_; }
    std::shared_ptr<GUISpriteButton> const& getRenameButton() const { return renameButton_; }
    std::shared_ptr<GUIFrameButton> const& getMountButton() const { return mountButton_; }
    std::shared_ptr<GUITextEdit> const& getSearchField() const { return searchField_; }
    std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame> const&
    getResetButton() const {
        return resetButton_;
    }
    // Null in the comparison window.
    std::shared_ptr<GUISpriteButton> const& getHelpButton() const { return helpButton_; }
    std::shared_ptr<GUIFrameButton> const& getBagButton() const { return bagButton_; }
    std::shared_ptr<GUIUserPage> const& getUserPage() const { return userPage_; }
    std::shared_ptr<GUIDragonPage> const& getDragonPage() const { return dragonPage_; }
    std::shared_ptr<GUIMountPage> const& getMountPage() const { return mountPage_; }
    std::shared_ptr<GUIDragonformPage> const& getDragonformPage() const { return dragonformPage_; }
    std::shared_ptr<GUIGiftsPage> const& getGiftsPage() const { return giftsPage_; }
    // The page the sheet shows; null while none is.
    std::shared_ptr<GUIPropertyPage> getShownPage() const;

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    void buildCaption_();
    void showHeader_();
    void openInfoWebPage_() const;

    int width_;
    int height_;
    bool compare_;
    int mode_ = ModeUser;
    BaseUser header_;
    std::string giftsFilter_;
    std::string nickFont_;
    std::shared_ptr<GUIChatUser> nickLine_;
    std::shared_ptr<GUISpriteButton> renameButton_;
    std::shared_ptr<GUIFrameButton> mountButton_;
    std::shared_ptr<GUITextEdit> searchField_;
    std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame> resetButton_;
    std::shared_ptr<GUIFrameButton> bagButton_;
    std::shared_ptr<GUISpriteButton> helpButton_;
    std::shared_ptr<GUIDragonPage> dragonPage_;
    std::shared_ptr<GUIDragonformPage> dragonformPage_;
    std::shared_ptr<GUIMountPage> mountPage_;
    std::shared_ptr<GUIUserPage> userPage_;
    std::shared_ptr<GUIGiftsPage> giftsPage_;
    std::shared_ptr<GUIPropertySheet> sheet_;
};
