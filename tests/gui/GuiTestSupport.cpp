/*
 * Puts the GUI tests on a fixed view scale and on pictures made in memory, and turns a node tree
 * into text by which two trees can be compared. The base fixture is set up first, since the rest
 * needs its GL scene, and is torn down last. Both atlas builders take the layout from rectOf and
 * the upload from fileAtlas, and what they file lands in shared texture and frame caches. The view
 * scale is shared state too, so it is read before it is changed and put back afterwards.
 */
#include "gui/GuiTestSupport.h"

#include "app/bus/EventRead.h"
#include "gui/controls/GUILabel.h"
#include "platform/text/BitmapFontLabel.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <typeinfo>
#include <vector>

namespace guitest {

void GuiTest::SetUp() {
    gltest::GLTest::SetUp();
    // A skipped test leaves oldScale_ at 0, which tells TearDown that there is no scale to put
    // back.
    if (IsSkipped()) return;
    oldScale_ = XY(1);
    // XY(2) becomes 1.
    setViewScale(0.5f);
    makeAtlas();
}

void GuiTest::TearDown() {
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    if (oldScale_ > 0) setViewScale(oldScale_);
    gltest::GLTest::TearDown();
}

void GuiTest::setViewScale(float scale) {
    // The scale is the window's share of the 2272 × 1408 reference screen.
    auto& view = engine::GLView::shared();
    // The design size is changed just long enough for the scale to be derived from it: 0.5 gives
    // 1136 × 704. The test scene then gets its own size back.
    view.setDesignSize({2272 * scale, 1408 * scale});
    MorvikPlatforms::initViewScale();
    view.setDesignSize({gltest::kFrame, gltest::kFrame});
}

namespace {

constexpr int kPiece = 16, kSide = 48;

engine::Rect rectOf(int i) {
    // Pieces count from the bottom left, image rows from the top: piece 1 starts at (0, 32), piece
    // 9 at (32, 0).
    int const col = (i - 1) % 3, rowFromTop = 2 - (i - 1) / 3;
    return engine::Rect{float(col * kPiece), float(rowFromTop * kPiece), kPiece, kPiece};
}

// The 48 × 48 pixels as the atlas texture, its nine pieces filed as
// `prefix` + "BL.png" … "TR.png"; null when GL refuses them.
std::shared_ptr<engine::Texture> fileAtlas(std::vector<std::uint8_t> const& pixels,
                                           std::string const& prefix) {
    engine::RasterImage image;
    if (!image.initWithPixels(kSide, kSide, 4, pixels)) return nullptr;
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    if (!texture) return nullptr;
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    for (int i = 1; i <= 9; ++i)
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(texture, rectOf(i)), prefix + suffix[i - 1]);
    return texture;
}

} // namespace

void GuiTest::makeAtlas() {
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
    for (int i = 1; i <= 9; ++i) {
        engine::Rect const r = rectOf(i);
        auto c = pieceColor(i);
        for (int y = 0; y < kPiece; ++y)
            for (int x = 0; x < kPiece; ++x) {
                // Four bytes a pixel, row by row: the first pixel of piece 1 is at (32 * 48 + 0) *
                // 4 = 6144. Its fourth byte, the alpha, keeps the 255 of the fill.
                std::size_t const at =
                    ((std::size_t(r.origin.y) + y) * kSide + std::size_t(r.origin.x) + x) * 4;
                pixels[at] = std::uint8_t(c[0]);
                pixels[at + 1] = std::uint8_t(c[1]);
                pixels[at + 2] = std::uint8_t(c[2]);
            }
    }
    auto texture = fileAtlas(pixels, "skin");
    ASSERT_TRUE(texture);
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(texture, rectOf(5)), "static/data/gui/fight/tile2.png");
}

bool GuiTest::makeTexturedAtlas(std::string const& prefix) {
    // Both builders file their texture under the same name, so the flat one goes before this one
    // is added.
    engine::TextureCache::shared().removeAllTextures();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    // The first pixel is 0, 13, 26, 255 and the second 52, 65, 78, 255. The pattern repeats after
    // 251 pixels, more than five rows.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 13) % 251);
    return fileAtlas(pixels, prefix) != nullptr;
}

std::string lookOf(engine::Node const& node) {
    if (!node.getIsVisible()) return std::string(typeid(node).name()) + " hidden";
    std::ostringstream out;
    engine::Point const at = node.getPosition();
    engine::Size const size = node.getContentSize();
    out << typeid(node).name() << ' ' << at.x << ',' << at.y << ' ' << size.width << 'x'
        << size.height;
    if (auto* label = dynamic_cast<GUILabel const*>(&node)) {
        engine::Color3B const color = label->getColor();
        out << " '" << label->getString() << "' " << int(color.r) << '.' << int(color.g) << '.'
            << int(color.b) << '.' << int(label->getOpacity());
    }
    if (auto* widget = dynamic_cast<GUIWidget const*>(&node))
        out << " hint '" << getEventData<std::string>(widget->getAltData(), "text", "") << "' "
            << widget->getModuleName();
    std::vector<std::string> children;
    // A font label's glyph pages are how it draws its text, not what it
    // shows: a page's room follows the text it was made for.
    bool const glyphs = dynamic_cast<engine::BitmapFontLabel const*>(&node) != nullptr;
    for (auto const& child : node.getChildren()) {
        if (glyphs) break;
        // A bare frame with nothing in it shows nothing.
        if (typeid(*child) == typeid(GUIFrame) && child->getChildren().empty()) continue;
        children.push_back(lookOf(*child));
    }
    // Sorting makes the order of children irrelevant, but equal children are kept, so two of a
    // kind still differ from one.
    std::sort(children.begin(), children.end());
    out << " {";
    for (auto const& child : children) out << child << ';';
    out << '}';
    return out.str();
}

} // namespace guitest
