// The root scene of the game: it receives every touch and the back key, shows
// the splash picture while the game starts, fades out the pictures handed to
// it, and its per-frame hook drives the whole game through World::update.
// Created once by the launch step and kept by World for the process. GL
// thread only.
#pragma once

#include "gui/core/GUIWidget.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/render/Sprite.h"
#include "world/WorldGui.h"

#include <cstdint>
#include <list>
#include <memory>

class MainLayer : public engine::Scene, public WorldLayer {
    struct Token {
        explicit Token() = default;
    };

public:
    // Creates the scene with every member empty; init is the caller's.
    static std::shared_ptr<MainLayer> scene();
    explicit MainLayer(Token) {}

    // Seeds the C generator, covers the window and shows the splash.
    bool init();

    // The splash picture: one of three, covering the whole scene, above
    // everything else. No picture, no splash.
    void showBack();
    void removeBack() override;
    // The background skin behind the GUI: a widget the size of the scene
    // (whole units) with the body tile "static/data/gui/fight/tile2.png", at
    // z −1. addBgTileset replaces the one there; nothing without the atlas.
    void addBgTileset() override;
    void removeBgTileset();
    std::shared_ptr<GUIWidget> const& getBgTileset() const { return bgTileset_; }

    // Follows the window's size; the splash keeps covering it.
    void resize();

    void ccTouchesBegan(engine::TouchSet const& touches) override;
    void ccTouchesMoved(engine::TouchSet const& touches) override;
    void ccTouchesEnded(engine::TouchSet const& touches) override;
    // Evt 4 on Model, dispatched at once.
    void keyBackClicked() override;

    // One frame: the fade list, then World::update, then the node tree.
    void clientUpdate(float dt) override;

    // Front first. A component that wants a picture faded out adds it as a
    // child of the scene and appends it here; each frame takes dt / 1 s of
    // full opacity off every entry, and an entry found at 0 leaves the scene.
    std::list<std::shared_ptr<engine::Sprite>> fadeList;

private:
    void fade_(float dt);
    void placeBack_();

    std::shared_ptr<engine::Node> back_;
    std::shared_ptr<GUIWidget> bgTileset_;
};

namespace Detail {
// The uniform scale at which a picture covers an area, cut at one pair of
// edges; 1 for a picture without size.
float coverScale(engine::Size const& area, engine::Size const& picture);
} // namespace Detail
