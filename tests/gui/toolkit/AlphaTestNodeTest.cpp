// Alpha hit masks on real GL: a disc picture and a half-filled picture drawn
// offscreen and read back, hits where they are drawn and misses elsewhere,
// with the engine's read-back row order; the box, the mask's edges, a zero
// parent scale, and the node left in its place after the offscreen draw.
#include "gui/toolkit/AlphaTestNode.h"
#include "gl/GLTestSupport.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

#include <string>

namespace {

constexpr int kSide = 32;

// A 32 × 32 PNG, opaque where `inside(x, y)` holds (y counted from the top).
template <class Inside>
std::shared_ptr<engine::Texture> picture(std::string const& key, Inside inside) {
    gltest::Bytes rgba(kSide * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (inside(x, y)) {
                std::size_t const at = (std::size_t(y) * kSide + std::size_t(x)) * 4;
                rgba[at] = 200;
                rgba[at + 3] = 255;
            }
    gltest::Bytes const png = gltest::encodePng(kSide, kSide, 4, rgba);
    engine::RasterImage image;
    EXPECT_TRUE(image.initWithImageData(png.data(), png.size(), engine::RasterImage::Format::PNG));
    return engine::TextureCache::shared().addImage(image, key);
}

bool inDisc(int x, int y) {
    float const dx = float(x) + 0.5f - 16, dy = float(y) + 0.5f - 16;
    return dx * dx + dy * dy <= 15 * 15;
}

class AlphaTestNodeTest : public gltest::GLTest {
protected:
    void SetUp() override {
        gltest::GLTest::SetUp();
        if (IsSkipped()) return;
        layer = engine::Node::create();
        scene->addChild(layer);
    }
    // A map object's picture: drawn downward from its origin and upright, as
    // the movies are; the node at (10, 50) covers world x 10..42, y 50..18.
    std::shared_ptr<AlphaTestNode> object(std::shared_ptr<engine::Texture> const& texture,
                                          Vec2<int> size = {kSide, kSide}) {
        auto node = AlphaTestNode::alphaTestNode(size);
        node->setPosition({10, 50});
        layer->addChild(node, 5);
        auto sprite = engine::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setScaleY(-1);
        sprite->setFlipY(true);
        node->addChild(sprite);
        return node;
    }
    std::shared_ptr<engine::Node> layer;
};

TEST_F(AlphaTestNodeTest, DiscHitsAtTheCentreOnly) {
    auto node = object(picture("disc.png", inDisc));
    engine::Rect const box = node->getBox();
    EXPECT_EQ(box.origin.x, 10);
    EXPECT_EQ(box.origin.y, -50);
    EXPECT_EQ(box.size.width, 32);
    EXPECT_EQ(box.size.height, 32);
    EXPECT_TRUE(node->testPoint({26, 34})) << "centre";
    EXPECT_FALSE(node->testPoint({11, 49})) << "top-left corner";
    EXPECT_FALSE(node->testPoint({41, 19})) << "bottom-right corner";
    EXPECT_FALSE(node->testPoint({42, 34})) << "column = width";
    EXPECT_FALSE(node->testPoint({26, 18})) << "row = height";
    EXPECT_TRUE(node->testPoint({11, 34})) << "left edge of the disc";
    // The node stayed where it was in its tree.
    EXPECT_EQ(node->getParent(), layer.get());
    EXPECT_EQ(node->getZOrder(), 5);
    EXPECT_EQ(node->getPosition().x, 10);
    EXPECT_EQ(node->getScaleY(), 1);
}

TEST_F(AlphaTestNodeTest, RowsFollowTheReadBackOrder) {
    // Opaque in the picture's top 8 rows only.
    auto node = object(picture("top.png", [](int, int y) { return y < 8; }));
    EXPECT_TRUE(node->testPoint({20, 48})) << "near the top of the drawing";
    EXPECT_FALSE(node->testPoint({20, 30})) << "the middle";
    EXPECT_FALSE(node->testPoint({20, 20})) << "near the bottom";
    // Mask row 0 is the bottom of the drawing, the last row its top.
    Mask<bool> const& mask = node->getMask();
    EXPECT_FALSE(mask.getValue(16, 0));
    EXPECT_TRUE(mask.getValue(16, kSide - 1));
}

TEST_F(AlphaTestNodeTest, CoarseMaskEdgesAndParents) {
    auto node = object(picture("full.png", [](int, int) { return true; }), {4, 4});
    ASSERT_EQ(node->getMask().getWidth(), 4);
    // Up to one cell (8 px) left of or above the box still counts as cell 0.
    EXPECT_TRUE(node->testPoint({5, 34}));
    EXPECT_FALSE(node->testPoint({1, 34}));
    EXPECT_TRUE(node->testPoint({20, 55}));
    EXPECT_FALSE(node->testPoint({20, 59}));
    EXPECT_FALSE(node->getMask().getValue(-1, 0));
    EXPECT_FALSE(node->getMask().getValue(0, 4));

    layer->setScale(0);
    EXPECT_FALSE(node->testPoint({20, 34})) << "a zero parent scale";
    layer->setScale(1);

    // Removing the only child keeps the old mask.
    auto child = node->getChildren().front();
    node->removeChild(child);
    EXPECT_TRUE(node->testPoint({20, 34}));

    layer->removeChild(node);
    EXPECT_FALSE(node->testPoint({20, 34})) << "no parent";
}

TEST_F(AlphaTestNodeTest, AScaledLayerAndAChildLeftOfTheOriginHitWhereDrawn) {
    // Twice the size on the screen: the node's origin is at world (20, 100);
    // the picture starts 8 units left of it and is opaque in its left half,
    // so it covers world x 4..68 and is opaque over 4..36, y 100 down to 36.
    layer->setScale(2);
    auto node = AlphaTestNode::alphaTestNode({kSide, kSide});
    node->setPosition({10, 50});
    layer->addChild(node, 5);
    auto sprite =
        engine::Sprite::createWithTexture(picture("left.png", [](int x, int) { return x < 16; }));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({-8, 0});
    sprite->setScaleY(-1);
    sprite->setFlipY(true);
    node->addChild(sprite);
    struct Case {
        engine::Point point;
        bool hit;
    } const cases[] = {
        {{6, 68}, true},   {{34, 68}, true}, {{20, 40}, true},  {{40, 68}, false},
        {{66, 68}, false}, {{1, 68}, false}, {{20, 30}, false}, {{20, 102}, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(node->testPoint(c.point), c.hit) << c.point.x << ", " << c.point.y;
    layer->setScale(1);
}

// A map object's selector as the location holds it: an 80 × 20 drawing off
// its registration point (60 left of it, 15 above), by a player node of unit
// content scaled far beyond what it draws (as a movie player is scaled to its
// stage), in a holder of the drawing's size placed at its top left. The
// player's scaled box must not stretch the mask: it hits up to all four
// edges.
TEST_F(AlphaTestNodeTest, AnOffCentreSelectorHitsUpToItsFourEdges) {
    constexpr int kLeft = -60, kTop = -15, kScale = 256;
    gltest::Bytes const rgba(80 * 20 * 4, 255);
    gltest::Bytes const png = gltest::encodePng(80, 20, 4, rgba);
    engine::RasterImage image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size(), engine::RasterImage::Format::PNG));
    auto drawing = engine::Sprite::createWithTexture(
        engine::TextureCache::shared().addImage(image, "sel.png"));
    // Drawn downward from its top left, as the movies are.
    drawing->setAnchorPoint({0, 0});
    drawing->setScaleX(1.0f / kScale);
    drawing->setScaleY(-1.0f / kScale);
    drawing->setPosition({float(kLeft) / kScale, -float(kTop) / kScale});
    auto player = engine::Node::create();
    player->setContentSize({1, 1});
    player->setScale(kScale);
    player->addChild(drawing);

    auto view = engine::Node::create();
    view->setPosition({200, 100});
    layer->addChild(view);
    auto holder = AlphaTestNode::alphaTestNode({80, 20});
    holder->setContentSize({80, 20});
    holder->setPosition({kLeft, -kTop});
    view->addChild(holder);
    player->setPosition({-kLeft, kTop});
    holder->addChild(player);

    engine::Rect const box = holder->getBox();
    EXPECT_EQ(box.origin.x, 140);
    EXPECT_EQ(box.origin.y, -115);
    EXPECT_EQ(box.size.width, 80);
    EXPECT_EQ(box.size.height, 20);
    // (u, v) from the drawing's top left, y down.
    auto at = [](float u, float v) { return engine::Point{140 + u, 115 - v}; };
    struct Case {
        char const* edge;
        engine::Point inside, outside;
    } const cases[] = {
        {"left", at(0.5f, 10), at(-1.5f, 10)},
        {"right", at(79.5f, 10), at(80.5f, 10)},
        {"top", at(40, 0.5f), at(40, -1.5f)},
        {"bottom", at(40, 19.5f), at(40, 20.5f)},
        {"top left", at(0.5f, 0.5f), at(-1.5f, -1.5f)},
        {"bottom right", at(79.5f, 19.5f), at(80.5f, 20.5f)},
    };
    for (Case const& c : cases) {
        EXPECT_TRUE(holder->testPoint(c.inside)) << c.edge;
        EXPECT_FALSE(holder->testPoint(c.outside)) << c.edge;
    }
    layer->removeChild(view);
}

TEST_F(AlphaTestNodeTest, SizesAndNullChildren) {
    auto node = AlphaTestNode::alphaTestNode({0, 7});
    EXPECT_EQ(node->getMask().getWidth(), 1);
    EXPECT_EQ(node->getMask().getHeight(), 1);
    EXPECT_EQ(node->getContentSize().width, 1);
    node->addChild(nullptr);
    EXPECT_TRUE(node->getChildren().empty());
    auto empty = engine::Node::create();
    node->addChild(empty);
    EXPECT_EQ(empty->getContentSize().width, 1);
    EXPECT_EQ(empty->getContentSize().height, 1);
}

} // namespace
