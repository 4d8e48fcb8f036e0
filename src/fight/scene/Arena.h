// Arena: the scene node a land battle is drawn on: the backdrop of the
// fight's location cut into layers (sky, bg1, bg2 in the layers node; the
// floor in the players node), the decorations standing in front of and
// behind the fighters, and the two fighter pairs on their floor lines (the
// distant pair at height - 294, the near pair at height - 374, both at x
// 530). The battle screen makes it once with the pairs' nodes, loads it
// through the arena-loading command (loadArena), slides it (moveArenaTo)
// and moves its parallax camera (moveCameraTo, the touches). Its graphics
// come per location as a tar (ArenaPackage) that the resource manager reads.
// Evt 44 {"changeInFight"} on itself and on Model when they are shown.
// GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "fight/scene/ArenaPackage.h"
#include "fight/scene/Camera.h"
#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

#include <memory>
#include <string>
#include <vector>

class MagicEmitter;

inline constexpr Evt EvtArenaReady = static_cast<Evt>(44); // {"changeInFight"}

// One picture of the arena, at its position in arena coordinates (y up).
struct LibObject {
    std::string file;
    std::string type;
    float x = 0, y = 0;
    std::shared_ptr<engine::Node> sprite;
};

class Arena : public engine::Node, public EventDispatcher {
public:
    static inline std::string const NEAR_OBJ = "near_objects";
    static inline std::string const DISTANT_OBJ = "distant_objects";
    // The pairs' floor lines of the arena last sized.
    static int NEAR_PAIRS_Y;
    static int DISTANTS_PAIRS_Y;

    static std::shared_ptr<Arena> createArena(std::shared_ptr<engine::Node> const& foreground,
                                              std::shared_ptr<engine::Node> const& background);
    Arena(std::shared_ptr<engine::Node> foreground, std::shared_ptr<engine::Node> background);
    ~Arena() override;

    // The graphics of the current fight's location; `reload` replaces what
    // is shown.
    void loadArena(bool reload);
    void unloadArena();
    int getAreaId() const { return areaId_; }
    // "foreground" is the near pair, "background" the distant one.
    std::shared_ptr<engine::Node> getPairByName(std::string const& name) const;

    void moveArenaTo(float x) { targetX_ = x; }
    // Ignored while a finger is down.
    void moveCameraTo(float offset);
    static float checkDelta(float offset);
    void zoomCamera(float scale) { camera_.zoom(scale); }
    Camera& getCamera() { return camera_; }

    // The sign effect, and its sound after soundDelay seconds (at once for
    // 0). signTime has no effect.
    void playSign(std::string const& effectName, float signTime, float soundDelay,
                  std::string const& soundName);

    virtual void ccTouchesBegan(engine::TouchSet const& touches);
    virtual void ccTouchesMoved(engine::TouchSet const& touches);
    virtual void ccTouchesEnded(engine::TouchSet const& touches);

    void onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    std::shared_ptr<engine::Node> const& getLayersNode() const { return layers_; }
    std::shared_ptr<engine::Node> const& getPlayersNode() const { return players_; }
    std::vector<std::shared_ptr<LibObject>> const& getObjects() const { return objects_; }
    std::shared_ptr<MagicEmitter> const& getSignEmitter() const { return signEmitter_; }

private:
    void loadFromTar(std::string const& path);
    void fileRead(EventData const& data);
    void graphicsLoaded();
    void setSize(float width, float height);
    void attachLayers();
    void attachObjects(std::string const& pass);
    void attachPlayers(std::shared_ptr<engine::Node> const& pair, float x, float y);
    void dropAtlas();
    void sliding(float dt);

    std::shared_ptr<engine::Node> foreground_;
    std::shared_ptr<engine::Node> background_;
    Camera camera_;
    std::shared_ptr<engine::Node> layers_;
    std::shared_ptr<engine::Node> players_;
    std::vector<std::shared_ptr<LibObject>> objects_;
    float width_ = 0, height_ = 0;
    float targetX_ = 0, currentX_ = 0;
    bool touching_ = false;
    float touchStartX_ = 0;
    ArenaLayout layout_;
    std::string pendingTar_;
    std::string textureKey_;
    bool reload_ = false;
    int areaId_ = 0;
    std::shared_ptr<MagicEmitter> signEmitter_, secondEmitter_, thirdEmitter_;
    std::string signSound_;
    float soundDelay_ = 0;
};
