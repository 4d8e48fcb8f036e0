// A sea battle played from the server's four events through the command
// queues, frame by frame at 1/30 s with a set server clock: the shots and
// the round's end in time, the events raised, the sounds played, a repair,
// a captain's order, the last round, and the scene's touches.
#include "battle/SeaFightSupport.h"

#include "app/audio/AudioServices.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/EventRead.h"
#include "app/timer/ServerTime.h"
#include "battle/sea/GUIAmmoPanelMode.h"
#include "battle/sea/SeaFightRoundCmds.h"
#include "platform/engine/SoundEngine.h"
#include "support/HeardEvents.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

using namespace sea_test;
using battle_test::deliver;
using battle_test::manager;
using battle_test::pushed;
using testing_support::HeardEvents;

constexpr float kFrame = 1.0f / 30;

// Every fight sound is the file of its title; a read of it arrives at
// "/cache/<title>" on the next drain of Model, as the resource manager tells it.
struct CachedSounds : AudioServices {
    std::string getLocalPathToFileInCache(std::string const& url) override {
        return "/cache/" + url;
    }
    void readFile(std::string const& url) override {
        Model::sharedInstance()->scheduleEvent(
            EvtResourceRead, EventData{{"url", url}, {"success", true}, {"fullPath", "/cache/" + url}});
    }
    std::optional<std::string> getFightSoundFile(std::string const& title) override {
        return title;
    }
};

// The location screen as far as the battle needs it: it prepares the view
// when the state is applied, unless told to wait; and it notes when each
// sea-battle event came.
class Screen : public EventListener {
public:
    explicit Screen(double const& now) : now_(now) {
        for (int code : {90, 91, 92, 93, 94, 95, 96, 97, 269})
            Model::sharedInstance()->addEventListener(Evt(code), this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        codes.push_back(int(evt));
        times.push_back(now_);
        if (int(evt) == 90 && prepares && !SeaFightModel::shared()->getViewPrepared())
            SeaFightModel::shared()->viewPrepare();
    }
    std::optional<double> timeOf(int code) const {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) return times[i];
        return std::nullopt;
    }

    bool prepares = true;
    std::vector<int> codes;
    std::vector<double> times;

private:
    double const& now_;
};

class SeaFightRoundTest : public SeaFightFixture {
protected:
    void SetUp() override {
        SeaFightFixture::SetUp();
        Morvik::ServerTime::setSource([this] { return now; });
        auto& music = MusicPlayer::sharedInstance();
        music.setServices(sounds_);
        music.setEffectsVolume(1);
        music.clearEffects();
        engine::SoundEngine::shared().reset();
    }
    void TearDown() override {
        screen.reset();
        MusicPlayer::sharedInstance().setServices(nullptr);
        MusicPlayer::sharedInstance().clearEffects();
        engine::SoundEngine::shared().reset();
        Morvik::ServerTime::setSource(nullptr);
        SeaFightFixture::TearDown();
    }

    // One frame in the order the game runs it: the Model queue, then the
    // battle commands, then the sounds.
    void frame() {
        now += kFrame;
        Model::sharedInstance()->update(0);
        manager().update(kFrame);
        MusicPlayer::sharedInstance().update(kFrame);
    }
    // Frames until `done`, at most `limit` seconds; the seconds it took.
    double framesUntil(std::function<bool()> const& done, double limit = 20) {
        double const start = now;
        while (!done() && now - start < limit) frame();
        return now - start;
    }
    void push(std::string const& evt, Amf payload) {
        payload["evt"] = evt;
        deliver({pushed(payload)});
    }
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (auto const& path : engine::SoundEngine::shared().playedEffects())
            out.push_back(path.substr(std::string("/cache/").size()));
        return out;
    }
    bool heard(int code) const {
        return std::count(screen->codes.begin(), screen->codes.end(), code) > 0;
    }

    static Amf shot(int part, int gun, int dmg, Amf holes = Amf()) {
        Amf out = object({{"part", part}, {"roleIndex", gun}, {"dmg", dmg}});
        if (holes.isArray()) out["holes"] = holes;
        return out;
    }

    double now = 1000;
    std::unique_ptr<Screen> screen = std::make_unique<Screen>(now);

private:
    std::shared_ptr<CachedSounds> sounds_ = std::make_shared<CachedSounds>();
};

TEST_F(SeaFightRoundTest, ARoundPlaysItsShotsInTurnAndOffersTheNextControls) {
    playAs(Gunner);
    view->shieldAt = SeaFightView::Point{5, 6};
    push("seaFightState", state({{"round", 1}}));
    EXPECT_TRUE(model().getViewPrepared());
    EXPECT_EQ(screen->codes, (std::vector<int>{90, 269}));
    model().addFirePart(2);

    double const start = now;
    Amf shieldStop = shot(1, 1, 0);
    shieldStop["shieldDestroyed"] = true;
    push("seaFightNewRound",
         state({{"round", 2},
                {"fires", object({{"1", dense({shot(2, 2, 120, object({{"4", 1}})), shieldStop})},
                                  {"2", object({{"0", shot(4, 3, 0)}})}})},
                {"dots", object({{"2", 30}})}}));
    EXPECT_TRUE(model().getFireParts().empty()) << "the round's own actions start anew";
    double const took = framesUntil([&] { return heard(96); });
    EXPECT_NEAR(took, 3 * 2.45 + 1.5, 0.4);
    EXPECT_EQ(screen->codes, (std::vector<int>{90, 269, 92, 95, 95, 96}));
    EXPECT_NEAR(*screen->timeOf(95) - start, 0.45, 0.1) << "the first shot lands at 0.45 s";

    EXPECT_EQ(model().getOppShipHp(), 1000 - 120 - 30);
    EXPECT_EQ(model().getHoles().at(2).at(4), 1) << "a new hole starts at its value";
    EXPECT_TRUE(view->has("gun own 2 impact_2"));
    EXPECT_TRUE(view->has("gun own 1 impact_1"));
    EXPECT_TRUE(view->has("hole enemy 4 small"));
    EXPECT_TRUE(view->has("enemy shield 1")) << "team 1 shot at team 2's shield";
    ASSERT_EQ(view->damages.size(), 2u);
    EXPECT_TRUE(getEventData<bool>(view->damages[0], "colorize", false)) << "the player's own gun";
    EXPECT_EQ(getEventData<int>(view->damages[1], "dmg", 0), 30);
    EXPECT_TRUE(getEventData<bool>(view->damages[1], "dot", false));
    EXPECT_EQ(view->pictures(), (std::vector<std::string>{"miss_green", "round"}));
    EXPECT_EQ(getEventData<std::string>(view->messages[1], "digits", ""), "2");
    EXPECT_TRUE(view->has("target 1 shown")) << "the next round's controls";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"seafight_shot", "seafight_hit", "seafight_shot",
                                                  "seafight_shield", "seafight_shot",
                                                  "seafight_miss"}));
    EXPECT_EQ(manager().liveCount(), 0u);
}

TEST_F(SeaFightRoundTest, TheLastRoundHoldsTheMainQueueAndEndsTheBattle) {
    playAs(Defender);
    push("seaFightState", state());
    battle_test::Log log;
    view->forget();
    push("seaFightNewRound", state({{"lastRound", true},
                                    {"fires", object({{"2", dense({shot(2, 1, 0)})}})}}));
    EXPECT_TRUE(view->has("holes off"));
    auto const after = battle_test::ProbeCmd::make("after", log, true);
    manager().addSyncCmd(after, battle_test::noFlags(), CommandsQueue::MAIN);
    double const took = framesUntil([&] { return heard(97); });
    EXPECT_NEAR(took, 2.45 + 1.5, 0.3);
    EXPECT_EQ(model().getFinished(), 1);
    EXPECT_FALSE(heard(96));
    EXPECT_EQ(view->pictures(), std::vector<std::string>{}) << "no round title";
    EXPECT_TRUE(view->has("reflect 2")) << "the enemy hit the player's shield";
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start after", "finish after"}))
        << "main waited for the round's end";
}

TEST_F(SeaFightRoundTest, AShotWaitsForTheViewAndPlaysOnlyOnce) {
    screen->prepares = false;
    push("seaFightState", state());
    auto const fire = SeaFightFireCmd::create(shot(0, 1, 0), 2);
    manager().addAsyncCmd(fire, {});
    framesUntil([] { return false; }, 1.0);
    EXPECT_FALSE(fire->getPlaying());
    model().viewPrepare();
    EXPECT_TRUE(fire->getPlaying());
    framesUntil([&] { return fire->getResulted(); });
    EXPECT_TRUE(fire->getActionDone());
    EXPECT_EQ(view->pictures(), std::vector<std::string>{"miss_green"});
    // A later view of the scene must not replay the shot.
    view->forget();
    model().viewPrepare();
    EXPECT_TRUE(view->starting("gun enemy").empty());

    // Never prepared: the shot ends unshown after its 3 s; after the battle's
    // end it is dropped at once.
    model().clear();
    auto const unseen = SeaFightFireCmd::create(shot(2, 1, 50), 2);
    manager().addAsyncCmd(unseen, {});
    double const took = framesUntil([&] { return unseen->getResulted(); });
    EXPECT_NEAR(took, 3.0, 0.1);
    EXPECT_FALSE(unseen->getPlaying());
    model().setFinished(1);
    auto const late = SeaFightFireCmd::create(shot(2, 1, 50), 2);
    manager().addAsyncCmd(late, {});
    EXPECT_TRUE(late->getResulted());
}

TEST_F(SeaFightRoundTest, ARepairShowsOnlyOnAPreparedView) {
    playAs(Engineer);
    screen->prepares = false;
    push("seaFightState", state({{"holes", object({{"1", object({{"12", 3}})}})}}));
    push("seaFightRepaired", object({{"team", 1}, {"hole", 12}}));
    EXPECT_FALSE(heard(91));
    EXPECT_EQ(model().getHoles().at(1).at(12), 3);

    model().viewPrepare();
    view->forget();
    push("seaFightRepaired", object({{"team", 1}, {"hole", 12}}));
    frame();
    EXPECT_TRUE(heard(91));
    EXPECT_EQ(model().getHoles().at(1).at(12), 0);
    EXPECT_EQ(model().getNewHoles().at(1).at(12), 0);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"hole own 12 damp", "markers"}));
}

TEST_F(SeaFightRoundTest, AnOrderWaitsBehindTheRoundsShots) {
    playAs(Gunner);
    push("seaFightState", state());
    push("seaFightNewRound", state({{"fires", object({{"2", dense({shot(0, 1, 0)})}})}}));
    push("seaFightRecommendation", object({{"recommendation", object({{"part", 3}})}}));
    frame();
    EXPECT_FALSE(heard(93)) << "behind the shot and the round's end";
    framesUntil([&] { return heard(93); });
    auto const at = [&](int code) {
        return std::find(screen->codes.begin(), screen->codes.end(), code) - screen->codes.begin();
    };
    EXPECT_GT(at(93), at(96));
    EXPECT_EQ(model().getRecommendedPartId(), 3);
    EXPECT_TRUE(view->has("target 3 marked"));

    push("seaFightRecommendation", object({}));
    framesUntil([&] { return std::count(screen->codes.begin(), screen->codes.end(), 93) == 2; });
    EXPECT_EQ(model().getRecommendedPartId(), 3) << "an empty order changes nothing";
}

TEST_F(SeaFightRoundTest, TouchesOpenThePanelOfThePlayersRole) {
    push("seaFightState", state());
    struct Case {
        Role role;
        int evt;
        char const* key;
        GUIAmmoPanelMode mode;
    } const cases[] = {
        {Captain, 267, "targetId", GUIAmmoPanelModeRecommendAmmo},
        {Gunner, 267, "targetId", GUIAmmoPanelModeUseAmmo},
        {Defender, 267, "targetId", GUIAmmoPanelModeUseAmmo},
        {Captain, 266, "shieldId", GUIAmmoPanelModeRecommendShield},
    };
    HeardEvents opened({318});
    for (Case const& c : cases) {
        SCOPED_TRACE(c.evt);
        playAs(c.role);
        opened.codes.clear();
        opened.payloads.clear();
        Model::sharedInstance()->scheduleEvent(Evt(c.evt), EventData{{c.key, 2}, {"x", 1.0}});
        Model::sharedInstance()->update(0);
        Model::sharedInstance()->update(0);
        ASSERT_EQ(opened.codes, std::vector<int>{318});
        EventData const& p = opened.payloads[0];
        EXPECT_EQ(getEventData<std::string>(p, "module", ""), "ammoPanel");
        EXPECT_EQ(getEventData<GUIAmmoPanelMode>(p, "mode", GUIAmmoPanelModeNone), c.mode);
        EXPECT_EQ(getEventData<int>(p, "part", 0), 2);
    }
    // A touch without its key is dropped, not thrown out of the drain.
    for (int evt : {265, 266, 267, 268})
        Model::sharedInstance()->scheduleEvent(Evt(evt), EventData{{"x", 1.0}});
    opened.codes.clear();
    EXPECT_NO_THROW(Model::sharedInstance()->update(0));
    EXPECT_NO_THROW(Model::sharedInstance()->update(0));
    EXPECT_TRUE(opened.codes.empty());
    EXPECT_EQ(manager().awaitingCount(), 0u);

    // The scene's new wheel: only a captain who has not steered may turn it.
    for (auto [role, way, on] : {std::tuple{Captain, 0, true}, std::tuple{Captain, 1, false},
                                 std::tuple{Gunner, 0, false}}) {
        playAs(role);
        model().setTurnWay(way);
        view->forget();
        Model::sharedInstance()->scheduleEvent(Evt(270), EventData{});
        opened.drain();
        EXPECT_EQ(view->starting("wheel"), std::vector<std::string>{on ? "wheel on" : "wheel off"});
    }
}

} // namespace
