// The two page kinds of the information window's property sheets (hero,
// dragon, dragon form): GUICharacterInfoPage carries a paper doll and loads
// and unloads it with the page, so the doll's effect runs only while its tab
// is shown; GUICharacterInfoStatsPage carries a scrolling statistics list
// and refreshes it with the page's client size each time the page is shown.
// Built by the derived pages, which add their own buttons and texts. GL
// thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>
#include <string>

class CharacterViewBase;
class GUIListPanel;
class StatsViewBase;

class GUICharacterInfoPage : public GUIPropertyPage {
public:
    GUICharacterInfoPage(std::shared_ptr<CharacterViewBase> view, std::string idleAction);
    ~GUICharacterInfoPage() override;
    void init_construct() override;

    // Kept for the derived pages; the page itself does not use it.
    virtual std::string const& getIdleAction() const { return idleAction_; }
    virtual void setIdleAction(std::string const& name) { idleAction_ = name; }

    void onLoad() override;
    void onUnload() override;

    // The caption frame under big tabs.
    static std::shared_ptr<GUIFrame> createTitle();

    std::shared_ptr<CharacterViewBase> const& getView() const { return view_; }

private:
    std::shared_ptr<CharacterViewBase> view_;
    std::string idleAction_;
};

class GUICharacterInfoStatsPage : public GUIPropertyPage {
public:
    explicit GUICharacterInfoStatsPage(std::shared_ptr<StatsViewBase> stats);
    ~GUICharacterInfoStatsPage() override;
    void init_construct() override;

    void onLoad() override;

    std::shared_ptr<StatsViewBase> const& getStats() const { return stats_; }
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return list_; }

private:
    std::shared_ptr<StatsViewBase> stats_;
    std::shared_ptr<GUIListPanel> list_;
};
