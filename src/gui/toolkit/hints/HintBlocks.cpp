// HintBlocks: the installed object. GL thread.
#include "gui/toolkit/hints/HintBlocks.h"

namespace {
// The function-local static is built on first use, so the slot exists whichever of current and
// install runs first.
std::shared_ptr<HintBlocks>& installed() {
    static std::shared_ptr<HintBlocks> blocks;
    return blocks;
}
} // namespace

std::shared_ptr<HintBlocks> HintBlocks::current() { return installed(); }
void HintBlocks::install(std::shared_ptr<HintBlocks> blocks) { installed() = std::move(blocks); }
