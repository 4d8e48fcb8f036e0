// GUIFightTeam: one side's panel at an edge of the fight screen: the target
// panel at its top, a nick search field, and the list of the side's
// fighters (GUIFightTeamUsers) with the show-dead box and the line of living
// and dead counts. It follows the battle model (fight state, fighter list,
// joins, leaves, deaths, finish); every change only marks the list dirty and
// the next frame rebuilds it once. The fight screen makes one for "my" and
// one for "opp". GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIFightTopControls;
class GUILabel;
class GUISpriteButton;
class GUITextEdit;
class GUIVirtualizedListPanel;
class TeamUsersProvider;

class GUIFightTeamUsers : public GUIFrame {
public:
    static std::shared_ptr<GUIFightTeamUsers> teamUsers(std::string const& teamKey);

    explicit GUIFightTeamUsers(std::string teamKey);
    ~GUIFightTeamUsers() override;
    void init_construct() override;

    // Stores and saves the choice for the side, then marks the list dirty.
    void setShowDead(bool show);
    bool getShowDead() const { return showDead_; }
    // Takes the stored choice of the side.
    void onFightStart();
    void refreshUsers();
    void applyFilter(std::string const& text);
    void clear();
    void setUserCounts(int alive, int dead);

    // Each only marks the list dirty: the provider rebuilds from the battle.
    void setUsers(std::vector<int> const& ids);
    void removeUserById(int id);
    bool addUserWithId(int id);
    void changeFightUserAlive(int id);
    bool getDirty() const { return dirty_; }

    std::shared_ptr<TeamUsersProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getCountsLabel() const { return countsLabel_; }
    std::shared_ptr<GUIFrame> const& getShowDeadBox() const { return showDeadBox_; }
    void setShowDeadBoxChecked(bool checked);
    bool getShowDeadBoxChecked() const;

    void setWidthAndHeight(int width, int height) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

private:
    std::string teamKey_;
    bool showDead_ = false;
    bool dirty_ = false;
    bool resizing_ = false;
    int rowHeight_ = 0;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    std::shared_ptr<TeamUsersProvider> provider_;
    std::shared_ptr<GUILabel> countsLabel_;
    std::shared_ptr<GUIFrame> showDeadBox_;
};

class GUIFightTeam : public GUIFrame {
public:
    static std::shared_ptr<GUIFightTeam> fightTeam(std::string const& teamKey, int topMargin,
                                                   int bottomMargin, int height);

    GUIFightTeam(std::string teamKey, int topMargin, int bottomMargin, int height);
    ~GUIFightTeam() override;
    void init_construct() override;

    void setWidthAndHeight(int width, int height) override;
    void applyFilter(std::string const& text);

    void fightStateEventHandler();
    void createList();
    void updateUserCounts();
    void clearUsers();
    void addFightUserHandler(EventData const& payload);
    void fightUserRemoveHandler(EventData const& payload);
    void changeUserAliveHandler(EventData const& payload);

    int getTeam() const { return team_; }
    std::shared_ptr<GUIFightTeamUsers> const& getUsersFrame() const { return users_; }
    std::shared_ptr<GUIFightTopControls> const& getTopControls() const { return topControls_; }
    std::shared_ptr<GUITextEdit> const& getSearchField() const { return search_; }
    std::shared_ptr<GUISpriteButton> const& getClearButton() const { return clearButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // Whether the fighter of that id is in the battle and on this side.
    bool ofThisTeam_(int id) const;
    void sizeUsers_();

    std::string teamKey_;
    int team_ = 0;
    int topMargin_;
    int bottomMargin_;
    int height_;
    std::shared_ptr<GUIFightTeamUsers> users_;
    std::shared_ptr<GUIFightTopControls> topControls_;
    std::shared_ptr<GUITextEdit> search_;
    std::shared_ptr<GUISpriteButton> clearButton_;
    std::shared_ptr<GUIFrame> searchRow_;
};
