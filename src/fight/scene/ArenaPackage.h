// The arena package of a location: a tar holding the texture atlas of every
// arena picture ("arena.c4bpp.pvr.ccz"), its frame list
// ("arena.c4bpp.pvr.plist") and the layout ("arena.xml", root "Arena", one
// "Layer" element per picture). Reading it needs no GL: the arena makes the
// texture from what this hands back. Any thread; the arena reads on the GL
// thread.
#pragma once

#include "platform/base/PropertyDict.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Data;
}

// One picture of the layout: y measured downward from the arena's top.
struct ArenaLayer {
    std::string file;
    std::string type;
    float x = 0, y = 0;
    float anchorX = 0, anchorY = 0;
};

struct ArenaLayout {
    // 0 when the layout does not say; the arena then takes 1060 x 374.
    float width = 0;
    float height = 0;
    std::vector<ArenaLayer> layers;
};

struct ArenaPackage {
    std::shared_ptr<engine::Data> atlas;
    engine::PropertyDict frames;
    ArenaLayout layout;
};

// False, leaving `out` as it was, when the archive lacks a member or the
// layout is no "Arena" document.
bool readArenaPackage(std::shared_ptr<engine::Data> const& archive, ArenaPackage& out);
