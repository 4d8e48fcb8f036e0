// The world's scenarios: a writable folder and a package of the test's own
// (with the start-up atlases and the interface particles, whose content the
// loaders only pass on), a content server for the login's data files, a game
// peer for the game channel, the engine's view with its videos, the main GUI
// and the root layer. The world is built again in SetUp, after the folders
// are in place, so its construction reads this test's files.
#pragma once

#include "JavaVmEnvironment.h"
#include "NetworkFixture.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "gui/main/MainGUI.h"
#include "network/account/ScriptClient.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/base/Language.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "resources/io/ResourceManager.h"
#include "shell/MainLayer.h"
#include "support/AmfValues.h"
#include "world/World.h"

#include <memory>
#include <string>

namespace world_test {

using testing_support::object;

// The decoded commands a game peer received.
inline std::vector<core::Amf> commandsAt(peers::HttpGamePeer const& peer) {
    std::vector<core::Amf> out;
    for (auto const& request : peer.commands()) {
        core::Amf value;
        if (value.decode(request.body.data(), static_cast<int>(request.body.size())) > 0)
            out.push_back(value);
    }
    return out;
}

inline int countCommands(peers::HttpGamePeer const& peer, std::string const& cmd) {
    int n = 0;
    for (core::Amf const& command : commandsAt(peer))
        if (command.isArray() && static_cast<std::string>(command["cmd"]) == cmd) ++n;
    return n;
}

class WorldScenario : public resources_test::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        testjvm::reset();
        engine::setCurrentLanguage("en");
        MorvikPlatforms::setHttpEnabled(true);
        for (char const* name :
             {"static/data/atlas_gui.plist", "static/data/atlas_gui.png",
              "static/data/atlas_locale_en.plist", "static/data/atlas_locale_en.png",
              "static/data/particles/emb_fx.ptc", "static/data/particles/emb_fx.png"})
            root_.write(std::string("package/assets/") + name, "synthetic");
        addPackageFiles();
        engine::GLView::shared().reset();
        engine::Director::shared().setOpenGLView(&engine::GLView::shared());
        // The world and the file cache as first made, reading this test's
        // folders.
        ResourceManager::sharedInstance().restoreFirstState();
        World::sharedInstance().restoreFirstState();
        MainGUI::install(MainGUI::create());
        scene = MainLayer::scene();
        scene->init();
    }
    void TearDown() override {
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        engine::Director::shared().setOpenGLView(nullptr);
        NetworkFixture::TearDown();
    }
    // More package files, before the world is built.
    virtual void addPackageFiles() {}

    static World& world() { return World::sharedInstance(); }
    static int guiState() { return world().gui() ? world().gui()->getState() : -1; }

    // One frame as the engine runs it: the world, then the videos' clocks.
    static void frame(float dt = 1.0f / 30) {
        world().update(dt);
        engine::GLView::shared().advance(dt);
    }
    static bool frameUntil(std::function<bool()> const& done) {
        return resources_test::pumpUntil(done, [] { frame(0); });
    }

    // A game session on this test's servers in language `lang`.
    void login(std::string const& lang, std::string const& config = "/config.amf?5") {
        MorvikServer::shared()->setSession(
            std::make_unique<SessionDescriptor>(object({{"game_domain", server_->baseUrl()},
                                                        {"config", config},
                                                        {"http", peer.url()},
                                                        {"cid", "c-17"},
                                                        {"key", "secret-key"},
                                                        {"lang", lang},
                                                        {"env", 3}})));
        auto* client = Morvik::Network::Default::getScriptClient();
        client->setCurrentShardCode("ab");
        client->setCurrentUidOptional(std::int64_t{15});
    }

    // The configuration, settings and (empty) data-file list the session names.
    void publish(std::string const& promoVideo) {
        serve("config.amf", testing_support::encoded(object(
                                {{"settings", object({{"pathAmfObjects", "/amf/"}})},
                                 {"templates", object({{"settings", object({{"mtime", 1}})},
                                                       {"dataFiles", object({{"mtime", 5}})}})}})));
        serve("amf/settings.amf", testing_support::encoded(object({{"promoVideo", promoVideo}})));
        serve("amf/dataFiles.amf",
              testing_support::encoded(object({{"files", core::Amf(core::Amf::TypeArray)}})));
    }

    std::shared_ptr<MainLayer> scene;
    peers::HttpGamePeer peer;
};

} // namespace world_test
