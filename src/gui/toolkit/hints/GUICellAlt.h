// GUICellAlt: the item hint. A single hint shows, top to bottom, the item's
// title in its quality colour, the description panel (requirements, price,
// weight, times and status lines: itemInfoFrame), the skills table and the
// effect text, the enchantments, the NPC's buy condition, the description,
// the charge bar, the durability and an optional comparison text. An item
// in the bag whose slot the player has filled is compared with the worn
// item: cellAlt then returns a composite of the two hints side by side, the
// worn one greyed, which swap as the pointer crosses the screen's middle.
// Built once; afterwards only the position and the countdown change.
//
// GUISimpleCellAlt: the hint of simple cells and mount rows: a title over a
// custom block that the owning window fills.
// GL thread.
#pragma once

#include "gui/toolkit/hints/GUIBaseAlt.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"

class GUILabel;

class GUICellAlt : public GUIBaseAlt {
public:
    // The single hint, or the composite when the item is compared.
    static std::shared_ptr<GUICellAlt> cellAlt(EventData const& payload);
    static std::shared_ptr<GUICellAlt> cellAltComposite(std::shared_ptr<GUICellAlt> const& itemAlt,
                                                        std::shared_ptr<GUICellAlt> const& compareAlt);

    explicit GUICellAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    GUICellAlt(std::shared_ptr<GUICellAlt> itemAlt, std::shared_ptr<GUICellAlt> compareAlt)
        : GUIBaseAlt({}), itemAlt_(std::move(itemAlt)), compareAlt_(std::move(compareAlt)) {}
    ~GUICellAlt() override;

    void init_construct() override;
    // The description panel; also keeps the NPC offer and the countdown.
    std::shared_ptr<GUIFrame> itemInfoFrame(bool grey);

    ItemData const& getItemData() const { return itemData_; }
    ItemData const& getCompareItem() const { return compareItem_; }
    NpcItem const& getNpcItem() const { return npcItem_; }
    void setAllowReposition(bool allow) { allowReposition_ = allow; }
    bool getAllowReposition() const { return allowReposition_; }
    std::shared_ptr<GUICellAlt> const& getItemAlt() const { return itemAlt_; }
    std::shared_ptr<GUICellAlt> const& getCompareAlt() const { return compareAlt_; }
    std::shared_ptr<GUILabel> const& getTimerLabel() const { return timerLabel_; }
    double getTimerEndTime() const { return timerEndTime_; }

    void clientUpdate(float dt) override;

private:
    void buildSingle_();
    void buildComposite_();
    void addSection_(std::shared_ptr<GUIWidget> const& section);

    double timerEndTime_ = 0;
    std::shared_ptr<GUILabel> timerLabel_;
    ItemData itemData_;
    ItemData compareItem_;
    NpcItem npcItem_;
    bool allowReposition_ = true;
    std::shared_ptr<GUICellAlt> itemAlt_;
    std::shared_ptr<GUICellAlt> compareAlt_;
};

class GUISimpleCellAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUISimpleCellAlt> simpleCellAlt(EventData const& payload) {
        return Morvik::create<GUISimpleCellAlt>(payload);
    }
    explicit GUISimpleCellAlt(EventData payload) : GUIBaseAlt(std::move(payload)) {}
    void init_construct() override;
    void clientUpdate(float dt) override;
};

namespace Hints {
// The colour of an item quality; "title" without such a quality.
engine::Color3B qualityColor(int quality);
} // namespace Hints
