#include "platform/engine/Node.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x of (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y of (" << actual.x << ", " << actual.y << ")";
}

} // namespace

TEST(NodeTransformTest, WorldPointOfNestedRotatedScaledNode) {
    auto parent = Node::create();
    parent->setPosition({100, 50});
    parent->setRotation(90); // clockwise: +x turns to -y
    parent->setScale(2);
    auto child = Node::create();
    child->setPosition({10, 0});
    child->setScaleY(-1);
    parent->addChild(child);

    // (1, 2) → child flips y: (11, -2) → parent scales: (22, -4) → turns
    // clockwise: (-4, -22) → moves: (96, 28).
    expectNear(child->convertToWorldSpace({1, 2}), {96, 28});
    expectNear(child->convertToWorldSpace({0, 0}), {100, 30});
}

TEST(NodeTransformTest, AnchorStaysAtPositionWhateverTheTurnAndScale) {
    auto node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.25f, 0.5f});
    node->setPosition({7, -3});
    for (float rotation : {0.f, 33.f, -120.f}) {
        node->setRotation(rotation);
        node->setScaleX(-1.5f);
        node->setScaleY(3);
        expectNear(node->convertToWorldSpace({10, 10}), {7, -3});
    }
}

TEST(NodeTransformTest, ConvertToNodeSpaceUndoesConvertToWorldSpace) {
    auto root = Node::create();
    root->setPosition({30, 40});
    root->setRotation(-25);
    root->setScaleX(0.5f);
    auto mid = Node::create();
    mid->setContentSize({64, 32});
    mid->setAnchorPoint({0.5f, 0.5f});
    mid->setPosition({-12, 80});
    mid->setSkewX(10);
    mid->setScaleY(-2);
    auto leaf = Node::create();
    leaf->setPosition({5, 6});
    leaf->setRotation(200);
    root->addChild(mid);
    mid->addChild(leaf);

    for (Point p : {Point{0, 0}, Point{13, -7}, Point{-250, 1000}}) {
        expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace(p)), p);
        expectNear(leaf->convertToWorldSpace(leaf->convertToNodeSpace(p)), p);
    }
}

TEST(NodeTransformTest, BoundingBoxOfTurnedScaledNodeIsInParentSpace) {
    auto parent = Node::create();
    parent->setPosition({1000, 1000}); // must not show: the box is in the parent's space
    auto node = Node::create();
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    node->setRotation(90);
    node->setScale(2);
    parent->addChild(node);

    Rect box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-3);
    EXPECT_NEAR(box.origin.y, 80, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    node->setRotation(0);
    node->setScaleX(-1); // mirrored: the box stays positive
    box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
}

TEST(NodeTransformTest, SkewLeansInParentUnitsAfterTheScale) {
    auto node = Node::create();
    node->setSkewX(45);
    expectNear(node->convertToWorldSpace({0, 10}), {10, 10});
    node->setScaleY(2);
    expectNear(node->convertToWorldSpace({0, 10}), {20, 20});

    node->setScaleY(1);
    node->setSkewX(0);
    node->setSkewY(45);
    expectNear(node->convertToWorldSpace({10, 0}), {10, 10});
}

TEST(NodeTransformTest, ScaleOfOneByOneSizeAndZeroScaleInverse) {
    auto parent = Node::create();
    parent->setScale(3);
    auto node = Node::create();
    node->setScale(0.5f);
    parent->addChild(node);
    EXPECT_NEAR(node->nodeToWorldTransform().apply(Size{1, 1}).width, 1.5f, 1e-5);

    // A node shrunk to nothing has no inverse; the answer stays finite.
    node->setScale(0);
    Point p = node->convertToNodeSpace({5, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(NodeTransformTest, AnExplicitTransformStandsInForThePlacementUntilCleared) {
    auto parent = Node::create();
    parent->setPosition({100, 0});
    auto node = Node::create();
    node->setPosition({5, 5});
    node->setScale(3);
    node->setContentSize({10, 10});
    node->setAnchorPoint({0, 1});
    parent->addChild(node);

    node->setTransform({2, 0, 0, -1, 30, 40});
    expectNear(node->convertToWorldSpace({1, 1}), {132, 39});
    expectNear(node->convertToNodeSpace({132, 39}), {1, 1});

    node->clearTransform();
    expectNear(node->convertToWorldSpace({1, 1}), {108, -22});
}
