// The battle screens' fixture: the toolkit fixture (GL scene, flat-colour
// atlas, bitmap fonts) at the reference scale (XY(n) is n), a fresh fight
// model with the fight constants the screens read, flat pictures of any
// size by name (drawn twice their pixel size, as art is at this scale), and fighters put into the
// battle. Everything is put back in TearDown.
#pragma once

#include "app/platform/MorvikPlatforms.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "battle/commands/CommandsManager.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/BaseEvent.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "world/World.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fightgui_test {

using testing_support::object;

class FightScreensTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        // The screens' other bitmap fonts, like the normal one.
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name :
             {"small_bold.fnt", "normal_bold.fnt", "normal_outlined.fnt", "large_outlined.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        auto& view = engine::GLView::shared();
        view.setDesignSize({2272, 1408});
        MorvikPlatforms::initViewScale();
        view.setDesignSize({gltest::kFrame, gltest::kFrame});
        FightModel::resetSharedInstance();
        World::sharedInstance().setFightConsts(AmfMap<AmfMap<int>>(
            object({{"standType", object({{"attack", 1}, {"defend", 2}, {"magic", 3}})}})));
    }
    void TearDown() override {
        if (peer) {
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            peer.reset();
        }
        CommandsManager::shared()->clear();
        FightModel::resetSharedInstance();
        templates_test::resetWorldTables();
        guitest::ToolkitTest::TearDown();
    }

    // A picture of that size in one flat colour, found by name.
    static void picture(std::string const& name, int width, int height) {
        std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 200);
        engine::RasterImage image;
        ASSERT_TRUE(image.initWithPixels(width, height, 4, pixels));
        auto texture = engine::TextureCache::shared().addImage(image, name + "#flat");
        ASSERT_TRUE(texture);
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect{0, 0, float(width), float(height)}),
            name);
    }

    static FightModel& model() { return *FightModel::shared(); }
    // A fighter put into the battle from the record.
    static std::shared_ptr<FightUserVO> fighter(core::Amf const& amf) {
        return model().getUsers().setUser(BaseEvent::construct(amf, BaseEvent::Type{49}));
    }
    // The fighter becomes the player's own.
    static void controlled(std::shared_ptr<FightUserVO> const& self) {
        model().setSelfUserId(self->getId());
        model().setSelfUserTeam(self->getTeam());
        model().setOwnerInfo(self);
        model().setSelfInfo(self);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director.mainLoop(1.0f / 30);
    }

    // The game session on the peer, "enter" sent.
    void enterGame() {
        peer = std::make_unique<peers::HttpGamePeer>();
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(*peer, "c-17"));
    }
    // The requests of that name the peer received so far.
    std::vector<core::Amf> sent(std::string const& cmd) const {
        std::vector<core::Amf> out;
        for (auto const& request : peer->commands()) {
            core::Amf const command = network_test::decode(request.body);
            if (command.isset("cmd") && static_cast<std::string>(command["cmd"]) == cmd)
                out.push_back(command);
        }
        return out;
    }
    // Runs frames until `count` requests of that name came; false on timeout.
    bool awaitSent(std::string const& cmd, std::size_t count) {
        return network_test::runUntil([&] { return sent(cmd).size() >= count; });
    }

    testing_support::TempDir dir;
    std::unique_ptr<peers::HttpGamePeer> peer;
};

} // namespace fightgui_test
