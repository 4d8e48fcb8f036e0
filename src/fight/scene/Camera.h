// Camera: the arena's depth. It moves no view: for one horizontal offset
// (the player's drag, the battle screen's slide; always within -180..180)
// it moves the arena's pieces by different amounts: the players node and
// the near backdrop follow, the far backdrop and the sky move against it
// more slowly, the floor is sheared and whatever stands on it slides in
// proportion to how far back it stands. It also zooms the scene and shakes
// the arena node. The arena owns it by value and sets it up once; it holds
// the nodes it moves weakly. GL thread.
#pragma once

#include "platform/engine/Node.h"

#include <memory>
#include <vector>

class Camera {
public:
    // A node's position at offset 0.
    struct InitPos {
        std::shared_ptr<engine::Node> node;
        engine::Point position;
    };

    Camera() = default;
    virtual ~Camera() = default;

    // The arena (which owns the camera) and its players node.
    void initCamera(engine::Node* arena, std::shared_ptr<engine::Node> const& players);
    // Forgets the layers, the standing objects and their rest positions.
    void reset();
    void setSize(int width, int height);

    // Each holds the layer at rest position (0, 0).
    void setSky(std::shared_ptr<engine::Node> const& node);
    void setBg1(std::shared_ptr<engine::Node> const& node);
    void setBg2(std::shared_ptr<engine::Node> const& node);
    void setFloor(std::shared_ptr<engine::Node> const& node);
    void addClouds(std::shared_ptr<engine::Node> const& node);
    // A node standing on the floor (a decoration, a fighter pair) at rest.
    void addLocObject(std::shared_ptr<engine::Node> const& node, float x, float y);

    void setInitPos(std::shared_ptr<engine::Node> const& node, engine::Point const& position);
    // (0, 0) when none is recorded.
    engine::Point getInitPos(std::shared_ptr<engine::Node> const& node) const;
    void removeInitPos(std::shared_ptr<engine::Node> const& node);
    // Records the current positions as rest positions and places the clouds.
    void initPositions();

    void move(float offset);
    float getOffset() const { return offset_; }
    void zoom(float scale);

    // Shakes the arena node for 0.6 s; update runs it.
    void shake();
    void update(float dt);

    static float scaledWidth(engine::Node const& node);
    static float scaledHeight(engine::Node const& node);

private:
    void holdLayer(std::weak_ptr<engine::Node>& slot, std::shared_ptr<engine::Node> const& node);
    void moveCam(float offset);
    void scaleCam(float scale);
    void centralizeXDsp(std::shared_ptr<engine::Node> const& node);

    int width_ = 0;
    int height_ = 0;
    int halfWidth_ = 0;
    std::vector<std::shared_ptr<InitPos>> restPositions_;
    engine::Rect floorRect_;
    engine::Node* arena_ = nullptr;
    std::weak_ptr<engine::Node> players_;
    std::weak_ptr<engine::Node> sky_, bg1_, bg2_, floor_, clouds_;
    std::vector<std::weak_ptr<engine::Node>> standing_;
    float offset_ = 0;
    float jitter_ = 0;
    float savedX_ = 0, savedY_ = 0;
    float shakeTime_ = 0;
    float playersBaseX_ = 0;
};
