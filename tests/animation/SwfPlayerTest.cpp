// SWF movies as screens use them, on the GL of this machine: movies written
// tag by tag, registered, shown by player nodes, flattened into the instance
// table, brought in by loaders on file results and re-made after a lost
// context; and the names that may reach the file reader.
#include "animation/swf/TSWFAnimations.h"

#include "app/bus/Model.h"
#include "gl/GLTestSupport.h"
#include "network/shards/Shards.h"
#include "platform/base/FileUtils.h"
#include "platform/swf/Kit.h"
#include "platform/swf/parse/MovieDefinition.h"
#include "resources/io/ResourceManager.h"
#include "support/SwfWriter.h"

#include <set>

namespace {

using gltest::kBlack;
using gltest::kFrame;
using gltest::kGreen;
using gltest::kRed;
using gltest::pixelIs;
using gltest::px;
using gltest::Rgba;
using swftest::append;
using swftest::Bytes;

// Serves both as the url in file results and as the name in the registry. It is a plain character
// array, so a payload written by hand has to wrap it in a std::string.
constexpr char kName[] = "static/test/movie.swf";

// "object" holds "bg": a red rectangle of ±10 × ±5 px around its
// registration point with a green marker in its top left corner. "anim"
// places "x" on its label "one" and "y" on "two"; "wheel" holds "spin", a
// sprite of ten empty frames; "loop" places itself as "me".
Bytes fixtureTags() {
    // Builds the movie's tags in order, the shape first, because the sprites refer to it by its id
    // 1.
    Bytes t;
    swftest::ShapeBuilder bg;
    int const red = bg.addFill({255, 0, 0, 255});
    int const green = bg.addFill({0, 255, 0, 255});
    bg.rectangle(px(-10), px(-5), px(10), px(5), red);
    // Added after the red rectangle, so it lies on top. Heights grow downwards in a movie, which
    // makes -10, -5 the top left corner.
    bg.rectangle(px(-10), px(-5), px(-8), px(-3), green);
    append(t, bg.build(1, px(-10), px(10), px(-5), px(5)));
    append(t, swftest::defineSprite(10, {swftest::placeAt(1, 1, {}, "bg")}));

    Bytes one = swftest::frameLabel("one");
    append(one, swftest::placeAt(1, 1, {}, "x"));
    Bytes two = swftest::frameLabel("two");
    // What a frame places stays in the frames after it. Without this removal "x" would still be
    // there under the label "two", next to "y".
    append(two, swftest::removeObject2(1));
    append(two, swftest::placeAt(2, 1, {}, "y"));
    append(t, swftest::defineSprite(11, {one, two}));

    append(t, swftest::defineSprite(12, std::vector<Bytes>(10)));
    append(t, swftest::defineSprite(13, {swftest::placeAt(1, 12, {}, "spin")}));
    append(t, swftest::defineSprite(14, {swftest::placeAt(1, 14, {}, "me")}));
    // Sprite 12 is not exported, so it can be reached only through its parent, as "wheel.spin".
    append(t, swftest::exportAssets({{10, "object"}, {11, "anim"}, {13, "wheel"}, {14, "loop"}}));
    return t;
}

std::vector<char> fixtureMovie() {
    Bytes const b = swftest::movie(fixtureTags(), 'F', kFrame, kFrame);
    return {b.begin(), b.end()};
}

// The payload a finished file read sends. The bytes are present even for a failed read, so a
// receiver has to look at "success" and not at whether there is data.
EventData fileResult(std::string const& url, bool success, std::vector<char> bytes = {}) {
    return {{"url", url},
            {"success", success},
            {"data", std::make_shared<engine::Data>(std::move(bytes))}};
}

class SwfPlayerTest : public gltest::GLTest {
protected:
    // The movies are dropped while the GL context is still there, since they own textures. The
    // random source is reset because a test may have left a lambda in it that refers to the test's
    // own variables.
    void TearDown() override {
        TAnimationsManager::ResetSharedInstance();
        swf::setRandomSource({});
        ResourceManager::sharedInstance().reset();
        Model::sharedInstance()->clear();
        GLTest::TearDown();
    }

    // Adding a movie and preparing its textures are two steps, and the second needs a GL context.
    // Players are made only from the prepared definition.
    std::shared_ptr<TSWFDefinition> registered(std::string const& name = kName) {
        auto definition =
            TAnimationsManager::GetSharedInstance().addDefinition(fixtureMovie(), name);
        definition->PrepareTextures();
        return definition;
    }
};

TEST_F(SwfPlayerTest, APlayerDrawsItsSymbolCentredOnItsPlaceUntilStopped) {
    auto player = TSWFPlayer::swfPlayer(registered(), "object.bg");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getScaleX(), kFrame / 2.0f);
    player->setPosition({32, 32});
    scene->addChild(player);
    EXPECT_TRUE(pixelIs(frame(), 32, 32, kBlack)) << "a new player is stopped";

    ASSERT_TRUE(player->Play("", true, false));
    // Pixel rows count from the bottom. Centred at 32, 32, the symbol covers x 22 to 42 and y 27
    // to 37, so 41, 28 is inside and 32, 39 is outside. The green marker covers x 22 to 24 and y
    // 35 to 37.
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 32, 32, kRed));
    EXPECT_TRUE(pixelIs(f, 41, 28, kRed));
    EXPECT_TRUE(pixelIs(f, 32, 39, kBlack)) << "5 px up and down";
    EXPECT_TRUE(pixelIs(f, 23, 36, kGreen)) << "the top left corner is up";
    EXPECT_TRUE(pixelIs(f, 23, 28, kRed));
    EXPECT_EQ(engine::GLState::getBlendFunc(), engine::kBlendAlpha);

    player->Pause();
    EXPECT_TRUE(pixelIs(frame(), 32, 32, kRed)) << "paused is drawn";
    // Stopping hides the symbol while the player stays in the scene; pausing only halts it.
    player->Stop();
    EXPECT_EQ(player->GetState(), 0);
    EXPECT_TRUE(pixelIs(frame(), 32, 32, kBlack));
    scene->removeChild(player);
}

TEST_F(SwfPlayerTest, TheInstanceTableFlattensNamedInstancesUnderLabels) {
    auto definition = registered();
    std::set<std::string> keys;
    // A key is the export's name, then the frame label if there is one, then the instance name:
    // "anim.one.x" but "object.bg".
    for (auto const& [key, info] : definition->GetInstances()) keys.insert(key);
    // A sprite that places itself is walked once.
    EXPECT_EQ(keys, (std::set<std::string>{"anim", "anim.one.x", "anim.two.y", "loop", "loop.me",
                                           "object", "object.bg", "wheel", "wheel.spin"}));
    // The character after the prefix is skipped whatever it is: a name that
    // only begins another one gets that one's rest.
    struct Case {
        char const* prefix;
        std::set<std::string> objects;
    };
    // A key counts when nothing after the skipped character contains a dot. "obj" finds "object",
    // skips "e" and gives "ct". "anim.tw" finds "anim.two.y", skips "o" and is left with ".y",
    // which has a dot and is dropped. "anim" gives nothing, because its objects sit one level
    // lower, under the labels.
    for (Case const& c : {Case{"object", {"bg"}}, Case{"anim.two", {"y"}}, Case{"anim", {}},
                          Case{"obj", {"ct"}}, Case{"an", {"m"}}, Case{"anim.tw", {}},
                          Case{"wheel.", {"pin"}}, Case{"wheel.spin", {}}}) {
        std::set<std::string> objects;
        definition->GetObjectsSet(c.prefix, objects);
        EXPECT_EQ(objects, c.objects) << c.prefix;
    }

    // The size follows from the shape's bounds of 10 px and 5 px to each side. An unknown object
    // has the size zero and is not an error.
    EXPECT_EQ(definition->GetSize("object", "bg"), (engine::Size{20, 10}));
    EXPECT_EQ(definition->GetSize("object", "nothing"), (engine::Size{0, 0}));
    // A name in the wrong case or a label that does not exist gives a null player, so callers have
    // to check the result.
    EXPECT_FALSE(TSWFPlayer::swfPlayer(definition, "Object", "bg", "")) << "names are exact";
    EXPECT_FALSE(TSWFPlayer::swfPlayer(definition, "anim", "x", "three"));
    EXPECT_TRUE(TSWFPlayer::swfPlayer(definition, "anim", "y", "two"));
}

TEST_F(SwfPlayerTest, AnExportsObjectsTakeTheEmptyNameOfAnUnnamedChildAndOfALongerExport) {
    // "tree" holds "a" and a child without a name; "trees" holds "b".
    Bytes t = swftest::rectShape(1, 0, 0, 20, 20, {});
    Bytes children = swftest::placeAt(1, 1, {}, "a");
    // No name is given, so the key of this child is "tree." with nothing after the dot.
    append(children, swftest::placeAt(2, 1));
    append(t, swftest::defineSprite(2, {children}));
    append(t, swftest::defineSprite(3, {swftest::placeAt(1, 1, {}, "b")}));
    append(t, swftest::exportAssets({{2, "tree"}, {3, "trees"}}));
    Bytes const b = swftest::movie(t, 'F', kFrame, kFrame);
    auto definition = TAnimationsManager::GetSharedInstance().addDefinition(
        std::vector<char>(b.begin(), b.end()), "static/test/tree.swf");
    definition->PrepareTextures();
    ASSERT_TRUE(definition->GetInstances().count("tree."));
    std::set<std::string> objects;
    definition->GetObjectsSet("tree", objects);
    // The empty name comes up twice: from "tree." after its dot, and from "trees" after its last
    // letter. The set keeps one. "trees.b" leaves ".b", which has a dot, so "b" does not appear.
    EXPECT_EQ(objects, (std::set<std::string>{"", "a"}));
    EXPECT_TRUE(TSWFPlayer::swfPlayer(definition, "tree.")) << "the unnamed child plays";
}

TEST_F(SwfPlayerTest, TheInstanceTableOfDeepLabelledSpritesStaysWithinTheWorkBudget) {
    // Sixteen chained sprites, two children and three labels each: the
    // table would have 6^16 keys.
    Bytes t = swftest::rectShape(1, 0, 0, 20, 20, {});
    // Each sprite places the next one twice, and the last places the shape. The labels "b" and "c"
    // add nothing, but both children are still on show there, so every level multiplies the keys
    // by 2 × 3 = 6, which would make about 2.8 million million in the end.
    for (int id = 2; id <= 17; ++id) {
        int const child = id == 17 ? 1 : id + 1;
        Bytes first = swftest::frameLabel("a");
        append(first, swftest::placeAt(1, child, {}, "n"));
        append(first, swftest::placeAt(2, child, {}, "m"));
        append(t, swftest::defineSprite(
                      id, {first, swftest::frameLabel("b"), swftest::frameLabel("c")}));
    }
    append(t, swftest::exportAssets({{2, "x"}}));
    Bytes const b = swftest::movie(t, 'F', kFrame, kFrame);
    auto definition = TAnimationsManager::GetSharedInstance().addDefinition(
        std::vector<char>(b.begin(), b.end()), "static/test/deep.swf");
    definition->PrepareTextures();
    std::size_t const keys = definition->GetInstances().size();
    // The lower bound shows that the table is filled up to the limit and not given up altogether;
    // the key checked last shows that the walk still goes down more than one level.
    EXPECT_GT(keys, 16u);
    EXPECT_LE(keys, definition->GetMovie()->getWorkBudget());
    EXPECT_TRUE(definition->GetInstances().count("x.a.n.a.n"));
}

TEST_F(SwfPlayerTest, ARandomFrameStaysInsideTheTimeline) {
    auto animation = std::make_shared<TSWFAnimation>(registered());
    ASSERT_TRUE(animation->SetMovieClip("wheel", false, true));
    ASSERT_TRUE(animation->SetObject("spin"));
    struct Case {
        std::uint32_t r;
        int frame;
    };
    // The random number is scaled from the full 32-bit range to the ten frames: half the range
    // gives 5, and the largest value gives 9, never 10, which would lie past the end.
    for (Case c : {Case{0, 0}, Case{2147483648u, 5}, Case{4294967295u, 9}}) {
        // The lambda refers to the loop variable, so it is replaced on each pass and removed in
        // TearDown.
        swf::setRandomSource([&] { return c.r; });
        animation->SetRandomFrame();
        EXPECT_EQ(animation->getFrame(), c.frame) << c.r;
    }
}

TEST_F(SwfPlayerTest, PlayerSettingsThatChangeNothingAreNotKept) {
    auto player = TSWFPlayer::swfPlayer(registered(), "object", "bg", "");
    ASSERT_TRUE(player);
    // This pair is what a player uses anyway, so setting it does not count as a custom blend.
    player->SetBlendParams(1, 771);
    EXPECT_FALSE(player->HasCustomBlend());
    player->SetBlendParams(770, 1);
    EXPECT_TRUE(player->HasCustomBlend());
    player->SetColorForMultiplication(0.5f, 1, 1, 1);
    EXPECT_TRUE(player->HasMultiplyColor());
    // Multiplying by ones leaves the colours as they are, so the setting is dropped instead of
    // being kept as a neutral value.
    player->SetColorForMultiplication(1, 1, 1, 1);
    EXPECT_FALSE(player->HasMultiplyColor());
    // The label already played does not restart the clip.
    EXPECT_TRUE(player->Play("", false, false));
    // The new loop setting is taken over even though the clip does not start again, and the player
    // remains in state 2, playing.
    EXPECT_FALSE(player->GetLoop());
    EXPECT_EQ(player->GetState(), 2);
}

TEST_F(SwfPlayerTest, LoadersShareAPreparedMovieAndTheRegistryDropsUnusedOnes) {
    int calls = 0;
    TSWFLoader first;
    first.setOnLoadCompleteFunc([&] { ++calls; });
    // True means that a file read is still awaited. False, as further down, means that the movie
    // was ready at once.
    EXPECT_TRUE(first.startLoad(kName));
    // Another file, a failed read and a result without "success" change nothing.
    first.onEvent(EvtResourceData, nullptr,
                  fileResult("static/test/other.swf", true, fixtureMovie()));
    first.onEvent(EvtResourceData, nullptr, fileResult(kName, false));
    first.onEvent(EvtResourceData, nullptr, {{"url", std::string(kName)}});
    first.update();
    EXPECT_FALSE(first.getDefinition());
    // The movie is registered as soon as its bytes arrive, but the callback waits for update(),
    // which prepares the textures first.
    first.onEvent(EvtResourceData, nullptr, fileResult(kName, true, fixtureMovie()));
    ASSERT_TRUE(first.getDefinition());
    EXPECT_EQ(calls, 0);
    first.update();
    // The second update shows that the callback is made once for each load and not on every frame.
    first.update();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(first.getDefinition()->IsPrepared());
    // This loader has already reported the movie, so it does not call back again. A new loader is
    // told at once, from inside startLoad, so its callback has to be set before that call.
    EXPECT_FALSE(first.startLoad(kName)) << "the same name, ready";
    EXPECT_EQ(calls, 1);

    TSWFLoader second;
    int secondCalls = 0;
    second.setOnLoadCompleteFunc([&] { ++secondCalls; });
    EXPECT_FALSE(second.startLoad(kName));
    EXPECT_EQ(secondCalls, 1) << "called back at once";
    EXPECT_EQ(second.getDefinition(), first.getDefinition());

    auto& movies = TAnimationsManager::GetSharedInstance();
    auto player = TSWFPlayer::swfPlayer(first.getDefinition(), "object.bg");
    // Both loaders let go, which leaves the player and the registry as owners. The registry's
    // update drops only movies that nobody else holds, so the movie goes once the player is gone.
    first.reset();
    second.reset();
    movies.update();
    EXPECT_TRUE(movies.getDefinitionByName(kName)) << "a player still shows it";
    player.reset();
    movies.update();
    EXPECT_FALSE(movies.getDefinitionByName(kName));
}

TEST_F(SwfPlayerTest, ReinitialisersRemakeTexturesOnceTheFileIsReadAgain) {
    auto a = registered("static/test/a.swf");
    auto b = registered("static/test/b.swf");
    auto& movies = TAnimationsManager::GetSharedInstance();
    // Makes one reinitialiser for each registered movie; each waits for the file result that
    // carries its own name.
    movies.reinitAllTextures();
    EXPECT_EQ(movies.getReinitersCount(), 2u);
    // Delivered at once, but only the images change hands here. The textures are made in the next
    // update, and until then the movie is not prepared.
    Model::sharedInstance()->dispatchEvent(EvtResourceData,
                                           fileResult("static/test/a.swf", true, fixtureMovie()));
    EXPECT_FALSE(a->IsPrepared()) << "images handed over";
    movies.update();
    EXPECT_TRUE(a->IsPrepared());
    EXPECT_EQ(movies.getReinitersCount(), 2u) << "the finished one leaves a frame later";
    // The finished reinitialiser for a.swf is removed on this update, and the one for b.swf is
    // left waiting.
    movies.update();
    EXPECT_EQ(movies.getReinitersCount(), 1u);
    Model::sharedInstance()->dispatchEvent(EvtResourceData, fileResult("static/test/b.swf", false));
    movies.update();
    EXPECT_EQ(movies.getReinitersCount(), 1u) << "a failed read keeps it waiting";
}

TEST(SwfMovieNames, OnlyTheGameFilesReachTheReader) {
    // The host list is shared by the whole process, so it is saved here and put back at the end.
    // The checks in between do not stop the test, so the restoring line is reached even when one
    // fails.
    auto const hosts = Morvik::Shard::Detail::getGameHosts();
    Morvik::Shard::Detail::setGameHosts({"game.example"});
    struct Case {
        char const* name;
        bool readable;
    };
    // Relative paths without a way up are accepted, and so are https addresses on a game host or a
    // subdomain of it. Refused are absolute paths, other schemes, plain http even on the right
    // host, a host that only begins with the right name, and an empty host or name.
    for (Case c : {Case{"static/data/dice.swf", true}, Case{"https://cdn.game.example/a.swf", true},
                   Case{"../secret.swf", false}, Case{"/etc/passwd", false},
                   Case{"file:///etc/passwd", false}, Case{"http://game.example/a.swf", false},
                   Case{"https://game.example.evil/a.swf", false}, Case{"https:///a.swf", false},
                   Case{"", false}})
        EXPECT_EQ(TAnimationsManager::isReadableName(c.name), c.readable) << c.name;
    Morvik::Shard::Detail::setGameHosts(hosts);
}

} // namespace
