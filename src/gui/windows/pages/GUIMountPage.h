// GUIMountPage: the mounts page of the profile panes, for the player or,
// with otherPlayer, for the viewed player (UserVO::getExtUser). It keeps the
// selected mount (0 for none) and its equipment or statistics view and
// reports them to its host on load; a selection is announced with Evt 380
// {"ext", "mountId"}, and a page made for the comparison window announces
// its view with Evt 372 {"page": "mount", "stats", "ext"}. The mount list,
// paper doll and statistics are not built yet. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <map>
#include <memory>

class GUIUserInfoInterface;

class GUIMountPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMountPage> mountPage(GUIUserInfoInterface* host, bool otherPlayer,
                                                   bool compare) {
        return Morvik::create<GUIMountPage>(host, otherPlayer, compare);
    }
    GUIMountPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare);
    ~GUIMountPage() override;

    // The shown player's mounts (template id to count).
    std::map<int, int> mounts() const;
    void setStatMode(bool stats);
    bool getStatMode() const { return statMode_; }
    void selectMount(int mountId, bool fromList);
    int getSelectedMountId() const { return mountId_; }
    void refresh() {}

    void onLoad() override;

private:
    GUIUserInfoInterface* host_;
    bool otherPlayer_;
    bool compare_;
    bool statMode_ = false;
    int mountId_ = 0;
};
