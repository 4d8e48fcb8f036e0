// The award blocks that talk to the bag and the server. GUIDropAwards shows
// the items the fight dropped, counted by how the bag changed since the
// block was made, and offers to sell them all: a ticked sale goes out when
// the block is destroyed (the window closed or refilled). GUICorpseAwards
// shows the carcasses to skin; a tap sends "skin", and a successful reply
// (Evt 205, matched by sequence number) removes the carcass and counts its
// products as drops. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemRecords.h"
#include "network/commands/Keys.h"

#include <map>
#include <memory>
#include <string>

class GUICell;
class GUIItemCells;
class GUILabel;

class GUIDropAwards : public GUIFrame {
public:
    static std::shared_ptr<GUIDropAwards> dropAwards(int width, FightResultVO const& result) {
        return Morvik::create<GUIDropAwards>(width, result);
    }
    GUIDropAwards(int width, FightResultVO const& result);
    ~GUIDropAwards() override;
    void init_construct() override;

    void refreshCells();
    void setResult(FightResultVO const& result) { result_ = result; }

    std::shared_ptr<GUIItemCells> const& getCells() const { return cells_; }
    std::shared_ptr<GUIWidget> const& getSaleBox() const { return saleBox_; }
    bool isSaleTicked() const;
    void setSaleTicked(bool ticked);
    int getSaleTotal() const { return saleTotal_; }
    bool isEmptyShown() const;

private:
    FightResultVO result_;
    std::shared_ptr<GUIItemCells> cells_;
    std::map<std::string, ItemData> bagSnapshot_;
    std::shared_ptr<GUILabel> emptyLabel_;
    std::shared_ptr<GUIWidget> saleBox_;
    int saleTotal_ = 0;
    Morvik::Network::Default::Request::DropPack salePack_;
};

class GUICorpseAwards : public GUIFrame {
public:
    static std::shared_ptr<GUICorpseAwards> corpseAwards(int width, FightResultVO const& result,
                                                         std::shared_ptr<GUIDropAwards> drop) {
        return Morvik::create<GUICorpseAwards>(width, result, std::move(drop));
    }
    GUICorpseAwards(int width, FightResultVO const& result, std::shared_ptr<GUIDropAwards> drop);
    ~GUICorpseAwards() override;
    void init_construct() override;

    void refreshCells();
    bool hasItems() const;
    std::shared_ptr<GUICell> findCellWithEventId(int eventId) const;
    std::shared_ptr<GUIFrame> const& getCellsRow() const { return cells_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void skin_(GUICell& cell);

    FightResultVO result_;
    std::shared_ptr<GUIFrame> cells_;
    std::shared_ptr<GUIDropAwards> dropAwards_;
};
