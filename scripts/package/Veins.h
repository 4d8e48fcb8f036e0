// The valley's ore vein, the farm point's movie (static/data/areas/
// vein.swf): its clip "object" plays a label for each state of the point
// ("empty", "grow" and "ready", the vein bare, with a few specks of ore
// coming through and full of ore and a gem), each frame holding the boulder
// as "obj" and again as "selector", the shape a tap is tested on; the
// boulder stands on the clip's origin.
#pragma once

#include <filesystem>

namespace package {

// Into `data` (the package's assets/static/data); throws
// std::runtime_error when the file cannot be written.
void writeVeins(std::filesystem::path const& data);

} // namespace package
