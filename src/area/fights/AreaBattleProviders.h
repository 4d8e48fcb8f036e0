// The data sources of the location's fight lists, both read by
// GUIVirtualizedListPanel:
//   AreaBattlesProvider     the fights of the location, filtered by three
//                           switches (fights against monsters, between
//                           players, closed ones) and a search text matched
//                           against the upper-cased names of the fighters;
//                           it makes the row of a visible fight on demand and
//                           keeps the selected fight by id;
//   AreaBattleUsersProvider the fighters of one team as player lines, for the
//                           team popup.
// A provider reports a reset after any change of what it shows and a
// selection when a fight is selected. Both hold records, never widgets.
// GL thread only.
#pragma once

#include "gui/controls/ItemsProvider.h"
#include "messages/BaseUser.h"
#include "messages/records/OtherReplies.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUIWidget;

class AreaBattlesProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    explicit AreaBattlesProvider(int rowWidth);

    int getCount() const override { return static_cast<int>(visible_.size()); }
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const& row) override;
    void unsetSelected(std::shared_ptr<GUIWidget> const& row) override;
    void onClear() override;

    // onClear, then the reset reported to the list.
    void clearFights() {
        onClear();
        reportReset_();
    }
    void addFight(AreaFight const& fight);
    // Upper-cases the text; false when that is the filter already.
    bool setFilter(std::wstring const& text);
    std::wstring const& getFilter() const { return filter_; }
    void showPve(bool on);
    void showPvp(bool on);
    void showClosed(bool on);
    bool isShowPve() const { return showPve_; }
    bool isShowPvp() const { return showPvp_; }
    bool isShowClosed() const { return showClosed_; }

    // Stores the id and reports the index of the first visible fight with
    // it, or −1.
    void setSelectedFight(std::string const& id);
    std::string const& getSelectedFightId() const { return selectedId_; }
    // A copy, or an empty record for an unknown id.
    AreaFight getFightDataById(std::string const& id) const;
    // The visible fights, in list order.
    std::vector<AreaFight const*> getVisibleFights() const;

private:
    bool isVisible_(std::size_t position) const;
    void rebuild_();

    std::vector<std::size_t> visible_;
    std::vector<AreaFight> fights_;
    std::wstring filter_;
    std::unordered_map<std::string, std::size_t> byId_;
    std::unordered_map<std::string, std::vector<std::wstring>> names_;
    bool showPve_ = true;
    bool showPvp_ = true;
    bool showClosed_ = true;
    int rowWidth_;
    std::string selectedId_;
};

class AreaBattleUsersProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    // The delegate (not owned) receives the pushes of player lines.
    AreaBattleUsersProvider(std::vector<BaseUser> users, GUIWidget* delegate);

    int getCount() const override { return static_cast<int>(users_.size()); }
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override { users_.clear(); }

    int getItemWidth() const { return lineWidth_; }
    int getItemHeight() const { return lineHeight_; }
    std::vector<BaseUser> const& getUsers() const { return users_; }
    // Highest level first; then reports a reset.
    void sortByLevel();

private:
    std::vector<BaseUser> users_;
    GUIWidget* delegate_;
    int lineWidth_ = 0;
    int lineHeight_ = 0;
};
