// The alliances of the diplomacy page ("Альянсы"):
// - GUIAlliancesFrame: whether the clan is in an alliance, the allied
//   clans' emblems and the button that leaves the alliance, and under them
//   the candidate cells; below the clan level "allianceMinLevel" only the
//   status and the level text;
// - GUIAllianceCells: a paged table of the clans that may be invited (same
//   faction, not the own clan, at or above the minimum level, by id), the
//   invite button, the "sent" label, and the cooldown after leaving an
//   alliance counted down once a second;
// - GUIAlliance: one candidate cell, the clan's emblem, pushed to select.
// A table item builds its cell only while it is visible. Invitations sent
// to the clan are answered from the notification cards, not here. GL thread
// only.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/ScrollableTable.h"
#include "messages/records/ClanRecords.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class GUILabel;

class GUIAlliance : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    using Callback = std::function<void(std::shared_ptr<GUIAlliance> const&)>;

    GUIAlliance(std::shared_ptr<ClanType> clan, Callback callback);
    ~GUIAlliance() override;
    void init_construct() override;

    std::shared_ptr<ClanType> const& getClan() const { return clan_; }
    bool getIsInvited() const { return invited_; }
    void setIsInvited(bool invited) { invited_ = invited; }

private:
    std::shared_ptr<ClanType> clan_;
    bool invited_ = false;
    std::shared_ptr<GUIWidget> emblem_;
};

class GUIAllianceCells : public GUIFrame {
public:
    explicit GUIAllianceCells(int width);
    ~GUIAllianceCells() override;
    void init_construct() override;

    void updatePermissions_();
    void updateAllianceCooldown_();
    // The ids of the clans with a request either way.
    void filterClans_();
    // Rebuilds the table from the candidates; `page` is not used.
    void showPage(int page = 0);
    void onSelectionChanged_(std::shared_ptr<GUIAlliance> const& cell,
                             std::shared_ptr<GUIFrame> const& item);

    std::vector<std::shared_ptr<ClanType>> const& getCandidates() const { return candidates_; }
    std::set<int> const& getInvited() const { return invited_; }
    std::shared_ptr<Gui::ScrollableTable::Widget> const& getTable() const { return table_; }
    using InviteButton = Gui::Button::ActionAdapter::Widget<
        Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;
    std::shared_ptr<InviteButton> const& getInviteButton() const { return invite_; }
    std::shared_ptr<GUILabel> const& getSentLabel() const { return sent_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return status_; }
    double getRemainingCooldown() const { return remaining_; }

    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void takeCandidates_(AmfLongMap<ClanType> const& clans);
    void askInvite_(int clanId);

    int width_;
    double cooldown_ = 0;
    double remaining_ = 0;
    double refresh_ = 0;
    std::set<int> invited_;
    std::vector<std::shared_ptr<ClanType>> candidates_;
    std::shared_ptr<InviteButton> invite_;
    std::shared_ptr<GUILabel> sent_;
    std::shared_ptr<GUILabel> status_;
    std::shared_ptr<Gui::ScrollableTable::Widget> table_;
};

class GUIAlliancesFrame : public GUIFrame {
public:
    explicit GUIAlliancesFrame(int width);
    ~GUIAlliancesFrame() override;
    void init_construct() override;

    void updateAlliances_();

    std::shared_ptr<GUIAllianceCells> const& getCells() const { return cells_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return status_; }
    std::shared_ptr<GUIFrame> const& getAlliesFrame() const { return allies_; }
    std::shared_ptr<GUIFrame> const& getLeaveButton() const { return leave_; }
    std::shared_ptr<GUIFrame> const& getLevelGate() const { return gate_; }
    std::shared_ptr<GUIFrame> const& getInfoColumn() const { return info_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    int width_;
    std::shared_ptr<GUIAllianceCells> cells_;
    std::shared_ptr<GUIFrame> info_;
    std::shared_ptr<GUILabel> status_;
    std::shared_ptr<GUIFrame> allies_;
    std::shared_ptr<GUIFrame> leave_;
    std::shared_ptr<GUIFrame> gate_;
};
