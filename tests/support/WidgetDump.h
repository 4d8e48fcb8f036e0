// What a widget shows, as text: the node tree under it, a line a node with
// its kind, place, size, visibility, colour and opacity, a label's text and
// a sprite's texture. Two widgets that dump alike look alike; the tests of
// the lists that keep their rows over a refill compare a kept row with one
// newly built for the same data. GL thread.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIWidget.h"
#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"
#include "platform/text/BitmapFontLabel.h"

#include <sstream>
#include <string>
#include <typeinfo>

namespace testing_support {

inline void dumpNode(engine::Node const& node, int depth, std::ostringstream& out) {
    out << std::string(std::size_t(depth) * 2, ' ') << typeid(node).name() << " at "
        << node.getPosition().x << "," << node.getPosition().y << " size "
        << node.getContentSize().width << "x" << node.getContentSize().height
        << (node.getIsVisible() ? "" : " invisible");
    if (auto const* widget = dynamic_cast<GUIWidget const*>(&node)) {
        engine::Color3B const color = widget->getColor();
        out << " colour " << int(color.r) << "," << int(color.g) << "," << int(color.b)
            << " opacity " << int(widget->getOpacity()) << (widget->getIsHidden() ? " hidden" : "");
    }
    if (auto const* label = dynamic_cast<GUILabel const*>(&node))
        out << " text \"" << label->getString() << "\"";
    if (auto const* sprite = dynamic_cast<engine::Sprite const*>(&node))
        out << " texture " << (sprite->getTexture() ? sprite->getTexture()->getName() : 0u);
    out << "\n";
    // A font label's glyph pages are how it draws its text, not what it
    // shows: a page's room follows the text it was made for.
    if (dynamic_cast<engine::BitmapFontLabel const*>(&node)) return;
    for (auto const& child : node.getChildren()) dumpNode(*child, depth + 1, out);
}

inline std::string dumpWidget(engine::Node const& node) {
    std::ostringstream out;
    dumpNode(node, 0, out);
    return out.str();
}

} // namespace testing_support
