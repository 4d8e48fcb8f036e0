// The characters page: groups by shard in nick order, rows in uid order,
// one group open at a time, the enter button only with a selected row, Evt
// 10 and the enter request, the rows' skins on screen, and the read-only list
// of the merge page.
#include "login/LoginTestSupport.h"

#include "platform/engine/GLView.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using namespace login_test;
using Modules::Login::Page::Users::ItemFrame;
using Modules::Login::Page::Users::ShardItemOrUserItemsFrame;
using network_test::object;

class UsersPageTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (IsSkipped()) return;
        std::string const domain = "localhost:" + std::to_string(peer->port());
        auto shard = [&](char const* code, char const* nick) {
            return object({{"code", code}, {"game_domain", domain}, {"nick", nick}, {"langs", 3}});
        };
        account_test::installShardList(object(
            {{"shardForLang", object({{"*", "b"}})},
             {"shards",
              object({{"en", object({{"b", shard("b", "Beta")}, {"a", shard("a", "Alpha")}})}})}}));
        Morvik::Shard::Default::resetDescriptions();
        frame = makeFrame();
        AmfLongMap<Morvik::Login::User> users;
        for (auto [uid, code] : {std::pair{7, "b"}, {3, "b"}, {5, "a"}, {9, "gone"}})
            users.emplace(uid, Morvik::Login::User(object({{"uid", uid},
                                                           {"nick", "N" + std::to_string(uid)},
                                                           {"shard", code},
                                                           {"kind", 1},
                                                           {"level", 4}})));
        Morvik::Login::Account account("p@q.r", {}, users, boost::none);
        frame->setLoginAccount(account);
        frame->setToUsersPage();
        page = std::dynamic_pointer_cast<Modules::Login::Page::Users::Frame>(frame->getTopPage());
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        page.reset();
        frame.reset();
        LoginTest::TearDown();
    }
    ShardItemOrUserItemsFrame* group(int index) {
        return dynamic_cast<ShardItemOrUserItemsFrame*>(
            page->getList()->listPanel()->getListItem(index).get());
    }
    void push(GUIWidget* widget) { widget->onWidgetAction(widget, 0, EvtWidgetPush, {}); }

    std::shared_ptr<Frame> frame;
    std::shared_ptr<Modules::Login::Page::Users::Frame> page;
};

TEST_F(UsersPageTest, GroupsFollowTheShardNicksAndTheEnterButtonTheSelection) {
    ASSERT_NE(group(0), nullptr);
    ASSERT_NE(group(1), nullptr);
    EXPECT_EQ(page->getList()->listPanel()->getListItem(2), nullptr);
    // The list stacks from the bottom: the last group added is child 0.
    auto* alpha = group(1);
    auto* beta = group(0);
    EXPECT_GT(alpha->getPosition().y, beta->getPosition().y);
    ASSERT_EQ(alpha->getRows().size(), 1u);
    EXPECT_EQ(alpha->getRows()[0]->getUid(), 5);
    EXPECT_FALSE(page->getEnterButton()->getIsVisible());
    // Closed groups show their headers, with right parts equally wide.
    EXPECT_TRUE(alpha->getHeader()->getIsVisible());
    EXPECT_FALSE(beta->getRowsFrame()->getIsVisible());
    EXPECT_EQ(alpha->getLangWidgetWidth(), beta->getLangWidgetWidth());

    push(beta->getHeader().get());
    EXPECT_TRUE(beta->getRowsFrame()->getIsVisible());
    EXPECT_FALSE(beta->getHeader()->getIsVisible());
    // In the column: the caption on top, then uid 3, then uid 7.
    auto const& rows = beta->getRowsFrame()->getWidgets();
    ASSERT_EQ(rows.size(), 3u);
    auto* three = dynamic_cast<ItemFrame*>(rows[1].get());
    auto* seven = dynamic_cast<ItemFrame*>(rows[0].get());
    ASSERT_TRUE(three && seven);
    EXPECT_EQ(three->getUid(), 3);
    EXPECT_EQ(seven->getUid(), 7);
    EXPECT_GT(three->getPosition().y, seven->getPosition().y);
    EXPECT_GT(rows[2]->getPosition().y, three->getPosition().y);

    push(three);
    EXPECT_TRUE(three->getIsSelected());
    EXPECT_TRUE(page->getEnterButton()->getIsVisible());
    answerWith(object({{"status", false}}));
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(10), {});
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=enter&output=amf");
    auto const form = account_test::parseForm(peer->requests()[0].body);
    EXPECT_EQ(form.at("uid"), "3");

    // Opening the other group clears the selection.
    frame->setToUsersPage();
    push(group(0)->getHeader().get());
    push(dynamic_cast<ItemFrame*>(group(0)->getRowsFrame()->getWidgets()[1].get()));
    EXPECT_TRUE(page->getEnterButton()->getIsVisible());
    push(group(1)->getHeader().get());
    EXPECT_FALSE(page->getEnterButton()->getIsVisible());
    EXPECT_FALSE(group(0)->getRowsFrame()->getIsVisible());
    EXPECT_EQ(page->getList()->getSelectedItemFrame(), nullptr);
}

TEST_F(UsersPageTest, NoCharactersExplainsAndOnlyUnlistedShardsShowNothing) {
    frame->setLoginAccount(Morvik::Login::Account("p@q.r", {}, {}, boost::none));
    frame->setToUsersPage();
    EXPECT_TRUE(page->getList()->getIsNoUsers());
    EXPECT_TRUE(page->getNoUsersFrame()->getIsVisible());
    EXPECT_FALSE(page->getList()->getIsVisible());
    EXPECT_FALSE(page->getEnterButton()->getIsVisible());

    AmfLongMap<Morvik::Login::User> lost;
    lost.emplace(1, Morvik::Login::User(object({{"uid", 1}, {"shard", "gone"}})));
    frame->setLoginAccount(Morvik::Login::Account("p@q.r", {}, lost, boost::none));
    frame->setToUsersPage();
    EXPECT_FALSE(page->getList()->getIsNoUsers());
    EXPECT_FALSE(page->getNoUsersFrame()->getIsVisible());
    EXPECT_EQ(page->getList()->listPanel()->getListItem(0), nullptr);
}

// XY(1) becomes `scale` (the fixture's is 0.5).
void setViewScale(float scale) {
    auto& view = engine::GLView::shared();
    view.setDesignSize({2272 * scale, 1408 * scale});
    MorvikPlatforms::initViewScale();
    view.setDesignSize({gltest::kFrame, gltest::kFrame});
}

TEST_F(UsersPageTest, OnScreenTheSelectedRowIsGreenAndTheOthersYellow) {
    // The interface atlas made again 64 pixels wide: its pieces where they
    // were, then a yellow and a green column, each row skin's nine pieces a
    // 2 × 2 square of its colour.
    gltest::Rgba const yellow{255, 255, 0, 255}, green{0, 200, 0, 255};
    auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
    ASSERT_TRUE(atlas);
    constexpr int kSide = 64;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::array<int, 3> c{255, 255, 255};
            if (x < 48 && y < 48)
                c = guitest::pieceColor(x / 16 + 1 + (2 - y / 16) * 3);
            else if (x >= 48)
                c = x < 56 ? std::array<int, 3>{yellow[0], yellow[1], yellow[2]}
                           : std::array<int, 3>{green[0], green[1], green[2]};
            for (int k = 0; k < 3; ++k)
                pixels[(std::size_t(y) * kSide + std::size_t(x)) * 4 + std::size_t(k)] =
                    std::uint8_t(c[std::size_t(k)]);
        }
    engine::RasterImage image;
    ASSERT_TRUE(image.initWithPixels(kSide, kSide, 4, pixels));
    ASSERT_TRUE(atlas->initWithImage(image));
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* s :
         {"BL.png", "B.png", "BR.png", "L.png", "C.png", "R.png", "TL.png", "T.png", "TR.png"}) {
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {51, 30, 2, 2}),
                              std::string(ItemFrame::getNormalTilesetPatternName()) + s);
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {59, 30, 2, 2}),
                              std::string(ItemFrame::getPressedTilesetPatternName()) + s);
    }
    // Small enough for both rows of Beta and its caption in the 64 × 64 frame.
    setViewScale(0.125f);
    auto list = Morvik::create<Modules::Login::Page::Users::ListPanel>(nullptr, gltest::kFrame,
                                                                       gltest::kFrame);
    list->updateUsers(frame->getLoginAccount().getUserAmfLongMap(), false);
    scene->addChild(list, 100);
    auto* beta = dynamic_cast<ShardItemOrUserItemsFrame*>(list->listPanel()->getListItem(0).get());
    ASSERT_NE(beta, nullptr);
    push(beta->getHeader().get());
    ASSERT_EQ(beta->getRows().size(), 2u);
    auto const seven = beta->getRows()[0], three = beta->getRows()[1];
    // Inside each row, in its left margin where no text is drawn.
    auto probe = [](ItemFrame const& row) {
        engine::Point const p = row.convertToWorldSpace({1, float(row.getHeight() / 2)});
        return std::pair{int(p.x), int(p.y)};
    };
    auto const [x3, y3] = probe(*three);
    auto const [x7, y7] = probe(*seven);
    engine::FramePixels const before = gltest::GLTest::frame();
    EXPECT_TRUE(gltest::rgbIs(before, x3, y3, yellow, 2));
    EXPECT_TRUE(gltest::rgbIs(before, x7, y7, yellow, 2));
    list->selectItemFrame(three);
    engine::FramePixels const shot = gltest::GLTest::frame();
    EXPECT_TRUE(gltest::rgbIs(shot, x3, y3, green, 2));
    EXPECT_TRUE(gltest::rgbIs(shot, x7, y7, yellow, 2));
    scene->removeChild(list);
    setViewScale(0.5f);
}

TEST_F(UsersPageTest, AReadOnlyListOpensEveryGroupWithDisabledRows) {
    auto list = Morvik::create<Modules::Login::Page::Users::ListPanel>(nullptr, 500, 300);
    list->updateUsers(frame->getLoginAccount().getUserAmfLongMap(), true);
    for (int i = 0; i < 2; ++i) {
        auto* g = dynamic_cast<ShardItemOrUserItemsFrame*>(list->listPanel()->getListItem(i).get());
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->getHeader()->getIsVisible());
        EXPECT_TRUE(g->getRowsFrame()->getIsVisible());
        for (auto const& row : g->getRows()) EXPECT_FALSE(row->getIsEnabled());
    }
}

} // namespace
