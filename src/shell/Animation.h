// The world's steps of the animation side (world/AnimationPort.h): the shared
// movies and the battle sprites' packs, which sit above the world.
#pragma once

namespace Morvik::Shell {

// Installs the animation steps on the world.
void installAnimation();

}  // namespace Morvik::Shell
