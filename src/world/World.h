// The process-wide game state and the game's per-frame step. The engine hands
// over the root scene when it first runs it; the root scene's per-frame hook
// calls update, and its touch hooks the touch handlers here. This version
// drives the event bus and the hand-off from worker threads; the template
// tables, the player, the GUI, the loaders, the particles and the start-up
// videos join it with their subsystems. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"

#include <list>
#include <memory>
#include <string>

namespace Detail {
struct WorldImpl;
} // namespace Detail

class World : public EventListener {
public:
    // Built on first use, destroyed at process exit.
    static World& sharedInstance();

    World(World const&) = delete;
    World& operator=(World const&) = delete;
    ~World() override;

    // The world listens on the bus for nothing yet.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // The engine runs the first scene: keeps the root scene for the process.
    void initWithScene(std::shared_ptr<engine::Scene> mainLayer);
    std::shared_ptr<engine::Scene> getMainLayer() const;

    // Once per frame, from the root scene's per-frame hook.
    void update(float dt);
    // The per-frame step of the process-wide managers, in their fixed order.
    void debugInfoUpdate(float dt);

    // The GL context was re-created: rebuilds what lived in the old one.
    void onGLContext();

    // Touch input from the root scene: remembers the first touch's position
    // and announces the set at once on Model as Evt 348, 349 or 350 with the
    // set under "touches".
    void onTouchesBegan(engine::TouchSet const& touches);
    void onTouchesMoved(engine::TouchSet const& touches);
    void onTouchesEnded(engine::TouchSet const& touches);
    // The last touch position, in GL coordinates; (0, 0) before any.
    engine::Point getMousePosition() const;

private:
    World();
    void onTouches_(Evt evt, engine::TouchSet const& touches);

    std::unique_ptr<Detail::WorldImpl> impl_;
};
