// GUIFightListItem: one row of the location's fight list. It shows the
// fight's title and how long it has run, up to three fighters of each team
// (the first three of the team in key order, the highest level on top) and
// in the middle the fight's icon with its buttons: enter the fight, help one
// of the teams (through an assault when the fight or its farm point asks for
// one), or show a whole team in a popup. A closed fight shows a notice in
// place of the enter and help buttons. A push on the row asks the fight list
// to select it (Evt 356); entering sends "attack" and tells the list that the
// player left for the fight (Evt 355). Made on demand by AreaBattlesProvider
// for the rows the list shows. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/BaseUser.h"
#include "messages/records/OtherReplies.h"

#include <memory>
#include <string>

class GUIAuctionButton;
class GUILabel;

class GUIFightListItem : public GUIFrame {
public:
    static constexpr int kRowHeight = 372;
    static constexpr int kTitleHeight = 60;
    static constexpr int kMiddleWidth = 600;
    static constexpr int kShownPerTeam = 3;

    static std::shared_ptr<GUIFightListItem> fightListItem(AreaFight const& fight, int width) {
        return Morvik::create<GUIFightListItem>(fight, width);
    }
    GUIFightListItem(AreaFight fight, int width);
    ~GUIFightListItem() override;
    void init_construct() override;

    // A fighter as a player line shows it: the nick (a monster's template
    // title when it has none), the level and online; a player also keeps
    // clan, kind and ranks.
    static BaseUser fighterRecord(PersListItem const& fighter);
    // The fighter's shown name: its nick or its monster's title, or "".
    static std::string fighterName(PersListItem const& fighter);

    // Fighters of team 1 (firstTeam) or 2, all of them, not only the shown.
    int teamAmount(bool firstTeam) const;
    // Whether the first unbound fighter the chat knows carries the flag.
    bool checkFlagFight() const;
    // Whether the farm point is known to the player or its clan; then the
    // outputs say whether to help, which side and whether through an assault.
    bool checkFarmPoint(int farmPointId, bool& helpSide, int& side, bool& needsAssault) const;
    // The assault of the player's first auto-use item that is an assault's
    // item, when the bag holds one; 0 otherwise.
    static int findAutoUseAssault();
    // The icon's picture: the fight icon template first, then flag, epic,
    // pvp, pve.
    std::string iconPath() const;

    AreaFight const& getFight() const { return fight_; }
    bool getNeedsAssault() const { return needsAssault_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getElapsedLabel() const { return elapsedLabel_; }
    std::shared_ptr<GUILabel> const& getClosedLabel() const { return closedLabel_; }
    std::shared_ptr<GUIFrame> const& getFirstTeamFrame() const { return firstTeam_; }
    std::shared_ptr<GUIFrame> const& getSecondTeamFrame() const { return secondTeam_; }
    std::shared_ptr<GUIAuctionButton> const& getHelpButton(int team) const {
        return team == 1 ? helpTeam1_ : helpTeam2_;
    }
    std::shared_ptr<GUIAuctionButton> const& getShowButton(int team) const {
        return team == 1 ? showTeam1_ : showTeam2_;
    }
    std::shared_ptr<GUIAuctionButton> const& getEnterButton() const { return enter_; }
    std::string const& getIconPath() const { return icon_; }

    void setIsSelected(bool selected) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIFrame> createMainFrame();
    std::shared_ptr<GUIFrame> createFirstTeamFrame();
    std::shared_ptr<GUIFrame> createActionsFrame();
    std::shared_ptr<GUIFrame> createSecondTeamFrame();
    std::shared_ptr<GUIFrame> createTitleStrip_();
    void addFighters_();
    void help_(int team);
    void showTeam_(int team, std::shared_ptr<GUIWidget> const& button);
    std::string elapsedText_() const;

    AreaFight fight_;
    int width_;
    double countdown_ = 1.0;
    bool needsAssault_ = false;
    std::shared_ptr<GUIFrame> mainFrame_;
    std::shared_ptr<GUIFrame> firstTeam_, secondTeam_;
    std::shared_ptr<GUILabel> titleLabel_, elapsedLabel_, closedLabel_;
    std::shared_ptr<GUIAuctionButton> helpTeam1_, helpTeam2_, enter_, showTeam1_, showTeam2_;
    std::string icon_;
};
