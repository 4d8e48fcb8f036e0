// The battle screens' fixture: the toolkit fixture (GL scene, flat-colour
// atlas, bitmap fonts) at the reference scale (XY(n) is n), a fresh fight
// model with the fight constants the screens read, flat pictures of any
// size by name (drawn twice their pixel size, as art is at this scale), and fighters put into the battle. Everything is put back in
// TearDown.
#pragma once

#include "app/platform/MorvikPlatforms.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "battle/commands/CommandsManager.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/BaseEvent.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "world/World.h"

#include <cstdint>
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
        auto& view = engine::GLView::shared();
        view.setDesignSize({2272, 1408});
        MorvikPlatforms::initViewScale();
        view.setDesignSize({gltest::kFrame, gltest::kFrame});
        FightModel::resetSharedInstance();
        World::sharedInstance().setFightConsts(AmfMap<AmfMap<int>>(object(
            {{"standType", object({{"attack", 1}, {"defend", 2}, {"magic", 3}})}})));
    }
    void TearDown() override {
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
};

} // namespace fightgui_test
