// ItemInfoPort: how a cell below the main GUI opens the item information
// window (MainGUI::openItemInfo) with the named values that describe the item
// ("place", "itemTplId" and, for a buff, "npcId" and "buff"). The main GUI
// lives above the toolkit, so it installs itself here; without a port
// installed a tap opens nothing. GL thread only.
#pragma once

#include "app/bus/Evt.h"

#include <memory>

class ItemInfoPort {
public:
    virtual ~ItemInfoPort() = default;

    // The installed port, or null.
    static std::shared_ptr<ItemInfoPort> current();
    static void install(std::weak_ptr<ItemInfoPort> port);

    virtual void openItemInfo(EventData const& parameters) = 0;
};
