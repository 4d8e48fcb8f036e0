// TeamUsersProvider: the data source of a fight team panel's list: which
// fighters of the side are listed (dead ones only when asked, those whose
// display nick holds the filter) and in which order (the player, his dragon,
// the fighters he owns, then everyone else by id), and the row of each. The
// team users frame owns it and shares it with its virtualised list. GL
// thread.
#pragma once

#include "gui/controls/ItemsProvider.h"

#include <memory>
#include <string>
#include <vector>

class FightUserVO;
class GUIWidget;

class TeamUsersProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    explicit TeamUsersProvider(std::string teamKey);

    // Rebuilds the items from the battle and reports a reset; without the
    // player's own fighter the list stays empty and nothing is reported.
    void refresh();
    // Each refreshes only when its value changes.
    void showDead(bool show);
    void setFilter(std::string const& filter);
    void setItemSize(int fullWidth, int narrowWidth, int rowHeight);
    void setUsers(std::vector<int> ids);
    void addUser(int id);
    // Empties the items and tells the list.
    void clearItems();

    int getCount() const override { return static_cast<int>(items_.size()); }
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override { items_.clear(); }

    // The nick the filter matches: the shown name of the fighter.
    static std::string getNick(FightUserVO const* fighter);

    std::vector<int> const& getItems() const { return items_; }
    int getTeam() const { return team_; }
    bool getShowDead() const { return showDead_; }
    std::string const& getFilter() const { return filter_; }
    // Rebuilds so far, for the panels' one-rebuild-a-frame promise.
    int getRefreshCount() const { return refreshCount_; }

private:
    std::string teamKey_;
    bool showDead_ = true;
    int team_ = 0;
    std::string filter_;
    int fullWidth_ = 0;
    int narrowWidth_ = 0;
    int rowHeight_ = 0;
    std::vector<int> items_;
    int refreshCount_ = 0;
};

// The team number of a side: the player's fighter's team for "my", the
// other team for any other key; 0 without the player's fighter.
int teamNumberOf(std::string const& teamKey);
