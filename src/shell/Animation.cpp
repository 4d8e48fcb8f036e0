#include "shell/Animation.h"

#include "world/AnimationPort.h"
#include "world/World.h"

#include <memory>

namespace Morvik::Shell {
namespace {

class ShellAnimation final : public AnimationPort {};

}  // namespace

void installAnimation() {
    World::sharedInstance().setAnimationPort(std::make_shared<ShellAnimation>());
}

}  // namespace Morvik::Shell
