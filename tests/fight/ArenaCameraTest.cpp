// The arena's parallax: one offset shears the floor, moves the players node
// and the near backdrop with it, the far backdrop and the sky against it,
// and slides what stands on the floor by how far back it stands; the zoom
// centres the layers.
#include "fight/scene/Camera.h"

#include <gtest/gtest.h>

namespace {

// The fixture wires a camera to bare nodes, so the positions read after a move are the camera's
// arithmetic alone. The floor is 200 high and placed at y 20, which makes depth a simple fraction:
// an object at y 120 stands 100 / 200, half way back.
class ArenaCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera.initCamera(arena.get(), players);
        camera.setSize(1060, 374);
        floor->setContentSize({1060, 200});
        floor->setPosition({0, 20});
        camera.setFloor(floor);
        camera.setBg1(bg1);
        camera.setBg2(bg2);
        camera.setSky(sky);
        // Comes last, once the layers are set and the floor is placed, so that the resting
        // positions cover them all.
        camera.initPositions();
    }

    std::shared_ptr<engine::Node> arena = engine::Node::create();
    std::shared_ptr<engine::Node> players = engine::Node::create();
    std::shared_ptr<engine::Node> floor = engine::Node::create();
    std::shared_ptr<engine::Node> bg1 = engine::Node::create();
    std::shared_ptr<engine::Node> bg2 = engine::Node::create();
    std::shared_ptr<engine::Node> sky = engine::Node::create();
    Camera camera;
};

TEST_F(ArenaCameraTest, AnOffsetShearsTheFloorAndSlidesWhatStandsOnItByDepth) {
    auto back = engine::Node::create();
    auto front = engine::Node::create();
    camera.addLocObject(back, 300, 20 + 100);
    camera.addLocObject(front, 300, 20);
    back->setPosition({300, 120});
    camera.move(100);
    // The skew is -100 / 200 = -0.5 radians, which is -28.65 degrees. The players and bg1 move by
    // 100 / 18 = 5.56. The back object slides by 100 * 100 / 200 = 50, from 300 to 250, and the
    // front one, at depth 0, stays.
    EXPECT_NEAR(floor->getSkewX(), -28.65f, 0.01f);
    EXPECT_NEAR(players->getPosition().x, 5.56f, 0.01f);
    EXPECT_FLOAT_EQ(back->getPosition().x, 250);
    EXPECT_FLOAT_EQ(back->getPosition().y, 120) << "y is kept";
    EXPECT_FLOAT_EQ(front->getPosition().x, 300);
    EXPECT_NEAR(bg1->getPosition().x, 5.56f, 0.01f) << "a layer rests at (0, 0)";

    // An offset counts from rest, not from the previous offset: bg1 lands on -180 / 18 = -10,
    // while bg2 and the sky go the other way by 180 / 27 = 6.67 and 180 / 36 = 5.
    camera.move(-180);
    EXPECT_FLOAT_EQ(bg1->getPosition().x, -10);
    EXPECT_NEAR(bg2->getPosition().x, 6.67f, 0.01f);
    EXPECT_FLOAT_EQ(sky->getPosition().x, 5);
}

TEST_F(ArenaCameraTest, WithoutAFloorNothingStandingMovesAndAFlatFloorIsNoDepth) {
    Camera bare;
    bare.initCamera(arena.get(), players);
    bare.setSize(1060, 374);
    bare.setBg1(bg1);
    auto object = engine::Node::create();
    object->setPosition({300, 120});
    bare.addLocObject(object, 300, 120);
    bare.move(90);
    EXPECT_FLOAT_EQ(object->getPosition().x, 300);
    // The floor is optional for the layers: 90 / 18 = 5 with or without one.
    EXPECT_FLOAT_EQ(players->getPosition().x, 5);
    EXPECT_FLOAT_EQ(bg1->getPosition().x, 5);

    auto flat = engine::Node::create();
    flat->setContentSize({1060, 0});
    bare.setFloor(flat);
    bare.move(90);
    EXPECT_FLOAT_EQ(flat->getSkewX(), 0) << "no division by a zero height";
    EXPECT_FLOAT_EQ(object->getPosition().x, 300);
}

TEST_F(ArenaCameraTest, TheZoomCentresThePlayersAndTheLayers) {
    sky->setContentSize({1200, 100});
    camera.zoom(1.2f);
    // Centring a view 1060 wide at scale 1.2 takes 1060 * (1 - 1.2) / 2 = -106.
    EXPECT_FLOAT_EQ(players->getPosition().x, -106);
    EXPECT_FLOAT_EQ(players->getScaleX(), 1.2f);
    // The sky takes a twentieth of the zoom, 1 + 0.2 / 20 = 1.01. It is then 1212 wide, so its x
    // is 530 - 606 = -76.
    EXPECT_FLOAT_EQ(sky->getScaleX(), 1.01f);
    EXPECT_FLOAT_EQ(sky->getPosition().x, 530 - 1200 * 1.01f * 0.5f);
    camera.move(0);
    EXPECT_FLOAT_EQ(players->getPosition().x, -106) << "the zoomed base";
    EXPECT_FLOAT_EQ(sky->getPosition().x, 530 - 1200 * 1.01f * 0.5f) << "the new rest";
}

TEST_F(ArenaCameraTest, AShakeEndsWhereItBegan) {
    arena->setPosition({10, 900});
    camera.shake();
    camera.update(0.3f);
    // Half way through, the arena may be up to 8 away; after 0.6 seconds in all it must be back
    // exactly, at a start that is deliberately not (0, 0).
    EXPECT_NEAR(arena->getPosition().x, 10, 8);
    camera.update(0.3f);
    EXPECT_FLOAT_EQ(arena->getPosition().x, 10);
    EXPECT_FLOAT_EQ(arena->getPosition().y, 900);
}

} // namespace
