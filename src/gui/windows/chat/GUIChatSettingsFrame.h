// GUIChatSettingsFrame: the filter popup of a players list (popup kind 11):
// the controls that suit the list's tab type (show players out of the game,
// injured only, a level range), filled from the player's stored filter
// record. "Сохранить" applies the choice to the list and stores it
// ("playersTabsFilters"), "Сбросить" applies and stores the defaults, and
// "Отменить" only closes. It holds the list weakly: once the list is gone a
// push does nothing. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/DefaultButtons.h"

#include <memory>

class GUIChatUsersList;
class GUIFilterLevel;

class GUIChatSettingsFrame : public GUIFrame {
public:
    static constexpr int kFilterPopup = 11;
    using Box = Gui::Default::Button::Detail::CheckboxFrame;
    using SkinButton = Gui::Default::Button::Detail::SkinnedButton;

    static std::shared_ptr<GUIChatSettingsFrame>
    createFilter(std::shared_ptr<GUIChatUsersList> const& list) {
        return Morvik::create<GUIChatSettingsFrame>(list);
    }
    explicit GUIChatSettingsFrame(std::weak_ptr<GUIChatUsersList> list);
    ~GUIChatSettingsFrame() override;
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFilterLevel> const& getLevelRange() const { return levels_; }
    std::shared_ptr<SkinButton> const& getSaveButton() const { return save_; }
    std::shared_ptr<SkinButton> const& getCancelButton() const { return cancel_; }
    std::shared_ptr<SkinButton> const& getResetButton() const { return reset_; }
    std::shared_ptr<Box> const& getFirstBox() const { return firstBox_; }
    std::shared_ptr<Box> const& getSecondBox() const { return secondBox_; }

private:
    void store_(bool defaults);
    void close_() const;

    std::shared_ptr<GUIFilterLevel> levels_;
    std::weak_ptr<GUIChatUsersList> list_;
    std::shared_ptr<SkinButton> save_;
    std::shared_ptr<SkinButton> cancel_;
    std::shared_ptr<SkinButton> reset_;
    std::shared_ptr<Box> firstBox_;
    std::shared_ptr<Box> secondBox_;
};
