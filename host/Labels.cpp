#include "host/Labels.h"

#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Node.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/TrueTypeLabel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace host {

namespace {

struct Found {
    engine::Node const* node;
    std::string text;
    engine::Color3B colour;
    int opacity;
    bool outlined;
};

// How a bitmap font's glyphs are drawn before a label tints them: the shade
// of their letters (a font may draw dark letters that a white tint leaves
// dark) and whether the letters stand on a dark rim of their own.
struct GlyphLook {
    int fill[3] = {255, 255, 255};
    bool outlined = false;
};

GlyphLook lookOf(std::shared_ptr<engine::Texture> const& page) {
    GlyphLook look;
    if (!page) return look;
    std::string file;
    engine::TextureCache& cache = engine::TextureCache::shared();
    for (std::string const& key : cache.getKeys())
        if (cache.textureForKey(key) == page) file = key;
    if (file.empty()) return look;
    engine::Data const bytes = engine::FileUtils::shared().getFileData(file);
    engine::RasterImage image;
    if (bytes.empty() ||
        !image.initWithImageData(bytes.bytes(), bytes.size(), engine::RasterImage::Format::PNG) ||
        image.getChannels() != 4)
        return look;
    // Of the fully covered pixels, those at least half as bright as the
    // brightest are letters, the darker ones a rim.
    std::vector<std::uint8_t> const& pixels = image.getPixels();
    int brightest = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i + 3] == 255)
            brightest = std::max(brightest, int(pixels[i]) + pixels[i + 1] + pixels[i + 2]);
    if (brightest == 0) return look;
    long sum[3] = {0, 0, 0}, letters = 0, rim = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i + 3] != 255) continue;
        if (2 * (int(pixels[i]) + pixels[i + 1] + pixels[i + 2]) < brightest) {
            ++rim;
            continue;
        }
        for (int k = 0; k < 3; ++k) sum[k] += pixels[i + std::size_t(k)];
        ++letters;
    }
    if (letters == 0) return look;
    for (int k = 0; k < 3; ++k) look.fill[k] = int(sum[k] / letters);
    look.outlined = rim > letters / 4;
    return look;
}

// Each font's look, worked out once while the font lives (a purged font's
// address may come back as another's).
GlyphLook const& lookOf(std::shared_ptr<engine::BitmapFont> const& font) {
    static std::map<engine::BitmapFont const*,
                    std::pair<std::weak_ptr<engine::BitmapFont>, GlyphLook>>
        looks;
    auto it = looks.find(font.get());
    if (it == looks.end() || it->second.first.lock() != font)
        it = looks
                 .insert_or_assign(font.get(),
                                   std::pair{std::weak_ptr(font), lookOf(font->getPageTexture(0))})
                 .first;
    return it->second.second;
}

// A label node's text and the colour its letters are drawn in; false for any
// other node.
bool asLabel(engine::Node const& node, Found& found) {
    if (auto const* bitmap = dynamic_cast<engine::BitmapFontLabel const*>(&node)) {
        engine::Color3B colour = bitmap->getColor();
        bool outlined = false;
        if (bitmap->getFont()) {
            GlyphLook const& look = lookOf(bitmap->getFont());
            colour = {std::uint8_t(colour.r * look.fill[0] / 255),
                      std::uint8_t(colour.g * look.fill[1] / 255),
                      std::uint8_t(colour.b * look.fill[2] / 255)};
            outlined = look.outlined;
        }
        found = {&node, bitmap->getString(), colour, bitmap->getOpacity(), outlined};
        return true;
    }
    if (auto const* trueType = dynamic_cast<engine::TrueTypeLabel const*>(&node)) {
        found = {&node, trueType->getString(), trueType->getColor(), trueType->getOpacity(), false};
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
        for (engine::Point corner :
             {engine::Point{0, 0}, engine::Point{size.width, 0}, engine::Point{0, size.height},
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
            << ' ' << label.opacity << ' ' << (label.outlined ? 1 : 0) << ' ' << oneLine(label.text)
            << '\n';
    }
    return bool(out);
}

} // namespace host
