// The template records as World holds them, for the areas between the tables
// and World (network, resources) that read a loaded record without including
// world/. World defines these (world/TemplatePorts.cpp). GL thread.
#pragma once

class Settings;

namespace Morvik::Templates {

// The game settings ("settings" of the key table); an empty record before
// the first load.
Settings const& getLoadedSettings();

} // namespace Morvik::Templates
