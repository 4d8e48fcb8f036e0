// The dice game in the main GUI's dice window, from a dice movie written for
// the test (a table and six dice, each with a frame per face value and an
// "obj" sub-clip), a set server clock and a game server peer on loopback:
// the window opens once the movie and a running state are there, the turns
// of each side play one after another for 2.5 s, the score list follows the
// played turns, the finish closes the window, and the roll button sends its
// command.
#include "gui/minigames/MiniGameFixtures.h"

#include "gui/main/MainScreenTestSupport.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/minigames/GUIDiceWnd.h"
#include "messages/records/ShipDiceEvents.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/swf/instance/SpriteInstance.h"
#include "resources/io/ResourceManager.h"
#include "support/AmfValues.h"
#include "support/SwfMovies.h"
#include "support/TempDir.h"
#include "templates/TutorialTemplates.h"
#include "user/UserVO.h"
#include "world/AmfLoader.h"
#include "world/ServerClock.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace minigametest;
using testing_support::object;

namespace {

constexpr int kTpl = 7;
constexpr char kPanel[] = "static/data/gui/panels/panel7";
constexpr char const* kTiles[] = {"BL.png", "B.png", "BR.png", "L.png", "C.png",
                                   "R.png",  "TL.png", "T.png", "TR.png"};

// The table 400 × 300, and dice d1 to d6 of 20 × 20 with the labels v1 to v6.
Bytes diceMovie() {
    std::vector<ObjectSpec> objects = {{"bg", 1, 0, 0, 400, 300, {"idle"}}};
    for (int slot = 1; slot <= 6; ++slot)
        objects.push_back({"d" + std::to_string(slot), 1 + slot, 30 * slot, 100, 20, 20,
                           {"v1", "v2", "v3", "v4", "v5", "v6"}});
    return gameMovie(objects, {}, "object");
}

core::Amf player(std::string const& nick, int score = 0) {
    return object({{"nick", nick}, {"score", score}});
}

class DiceGameTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // The dice frames' and score lines' skin, on the test atlas.
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* tile : kTiles)
            frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + tile), std::string(kPanel) + tile);
        makeGui(1024, 768);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-9"));
        // The session brings a clock of its own: the test's again.
        Morvik::ServerTime::setSource([this] { return now; });
        world.user().setNick("me");
        world.setDiceTpls(AmfLongMap<DiceTpl>(object(
            {{std::to_string(kTpl), object({{"id", kTpl}, {"title", "Кости"}, {"duration", 60}, {"maxRoundScore", 0}})}})));
        drain();
    }
    void TearDown() override {
        if (gui && slots().diceWnd) slots().diceWnd->getController()->clear();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.user().setNick("");
        world.setDiceTpls({});
        Morvik::Detail::installServerClock();
        MainScreenTest::TearDown();
        for (char const* tile : kTiles)
            engine::SpriteFrameCache::shared().removeSpriteFrameByName(std::string(kPanel) + tile);
        TAnimationsManager::ResetSharedInstance();
        ResourceManager::sharedInstance().reset();
    }

    GUIDiceWnd& window() { return *slots().diceWnd; }
    DiceController& controller() { return *window().getController(); }
    static std::string moviePath() {
        return Detail::getSwfFilePathFromConfig("modules/graphics/dice_graphics.swf");
    }
    static void loadMovie() {
        auto definition =
            TAnimationsManager::GetSharedInstance().addDefinition(swftest::asChars(diceMovie()), moviePath());
        definition->PrepareTextures();
    }
    // A "diceInfo" of the test's game; extra keys over the two ids.
    void info(std::vector<std::pair<std::string, core::Amf>> fields) {
        core::Amf message = object({{"id", 1}, {"tplId", kTpl}});
        for (auto& [key, value] : fields) message[key] = std::move(value);
        gui->updateDice(DiceInfo(message));
        drain();
    }
    void start(core::Amf players) { info({{"started", now}, {"fund", 500}, {"players", std::move(players)}}); }
    static core::Amf players(std::vector<core::Amf> const& list) {
        core::Amf out = object({});
        for (std::size_t i = 0; i < list.size(); ++i) out[std::to_string(i + 1)] = list[i];
        return out;
    }
    // A roll event as the player state raises it; no values: no "roll".
    void roll(std::string const& nick, int score, std::vector<int> const& values, bool looser = false) {
        EventData payload{{"nick", nick}, {"score", score}, {"looser", looser}};
        if (!values.empty()) {
            AmfLongMap<int> dice;
            for (std::size_t i = 0; i < values.size(); ++i) dice[static_cast<int>(i)] = values[i];
            payload["roll"] = dice;
        }
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(390), payload);
        drain();
    }
    void tick() {
        Updater::sharedInstance()->update(1.0f / 30);
        drain();
    }
    // How many dice of a side (1 the player's, 4 the others') play a face,
    // once and holding its last frame.
    int playing(int first) {
        int count = 0;
        for (int slot = first; slot < first + 3; ++slot) {
            auto const& die = controller().getVisualObjects().at("d" + std::to_string(slot));
            if (die->GetState() == 2 && !die->GetLoop()) ++count;
        }
        return count;
    }
    std::vector<std::string> scoreLines() {
        std::vector<std::string> out;
        for (auto const& child : window().getScoreList()->getWidgets()) {
            auto const* line = dynamic_cast<GUIDiceScoreFrame const*>(child.get());
            if (line) out.push_back(line->getNameLabel()->getString() + "=" + line->getScoreLabel()->getString());
        }
        return out;
    }
    bool rollFrameShown() { return window().getRollFrame()->getIsVisible(); }

    double now = 5000;
    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
};

TEST_F(DiceGameTest, TwoOwnRollsPlayOneAfterTheOtherAndAFinishBehindThemClosesAt7_5s) {
    loadMovie();
    start(players({player("me"), player("bob")}));
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(controller().getVisualObjects().size(), 7u);
    EXPECT_TRUE(rollFrameShown());
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"me=0", "bob=0"}));

    roll("me", 8, {3, 5});
    roll("me", 10, {2});
    info({{"finished", 1.0}}); // the open window keeps its game
    ASSERT_TRUE(window().isOpen());
    ASSERT_EQ(controller().getOwnTurns().getTurns().size(), 3u);

    tick();
    EXPECT_FALSE(rollFrameShown());
    EXPECT_EQ(playing(1), 2);
    EXPECT_EQ(playing(4), 0);
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"me=0", "bob=0"})) << "the score waits for the turn";
    now += 2.4;
    tick();
    EXPECT_EQ(controller().getOwnTurns().getTurns().size(), 3u);
    now += 0.1;
    tick();
    EXPECT_TRUE(rollFrameShown());
    // The line shows the player's record, which both rolls have set.
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"bob=0", "me=10"}));

    tick(); // the second turn: one die moves, the other two stop
    EXPECT_FALSE(rollFrameShown());
    EXPECT_EQ(playing(1), 1);
    now += 2.5;
    tick();
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"bob=0", "me=10"}));

    tick(); // the finish marker
    now += 2.4;
    tick();
    EXPECT_TRUE(window().isOpen());
    now += 0.1; // 7.5 s
    tick();
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(controller().getState().tplId, 0) << "closing forgets the game";
    EXPECT_TRUE(window().getScoreList()->getWidgets().empty());
}

TEST_F(DiceGameTest, AFirstStateThatIsFinishedNeverOpensTheWindow) {
    loadMovie();
    info({{"started", now}, {"finished", 1.0}, {"players", players({player("me")})}});
    EXPECT_FALSE(window().isOpen());
    EXPECT_TRUE(controller().getVisualObjects().empty());
    EXPECT_TRUE(controller().getOwnTurns().empty());
}

TEST_F(DiceGameTest, TheStateShowsWhileTheMovieIsPreparedAndTheWindowOpensOnceItIs) {
    // Read but not prepared yet: the loader prepares it on a tick.
    TAnimationsManager::GetSharedInstance().addDefinition(swftest::asChars(diceMovie()), moviePath());
    start(players({player("me"), player("")}));
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().getFundAmount()->getText(), "{money 500}");
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"me=0", "Кок=0"}));
    // A state for the same game while the movie is pending neither opens
    // nor ends it, and the game keeps ticking.
    info({{"fund", 600}});
    EXPECT_FALSE(window().isOpen());
    EXPECT_TRUE(controller().getState().started == now);

    tick();
    EXPECT_TRUE(window().isOpen());
    EXPECT_EQ(controller().getVisualObjects().size(), 7u);
}

TEST_F(DiceGameTest, ANewGameWithTheMovieAtHandOpensAgainWithAnEmptyWindow) {
    loadMovie();
    start(players({player("me")}));
    roll("me", 3, {3}, true);
    tick();
    now += 2.5;
    tick();
    EXPECT_TRUE(window().getDefeatLabel()->getIsVisible());
    EXPECT_FALSE(rollFrameShown()) << "a loser does not roll";
    controller().stopGame();
    drain();
    ASSERT_FALSE(window().isOpen());
    EXPECT_FALSE(window().getDefeatLabel()->getIsVisible());
    EXPECT_EQ(window().getFundAmount()->getText(), "");

    now += 100;
    start(players({player("me"), player("ann")}));
    EXPECT_TRUE(window().isOpen());
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"me=0", "ann=0"}));
    EXPECT_TRUE(rollFrameShown());
    // The closed game's countdown ended with it: the new one runs its own.
    tick();
    EXPECT_TRUE(window().isOpen());
    now += 59;
    tick();
    EXPECT_TRUE(window().isOpen());
    now += 1;
    tick();
    EXPECT_FALSE(window().isOpen());
}

TEST_F(DiceGameTest, EqualScoresKeepTheirOrderAndTheHighestStandsOnTop) {
    loadMovie();
    start(players({player("me"), player("ann"), player("bob")}));
    auto play = [&](std::string const& nick, int score) {
        roll(nick, score, {1, 2, 3, 4, 5}); // values past three have no die
        tick();
        now += 2.5;
        tick();
    };
    play("ann", 5);
    EXPECT_EQ(playing(4), 3);
    play("bob", 5);
    play("me", 2);
    // Ascending in the list, equal scores in their earlier order (ann's 5
    // came first, so bob's line went before it); the upward column shows
    // the last on top.
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"me=2", "bob=5", "ann=5"}));
    std::vector<int> heights;
    for (auto const& line : window().getScoreList()->getWidgets()) heights.push_back(line->getBottom());
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end())) << "the highest score on top";
}

TEST_F(DiceGameTest, ARollWithoutDiceMovesNoDieButTheScoreFollowsItsTurn) {
    loadMovie();
    start(players({player("me"), player("bob")}));
    roll("bob", 4, {6, 9}); // no face 9 in the movie: that die stays stopped
    tick();
    EXPECT_EQ(playing(4), 1);
    now += 2.5;
    tick();
    roll("bob", 9, {});
    roll("nobody", 1, {1}); // unknown players are ignored
    tick();
    EXPECT_EQ(playing(4), 0);
    now += 2.5;
    tick();
    EXPECT_EQ(scoreLines(), (std::vector<std::string>{"me=0", "bob=9"}));
    EXPECT_TRUE(controller().getOthersTurns().empty());
}

TEST_F(DiceGameTest, TheScoreLimitAndTheWinWithholdTheRollButton) {
    World::sharedInstance().setDiceTpls(AmfLongMap<DiceTpl>(
        object({{std::to_string(kTpl), object({{"id", kTpl}, {"duration", 60}, {"maxRoundScore", 10}})}})));
    loadMovie();
    start(players({player("me")}));
    roll("me", 10, {4});
    tick();
    now += 2.5;
    tick();
    EXPECT_FALSE(rollFrameShown()) << "the limit reached exactly";
    EXPECT_EQ(controller().getScoreLimit(), 10);
}

TEST_F(DiceGameTest, TheEndTimerShowsTheTimeLeftAndClosesTheGame) {
    loadMovie();
    start(players({player("me")}));
    roll("me", 3, {3});
    now += 30.5;
    tick();
    EXPECT_NE(window().getTimeLabel()->getString().find("До конца игры: "), std::string::npos);
    now += 30;
    tick();
    EXPECT_FALSE(window().isOpen()) << "even with a turn still playing";
}

TEST_F(DiceGameTest, TheRollButtonSendsTheRollCommand) {
    loadMovie();
    start(players({player("me")}));
    auto const& button = window().getRollButton();
    button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    Morvik::Thread::Dispatcher::getInstance().update();
    ASSERT_TRUE(network_test::runUntil([&] { return !network_test::commandsNamed(peer, "makeDiceRoll").empty(); }));
    core::Amf const command = network_test::commandsNamed(peer, "makeDiceRoll").front();
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "makeDiceRoll");
}

TEST_F(DiceGameTest, TheHighlightPulsesOverElevenFramesAndRestartsFromZero) {
    auto line = GUIDiceScoreFrame::diceScoreFrame(100);
    ASSERT_TRUE(line->getHighlight());
    EXPECT_EQ(line->getHighlight()->getOpacity(), 0);
    auto pulse = [&] {
        std::vector<int> out;
        while (line->isHighlighted()) {
            line->clientUpdate(0);
            out.push_back(line->getHighlight()->getOpacity());
        }
        return out;
    };
    line->initVisualEffect();
    EXPECT_EQ(pulse(), (std::vector<int>{0, 78, 149, 206, 242, 255, 242, 206, 149, 78, 0}));
    line->initVisualEffect();
    line->clientUpdate(0);
    line->clientUpdate(0);
    line->initVisualEffect(); // again: from step 0
    EXPECT_EQ(line->getHighlightStep(), 0);
    EXPECT_EQ(pulse().size(), 11u);
}

} // namespace
