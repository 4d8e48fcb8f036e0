// How many labels a window's tree holds: the count its plain-label baseline
// (LabelBaseline.h) builds when the window's own texts are not at hand.
#pragma once

#include "gui/controls/GUILabel.h"
#include "platform/engine/Node.h"

namespace bench_support {

inline int labelsIn(engine::Node const& node) {
    int count = dynamic_cast<GUILabel const*>(&node) != nullptr ? 1 : 0;
    for (auto const& child : node.getChildren())
        if (child) count += labelsIn(*child);
    return count;
}

} // namespace bench_support
