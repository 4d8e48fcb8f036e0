// GUIMountPage: the mounts tab of the player information windows, for the
// player's own mounts or (ext) the viewed player's. With mounts it shows the
// strip of mounts, the chosen one's paper doll and, for the own mounts, the
// summoning item; stats mode swaps them for the mount's skills. Without any
// it says so and offers the help page on mounts. It tells the host its mode
// (4 with mounts, 5 without), announces every selection with Evt 380 and, in
// the comparison window, its mode with Evt 372. The own page outside the
// comparison follows the player's state while shown. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "messages/records/MountRecords.h"

#include <memory>

class GUIFrameButton;
class GUILabel;
class GUIMountInfo;
class GUIMountListPanel;
class GUIMountStats;
class GUISummonPanel;
class GUIUserInfoInterface;

class GUIMountPage : public GUIPropertyPage {
public:
    // The modes the page gives its host.
    static constexpr int kModeMounts = 4;
    static constexpr int kModeNoMounts = 5;

    static std::shared_ptr<GUIMountPage> mountPage(GUIUserInfoInterface* host, bool ext,
                                                   bool compare) {
        return Morvik::create<GUIMountPage>(host, ext, compare);
    }
    GUIMountPage(GUIUserInfoInterface* host, bool ext, bool compare);
    ~GUIMountPage() override;

    // Builds the arrangement the owner's mounts call for and shows the
    // selection (or the default mount).
    void refresh();
    bool hasMounts() const;
    // The own summoned mount when it is owned (never for another player),
    // else the best quality's lowest id; 0 without mounts.
    int getDefaultMountId() const;
    // The id when owned and known, else none; raises Evt 380 either way.
    void setSelectMount(int id);
    // setSelectMount, then the strip, the doll, the summon panel and the
    // stats show it.
    void selectMount(int id, bool noScroll);
    // Stored also without mounts; shown from the next arrangement built.
    void setStatMode(bool on);

    bool getStatMode() const { return statMode_; }
    int getSelectedMountId() const { return selectedId_; }
    MountTpl const& getSelectedMount() const { return selected_; }

    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    std::shared_ptr<GUIFrameButton> const& getMoreInfoButton() const { return moreInfo_; }
    std::shared_ptr<GUIMountInfo> const& getMountView() const { return view_; }
    std::shared_ptr<GUIMountListPanel> const& getMountList() const { return list_; }
    std::shared_ptr<GUISummonPanel> const& getSummonPanel() const { return summon_; }
    std::shared_ptr<GUIMountStats> const& getStatsPanel() const { return stats_; }

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    void showMounts_();
    void showNoMounts_();
    void dropWidget_(std::shared_ptr<GUIWidget> widget);
    void announceMode_() const;
    void openHelp_() const;

    GUIUserInfoInterface* host_;
    std::shared_ptr<GUILabel> emptyLabel_;
    std::shared_ptr<GUIMountInfo> view_;
    MountTpl selected_;
    std::shared_ptr<GUIMountListPanel> list_;
    std::shared_ptr<GUISummonPanel> summon_;
    std::shared_ptr<GUIMountStats> stats_;
    std::shared_ptr<GUIFrameButton> moreInfo_;
    bool statMode_ = false;
    bool ext_;
    bool compare_;
    int selectedId_ = 0;
};
