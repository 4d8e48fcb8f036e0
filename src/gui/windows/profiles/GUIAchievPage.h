// GUIAchievPage: an achievements page for a profile host: on load it tells
// the comparison which page is shown (Evt 372 "achiev") and its host the
// mode (ModeAchievements) without switching pages. Its list stays empty;
// no window of the game creates one yet. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>

class GUIListPanel;
class GUIUserInfoInterface;

class GUIAchievPage : public GUIPropertyPage {
public:
    // `host` may be null and must outlive the page; `comparison` goes out
    // as the 372's "ext".
    static std::shared_ptr<GUIAchievPage> achievPage(GUIUserInfoInterface* host, bool comparison) {
        return Morvik::create<GUIAchievPage>(host, comparison);
    }
    GUIAchievPage(GUIUserInfoInterface* host, bool comparison);
    ~GUIAchievPage() override;
    void init_construct() override;

    void refresh() {}
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

    void onLoad() override;
    void onUnload() override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

private:
    GUIUserInfoInterface* host_;
    bool comparison_;
    std::shared_ptr<GUIListPanel> list_;
};
