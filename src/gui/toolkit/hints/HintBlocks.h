// HintBlocks: the blocks that hints (and the item information) embed and
// that other windows own — a ship's information block, a world-map area's
// instances and farm points, an item's skills table and enchantments, an
// NPC's buy condition and a simple cell's custom block. Those windows live
// above the toolkit and the inventory, so they install one object of this
// port; until one is installed (or for a block its window does not make)
// every block is empty and the hints show the rest of their content. GL
// thread.
#pragma once

#include "amf/AmfMap.h"
#include "app/bus/Evt.h"

#include <memory>
#include <string>
#include <vector>

class GUIFrame;
class GUIWidget;
class ItemData;
class NpcItem;

class HintBlocks {
public:
    virtual ~HintBlocks() = default;

    // The installed blocks, or null.
    static std::shared_ptr<HintBlocks> current();
    static void install(std::shared_ptr<HintBlocks> blocks);

    // A ship's information block of that width; filled (again) by setShipData.
    virtual std::shared_ptr<GUIWidget> shipInfoBlock(int /*width*/) { return nullptr; }
    virtual void setShipData(GUIWidget& /*block*/, int /*shipTplId*/,
                             std::string const& /*shipId*/) {}
    // The list of a world-map area's instances, in the ids' order.
    virtual std::shared_ptr<GUIWidget> instAltFrame(std::vector<int> const& /*instIds*/) {
        return nullptr;
    }
    // Gives the hint its width and layout and adds a panel per farm point.
    virtual void createProfAltFrame(GUIFrame& /*hint*/, std::vector<int> const& /*farmPointIds*/) {}
    // The skills table of an item; with `compareWith`, each skill against
    // the other item's.
    virtual std::shared_ptr<GUIWidget> statsView(AmfMap<double> const& /*skills*/,
                                                 AmfMap<double> const* /*compareWith*/,
                                                 int /*nameWidth*/, int /*valueWidth*/,
                                                 bool /*grey*/) {
        return nullptr;
    }
    // Adds an item's enchantments to the frame.
    virtual void fillEnchantsStats(GUIFrame& /*frame*/, ItemData const& /*item*/, bool /*grey*/) {}
    // What an NPC asks before it sells; empty when nothing.
    virtual std::string buyConditionText(NpcItem const& /*offer*/) { return {}; }
    // Adds a simple cell's custom block to the hint.
    virtual void fillCustomBlock(GUIFrame& /*hint*/, EventData const& /*customData*/) {}
};
