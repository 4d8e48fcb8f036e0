#include "host/Labels.h"

#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Node.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/TrueTypeLabel.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace host {

namespace {

struct Found {
    engine::Node const* node;
    std::string text;
    engine::Color3B colour;
    int opacity;
};

// A label node's text and colour; false for any other node.
bool asLabel(engine::Node const& node, Found& found) {
    if (auto const* bitmap = dynamic_cast<engine::BitmapFontLabel const*>(&node)) {
        found = {&node, bitmap->getString(), bitmap->getColor(), bitmap->getOpacity()};
        return true;
    }
    if (auto const* trueType = dynamic_cast<engine::TrueTypeLabel const*>(&node)) {
        found = {&node, trueType->getString(), trueType->getColor(), trueType->getOpacity()};
        return true;
    }
    return false;
}

void collect(engine::Node const& node, std::vector<Found>& out) {
    if (!node.getIsVisible()) return;
    Found found{};
    if (asLabel(node, found)) {
        if (found.opacity > 0 && found.text.find_first_not_of(" \n\t") != std::string::npos)
            out.push_back(found);
        return;
    }
    for (auto const& child : node.getChildren()) collect(*child, out);
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

} // namespace

bool writeLabels(std::string const& path) {
    std::ofstream out(path);
    if (!out) return false;
    engine::Director& director = engine::Director::shared();
    std::shared_ptr<engine::Scene> const scene = director.getRunningScene();
    if (!scene) return bool(out);
    std::vector<Found> labels;
    collect(*scene, labels);
    engine::Size const points = director.getWinSize();
    engine::Size const frame = engine::GLView::shared().getFrameSize();
    float const sx = points.width > 0 ? frame.width / points.width : 1;
    float const sy = points.height > 0 ? frame.height / points.height : 1;
    for (Found const& label : labels) {
        engine::Size const size = label.node->getContentSize();
        // The four corners in world points; the box around them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (engine::Point corner : {engine::Point{0, 0}, engine::Point{size.width, 0},
                                     engine::Point{0, size.height},
                                     engine::Point{size.width, size.height}}) {
            engine::Point const p = label.node->convertToWorldSpace(corner);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // In the frame's pixels, top row first, cut to the frame.
        int const left = std::max(0, int(std::floor(x0 * sx)));
        int const right = std::min(int(frame.width), int(std::ceil(x1 * sx)));
        int const top = std::max(0, int(std::floor(frame.height - y1 * sy)));
        int const bottom = std::min(int(frame.height), int(std::ceil(frame.height - y0 * sy)));
        if (right <= left || bottom <= top) continue;
        out << left << ' ' << top << ' ' << right - left << ' ' << bottom - top << ' '
            << int(label.colour.r) << ' ' << int(label.colour.g) << ' ' << int(label.colour.b)
            << ' ' << label.opacity << ' ' << oneLine(label.text) << '\n';
    }
    return bool(out);
}

} // namespace host
