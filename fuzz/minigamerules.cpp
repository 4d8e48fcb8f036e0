// A mini-game movie as the game window plays it: the script of its content
// class read and its declarations registered, then taps across the stage, a
// frame, every state set, every declared action run, a replay and a reset.
// However the script chains its actions, each run ends (its levels and its
// work are bounded), and a reset leaves nothing behind.

#include "FuzzSupport.h"

#include "animation/swf/TSWFAnimations.h"
#include "gui/windows/minigames/script/MiniGameController.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kClientData[] = "winTextId:won,defeatTextId:lost,winAreaLink:7";

// The names of the actions the script declares, in script order.
std::vector<std::string> declaredActions(MiniGameController const& controller) {
    std::vector<std::string> names;
    for (MiniGameFunc const& call : controller.getCalls())
        if (call.name == "addAction" && !call.arguments.empty() &&
            call.arguments[0].type == MiniGameBrick::String)
            names.push_back(call.arguments[0].getString());
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto bytes = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data), reinterpret_cast<char const*>(data) + size));
    auto definition = std::make_shared<TSWFDefinition>(bytes, "minigames/fuzz.swf");
    definition->PrepareTextures();
    auto node = engine::Node::create();
    auto controller = std::make_shared<MiniGameControllerV1>(nullptr, node.get());
    controller->initiate(definition, kClientData, {640, 480});

    for (float x : {5.0f, 40.0f, 120.0f, 320.0f})
        for (float y : {5.0f, 60.0f, 240.0f}) controller->selectObject({x, y});
    controller->update(1.0f);
    std::vector<std::string> states;
    for (auto const& [name, state] : controller->getStates()) states.push_back(name);
    for (std::string const& name : states) {
        controller->setState(name, MiniGameBrick(2, MiniGameBrick::Integer));
        controller->setState(name, MiniGameBrick(std::string("2"), MiniGameBrick::String));
    }
    for (std::string const& name : declaredActions(*controller)) controller->doAction("_ctx", name);
    controller->update(1.0f);

    std::size_t const calls = controller->getCalls().size();
    controller->replay();
    MORVIK_FUZZ_CHECK(controller->getCalls().size() == calls);
    controller->reset();
    MORVIK_FUZZ_CHECK(controller->getCalls().empty() && controller->getObjects().empty() &&
                      controller->getStates().empty() && node->getChildren().empty());
    return 0;
}
