// Detail::WorldImpl: the lifecycle state of World that is not the template
// store: the videos, the loaders, the player, the screen objects, the
// pending translations and the input position. Private to the World sources.
// GL thread only.
#pragma once

#include "world/AnimationPort.h"
#include "world/EffectsLayer.h"

#include "amf/AmfMap.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Scene.h"
#include "platform/particles/Device.h"
#include "resources/loading/LoadController.h"
#include "user/UserVO.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class MainGUI;
class WorldGui;
class WorldLayer;

namespace Detail {

struct WorldImpl {
    // The start-up videos (World::getVideoState) and the login menu's mode:
    // 0 the first start, 1 back after resetForLogin.
    int videoState = 0;
    int loginMenuMode = 0;
    // Seconds spent in video state 1.
    float logoTime = 0;
    // The promotional video is due for the current shard and user.
    bool isNeedPlayPromo = false;
    // The interface particles were preloaded in this process (and GL context).
    bool isParticlesPreloaded = false;
    World::ParticleDeviceMaker particleDeviceMaker;
    std::unique_ptr<engine::particles::Device> particleDevice;
    bool particlesUp = false;
    // Loaded during a login, active from startGame.
    std::optional<AmfMap<std::string>> pendingTranslations;
    std::unique_ptr<UserVO> user;
    std::unique_ptr<LoadController> startupLoadController;
    std::unique_ptr<LoadController> loginLoadController;
    // The session's language from the entry into the game on.
    std::optional<std::string> descriptionsLanguage;
    // The language of the locale atlas preloaded last.
    std::string localeAtlasLanguage;
    // The root scene, shared with the engine's node tree, and its face.
    std::shared_ptr<engine::Scene> mainLayer;
    WorldLayer* layer = nullptr;
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<WorldGui> guiFace;
    std::function<void()> makeGui;
    std::function<void()> resetHook;
    std::function<void()> clearManagersHook;
    std::shared_ptr<AnimationPort> animation;
    // The widgets' particle effects, on the root layer from the login menu on.
    std::shared_ptr<EffectsLayer> particlesEffects;
    engine::Point mousePosition;
    // Slot id, and enchant slot name, to the item templates that fit it.
    std::map<int, std::set<int>> itemTplIdsBySlotId;
    std::map<std::string, std::set<int>> itemTplIdsByEnchantSlot;
    // NPC id to item template id to offer ids (World::NpcItemIndex).
    std::unordered_map<int, std::unordered_map<int, std::vector<int>>> npcItemIndex;
};

} // namespace Detail
