// GUITabSettingsPanel: the settings popup (type 10) of one chat channel tab,
// opened by the tab's gear. From the top: the tab's name, the kinds of
// system messages it shows, its chat channels (those the player may use
// now), the unread-messages notice, and Save, Cancel and (unless the tab
// may not go) Delete. It edits a working copy of the tab's ChatTabData and
// writes it back on Save only, and only when something changed; Cancel only
// closes. It holds the tab weakly. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/DefaultButtons.h"
#include "user/ChatTabData.h"

#include <map>
#include <memory>
#include <string>

class GUIChatChannelTab;
class GUIListPanel;
class GUITextEdit;

class GUITabSettingsPanel : public GUIFrame {
public:
    // The delegate parameters of the channel and message-kind boxes.
    static constexpr int kChannelBox = 1111111;
    static constexpr int kKindBox = 2222222;

    // `noDelete`: the tab may not be removed, so the panel offers no delete.
    static std::shared_ptr<GUITabSettingsPanel>
    createTabSettingsPanel(std::shared_ptr<GUIChatChannelTab> const& tab, bool a, bool noDelete) {
        return Morvik::create<GUITabSettingsPanel>(tab, a, noDelete);
    }
    GUITabSettingsPanel(std::weak_ptr<GUIChatChannelTab> tab, bool a, bool noDelete);
    ~GUITabSettingsPanel() override;
    void init_construct() override;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIChatChannelTab> getTab() const { return tab_.lock(); }
    bool getNoDelete() const { return noDelete_; }
    ChatTabData const& getWorking() const { return working_; }
    ChatTabData const& getInitial() const { return initial_; }
    using Box = Gui::Default::Button::Detail::CheckboxFrame;
    using SkinButton = Gui::Default::Button::Detail::SkinnedButton;
    std::shared_ptr<SkinButton> const& getSaveButton() const { return save_; }
    std::shared_ptr<SkinButton> const& getCancelButton() const { return cancel_; }
    std::shared_ptr<SkinButton> const& getDeleteButton() const { return delete_; }
    std::shared_ptr<Box> const& getUnreadBox() const { return unreadBox_; }
    std::shared_ptr<GUITextEdit> const& getNameEdit() const { return nameEdit_; }
    // The channel boxes by their bit, the message-kind boxes by their code.
    std::map<int, std::shared_ptr<Box>> const& getChannelBoxes() const { return channelBoxes_; }
    std::map<std::string, std::shared_ptr<Box>> const& getKindBoxes() const { return kindBoxes_; }
    std::shared_ptr<GUIListPanel> const& getChannelList() const { return channelList_; }
    std::shared_ptr<GUIListPanel> const& getKindList() const { return kindList_; }

private:
    void saveChanges_();
    void closePopup_() const;

    std::shared_ptr<SkinButton> save_;
    std::shared_ptr<SkinButton> cancel_;
    std::shared_ptr<SkinButton> delete_;
    std::shared_ptr<Box> unreadBox_;
    std::shared_ptr<GUITextEdit> nameEdit_;
    std::weak_ptr<GUIChatChannelTab> tab_;
    ChatTabData working_;
    ChatTabData initial_;
    // Box node id (1, 2, 3, ...) to message-type code.
    std::map<int, std::string> kinds_;
    bool noDelete_;
    std::map<int, std::shared_ptr<Box>> channelBoxes_;
    std::map<std::string, std::shared_ptr<Box>> kindBoxes_;
    std::shared_ptr<GUIListPanel> channelList_;
    std::shared_ptr<GUIListPanel> kindList_;
};
