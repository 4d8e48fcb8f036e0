// A mini-game played from a movie written for the test: the script's
// declarations registered, objects placed where the movie draws them, taps
// turned into click actions, the rules (functions, setters, states,
// conditions, draws, arithmetic), the end of the game with its message box,
// replay, and the hints of hidden-object games. The server clock is set by
// the test.
#include "gui/minigames/MiniGameFixtures.h"

#include "gl/GLTestSupport.h"
#include "support/RecordingScreen.h"
#include "support/SwfMovies.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/timer/ServerTime.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/minigames/GUIMiniGameWindow.h"
#include "gui/windows/minigames/script/GameTypeController.h"
#include "gui/windows/minigames/script/MiniGameController.h"
#include "platform/base/AndroidLog.h"
#include "platform/engine/Node.h"
#include "platform/swf/instance/SpriteInstance.h"
#include "resources/io/ResourceManager.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "templates/TutorialTemplates.h"
#include "world/AmfLoader.h"
#include "world/World.h"

#include <gtest/gtest.h>

using namespace minigametest;
using testing_support::object;

namespace {

// Takes the place of the windows' screen port and keeps the area links it is asked to carry out,
// in call order. A test can then tell both that a link was followed and that it was followed once.
class LinkScreen : public WindowsScreenPort {
public:
    bool processAreaLink(int linkId, core::Amf const&) override {
        links.push_back(linkId);
        return true;
    }
    std::vector<int> links;
};

// Reaches the declarations one by one, without a movie.
class RulesController : public MiniGameControllerV1 {
public:
    using MiniGameControllerV1::MiniGameControllerV1;
    // Writes one call out as a script block, reads its tokens back and parses them, so the
    // arguments pass through the same reader as a movie's script. Only the last parsed call is
    // dispatched, so earlier declarations are not run a second time. The block is a named local
    // because the reader gets a bare pointer into it.
    void declare(Call const& call) {
        // The script's own reader builds the call, as from a movie.
        Bytes const block = ScriptWriter({call}).block();
        swf::AbcBlock const read = swf::readAbcTokens(block.data(), block.size());
        parseMiniGameCalls(read.tokens, calls_);
        dispatch(calls_.back());
    }
    // Whatever the body does is one run of the rules, with one budget.
    template <class Body> void inOneRun(Body body) {
        // The run must have a name: it lasts until the body returns, and an unnamed temporary
        // would end before the body began, leaving each call inside with a run and a budget of its
        // own.
        Run const run(*this);
        body();
    }
};

// Fixture for a game in a plain 800 by 600 window. Tests either play() a movie, which starts a
// whole game, or take rules() and declare calls one by one. Both controllers get bare pointers to
// window_ and gameNode_. These are declared before the controllers, so they are destroyed after
// them, and that order has to stay.
class MiniGameTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skip in the base SetUp only returns from the base function, so it has to be asked for
        // here before anything else is touched.
        if (IsSkipped()) return;
        World::sharedInstance(); // made first: it installs the session's clock
        // The clock reads now_ through this fixture, so a test moves time by adding seconds to
        // now_. No time passes by itself, and update()'s argument does not move this clock.
        Morvik::ServerTime::setSource([this] { return now_; });
        ScreenPort::install(screen_);
        WindowsScreenPort::install(links_);
        // The placement numbers of the tests come from these margins and the scale set below: 10 /
        // 1.5 rounds to 7 and 20 / 1.5 to 13. tapMovie and the expected coordinates have 7 and 13
        // written in, so a change here must be made there too.
        window_->setClientMargin(10, 5, 10, 20);
        window_->open();
        gameNode_->setScale(1.5f);
    }
    void TearDown() override {
        // The game is reset first, while the ports, the clock and the animation manager it was
        // started with are still in place. It is null in tests that use only rules() or the
        // window.
        if (controller_) controller_->reset();
        controller_.reset();
        ScreenPort::install({});
        WindowsScreenPort::install({});
        // The source set in SetUp holds a pointer to this fixture, which is about to be destroyed,
        // so it must not stay installed.
        Morvik::ServerTime::setSource(nullptr);
        TAnimationsManager::ResetSharedInstance();
        ResourceManager::sharedInstance().reset();
        // The managers and the model outlive a test. Clearing them keeps a movie registered under
        // the shared default name, or a listener, from reaching the next test.
        Model::sharedInstance()->clear();
        GLTest::TearDown();
    }

    // Registers the bytes under a file name as if that file had been loaded, and prepares the
    // textures at once, so a game can start from it in the same call. Tests that open games
    // through the window rely on the name matching the game's "swf".
    std::shared_ptr<TSWFDefinition> load(Bytes const& movie,
                                         std::string const& name = "minigames/test.swf") {
        auto definition =
            TAnimationsManager::GetSharedInstance().addDefinition(swftest::asChars(movie), name);
        definition->PrepareTextures();
        return definition;
    }
    // Starts a whole game: the objects and the script are written into one movie, which the
    // controller is initiated with. The controller is kept in controller_ because tapMovie and
    // TearDown reach it there. The height in size also decides how taps are flipped.
    std::shared_ptr<MiniGameControllerV1> play(std::vector<ObjectSpec> const& objects,
                                               std::vector<Call> const& script,
                                               std::string const& clientData = "",
                                               engine::Size size = {640, 480}) {
        controller_ = std::make_shared<MiniGameControllerV1>(window_.get(), gameNode_.get());
        controller_->initiate(load(gameMovie(objects, script)), clientData, size);
        return controller_;
    }
    // Gives a controller that is never initiated, so it has no objects and no script but what the
    // test declares. tapMovie cannot be used with it, since that goes through controller_, which
    // only a played game sets.
    std::shared_ptr<RulesController> rules() {
        auto c = std::make_shared<RulesController>(window_.get(), gameNode_.get());
        rules_ = c;
        return c;
    }
    // A tap at a point of the movie (pixels, y down) of a game placed with
    // the window's margins and the game node's scale.
    void tapMovie(float x, float y) {
        // Turns a movie point into a game node point: the margins are added and y is flipped,
        // because the node's y runs up. In a game 480 high, (130, 100) becomes x = 137 and y = 480
        // - (100 - 13) = 393.
        controller_->selectObject({x + 7, controller_->getSize().height - (y - 13)});
    }
    // Gives -1 when the state does not hold an int, which includes a double left by arithmetic.
    // Counters driven by addArithmetic therefore have to be read with stateNumber.
    int stateInt(MiniGameController const& c, std::string const& name) {
        MiniGameBrick const state = c.getState(name);
        auto const* v = std::get_if<int>(&state.value);
        return v ? *v : -1;
    }
    // Arithmetic gives doubles.
    double stateNumber(MiniGameController const& c, std::string const& name) {
        // A counter holds the int 0 it was declared with until the first count makes it a double,
        // so both kinds have to be read. The brick is kept in a local because the pointer taken
        // below points into it.
        MiniGameBrick const v = c.getState(name);
        if (auto const* d = std::get_if<double>(&v.value)) return *d;
        return stateInt(c, name);
    }
    // Looks the object up with find, so a name the game does not have gives null instead of an
    // exception. The pointer belongs to the object and is good only until the game is reset or
    // replayed.
    static swf::SpriteInstance* clip(MiniGameController const& c, std::string const& name) {
        auto const found = c.getObjects().find(name);
        return found == c.getObjects().end()
                   ? nullptr
                   : MiniGameVisualObject::clipOf(*found->second->getPlayer());
    }

    double now_ = 1700000000.0;
    std::shared_ptr<testing_support::RecordingScreen> screen_ =
        std::make_shared<testing_support::RecordingScreen>();
    std::shared_ptr<LinkScreen> links_ = std::make_shared<LinkScreen>();
    std::shared_ptr<GUIFrame> window_ = GUIFrame::frame(800, 600);
    std::shared_ptr<engine::Node> gameNode_ = engine::Node::create();
    std::shared_ptr<MiniGameControllerV1> controller_;
    std::shared_ptr<RulesController> rules_;
};

// A door that opens on a tap: the tap sets the state "door" to 1, its
// target, and the game is won.
std::vector<Call> doorScript(std::vector<std::pair<std::string, V>> globals) {
    // The tap runs "open", which sends the tapped object, "_ctx", to its label "open" and then
    // runs "count", which sets the state "door" to 1. "open" names "count" before it is declared.
    // That works because names are looked up when an action runs, and the tap comes after the
    // whole script.
    return {
        {"setGlobal", {obj(std::move(globals))}},
        {"addState", {"door", obj({{"value", 0}, {"targets", arr({1})}, {"winOnTarget", true}})}},
        {"setObject", {"door", obj({{"initLabel", "shut"}})}},
        {"addAction",
         {"open", obj({{"obj", "_ctx"},
                       {"func", "gotoAndStop"},
                       {"value", "open"},
                       {"actions", arr({"count"})}})}},
        {"addAction",
         {"count", obj({{"obj", "_root"}, {"func", "setState"}, {"value", "door"}, {"arg", 1}})}},
        {"regClick", {"door", obj({{"actions", arr({"open"})}})}},
    };
}
// A state never reached: without one the first state change wins the game.
Call const kGoal{"addState",
                 {"goal", obj({{"value", 0}, {"targets", arr({1})}, {"winOnTarget", true}})}};

// A state "n" and the action "count" that adds one to it.
std::vector<Call> counter() {
    // The operand "n" reads the state anew each time "inc" is worked out, so every "count" stores
    // the current value plus one: 0, 1, 2. The sum is stored as a double, which stateNumber reads.
    return {
        {"addState", {"n", obj({{"value", 0}})}},
        {"setOperand", {"n", obj({{"src", "_root"}, {"func", "getState"}, {"arg", "n"}})}},
        {"setOperand", {"one", obj({{"value", 1}})}},
        {"addArithmetic", {"inc", obj({{"operation", "add"}, {"operands", arr({"n", "one"})}})}},
        {"addAction",
         {"count",
          obj({{"obj", "_root"}, {"func", "setState"}, {"value", "n"}, {"useMath", "inc"}})}},
    };
}

// The parts of a script, one after the other.
std::vector<Call> script(std::initializer_list<std::vector<Call>> parts) {
    // The order of the parts is kept because it matters: a "doAction" only finds what was declared
    // before it.
    std::vector<Call> calls;
    for (std::vector<Call> const& part : parts) calls.insert(calls.end(), part.begin(), part.end());
    return calls;
}

// Depth 3, at (100, 50), 40 by 60: the art covers x 100 to 140 and y 50 to 110. The taps at (130,
// 100) and (110, 70) fall inside it, the one at (5, 5) outside.
ObjectSpec const kDoor{"door", 3, 100, 50, 40, 60, {"shut", "open"}};

} // namespace

TEST_F(MiniGameTest, ATapSetsAStateAndTheWinShowsTheBoxWhoseButtonsLeaveOrReplay) {
    // The script's settings hold text ids and the client data holds the texts as "id:text" pairs.
    // "winTextId" is "win", so the box says "Открыто", and the buttons get their titles the same
    // way through "exit" and "again". The link to follow after a win comes from the same string.
    auto game = play({kDoor},
                     doorScript({{"winTextId", "win"},
                                 {"exitBtn", obj({{"textId", "exit"}})},
                                 {"replayBtn", obj({{"textId", "again"}, {"onWin", true}})}}),
                     "win:Открыто,exit:Выйти,again:Ещё,winAreaLink:77");
    ASSERT_EQ(game->getObjects().size(), 1u);
    EXPECT_EQ(clip(*game, "door")->getCurrentFrameLabel(), "shut");
    EXPECT_EQ(game->getWinAreaLink(), 77);

    tapMovie(5, 5); // outside the door
    EXPECT_EQ(stateInt(*game, "door"), 0);
    EXPECT_TRUE(screen_->alerts.empty());

    tapMovie(130, 100); // inside, below the registration point
    EXPECT_EQ(clip(*game, "door")->getCurrentFrameLabel(), "open");
    EXPECT_EQ(stateInt(*game, "door"), 1);
    EXPECT_TRUE(game->isGameOver());
    ASSERT_EQ(screen_->alerts.size(), 1u);
    auto const& box = screen_->alerts[0];
    EXPECT_EQ(box.title, "Сообщение");
    EXPECT_EQ(box.text, "Открыто");
    EXPECT_TRUE(box.closable);
    ASSERT_EQ(box.buttons.size(), 2u);
    auto const& exit = box.buttons.front();
    auto const& replay = box.buttons.back();
    EXPECT_EQ((std::tuple{exit.getTitle(), exit.getColor(), exit.getTag()}),
              (std::tuple{"Выйти", "Red", -255}));
    EXPECT_EQ((std::tuple{replay.getTitle(), replay.getColor(), replay.getTag()}),
              (std::tuple{"Ещё", "Green", 0}));

    // Once over, states no longer change.
    game->setState("door", MiniGameBrick(0, MiniGameBrick::Integer));
    EXPECT_EQ(stateInt(*game, "door"), 1);

    // Replay starts the same game from scratch.
    replay.getOnPress()();
    // The script has run again from its first call, so the state is back at its declared 0 and
    // "setObject" has put the door on its "initLabel".
    EXPECT_FALSE(game->isGameOver());
    EXPECT_EQ(stateInt(*game, "door"), 0);
    EXPECT_EQ(clip(*game, "door")->getCurrentFrameLabel(), "shut");
    EXPECT_EQ(gameNode_->getChildren().size(), 1u) << "the old objects are gone";

    // The exit after a win carries out the area link, then the window closes.
    exit.getOnPress()();
    // This is still the button of the win's box, pressed after a replay has begun a new,
    // unfinished game. The link is carried out all the same.
    EXPECT_EQ(links_->links, std::vector<int>{77});
    EXPECT_FALSE(window_->isOpen());
}

TEST_F(MiniGameTest, TheBoxTextsAndButtonsFollowTheSettings) {
    // Without settings: the default texts and no buttons; a defeat offers
    // the replay only when "onDefeat" says so, with its default title.
    auto game = rules();
    // The replay button is described without a "textId", so it takes the default title, and no
    // text id is set for the defeat, so the box takes the default text.
    game->declare(
        {"setGlobal", {obj({{"replayBtn", obj({{"onWin", false}, {"onDefeat", true}})}})}});
    // "attemps" marks the state as one that loses the game: setting it to its target 3 below opens
    // the defeat box.
    game->declare(
        {"addState", {"tries", obj({{"value", 0}, {"targets", arr({3})}, {"attemps", true}})}});
    // Stays at 0 for the whole test. With a win state declared and off target, the change of
    // "tries" can only end the game as a defeat.
    game->declare(
        {"addState", {"goal", obj({{"value", 0}, {"targets", arr({1})}, {"winOnTarget", true}})}});
    game->setState("tries", MiniGameBrick(3, MiniGameBrick::Integer));
    ASSERT_EQ(screen_->alerts.size(), 1u);
    EXPECT_EQ(screen_->alerts[0].text, "Поражение");
    ASSERT_EQ(screen_->alerts[0].buttons.size(), 1u);
    EXPECT_EQ(screen_->alerts[0].buttons.front().getTitle(), "Сыграть еще раз");

    // A second controller on the same window. The recorded boxes add up across both, so this
    // game's box is at index 1.
    auto plain = rules();
    plain->declare({"addState", {"s", obj({{"value", 0}})}});
    plain->setState("s", MiniGameBrick(1, MiniGameBrick::Integer)); // no "winOnTarget": won at once
    ASSERT_EQ(screen_->alerts.size(), 2u);
    EXPECT_EQ(screen_->alerts[1].text, "Победа!");
    EXPECT_TRUE(screen_->alerts[1].buttons.empty());
}

TEST_F(MiniGameTest, AGameOverDelayWaitsForTheClockAndAResetDropsIt) {
    // The delay is in milliseconds while the clock counts seconds: 1500 is 1.5 s. After one second
    // the box is still held back, after two it opens.
    auto game = play({kDoor}, doorScript({{"gameOverTimeOut", 1500}}));
    tapMovie(130, 100);
    // The game ends at once; only the box waits for the delay. The two updates below pass 0.2 s
    // between them, so it is the server clock that decides, not the time handed to update().
    EXPECT_TRUE(game->isGameOver());
    EXPECT_TRUE(screen_->alerts.empty());
    now_ += 1.0;
    game->update(0.1f);
    EXPECT_TRUE(screen_->alerts.empty());
    now_ += 1.0;
    game->update(0.1f);
    EXPECT_EQ(screen_->alerts.size(), 1u);

    // A box still waiting when the game is left never opens.
    game->replay();
    tapMovie(130, 100);
    // Drops the box that the second win has scheduled. The update five seconds later would
    // otherwise raise the count to 2. TearDown resets the same controller again, so reset has to
    // bear being called twice.
    game->reset();
    now_ += 5.0;
    game->update(0.1f);
    EXPECT_EQ(screen_->alerts.size(), 1u);
}

TEST_F(MiniGameTest, ObjectsArePlacedWhereTheMovieDrawsThemAndTheSmallestDepthTakesTheTap) {
    // "ball" at (30, 40); "lid" over it at a smaller depth; "bg" behind both.
    auto game =
        play({{"ball", 5, 30, 40, 40, 40}, {"lid", 2, 50, 50, 40, 40}, {"bg", 9, 0, 0, 640, 480}},
             {kGoal,
              {"addState", {"hits", obj({{"value", ""}})}},
              {"addState", {"lid", obj({{"value", true}})}},
              {"addState", {"bg", obj({{"value", true}})}},
              {"addAction",
               {"hit", obj({{"obj", "_root"},
                            {"func", "setState"},
                            {"value", "hits"},
                            {"useLabelFrom", "ball"}})}},
              // The context names the state; no value is passed.
              {"addAction", {"mark", obj({{"obj", "_root"}, {"func", "setState"}, {"useCtx", 0}})}},
              {"regClick", {"ball", obj({{"actions", arr({"hit"})}})}},
              {"regClick", {"lid", obj({{"actions", arr({"mark"})}})}},
              {"regClick", {"bg", obj({{"actions", arr({"mark"})}})}}},
             "", {640, 300});
    auto const& ball = game->getObjects().at("ball");
    // The placement is on the player's parent, not on the player itself, so the transform and the
    // order are checked there.
    engine::Node* holder = ball->getPlayer()->getParent();
    ASSERT_TRUE(holder && holder->getTransform());
    // Window margins (10, 20) and the game node's scale 1.5 in a game 300 high.
    EXPECT_EQ(holder->getTransform()->tx, 37);
    // The ball is drawn at (30, 40). Its x is 30 + 7 = 37, with 10 / 1.5 rounded to 7. Its y is
    // 300 - 40 + 13 = 273, with 20 / 1.5 rounded to 13, since y is counted from the bottom.
    EXPECT_EQ(holder->getTransform()->ty, 273);
    // The movie's depth is taken over as the node's order unchanged.
    EXPECT_EQ(holder->getZOrder(), 5);
    // The game matrix is in twips, twenty to a pixel, so 37 px is stored as 740.
    EXPECT_EQ(ball->getGMatrix().m[0][2], 37 * 20);
    EXPECT_EQ(ball->getGMatrix().m[1][2], 273 * 20);

    auto hits = [&] { return game->getState("hits").getString(); };
    // "mark" passes no value, and setState then stores false. The states start as true, so false
    // means the object was tapped. They carry the objects' names because the context, the tapped
    // object, names the state to set.
    auto marked = [&](char const* name) { return !std::get<bool>(game->getState(name).value); };
    // Puts all three states back so the next tap is judged alone. These changes are accepted only
    // because kGoal is never reached and the game goes on.
    auto unmark = [&] {
        game->setState("hits", MiniGameBrick(std::string(), MiniGameBrick::String));
        game->setState("lid", MiniGameBrick(true, MiniGameBrick::Boolean));
        game->setState("bg", MiniGameBrick(true, MiniGameBrick::Boolean));
    };
    tapMovie(40, 45); // the ball and the background: the ball is shallower
    EXPECT_EQ(hits(), "idle");
    EXPECT_EQ(game->getState("hits").type, MiniGameBrick::String);
    EXPECT_FALSE(marked("bg"));
    // (60, 60) lies in the ball, 30 to 70 by 40 to 80, and in the lid, 50 to 90 both ways, with
    // the background under both. Of the depths 5, 2 and 9 the lid's 2 wins, and no other object
    // gets the tap.
    tapMovie(60, 60); // ball, lid and background: the lid is the shallowest
    EXPECT_TRUE(marked("lid"));
    EXPECT_FALSE(marked("bg"));
    tapMovie(600, 10);
    EXPECT_TRUE(marked("bg"));

    // A hidden or disabled object lets the tap through.
    unmark();
    game->getObjects().at("lid")->getPlayer()->setIsVisible(false);
    tapMovie(60, 60);
    EXPECT_EQ(hits(), "idle");
    EXPECT_FALSE(marked("lid"));
    unmark();
    // The lid is still hidden from the step before. With the ball disabled as well, the background
    // is the only one left to take the tap at (60, 60).
    game->getObjects().at("ball")->setEnabled(false);
    tapMovie(60, 60);
    EXPECT_EQ(hits(), "");
    EXPECT_TRUE(marked("bg"));
}

TEST_F(MiniGameTest, AnObjectsSubClipAndSelectorPlaceItsTapArea) {
    // The "obj" art sits 10 px right of the object's own point; the holder
    // keeps the object's placement, the game matrix the art's.
    auto game =
        play({{"box", 1, 100, 100, 20, 20, {"idle"}, true, 10, 0}},
             {{"addState", {"n", obj({{"value", 0}})}},
              {"addAction",
               {"tap", obj({{"obj", "_root"}, {"func", "setState"}, {"value", "n"}, {"arg", 7}})}},
              {"regClick", {"box", obj({{"actions", arr({"tap"})}})}}},
             "", {640, 480});
    auto const& box = game->getObjects().at("box");
    // The holder has the object's own point, 100 + 7 = 107. The game matrix below adds the 10 px
    // by which the art is shifted, 117, and stores it in twips.
    EXPECT_EQ(box->getPlayer()->getParent()->getTransform()->tx, 107);
    EXPECT_EQ(box->getGMatrix().m[0][2], 117 * 20);
    ASSERT_TRUE(box->hasSelector()) << "the movie has its \"sens\"";
    EXPECT_FALSE(box->getSelector()->getIsVisible());
    EXPECT_EQ(box->getGMatrix().m[0][2], 117 * 20) << "the selector keeps the game matrix";
    // x = 125 is past the 20 px that start at the object's own point, 100 to 120, but within the
    // shifted art, 110 to 130. The tap lands only if the area follows the art.
    tapMovie(125, 110);
    EXPECT_EQ(stateInt(*game, "n"), 7);
}

TEST_F(MiniGameTest, DeclarationsTakeEffectInScriptOrder) {
    auto game = play(
        {{"a", 1, 0, 0}},
        {kGoal,
         {"doAction", {"ctx", "early"}},
         {"addState", {"s", obj({{"value", 0}, {"first", true}})}},
         {"addState", {"s", obj({{"value", 5}})}},
         {"addState", {"t", obj({{"value", 0}})}},
         {"addAction",
          {"early", obj({{"obj", "_root"}, {"func", "setState"}, {"value", "t"}, {"arg", 1}})}},
         {"randomizer", {"r", arr({"x"})}},
         {"randomizer", {"r", arr({"y"})}},
         {"randomCfg",
          {"pick", obj({{"success", obj({{"value", "y"}, {"actions", arr({"early"})}})}})}},
         {"addAction", {"draw", obj({{"random", "r"}, {"randomCfg", "pick"}})}},
         {"setObject", {"a", obj({{"initLabel", "idle"}})}},
         {"setObject", {"b", obj({{"initLabel", "idle"}})}},
         {"addAlt", {"whatever"}},
         {"noSuchCall", {1, 2}}},
        "hiddenHintTime:0");
    // The calls after these, "addAlt" and the unknown "noSuchCall", have not stopped the script:
    // the game has started and its declarations stand.
    EXPECT_EQ(stateInt(*game, "s"), 5) << "the second declaration replaces the first";
    EXPECT_EQ(stateInt(*game, "t"), 0) << "an action run before it is declared does nothing";
    EXPECT_EQ(game->getWinAreaLink(), 0);
    EXPECT_FALSE(game->getGameType()) << "a hint interval of 0 makes no hints";
    EXPECT_EQ(game->getObjects().size(), 1u) << "the movie has no \"b\"";
    // Each list has a single entry, so the draw is certain. "r" now gives "y", which matches the
    // "success" value of "pick" and runs "early", setting "t" to 1. The first list would have
    // given "x" and left "t" at 0.
    game->doAction("ctx", "draw");
    EXPECT_EQ(stateInt(*game, "t"), 1) << "the second list of \"r\" is drawn from";
}

TEST_F(MiniGameTest, ConditionsCompareStatesAndValues) {
    auto game = rules();
    game->declare(kGoal);
    game->declare({"addState", {"three", obj({{"value", 3}})}});
    // Held as texts, so they compare as texts: "10" comes before "9" because '1' comes before '9'.
    // The last two cases rest on that, and as numbers both would come out the other way.
    game->declare({"addState", {"ten", obj({{"value", "10"}})}});
    game->declare({"addState", {"nine", obj({{"value", "9"}})}});
    game->declare({"addState", {"result", obj({{"value", ""}})}});
    game->declare(
        {"addAction",
         {"then",
          obj({{"obj", "_root"}, {"func", "setState"}, {"value", "result"}, {"arg", "then"}})}});
    game->declare(
        {"addAction",
         {"else",
          obj({{"obj", "_root"}, {"func", "setState"}, {"value", "result"}, {"arg", "else"}})}});
    // A condition compares a "state" with a "value", or "state1" with "state2". The kinds must
    // match, so the number 3 is not equal to the text "3", and a condition without an "operation"
    // takes the else branch.
    struct Case {
        V ifBlock;
        char const* branch;
    } const cases[] = {
        {obj({{"state", "three"}, {"value", 3}, {"operation", "=="}}), "then"},
        {obj({{"state", "three"}, {"value", "3"}, {"operation", "=="}}), "else"},
        {obj({{"state", "three"}, {"value", 4}, {"operation", "<"}}), "then"},
        {obj({{"state", "three"}, {"value", 3}, {"operation", "<="}}), "then"},
        {obj({{"state", "three"}, {"value", 2}, {"operation", ">"}}), "then"},
        {obj({{"state", "three"}, {"value", 3}, {"operation", ">"}}), "else"},
        {obj({{"state", "three"}, {"value", 3}, {"operation", ">="}}), "then"},
        {obj({{"state", "three"}, {"value", 3}, {"operation", "!="}}), "else"},
        {obj({{"state", "three"}, {"value", 3}}), "else"},
        {obj({{"state1", "ten"}, {"state2", "nine"}, {"operation", "<"}}), "then"},
        {obj({{"state1", "nine"}, {"state2", "ten"}, {"operation", "<"}}), "else"},
    };
    int n = 0;
    for (Case const& c : cases) {
        // Each case gets an action of its own, "if0", "if1" and so on, and the name is printed
        // when the case fails.
        std::string const name = "if" + std::to_string(n++);
        game->declare({"addAction",
                       {name, obj({{"ifBlock", c.ifBlock},
                                   {"thenBlock", obj({{"actions", arr({"then"})}})},
                                   {"elseBlock", obj({{"actions", arr({"else"})}})}})}});
        game->doAction("ctx", name);
        EXPECT_EQ(game->getState("result").getString(), c.branch) << name;
        // Clears the result, so a case that runs neither branch fails instead of passing on the
        // text the case before it left.
        game->setState("result", MiniGameBrick(std::string(), MiniGameBrick::String));
    }
}

TEST_F(MiniGameTest, StatesDecideDefeatAndTheirHandlersRun) {
    auto game = rules();
    // The target is given here as a bare 1 and for "b" as a list; both forms are taken. A list is
    // met by any one of its values, and the 2 set at the end is enough for "b".
    game->declare(
        {"addState", {"a", obj({{"value", 0}, {"targets", 1}, {"defeatOnTarget", true}})}});
    game->declare({"addState",
                   {"b", obj({{"value", 0}, {"targets", arr({1, 2})}, {"defeatOnTarget", true}})}});
    game->declare(
        {"addState", {"win", obj({{"value", 0}, {"targets", arr({1})}, {"winOnTarget", true}})}});
    game->declare({"addState", {"fixed", obj({{"targets", arr({1})}})}});
    game->declare({"addState", {"log", obj({{"value", 0}})}});
    game->declare(
        {"addAction",
         {"note",
          obj({{"obj", "_root"}, {"func", "setState"}, {"value", "log"}, {"useMath", "next"}})}});
    // The operand "log" and the state "log" share a name without clashing. The operand reads the
    // state, so each run of "note" adds to what is there.
    game->declare(
        {"setOperand", {"log", obj({{"src", "_root"}, {"func", "getState"}, {"arg", "log"}})}});
    game->declare({"setOperand", {"one", obj({{"value", 1}})}});
    // "missing" is declared nowhere and is passed over in the sum: the first run gives 0 + 1 = 1.
    game->declare(
        {"addArithmetic",
         {"next", obj({{"operation", "add"}, {"operands", arr({"log", "missing", "one"})}})}});
    game->declare({"onStateChange", {"a", obj({{"onTarget", obj({{"actions", arr({"note"})}})}})}});

    game->setState("fixed", MiniGameBrick(1, MiniGameBrick::Integer));
    EXPECT_EQ(stateInt(*game, "log"), 0) << "a state without a value never changes";
    EXPECT_EQ(game->getState("fixed").type, MiniGameBrick::Null);

    game->setState("a", MiniGameBrick(1, MiniGameBrick::Integer));
    EXPECT_EQ(stateNumber(*game, "log"), 1) << "the handler ran, counting with the arithmetic";
    EXPECT_FALSE(game->isGameOver()) << "one of two defeat states on target";
    // Defeat needs every state marked "defeatOnTarget" on its target. "a" has been at 1 since the
    // step before, so this change completes the pair and ends the game.
    game->setState("b", MiniGameBrick(2, MiniGameBrick::Integer));
    EXPECT_TRUE(game->isGameOver());
    EXPECT_EQ(screen_->alerts.size(), 1u);
}

TEST_F(MiniGameTest, TheAnyStateChangeHandlerRunsItsEntryForTheOutcome) {
    auto game = rules();
    game->declare(
        {"addState", {"goal", obj({{"value", 0}, {"targets", arr({2})}, {"winOnTarget", true}})}});
    game->declare({"addState", {"usual", obj({{"value", 0}})}});
    game->declare({"addState", {"won", obj({{"value", 0}})}});
    game->declare(
        {"addAction",
         {"u", obj({{"obj", "_root"}, {"func", "setState"}, {"value", "usual"}, {"arg", 1}})}});
    game->declare(
        {"addAction",
         {"w", obj({{"obj", "_root"}, {"func", "setState"}, {"value", "won"}, {"arg", 1}})}});
    // The actions are given as a bare name instead of a list. "usual" is the entry for a change
    // that ends nothing, "win" the one for the change that wins.
    game->declare({"onAnyStateChange",
                   {obj({{"usual", obj({{"actions", "u"}})}, {"win", obj({{"actions", "w"}})}})}});
    game->setState("goal", MiniGameBrick(1, MiniGameBrick::Integer));
    EXPECT_EQ(stateInt(*game, "usual"), 1);
    EXPECT_EQ(stateInt(*game, "won"), 0);
    game->setState("goal", MiniGameBrick(2, MiniGameBrick::Integer));
    // States stop changing once the game is over, so this value also shows that the "win" entry
    // runs before the game is closed to changes.
    EXPECT_EQ(stateInt(*game, "won"), 1);
}

TEST_F(MiniGameTest, ActionsOnTheRootAndTheirArgumentsFollowTheirRules) {
    auto r = rules();
    r->declare(kGoal);
    r->declare({"addState", {"s", obj({{"value", "text"}})}});
    r->declare(
        {"addAction",
         {"root", obj({{"obj", "_root"}, {"func", "setState"}, {"value", "s"}, {"arg", 5}})}});
    r->declare(
        {"addAction", {"ctx", obj({{"obj", "_root"}, {"func", "setState"}, {"useCtx", 0}})}});
    r->doAction("c", "root");
    // A brick's declared type and the value it holds are separate: the state was declared with a
    // text and still has the type String, but it now holds the int 5.
    EXPECT_EQ(stateInt(*r, "s"), 5);
    EXPECT_EQ(r->getState("s").type, MiniGameBrick::String) << "the declared type stays";
    r->doAction("s", "ctx"); // the context names the state; no value is passed
    EXPECT_EQ(std::get<bool>(r->getState("s").value), false);

    // An action that runs itself stops at the depth limit.
    r->declare({"addAction", {"loop", obj({{"actions", arr({"loop"})}})}});
    // Nothing is checked afterwards because returning at all is the check: "loop" names itself and
    // would otherwise recurse without end.
    r->doAction("c", "loop");
    // An empty randomizer draws nothing.
    r->declare({"randomizer", {"none", arr({})}});
    EXPECT_EQ(r->getRandom("none"), "");
}

TEST_F(MiniGameTest, ATapRunsAtMostItsBudgetOfActionsAndTheNextTapAWholeOneAgain) {
    // "twice" counts once and runs itself twice: without a budget one tap
    // would run it 2^64 times.
    auto game = play(
        {kDoor},
        script({{kGoal},
                counter(),
                {{"addAction", {"twice", obj({{"actions", arr({"count", "twice", "twice"})}})}},
                 {"regClick", {"door", obj({{"actions", arr({"twice"})}})}}}}));
    std::vector<std::string> warnings;
    // The sink keeps a reference to the local list, so it has to be removed before the test
    // returns. It stays in place over both taps, because the single warning expected at the end is
    // for the two together.
    android::setLogSink([&](int, std::string const& tag, std::string const& text) {
        if (tag == "MiniGame") warnings.push_back(text);
    });
    tapMovie(110, 70);
    double const once = stateNumber(*game, "n");
    // The first chain alone counts on every level down to the depth limit
    // (the count's state change two levels below its "twice"); the budget
    // stops the rest.
    EXPECT_GE(once, kMiniGameMaxDepth - 2);
    // Strictly less than the budget, since the runs of "twice" between the counts are paid for as
    // well.
    EXPECT_LT(once, static_cast<double>(game->getActionBudget()));
    tapMovie(110, 70);
    // Equal counts show that the second tap had a whole budget, neither what was left of the first
    // nor more. The count of one tap is measured and not written as a number because the budget
    // depends on the movie.
    EXPECT_EQ(stateNumber(*game, "n"), 2 * once);
    android::setLogSink({});
    EXPECT_EQ(warnings.size(), 1u) << "logged once a game";
    EXPECT_GE(game->getActionBudget(), MiniGameController::kMinActions);
}

TEST_F(MiniGameTest, TheActionsAGameRunsAtItsStartShareOneBudget) {
    // Each "doAction" of the start runs "twice", which alone would spend a
    // whole budget: the start stops at one, not at one per call.
    std::vector<Call> calls =
        script({{kGoal},
                counter(),
                {{"addAction", {"twice", obj({{"actions", arr({"count", "twice", "twice"})}})}}}});
    // With a budget for each call the counter would end near forty times the count of one call,
    // far from the bounds checked below.
    for (int i = 0; i < 40; ++i) calls.push_back({"doAction", {"c", "twice"}});
    auto game = play({kDoor}, calls);
    double const counted = stateNumber(*game, "n");
    EXPECT_GE(counted, kMiniGameMaxDepth - 2);
    EXPECT_LT(counted, static_cast<double>(game->getActionBudget()));
    EXPECT_FALSE(game->isGameOver());
}

TEST_F(MiniGameTest, ACopyHeavierThanWhatIsLeftIsRefusedAndNothingIsFreeAfterIt) {
    auto r = rules();
    // Eight values more than the least budget, so one copy of the list cannot fit in a run. The
    // parentheses matter: braces would make a list out of the two arguments themselves.
    std::vector<V> elements(MiniGameController::kMinActions + 8, V(1));
    r->declare({"addState", {"big", obj({{"value", arr(elements)}})}});
    r->declare({"addState", {"k", obj({{"value", 1}})}});
    // Calls getState directly, with no action around it. Within inOneRun the calls share that
    // run's budget; outside it each call is a run of its own.
    auto const got = [&](char const* name) {
        return r->callFunc("getState", MiniGameBrick(std::string(name), MiniGameBrick::String), {},
                           nullptr);
    };
    r->inOneRun([&] {
        EXPECT_FALSE(std::holds_alternative<MiniGameArray>(got("big").value))
            << "a copy of more values than the run has left";
        // The order of the two reads is the point: "k" costs next to nothing, but it is read after
        // the refused copy, which has ended the run.
        EXPECT_FALSE(std::holds_alternative<int>(got("k").value))
            << "the run stopped: not even a value of one is copied";
    });
    EXPECT_EQ(std::get<int>(got("k").value), 1) << "the next run has its whole budget";
}

TEST_F(MiniGameTest, AStateTextAndItsFormatArePaidForByTheirBytes) {
    // "show" copies the text of "t", formats it, then counts: past the
    // budget the run stops before the count.
    struct Case {
        std::size_t textBytes;
        int directives; // "%1%" repeated; 0: no format
        bool counted;
    };
    std::size_t const budgetBytes =
        MiniGameController::kMinActions * MiniGameController::kTextBytesPerAction;
    // The format is charged for the text it produces. 100 directives on 16 bytes make 1,600 bytes
    // and fit, while 2,000 on 4,096 make over 8 million and do not. In the last case there is no
    // format, and the copy alone is 64 bytes past the least budget.
    for (Case const c : {Case{4096, 0, true}, Case{16, 100, true}, Case{4096, 2000, false},
                         Case{budgetBytes + 64, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.textBytes) + " bytes, " + std::to_string(c.directives));
        auto r = rules();
        // Each case has a controller of its own, so "n" starts at 0 and nothing spent or declared
        // by one case carries over to the next.
        for (Call const& call : script({{kGoal}, counter()})) r->declare(call);
        std::string pattern;
        for (int i = 0; i < c.directives; ++i) pattern += "%1%";
        std::vector<std::pair<std::string, V>> show{
            {"obj", "_root"}, {"func", "getState"}, {"useState", "t"}, {"actions", arr({"count"})}};
        if (c.directives) show.push_back({"format", pattern});
        r->declare({"addState", {"t", obj({{"value", std::string(c.textBytes, 't')}})}});
        r->declare({"addAction", {"show", obj(show)}});
        r->doAction("c", "show");
        // "count" is listed in the actions of "show", which run after its own function. A run
        // stopped at the copy or at the format therefore leaves "n" at 0.
        EXPECT_EQ(stateNumber(*r, "n"), c.counted ? 1 : 0);
    }
    // A format within the budget names the state it sets.
    auto r = rules();
    r->declare(kGoal);
    r->declare({"addState", {"s", obj({{"value", "x"}})}});
    r->declare({"addState", {"xy", obj({{"value", 1}})}});
    r->declare(
        {"addAction",
         {"name",
          obj({{"obj", "_root"}, {"func", "setState"}, {"useState", "s"}, {"format", "%1%y"}})}});
    r->doAction("c", "name");
    // The text "x" put through "%1%y" gives "xy", which is taken as the name of the state to set.
    // No value comes with it, so the 1 held there becomes false.
    EXPECT_EQ(r->getState("xy").value, MiniGameValue(false));
}

TEST_F(MiniGameTest, ALabelCopiedFromAnObjectIsPaidForByItsBytes) {
    // "hit" copies the ball's current label into "seen", then counts.
    std::size_t const budgetBytes =
        MiniGameController::kMinActions * MiniGameController::kTextBytesPerAction;
    // A played movie's budget is a little over the least one: twice that is
    // past it whatever the script's length.
    for (std::size_t const labelBytes : {std::size_t{4096}, 2 * budgetBytes}) {
        SCOPED_TRACE(labelBytes);
        auto game = play({{"ball", 5, 30, 40, 40, 40}},
                         script({{kGoal},
                                 counter(),
                                 {{"addState", {"seen", obj({{"value", ""}})}},
                                  {"addAction",
                                   {"hit", obj({{"obj", "_root"},
                                                {"func", "setState"},
                                                {"value", "seen"},
                                                {"useLabelFrom", "ball"},
                                                {"actions", arr({"count"})}})}}}}));
        // The long label is put straight on the object after the start, so the movie stays small
        // and its size does not raise the budget.
        game->getObjects().at("ball")->setCurrentLabel(std::string(labelBytes, 'l'));
        game->doAction("c", "hit");
        bool const paid = labelBytes < budgetBytes;
        // A refused copy is not cut short: "seen" keeps the empty text it was declared with, and
        // the count that follows is not run either.
        EXPECT_EQ(game->getState("seen").getString().size(), paid ? labelBytes : 0u);
        EXPECT_EQ(stateNumber(*game, "n"), paid ? 1 : 0);
    }
}

TEST_F(MiniGameTest, AStateDeclaredAgainTakesItsNewMarks) {
    auto game = rules();
    game->declare(
        {"addState", {"w", obj({{"value", 0}, {"targets", arr({1})}, {"winOnTarget", true}})}});
    game->declare(
        {"addState", {"d", obj({{"value", 0}, {"targets", arr({1})}, {"attemps", true}})}});
    // Sets the value it already has. Neither state is on its target, so the game is neither won
    // nor lost.
    game->setState("d", MiniGameBrick(0, MiniGameBrick::Integer));
    EXPECT_FALSE(game->getWin());
    EXPECT_FALSE(game->getDefeat());
    game->setState("d", MiniGameBrick(1, MiniGameBrick::Integer));
    EXPECT_TRUE(game->getDefeat());
    EXPECT_FALSE(game->getWin());

    // Declared again without marks, on target or not, neither counts.
    game->declare({"addState", {"d", obj({{"value", 1}})}});
    // The value 1 was the losing one a moment ago. Without the mark it no longer counts, though
    // the state still holds it.
    EXPECT_FALSE(game->getDefeat());
    game->declare({"addState", {"w", obj({{"value", 0}})}});
    // With no state left that is marked "winOnTarget", nothing stands in the way of a win. By the
    // same rule a game without a goal is won by its first state change.
    EXPECT_TRUE(game->getWin());
    // And marked again, off target until a change reaches it.
    game->declare(
        {"addState", {"w", obj({{"value", 1}, {"targets", arr({1})}, {"winOnTarget", true}})}});
    // "w" is declared with the value 1, which is its target, and still does not win: a declaration
    // does not count as reaching the target.
    EXPECT_FALSE(game->getWin());
}

TEST_F(MiniGameTest, AnObjectReturnsToItsInitialStateOnceAfterItsAnimation) {
    auto game = play(
        {{"lamp", 1, 0, 0, 10, 10, {"off", "on", "end"}}},
        script({{kGoal,
                 {"setObject",
                  {"lamp", obj({{"initLabel", "on"}, {"onAnimComplete", obj({{"init", 1}})}})}},
                 {"onInit", {"lamp", obj({{"always", obj({{"actions", arr({"count"})}})}})}}},
                counter(),
                {{"addAction",
                  {"light", obj({{"obj", "lamp"}, {"func", "gotoAndStop"}, {"value", "end"}})}}}}));
    swf::SpriteInstance* lamp = clip(*game, "lamp");
    ASSERT_TRUE(lamp);
    // Plays the end of the animation by hand: the clip is put on its last frame, counted from 0,
    // and advanced once, so the completion handler is called.
    auto finish = [&] {
        lamp->goToFrame(lamp->getFrameCount() - 1);
        lamp->play();
        lamp->advanceFrame(true);
    };
    finish();
    EXPECT_EQ(lamp->getCurrentFrameLabel(), "on");
    EXPECT_EQ(stateNumber(*game, "n"), 1);
    // finish() moves the clip itself and not through an action, so the object is not armed again,
    // and its "onInit" actions do not run a second time.
    finish();
    EXPECT_EQ(stateNumber(*game, "n"), 1) << "armed once";
    // gotoAndStop goes through the game, which sees the object leave its "initLabel" "on" for
    // "end". The next completion then runs "onInit" again, and the count becomes 2.
    game->doAction("x", "light"); // away from the initial label: armed again
    finish();
    EXPECT_EQ(stateNumber(*game, "n"), 2);
}

TEST_F(MiniGameTest, LabelsAndTheScriptAreBoundedByTheMovieFile) {
    struct Case {
        std::size_t labels, nops;
        char const* doorAt; // where the start left the door
    };
    // Within the budget the start sends the door to "open"; labels past it
    // are dropped, the first of the frame stays in force; a script whose
    // calls come after more "nop" than the file allows makes none of them.
    for (Case const c : {Case{2, 100, "open"}, Case{40000, 0, "open"}, Case{0, 100000, "shut"}}) {
        SCOPED_TRACE(std::to_string(c.labels) + " labels, " + std::to_string(c.nops) + " nop");
        // The sum in the name differs for each case, 102, 40000 and 100000, so every case
        // registers a movie of its own and none meets the definition of an earlier one.
        auto definition = load(labelledDoorGame(c.labels, c.nops),
                               "minigames/labels" + std::to_string(c.labels + c.nops) + ".swf");
        // The bound is taken from the movie itself, since it follows the file's size and so
        // differs from case to case.
        std::size_t const budget = definition->GetMovie()->getWorkBudget();
        controller_ = std::make_shared<MiniGameControllerV1>(window_.get(), gameNode_.get());
        controller_->initiate(definition, "", {640, 480});
        EXPECT_LE(controller_->getActionBudget(),
                  MiniGameController::kMinActions + MiniGameController::kActionsPerToken * budget);
        swf::SpriteInstance* door = clip(*controller_, "door");
        ASSERT_TRUE(door);
        EXPECT_LE(door->getSpriteDef()->getLabels().size(), budget);
        // In the last case the calls come too late to be made. Nothing sends the door away from
        // its first frame, and it stays on "shut".
        EXPECT_EQ(door->getCurrentFrameLabel(), c.doorAt);
        controller_->reset();
    }
}

TEST_F(MiniGameTest, HintsPointAtTheFirstObjectLeftAfterTheInterval) {
    using swftest::append;
    // Shape sizes are in twips, so this marker is 100 by 60 px. The checks below are built on it:
    // half of it, 50 px, keeps it off the edge, and a quarter, 25 by 15 px, is how far it may
    // stand from its object.
    Bytes hintTags = swftest::rectShape(1, 0, 0, 100 * 20, 60 * 20, {0, 0, 255, 255});
    append(hintTags, swftest::defineSprite(2, {swftest::placeAt(1, 1), {}}));
    append(hintTags, swftest::defineSprite(3, {swftest::placeAt(1, 2, {}, "marker")}));
    append(hintTags, swftest::exportAssets({{3, "hiddenHint"}}));
    // Registered before the game starts, and under the path the hints look for, so the hint player
    // is there as soon as the game asks for it.
    load(swftest::movie(hintTags), Detail::getSwfFilePathFromConfig(HiddenController::kHintMovie));

    auto game = play(
        {{"bg", 9, 0, 0}, {"cup", 2, 100, 100}, {"key", 1, 300, 200}, {"pen", 3, 20, 300}},
        {{"addAction", {"hide", obj({{"obj", "_ctx"}, {"setter", "visible"}, {"value", false}})}},
         {"regClick", {"bg", obj({{"actions", arr({"hide"})}})}},
         {"regClick", {"cup", obj({{"actions", arr({"hide"})}})}},
         {"regClick", {"key", obj({{"actions", arr({"hide"})}})}}},
        "hiddenHintTime:10", {640, 480});
    auto hidden = std::dynamic_pointer_cast<HiddenController>(game->getGameType());
    ASSERT_TRUE(hidden);
    ASSERT_TRUE(hidden->getHintPlayer());
    // "pen" has no click and is left out. "bg" has one and is left out as well, so neither is ever
    // pointed at.
    EXPECT_EQ(hidden->getActiveList(), (std::vector<std::string>{"cup", "key"}));

    now_ += 9;
    game->update(0.1f);
    EXPECT_FALSE(hidden->getHintPlayer()->getIsVisible());
    tapMovie(110, 110); // the cup is found: the wait starts again
    EXPECT_EQ(hidden->getActiveList(), std::vector<std::string>{"key"});
    // 18 s since the start but only 9 s since the cup was found, so the interval of 10 s is not
    // yet over. The 2 s added below bring it to 11, and the hint appears.
    now_ += 9;
    game->update(0.1f);
    EXPECT_FALSE(hidden->getHintPlayer()->getIsVisible());
    now_ += 2;
    game->update(0.1f);
    ASSERT_TRUE(hidden->getHintPlayer()->getIsVisible());
    // Near the key's art at (307, 480 - 187) in the game node.
    engine::Point const at = hidden->getHintPlayer()->getPosition();
    // The key is drawn at (300, 200), which is (307, 293) in the node. The hint is placed within a
    // quarter of the marker of that point, not exactly on it, so a range is checked.
    EXPECT_GE(at.x, 307 - 25);
    EXPECT_LE(at.x, 307 + 25);
    EXPECT_GE(at.y, 293 - 15);
    EXPECT_LE(at.y, 293 + 15);

    // A point near the edge is pulled in by half the marker.
    for (int i = 0; i < 20; ++i) {
        // The position varies from call to call, hence the twenty tries. From x = 20 it could
        // reach at most 45, which is always under half the marker, so x is exactly 50. y = 300 is
        // far from the edges and keeps its range of 285 to 315.
        hidden->setOptimalPosition({20, 300});
        engine::Point const p = hidden->getHintPlayer()->getPosition();
        EXPECT_EQ(p.x, 50);
        EXPECT_GE(p.y, 285);
        EXPECT_LE(p.y, 315);
    }
}

namespace {

// Opens games through the real window, which has a controller of its own. The base fixture still
// supplies the clock, the ports and load(). Its window_ and controller_ take no part, so tapMovie
// is replaced by tap().
class MiniGameWindowTest : public MiniGameTest {
protected:
    void TearDown() override {
        // The window is closed and let go before the base TearDown takes away the ports and the
        // animation manager that its game uses.
        if (window) window->close();
        window.reset();
        templates_test::resetWorldTables();
        MiniGameTest::TearDown();
    }
    // Replaces the world's whole table of games. The entries are keyed by their own id, so of two
    // games with the same id the later one stays.
    void setGames(std::vector<core::Amf> const& games) {
        core::Amf table = object({});
        for (auto const& g : games) table[std::to_string(static_cast<int>(g["id"]))] = g;
        World::sharedInstance().setMiniGames(AmfLongMap<MiniGame>(table));
    }
    // A tap on the window at a point of its game node.
    void tap(engine::Point at) {
        // The event carries whole 16-bit screen coordinates, so the point is converted from the
        // game node's space first and its fraction is then cut off.
        engine::Point const world = window->getGameNode()->convertToWorldSpace(at);
        window->onWidgetAction(
            window.get(), 0, EvtWidgetPush,
            {static_cast<std::int16_t>(world.x), static_cast<std::int16_t>(world.y), 0});
    }

    std::shared_ptr<GUIMiniGameWindow> window = GUIMiniGameWindow::miniGameWindow();
};

} // namespace

TEST_F(MiniGameWindowTest, AnAreaLinksGameOpensSizedToItsMovieAndPlays) {
    // All three movies are registered under the names the games use, so opening a game finds its
    // movie at hand and starts at once, without a loader.
    load(gameMovie({kDoor}, doorScript({})), "minigames/door.swf");
    load(gameMovie({{"ball", 1, 10, 10}}, {kGoal}), "minigames/ball.swf");
    load(gameMovie({kDoor}, {}), "minigames/still.swf");
    setGames({object({{"id", 1},
                      {"title", "Дверь"},
                      {"swf", "minigames/door.swf"},
                      {"width", 400},
                      {"height", 300},
                      {"description", "Откройте дверь"},
                      {"clientData", "winAreaLink:5"}}),
              object({{"id", 2},
                      {"title", "Мяч"},
                      {"swf", "minigames/ball.swf"},
                      {"width", 200},
                      {"height", 100}}),
              object({{"id", 3},
                      {"title", "Пусто"},
                      {"swf", "minigames/still.swf"},
                      {"width", 200},
                      {"height", 100}})});

    window->openWithData(99);
    EXPECT_FALSE(window->isOpen()) << "no such game";

    window->openWithData(1);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getGameNode()->getScale(), XY(1.5f));
    // The movie's size under the game's scale plus the window's margins. The expectation is worked
    // out with XY as well, because without a screen the view scale is 0 and a plain 600 would not
    // match.
    EXPECT_EQ(window->getWidth(), window->getClientLeft() + static_cast<int>(XY(1.5f) * 400) +
                                      window->getClientRight());
    EXPECT_EQ(window->getHeight(), window->getClientTop() + static_cast<int>(XY(1.5f) * 300) +
                                       window->getClientBottom());
    EXPECT_TRUE(window->getDescriptionFrame()->getIsVisible());
    auto const& game = window->getController();
    ASSERT_EQ(game->getObjects().size(), 1u);
    EXPECT_EQ(game->getWinAreaLink(), 5);

    // A tap on the door's art wins; the box's exit closes the window.
    auto const& door = game->getObjects().at("door");
    // The view scale is 0 without a screen: the tap goes through a game
    // node of scale 1.
    window->getGameNode()->setScale(1);
    // The matrix is in twips, so it is divided by 20 to get pixels. 5 px to the right and 5 px
    // down, minus because the node's y runs up, is well inside the 40 by 60 door.
    tap({door->getGMatrix().m[0][2] / 20 + 5, door->getGMatrix().m[1][2] / 20 - 5});
    ASSERT_EQ(screen_->alerts.size(), 1u);
    window->close();
    EXPECT_TRUE(window->getGameNode()->getChildren().empty()) << "closing forgets the game";

    window->openWithData(2);
    EXPECT_EQ(std::vector<std::string>{"ball"},
              (std::vector<std::string>{window->getController()->getObjects().begin()->first}));
    // The same window is used again for another game, and a node left over from the door would
    // show up in this count.
    EXPECT_EQ(window->getGameNode()->getChildren().size(), 1u) << "only the second game's objects";
    window->close();

    window->openWithData(3);
    EXPECT_TRUE(window->isOpen()) << "a movie without a script opens an empty window";
    // The movie does contain a door, but objects are set up on the way through the script, and
    // this movie has none.
    EXPECT_TRUE(window->getController()->getObjects().empty());
}

TEST_F(MiniGameWindowTest, AMovieThatFailsToDownloadTakesTheLoaderAwayAndSaysSo) {
    setGames({object({{"id", 4},
                      {"title", "Нет"},
                      {"swf", "minigames/missing.swf"},
                      {"width", 200},
                      {"height", 100}})});
    // The game is in the table but its movie has not been registered, so the window opens and
    // waits behind the loader for the file.
    window->openWithData(4);
    ASSERT_TRUE(window->isOpen());
    EXPECT_TRUE(screen_->loaderShown);
    // Another file's failure is not this movie's.
    Model::sharedInstance()->dispatchEvent(
        EvtResourceData, {{"url", std::string("minigames/other.swf")}, {"success", false}});
    EXPECT_TRUE(screen_->loaderShown);
    EXPECT_TRUE(screen_->alerts.empty());
    // The failure is matched by its url, which here equals the game's "swf". It removes the
    // loader, closes the waiting window and leaves a box the player can close.
    Model::sharedInstance()->dispatchEvent(
        EvtResourceData, {{"url", std::string("minigames/missing.swf")}, {"success", false}});
    EXPECT_FALSE(screen_->loaderShown);
    EXPECT_FALSE(window->isOpen());
    ASSERT_EQ(screen_->alerts.size(), 1u);
    EXPECT_EQ(screen_->alerts[0].title, "Ошибка загрузки");
    EXPECT_TRUE(screen_->alerts[0].closable);
}
