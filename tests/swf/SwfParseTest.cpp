// Movies from bytes: the three headers give one movie, exports keep file
// order, bitmaps reach the render handler under "<stem>_<id>", the inflate
// cap and cut streams keep whole tags, images re-read on reload.
#include "gl/GLTestSupport.h"
#include "support/SwfRecordingHandler.h"
#include "support/SwfWriter.h"

#include "platform/render/RasterImage.h"
#include "platform/swf/Kit.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <gtest/gtest.h>

using namespace swftest;
using swf::MovieDefinition;
using swf::Ref;

namespace {

// The default name has a folder and an extension, so bitmap names are also checked for losing
// both.
Ref<MovieDefinition> parse(Bytes const& bytes, std::string const& name = "a/dice.swf") {
    return MovieDefinition::create(bytes.data(), bytes.size(), name);
}

// In each pixel no colour value exceeds its alpha, as premultiplied data requires.
Bytes pixels2x2() {
    // Premultiplied A, R, G, B.
    return {255, 255, 0, 0, 128, 0, 128, 0, 0, 0, 0, 0, 255, 0, 0, 255};
}

// One bitmap (7), one shape (1) and a sprite (2) that places the shape. The export names are
// deliberately out of alphabetical order, so a list that was sorted would show.
Bytes diceTags() {
    Bytes t;
    append(t, backgroundColor({10, 20, 30}));
    append(t, lossless(7, 2, 2, pixels2x2(), true));
    append(t, rectShape(1, 0, 0, 2000, 1000, {255, 0, 0}));
    append(t, defineSprite(2, {placeAt(1, 1), {}}));
    append(t, exportAssets({{2, "zeta"}, {1, "alpha"}}));
    // The same kind of list under tag code 76. Its entry must join the others at the end, and
    // character 2 then has two names.
    append(t, exportAssets({{2, "Beta"}}, 76));
    append(t, placeAt(1, 2));
    append(t, showFrame());
    append(t, showFrame());
    return t;
}

Bytes gltestJpeg() {
    Bytes rgb;
    for (int i = 0; i < 4; ++i) rgb.insert(rgb.end(), {200, 100, 50});
    return gltest::encodeJpeg(2, 2, rgb);
}

// The cap is shared by the whole process. Restoring it in the destructor also covers a test that
// leaves early through a failed ASSERT, so later tests do not run under a small cap.
struct InflateCapGuard {
    std::size_t saved = swf::getInflateCap();
    ~InflateCapGuard() { swf::setInflateCap(saved); }
};

} // namespace

TEST(SwfParse, TheThreeHeadersGiveTheSameMovie) {
    // Plain, zlib and LZMA bodies around the same tags. The handler is new in each round, so its
    // calls count for one movie only.
    for (char kind : {'F', 'C', 'Z'}) {
        SCOPED_TRACE(kind);
        RecordingHandler handler;
        Ref<MovieDefinition> m = parse(movie(diceTags(), kind, 550, 400, 24));
        ASSERT_TRUE(m);
        EXPECT_FLOAT_EQ(m->getWidthPixels(), 550);
        EXPECT_FLOAT_EQ(m->getHeightPixels(), 400);
        // The frame rectangle is in twips: 550 × 20 = 11000.
        EXPECT_EQ(m->getFrameRect().xMax, 11000);
        EXPECT_FLOAT_EQ(m->getFrameRate(), 24);
        EXPECT_EQ(m->getFrameCount(), 2);
        EXPECT_EQ(m->getBackgroundColor(), (swf::Rgba{10, 20, 30, 255}));
        ASSERT_EQ(m->getExports().size(), 3u);
        EXPECT_EQ(m->getExports()[0].name, "zeta");
        EXPECT_EQ(m->getExports()[1].name, "alpha");
        EXPECT_EQ(m->getExports()[1].characterId, 1);
        EXPECT_EQ(m->getExports()[2].name, "Beta");
        ASSERT_EQ(handler.calls, std::vector<std::string>{"create_bitmap_info_texture dice_7"});
        ASSERT_EQ(m->getBitmapCharacters().size(), 1u);
        EXPECT_EQ(m->getBitmapCharacters()[0]->bitmap->GetName(), "dice_7");
        EXPECT_TRUE(m->isLoaded());
        // Reading gives the images to the handler; prepared becomes true only with
        // prepareTextures() or reinitTextures().
        EXPECT_FALSE(m->isPrepared());
    }
}

TEST(SwfParse, OnlyTheThreeSignaturesAreMovies) {
    Bytes good = movie({}, 'F');
    EXPECT_TRUE(parse(good));
    // No bytes at all, a right signature with nothing after it, and another file format.
    for (Bytes bad : {Bytes{}, Bytes{'F', 'W', 'S'}, Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}}) {
        EXPECT_FALSE(parse(bad));
    }
    Bytes other = good;
    // Only this byte differs from a movie that was just accepted, so the refusal can come from
    // nothing but the signature.
    other[0] = 'X';
    EXPECT_FALSE(parse(other));
}

TEST(SwfParse, BitmapNamesDropTheFolderAndTheExtension) {
    EXPECT_EQ(swf::bitmapName("a/dice.swf", 7), "dice_7");
    EXPECT_EQ(swf::bitmapName("dice.swf", 12), "dice_12");
    EXPECT_EQ(swf::bitmapName("static/x/map", 3), "map_3");
    // An empty name leaves an empty stem, but the underscore and the id remain.
    EXPECT_EQ(swf::bitmapName("", 1), "_1");
}

TEST(SwfParse, ACompressedMovieClaimingFourGigabytesStopsAtTheCap) {
    InflateCapGuard guard;
    Bytes tags = diceTags();
    Bytes padding(3000, 0);
    Bytes big = tags;
    // 3000 bytes stand between the dice tags and the last export, so a cap of 2000 falls inside
    // this tag: the tags before it are whole and "late" is lost.
    append(big, tag(77, padding)); // metadata, skipped
    append(big, exportAssets({{1, "late"}}));
    // The last argument is the length the header claims. It must serve neither as an allocation
    // size nor as a reason to refuse the movie.
    Bytes const bytes = movie(big, 'C', 550, 400, 31, 1, 0xffffffffu);

    Ref<MovieDefinition> whole = parse(bytes);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->getExports().back().name, "late");

    swf::setInflateCap(2000);
    Ref<MovieDefinition> capped = parse(bytes);
    ASSERT_TRUE(capped);
    // Exactly the cap, not the claimed length and not the real one.
    EXPECT_EQ(capped->getDataSize(), 2000u);
    EXPECT_EQ(capped->getExports().size(), 3u) << "the tags before the cap are kept";
    EXPECT_EQ(capped->getExports().back().name, "Beta");
}

TEST(SwfParse, ACutStreamKeepsItsWholeTags) {
    Bytes tags = diceTags();
    Bytes noise(500);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    append(tags, tag(77, noise)); // does not compress: a cut takes only this tag

    for (char kind : {'F', 'C'}) {
        Bytes bytes = movie(tags, kind);
        // Plain bytes can lose 300 and still end inside the 500 of noise. For the compressed form
        // 40 are enough, since a byte there can stand for more than one of output.
        bytes.resize(bytes.size() - (kind == 'F' ? 300 : 40));
        Ref<MovieDefinition> m = parse(bytes);
        ASSERT_TRUE(m) << kind;
        EXPECT_EQ(m->getExports().size(), 3u) << kind;
        EXPECT_EQ(m->getFrameCount(), 2) << kind;
    }
}

TEST(SwfParse, TimelineEntriesPastTheWorkBudgetCutTheMovie) {
    // Four-byte RemoveObject2 tags inflate to megabytes of commands.
    Bytes t;
    Bytes const remove = removeObject2(1);
    // 2^20 tags of four bytes make 4 MiB once inflated, from a much smaller compressed file.
    for (int i = 0; i < 1 << 20; ++i) append(t, remove);
    append(t, showFrame());
    Bytes const bytes = movie(t, 'C');
    Ref<MovieDefinition> def = MovieDefinition::create(bytes.data(), bytes.size(), "flood.swf");
    ASSERT_TRUE(def);
    std::size_t entries = 0;
    // A frame counts as one entry besides its commands, so empty frames use up the budget too.
    for (auto const& frame : def->getRootSprite().frames) entries += frame.size() + 1;
    EXPECT_LE(entries, def->getWorkBudget() + 1);
    // Makes sure the flood really was larger than the budget; otherwise the check above would
    // prove nothing.
    EXPECT_LT(def->getWorkBudget(), std::size_t{1} << 20);

    // A movie within its budget keeps every command.
    Bytes small;
    for (int depth = 1; depth <= 100; ++depth) append(small, removeObject2(depth));
    append(small, showFrame());
    Bytes const few = movie(small);
    Ref<MovieDefinition> kept = MovieDefinition::create(few.data(), few.size(), "few.swf");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getRootSprite().frames.front().size(), 100u);
}

TEST(SwfParse, LabelsAndScriptTokensPastTheWorkBudgetCutTheMovie) {
    // Four-byte label tags, and one-byte "nop" after the unit is stored.
    Bytes t;
    Bytes const label = frameLabel("a");
    for (int i = 0; i < 1 << 18; ++i) append(t, label);
    AbcWriter abc;
    // getlocal_0 and initproperty open the token list. The name index goes in as a single byte,
    // which is a valid u30 only below 128.
    Bytes code = {0xd0, 0x68, static_cast<std::uint8_t>(abc.qname("game"))};
    // 2^18 instructions without operands, one token each, so the list can fill up to the budget
    // almost exactly.
    code.insert(code.end(), std::size_t{1} << 18, 0x02);
    code.push_back(0x47);
    abc.body(abc.method(), code);
    Bytes script = abc.tag();
    // The script comes first and takes its share of the budget before the labels are read.
    append(script, t);
    Bytes const bytes = movie(script, 'C');
    Ref<MovieDefinition> def = parse(bytes);
    ASSERT_TRUE(def);
    ASSERT_EQ(def->getAbcBlocks().size(), 1u);
    EXPECT_LE(def->getAbcBlocks()[0].tokens.size(), def->getWorkBudget());
    // Together with the line before, this allows at most two tokens of slack: the list must be cut
    // near the budget, not far earlier.
    EXPECT_GT(def->getAbcBlocks()[0].tokens.size(), def->getWorkBudget() - 3);
    EXPECT_LE(def->getRootSprite().getLabels().size(), def->getWorkBudget());
    // At least one label was kept; all of them stand in frame 0.
    EXPECT_EQ(def->getRootSprite().findLabel("a"), 0);
}

TEST(SwfParse, LabelsAreFoundByNameAndTheLabelInForceByFrame) {
    Bytes t;
    append(t, showFrame());
    append(t, frameLabel("x"));
    append(t, frameLabel("y"));
    append(t, showFrame());
    append(t, showFrame());
    append(t, frameLabel("w"));
    append(t, frameLabel("x")); // a second "x": the first one wins
    append(t, showFrame());
    // Belongs to index 4, one past the last frame. findLabel() still gives 4, while getLabelAt(4)
    // has no label to give.
    append(t, frameLabel("late")); // after the last frame
    Ref<MovieDefinition> def = parse(movie(t));
    ASSERT_TRUE(def);
    swf::SpriteDef const& root = def->getRootSprite();
    ASSERT_EQ(root.getFrameCount(), 4);
    for (auto const& [label, frame] : std::vector<std::pair<std::string, int>>{
             {"x", 1}, {"y", 1}, {"w", 3}, {"late", 4}, {"X", -1}, {"", -1}})
        EXPECT_EQ(root.findLabel(label), frame) << label;
    std::vector<std::string> inForce;
    // Runs one step past each end. Frame 1 has two labels and the first, "x", is in force; frame 2
    // inherits it, and frame 3 starts with "w". Frame 0 has no label yet, so it gives null like
    // the two outside the range.
    for (int frame = -1; frame <= 4; ++frame) {
        std::string const* label = root.getLabelAt(frame);
        inForce.push_back(label ? *label : "-");
    }
    EXPECT_EQ(inForce, (std::vector<std::string>{"-", "-", "x", "x", "w", "-"}));
}

TEST(SwfParse, ExportsAreFoundByNameAndTheFirstOfANameWins) {
    Bytes t = rectShape(1, 0, 0, 20, 20, {});
    append(t, defineSprite(2, {placeAt(1, 1)}));
    append(t, defineSprite(3, {placeAt(1, 1)}));
    append(t, exportAssets({{2, "a"}, {3, "b"}, {3, "a"}}));
    Bytes const bytes = movie(t);
    Ref<MovieDefinition> def = MovieDefinition::create(bytes.data(), bytes.size(), "e.swf");
    ASSERT_TRUE(def);
    // "a" is exported for 2 and later for 3; the lookup gives 2 although the list keeps both.
    // Names are compared with case.
    EXPECT_EQ(def->findExport("a"), 2);
    EXPECT_EQ(def->findExport("b"), 3);
    EXPECT_EQ(def->findExport("A"), -1);
    EXPECT_EQ(def->getExports().size(), 3u) << "the list keeps every entry as written";
}

TEST(SwfParse, BitmapTagsGoToTheHandlerByKind) {
    RecordingHandler handler;
    Bytes rgb = gltestJpeg();
    Bytes t;
    append(t, lossless(3, 2, 2, pixels2x2(), false));
    append(t, jpeg2(4, rgb));
    append(t, jpeg3(5, rgb, Bytes(4, 128)));
    // A 2 × 2 image needs four alpha bytes and gets three, so no character is made for id 6.
    append(t, jpeg3(6, rgb, Bytes(3, 128))); // alpha short: dropped
    Bytes huge;
    put16(huge, 8);
    huge.push_back(5);
    // Width 20000 and height 1 at four bytes a pixel make the 80000 bytes supplied below, so the
    // size is the only reason to drop it.
    put16(huge, 20000);
    put16(huge, 1);
    append(huge, zlibOf(Bytes(80000, 0)));
    append(t, tag(36, huge)); // wider than any texture: dropped
    Ref<MovieDefinition> m = parse(movie(t), "b/fx.swf");
    ASSERT_TRUE(m);
    // Lossless data without alpha goes to the RGB call, which is recorded without a name; the JPEG
    // kinds go to the texture call under their names. The two dropped tags leave no call.
    EXPECT_EQ(handler.calls,
              (std::vector<std::string>{"create_bitmap_info_rgb", "create_bitmap_info_texture fx_4",
                                        "create_bitmap_info_texture fx_5"}));
    ASSERT_EQ(handler.bitmaps.size(), 3u);
    EXPECT_EQ(handler.bitmaps[0]->get_width(), 2);
    engine::RasterImage const& withAlpha = *handler.bitmaps[2]->image;
    ASSERT_EQ(withAlpha.getChannels(), 4);
    // 200 × 128 / 255, premultiplied.
    EXPECT_NEAR(withAlpha.getPixels()[0], 100, 3);
    EXPECT_EQ(withAlpha.getPixels()[3], 128);
    EXPECT_EQ(m->getCharacter(6), nullptr);
    EXPECT_EQ(m->getCharacter(8), nullptr);
}

TEST(SwfParse, ReloadHandsTheSameBitmapsNewImages) {
    RecordingHandler handler;
    Bytes const bytes = movie(diceTags(), 'C');
    Ref<MovieDefinition> m = parse(bytes);
    ASSERT_TRUE(m);
    std::vector<std::shared_ptr<engine::Texture>> textures;
    m->prepareTextures(textures);
    EXPECT_TRUE(m->isPrepared());
    // Kept to check that the object stays the same: holders of this pointer must find the new
    // image in it after a reload.
    swf::BitmapInfo* before = m->getBitmapCharacters()[0]->bitmap.get();

    m->reloadAllImages(bytes.data(), bytes.size());
    EXPECT_TRUE(m->isLoaded());
    // New images undo the preparation, so reinitTextures() has to follow before the movie counts
    // as prepared again.
    EXPECT_FALSE(m->isPrepared());
    EXPECT_EQ(m->getBitmapCharacters()[0]->bitmap.get(), before);
    EXPECT_EQ(handler.bitmaps[0]->imagesSet, 1);
    EXPECT_EQ(handler.bitmaps[0]->image->getWidth(), 2);
    m->reinitTextures();
    EXPECT_TRUE(m->isPrepared());
}

TEST(SwfParse, BitmapsLiveAsLongAsTheirMovie) {
    // The count covers the whole process, so the test compares against its starting value and not
    // against zero.
    int const before = swf::BitmapInfo::getLiveCount();
    {
        RecordingHandler handler;
        Ref<MovieDefinition> m = parse(movie(diceTags()));
        // Drops the recorder's own references, so that the one bitmap still counted is held by the
        // movie alone.
        handler.bitmaps.clear();
        EXPECT_EQ(swf::BitmapInfo::getLiveCount(), before + 1);
    }
    EXPECT_EQ(swf::BitmapInfo::getLiveCount(), before);
}
