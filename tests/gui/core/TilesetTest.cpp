// Nine-part skins drawn into the GL frame, and the lengths of their rows.
#include "gui/GuiTestSupport.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using guitest::pieceColor;

class TilesetTest : public guitest::GuiTest {};

gltest::Rgba rgb(int piece) {
    auto c = pieceColor(piece);
    return {c[0], c[1], c[2], 255};
}

TEST_F(TilesetTest, PatternSkinPutsEachPieceInItsPlace) {
    auto widget = GUIWidget::widget();
    widget->setWidthAndHeight(64, 64);
    auto skin = Tileset::tilesetWithPattern(0, "skin");
    ASSERT_TRUE(skin);
    EXPECT_FLOAT_EQ(skin->getScaleX(), 1);
    widget->addTileset(skin);
    EXPECT_EQ(skin->getTilesetWidth(), 48);
    EXPECT_EQ(skin->getTilesetLeft(), 16);
    scene->addChild(widget);
    auto f = frame();
    struct Probe {
        int x, y, piece;
    } const probes[] = {{2, 2, 1},   {32, 2, 2}, {61, 2, 3},  {2, 32, 4}, {32, 32, 5},
                        {61, 32, 6}, {2, 61, 7}, {32, 61, 8}, {61, 61, 9}};
    for (auto const& p : probes)
        EXPECT_TRUE(gltest::rgbIs(f, p.x, p.y, rgb(p.piece), 2)) << p.piece;
    // The body is drawn under the edges and corners.
    EXPECT_EQ(skin->getQuadCount(), 4u + 4u * 2 + 4u);
}

TEST_F(TilesetTest, TheBodyComesFirstItsLastPieceFirst) {
    auto widget = GUIWidget::widget();
    widget->setWidthAndHeight(64, 64);
    auto skin = widget->addTileset(Tileset::tilesetWithPattern(0, "skin"));
    ASSERT_TRUE(skin);
    auto const& quads = skin->getQuads();
    ASSERT_EQ(quads.size(), 16u);
    // The body's rows are laid from the bottom, each from the left; the
    // last piece laid is drawn first, and the bottom-left corner, the first
    // of the edges, right after the body.
    struct Place {
        std::size_t index;
        float x, y;
    } const places[] = {{0, 32, 32}, {1, 16, 32}, {2, 32, 16}, {3, 16, 16}, {4, 0, 0}};
    for (auto const& p : places) {
        EXPECT_FLOAT_EQ(quads[p.index].bl.x, p.x) << p.index;
        EXPECT_FLOAT_EQ(quads[p.index].bl.y, p.y) << p.index;
    }
}

// A skin's pieces are remembered by its name, but a skin made after the
// frame cache changed takes the frames the cache has then.
TEST_F(TilesetTest, APatternSkinTakesTheFramesOfItsTime) {
    auto& frames = engine::SpriteFrameCache::shared();
    auto const body = frames.spriteFrameByName("skinC.png");
    auto const corner = frames.spriteFrameByName("skinTR.png");
    ASSERT_TRUE(body && corner);
    EXPECT_EQ(Tileset::tilesetWithPattern(0, "skin")->getSpriteFrame(5), body);

    auto const other = engine::SpriteFrame::create(body->getTexture(), {0, 0, 8, 8});
    frames.addSpriteFrame(other, "skinC.png");
    frames.removeSpriteFrameByName("skinTR.png");
    auto const changed = Tileset::tilesetWithPattern(0, "skin");
    EXPECT_EQ(changed->getSpriteFrame(5), other);
    EXPECT_EQ(changed->getSpriteFrame(9), nullptr);

    frames.addSpriteFrame(body, "skinC.png");
    frames.addSpriteFrame(corner, "skinTR.png");
    auto const back = Tileset::tilesetWithPattern(0, "skin");
    EXPECT_EQ(back->getSpriteFrame(5), body);
    EXPECT_EQ(back->getSpriteFrame(9), corner);
}

TEST_F(TilesetTest, NoAtlasGivesNoSkin) {
    engine::TextureCache::shared().removeAllTextures();
    EXPECT_FALSE(Tileset::tilesetWithBody(0, "skinC.png"));
}

TEST_F(TilesetTest, RowLengthsRoundInSinglePrecision) {
    auto skin = Tileset::tileset(0);
    ASSERT_TRUE(skin);
    auto body = engine::SpriteFrameCache::shared().spriteFrameByName("skinC.png");
    struct Case {
        float length;
        std::size_t quads;
        float lastWidth;
    } const cases[] = {{100.4f, 7, 4}, {100.6f, 7, 5}, {100.5f, 7, 5},
                       {0.5f, 0, 0},   {1.5f, 1, 1},   {2.5f, 1, 3}};
    for (auto const& c : cases) {
        skin->removeAllQuads();
        skin->tileRow(body, c.length, 0, {0, 0}, -1);
        ASSERT_EQ(skin->getQuadCount(), c.quads) << c.length;
        if (c.quads == 0) continue;
        auto const& q = skin->getQuads().back();
        EXPECT_FLOAT_EQ(q.br.x - q.bl.x, c.lastWidth) << c.length;
    }
}

// A row or column of one piece repeated at uneven places, scaled across:
// every whole piece's quad is the one its own sprite placed there gives, bit
// for bit, in the order laid (inserted at 0: the last laid first).
TEST_F(TilesetTest, RepeatedPiecesAreTheQuadsOfTheirOwnSprites) {
    auto skin = Tileset::tileset(0);
    ASSERT_TRUE(skin);
    auto body = engine::SpriteFrameCache::shared().spriteFrameByName("skinC.png");
    ASSERT_TRUE(body);
    struct Case {
        bool row;
        int index;
    } const cases[] = {{true, -1}, {false, -1}, {true, 0}, {false, 0}};
    engine::Point const origin{0.3f, 1.7f};
    for (auto const& c : cases) {
        skin->removeAllQuads();
        // 100.3 across 16-unit pieces: six whole ones and a cut seventh.
        if (c.row)
            skin->tileRow(body, 100.3f, 7.5f, origin, c.index);
        else
            skin->tileColumn(body, 7.5f, 100.3f, origin, c.index);
        auto const& quads = skin->getQuads();
        ASSERT_EQ(quads.size(), 7u) << c.row;
        auto sprite = engine::Sprite::createWithSpriteFrame(body);
        sprite->setAnchorPoint({0, 0});
        if (c.row)
            sprite->setScaleY(7.5f / 16);
        else
            sprite->setScaleX(7.5f / 16);
        engine::Point at = origin;
        for (std::size_t i = 0; i < 6; ++i) {
            sprite->setPosition(at);
            engine::Quad const want = sprite->getQuad(true);
            engine::Quad const& got = quads[c.index == 0 ? 6 - i : i];
            auto const same = [](engine::QuadVertex const& a, engine::QuadVertex const& b) {
                return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v &&
                       std::equal(a.rgba, a.rgba + 4, b.rgba);
            };
            EXPECT_TRUE(same(got.bl, want.bl) && same(got.br, want.br) && same(got.tl, want.tl) &&
                        same(got.tr, want.tr))
                << (c.row ? "row " : "column ") << c.index << " piece " << i << " at " << got.bl.x
                << "," << got.bl.y << " not " << want.bl.x << "," << want.bl.y;
            (c.row ? at.x : at.y) += 16;
        }
    }
}

TEST_F(TilesetTest, BodyRowsSqueezeTheLastRow) {
    auto skin = Tileset::tileset(0);
    ASSERT_TRUE(skin);
    auto body = engine::SpriteFrameCache::shared().spriteFrameByName("skinC.png");
    skin->tileBody(body, 16, 50.2f, {0, 0}, 0);
    ASSERT_EQ(skin->getQuadCount(), 4u);
    // Inserted at 0: the squeezed fourth row comes first.
    auto const& q = skin->getQuads().front();
    EXPECT_FLOAT_EQ(q.tl.y - q.bl.y, 3);
}

// A skin makes its quads when they are first drawn or read: whatever is done
// to it before then leaves the quads it would have had made at once.
TEST_F(TilesetTest, ChangesBeforeTheQuadsAreMadeLeaveTheSameQuads) {
    struct Case {
        char const* name;
        std::function<void(Tileset&)> change;
    } const cases[] = {
        {"a piece set, no rebuild", [](Tileset& t) { t.setTile(5, "skinTL.png", false); }},
        {"a piece taken, no rebuild", [](Tileset& t) { t.setTile(8, "", false); }},
        {"a piece set and rebuilt", [](Tileset& t) { t.setTile(5, "skinTL.png", true); }},
        {"opacity, colour kept", [](Tileset& t) { t.setOpacity(100, true); }},
        {"opacity", [](Tileset& t) { t.setOpacity(100, false); }},
        {"colour",
         [](Tileset& t) {
             t.setColor({10, 20, 30});
         }},
        {"opacity kept, then colour",
         [](Tileset& t) {
             t.setOpacity(100, true);
             t.setColor({10, 20, 30});
         }},
        {"opacity kept, then resized",
         [](Tileset& t) {
             t.setOpacity(100, true);
             t.setContentSize({40, 40});
         }},
        {"scaled", [](Tileset& t) { t.setScale(3); }},
        {"scaled across", [](Tileset& t) { t.setScaleX(2); }},
        {"emptied", [](Tileset& t) { t.removeAllQuads(); }},
        {"some recoloured",
         [](Tileset& t) {
             t.updateColor({1, 2, 3}, 50, false, 2, 5);
         }},
        {"some moved", [](Tileset& t) { t.moveQuads(3, 1.5f, -2); }},
    };
    auto const same = [](engine::QuadVertex const& a, engine::QuadVertex const& b) {
        return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v &&
               std::equal(a.rgba, a.rgba + 4, b.rgba);
    };
    for (auto const& c : cases) {
        auto made = Tileset::tilesetWithPattern(0, "skin");
        auto waiting = Tileset::tilesetWithPattern(0, "skin");
        ASSERT_TRUE(made && waiting);
        for (auto const& skin : {made, waiting}) skin->setContentSize({64, 48});
        ASSERT_GT(made->getQuadCount(), 0u) << c.name;
        c.change(*made);
        c.change(*waiting);
        auto const& want = made->getQuads();
        auto const& got = waiting->getQuads();
        ASSERT_EQ(got.size(), want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(same(got[i].bl, want[i].bl) && same(got[i].br, want[i].br) &&
                        same(got[i].tl, want[i].tl) && same(got[i].tr, want[i].tr))
                << c.name << ": quad " << i;
        EXPECT_EQ(waiting->getTilesetWidth(), made->getTilesetWidth()) << c.name;
    }
}

TEST_F(TilesetTest, ClippedTilesetDrawsOnlyInsideItsRectangle) {
    auto widget = GUIWidget::widget();
    widget->setWidthAndHeight(64, 64);
    auto skin = widget->addTileset(Tileset::tilesetWithBody(0, "skinC.png"));
    ASSERT_TRUE(skin);
    skin->setClipRect({0, 0, 32, 64});
    scene->addChild(widget);
    auto f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 10, 10, rgb(5), 2));
    EXPECT_FALSE(gltest::rgbIs(f, 50, 10, rgb(5), 2));
    skin->setClipRect({0, 0, 0, 64});
    f = frame();
    EXPECT_FALSE(gltest::rgbIs(f, 10, 10, rgb(5), 2));
}

// A skin shorter than its top and bottom pieces together, opaque, fills
// each pixel once and shows what its pieces drawn one over another show;
// translucent, it draws its pieces whole again. The atlas's texels differ
// from pixel to pixel, so rows cut from the wrong side would show.
TEST_F(TilesetTest, ShortOpaqueSkinFillsEachPixelOnce) {
    constexpr int kPiece = 16;
    ASSERT_TRUE(makeTexturedAtlas("grad"));
    auto area = [](engine::SpriteBatch const& batch) {
        float sum = 0;
        for (auto const& q : batch.getQuads()) sum += (q.br.x - q.bl.x) * (q.tl.y - q.bl.y);
        return sum;
    };
    struct Case {
        int width, height;
    } const cases[] = {{48, 24}, {48, 17}, {48, 16}, {64, 31}, {64, 20}};
    for (auto const& c : cases) {
        auto skin = Tileset::tilesetWithPattern(0, "grad");
        ASSERT_TRUE(skin);
        // Its pieces one over another: corners, then the bottom and top
        // edges, whole pieces side by side.
        auto pieces = std::make_shared<engine::Node>();
        float const w = float(c.width), h = float(c.height);
        int const edgePieces = (c.width - 2 * kPiece) / kPiece;
        struct Piece {
            int index;
            float x, y;
        };
        std::vector<Piece> places{
            {1, 0, 0}, {3, w - kPiece, 0}, {7, 0, h - kPiece}, {9, w - kPiece, h - kPiece}};
        for (int row : {2, 8})
            for (int i = 0; i < edgePieces; ++i)
                places.push_back({row, float(kPiece * (i + 1)), row == 2 ? 0 : h - kPiece});
        for (auto const& p : places) {
            auto sprite = engine::Sprite::createWithSpriteFrame(skin->getSpriteFrame(p.index));
            ASSERT_TRUE(sprite);
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition({p.x, p.y});
            pieces->addChild(sprite);
        }
        scene->addChild(pieces);
        auto const before = frame();
        scene->removeChild(pieces);

        auto widget = GUIWidget::widget();
        widget->setWidthAndHeight(c.width, c.height);
        widget->addTileset(skin);
        scene->addChild(widget);
        auto const after = frame();
        EXPECT_FALSE(gltest::rgbIs(after, 2, 2, gltest::kBlack, 0)) << c.width << " x " << c.height;
        EXPECT_TRUE(before.rgba == after.rgba) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(area(*skin), w * h) << c.width << " x " << c.height;

        skin->setOpacity(128, false);
        frame();
        EXPECT_FLOAT_EQ(area(*skin), float(places.size() * kPiece * kPiece))
            << c.width << " x " << c.height;
        scene->removeChild(widget);
    }
}

} // namespace
