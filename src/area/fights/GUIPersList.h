// GUIPersList: the content of a fight row's team popup: the heading and the
// whole team of one side of a location fight, highest level first, in a
// list at most five lines high. Tapping a player's line opens that player's
// menu in a second popup; monsters' lines are disabled. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/OtherReplies.h"

#include <memory>

class AreaBattleUsersProvider;
class GUILabel;
class GUIVirtualizedListPanel;

class GUIPersList : public GUIFrame {
public:
    static constexpr int kMaxLines = 5;

    static std::shared_ptr<GUIPersList> create(AreaFight const& fight, int team) {
        return Morvik::create<GUIPersList>(fight, team);
    }
    GUIPersList(AreaFight const& fight, int team);
    ~GUIPersList() override;
    void init_construct() override;

    std::shared_ptr<GUILabel> const& getHeading() const { return heading_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    std::shared_ptr<AreaBattleUsersProvider> const& getProvider() const { return provider_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    AreaFight fight_;
    int team_;
    std::shared_ptr<GUILabel> heading_;
    std::shared_ptr<AreaBattleUsersProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
};
