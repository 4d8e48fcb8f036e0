// The right half of the achievements window. GUIAchievementInfo: the
// selected subgroup's or group's title, "Получено received/total" with its
// bar, and the list of its achievements (received first), or of the search
// result, restricted to the selection when there is one; a gear opens
// popup 21 with two boxes, "Полученные" and "Не полученные", that choose
// which entries the list shows (the counts always take every entry). It
// follows Evt 377 only, and expands and scrolls to its "achievementId".
// GUIAchievementList: the vertical list of GUIAchievementListItem entries,
// each under its achievement id. GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "templates/AchievementTemplates.h"

#include <memory>
#include <string>
#include <vector>

class GUILabel;
class GUIProgressBar;
class GUISpriteButton;

class GUIAchievementList : public GUIListPanel {
public:
    static std::shared_ptr<GUIAchievementList> achievementList(int width, int height);
    GUIAchievementList();
    ~GUIAchievementList() override;

    void setData(std::vector<Achievement> const& achievements);
};

class GUIAchievementInfo : public GUIFrame {
public:
    using Checkbox = Gui::Button::Checkbox::Widget<
        Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;
    static constexpr int kFilterPopupType = 21;

    static std::shared_ptr<GUIAchievementInfo> achievementInfo() {
        return Morvik::create<GUIAchievementInfo>();
    }
    GUIAchievementInfo();
    ~GUIAchievementInfo() override;

    void setData();
    void clearData();
    void refresh();
    std::string getGearIcon() const { return "static/data/gui/icons/gear_normal.png"; }

    int getSelectedGroupId() const { return groupId_; }
    int getSelectedSubgroupId() const { return subgroupId_; }
    std::string const& getFilter() const { return filter_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getReceivedLabel() const { return receivedLabel_; }
    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<GUIAchievementList> const& getList() const { return list_; }
    std::shared_ptr<GUISpriteButton> const& getGearButton() const { return gearButton_; }
    std::shared_ptr<GUIFrame> const& getFilterPopupFrame() const { return filterPopupFrame_; }
    std::shared_ptr<Checkbox> const& getReceivedCheckbox() const { return receivedBox_; }
    std::shared_ptr<Checkbox> const& getNotReceivedCheckbox() const { return notReceivedBox_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void toggleFilterPopup_();

    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> receivedLabel_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::shared_ptr<GUIAchievementList> list_;
    std::shared_ptr<GUISpriteButton> gearButton_;
    std::shared_ptr<GUIFrame> filterPopupFrame_;
    std::shared_ptr<Checkbox> receivedBox_;
    std::shared_ptr<Checkbox> notReceivedBox_;
    int groupId_ = 0;
    int subgroupId_ = 0;
    std::string filter_;
};
