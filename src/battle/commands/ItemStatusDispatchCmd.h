// The urgent step that makes the battle items refresh their status: it
// raises Evt 51 {} on the fight model and results at once. Queued by the
// fight model and the fighters whenever which items are usable may change.
// GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"

class ItemStatusDispatchCmd : public BaseCmd {
public:
    static std::shared_ptr<ItemStatusDispatchCmd> create();
    ItemStatusDispatchCmd();
    void start() override;
};
