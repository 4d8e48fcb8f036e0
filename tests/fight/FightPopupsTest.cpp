// The fight's waiting layer: what a waiting or dead player is told and which
// state button is offered, the moves along the fight's graph that unlock
// after a second and go to a game server peer, and "Бой закончен" unless the
// results come first.
#include "fight/FightScreensTestSupport.h"

#include "app/bus/EventRead.h"
#include "battle/BattleEvents.h"
#include "fight/gui/GUIFightPopups.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/toolkit/GUIWindow2.h"
#include "templates/FightPresentationTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;

// Follows the waiting layer through what it shows, the events it raises for the state buttons and
// the moves it sends to the server. The player stands at point 4 of a small graph, and each test
// changes his state or his point and then asks the layer to show itself. make() puts a new layer
// into the scene and tap() presses a button in it. Time passes only as tests run frames, so the
// limits are checked by counting frames on both sides of them.
constexpr Evt EvtFightStateButton = static_cast<Evt>(60);
constexpr Evt EvtFightResultsArrived = static_cast<Evt>(76);

class FightPopupsTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        self = fighter(object({{"id", 1}, {"team", 1}, {"fightGraphPointId", 4}}));
        controlled(self);
        model().setStarted(true);
        auto link = [](int id, int from, int order, char const* title, char const* icon) {
            return object({{"id", id},
                           {"fromId", from},
                           {"order", order},
                           {"title", title},
                           {"icon", std::string(icon)}});
        };
        // Links 1, 2 and 4 leave point 4 and link 3 leaves point 5. No link leaves point 6, which
        // gives the tests a point with several moves, one with a single move and one with none.
        World::sharedInstance().setFightGraphLinks(AmfLongMap<FightGraphLink>(object({
            {"1", link(1, 4, 2, "BRIDGE", "static/data/gui/fight/bridge.png")},
            {"2", link(2, 4, 1, "GATE", "static/data/gui/fight/gate.png")},
            {"3", link(3, 5, 1, "TOWER", "../../settings/morvikx.log")},
            {"4", link(4, 4, 2, "CAVE", "static/data/gui/fight/cave.png")},
        })));
    }
    void TearDown() override {
        // The scene is told to let go of the layer before the last reference here is dropped.
        if (popups) scene->removeChild(popups);
        popups.reset();
        FightScreensTest::TearDown();
    }
    // Overwrites the previous layer without taking it out of the scene, so a caller that makes
    // several must remove each one first, as the loop over the cases does.
    GUIFightPopups& make() {
        popups = GUIFightPopups::fightPopups();
        popups->setWidthAndHeight(1200, 900);
        scene->addChild(popups);
        return *popups;
    }
    // Reads the ids in the order of the panel's widgets. Each button carries the id of its link,
    // so this checks both the choice of links and their order.
    std::vector<int> linkIds() const {
        std::vector<int> out;
        for (auto const& button : popups->getLinksPanel()->getWidgets())
            out.push_back(button->getId());
        return out;
    }
    void tap(GUIWidget& button) {
        // Touches are given in world coordinates, so a point just inside the button's corner is
        // converted first. The four frames after the release leave time for the press to take
        // effect, and they count towards any time limit under test.
        engine::Point const p = button.convertToWorldSpace({4, 4});
        button.touchesBegan(at(p.x, p.y));
        button.touchesEnded(at(p.x, p.y));
        frames(4);
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<GUIFightPopups> popups;
};

TEST_F(FightPopupsTest, AWaitingPlayerIsToldWhatHeMayDoAndWhichButtonToUse) {
    auto dragon = fighter(object({{"id", 9}, {"team", 1}, {"bot", 1}, {"dragon", 1}}));
    // Each row sets the four flags and gives the event and the sentence expected from them. Being
    // allowed to leave yields "exitFight", and a dead player who may not leave gets
    // "dragonControl" if he has a dragon and otherwise "checkForResurrection".
    struct Case {
        char const* name;
        bool dead, noUnbind, withDragon, observing;
        std::string type;  // of Evt 60; empty: none
        std::string extra; // the sentence the text ends with
    };
    Case const cases[] = {
        {"dead, no leaving", true, true, false, false, "checkForResurrection",
         "нажать кнопку \"следить\". Также Вы"},
        {"dead", true, false, false, false, "exitFight", "Также вы можете покинуть бой."},
        {"dead with a dragon", true, true, true, false, "dragonControl",
         "Также вы можете переключиться на управление драконом."},
        {"alive", false, false, false, false, "", "Так же Вы можете выбрать цель для наблюдения."},
        {"dead, observing", true, true, false, true, "checkForResurrection", ""},
    };
    for (Case const& c : cases) {
        make();
        self->setDead(c.dead ? 1 : 0);
        model().setNoUnbind(c.noUnbind);
        self->setSummonedDragonId(c.withDragon ? 9 : 0);
        // The dragon serves here as the observed fighter, apart from its part as a summoned one,
        // which withDragon sets. Clearing it to null keeps a case free of the one before.
        model().setObsInfo(c.observing ? dragon : nullptr);
        // Created anew for each case and just before the call, so it holds only the events of this
        // one.
        network_test::Recorder buttons(model(), {EvtFightStateButton});
        popups->showObsInfoWindow();
        auto const raised = buttons.of(EvtFightStateButton);
        if (c.type.empty()) {
            EXPECT_TRUE(raised.empty()) << c.name;
        } else {
            ASSERT_EQ(raised.size(), 1u) << c.name;
            EXPECT_EQ(getEventData<std::string>(raised[0], "type", ""), c.type) << c.name;
            EXPECT_EQ(getEventData<int>(raised[0], "dragon", 0), c.withDragon ? 9 : 0) << c.name;
        }
        EXPECT_FALSE(popups->getBigLabel()->getIsHidden()) << c.name;
        EXPECT_EQ(popups->getBigLabel()->getString(),
                  c.dead ? "Ожидайте окончания боя." : "Ожидайте противника.")
            << c.name;
        // An observing player keeps the big label but gets no window, so the checks on its title
        // and text are left out for him.
        EXPECT_EQ(popups->getWindow()->isOpen(), !c.observing) << c.name;
        if (!c.observing) {
            std::string const text = popups->getTextLabel()->getString();
            // The titled window shows its title in capitals.
            EXPECT_EQ(popups->getWindow()->getTitle(), c.dead ? "ВЫ МЕРТВЫ" : "ВЫ В РЕЗЕРВЕ");
            EXPECT_NE(text.find(c.extra), std::string::npos) << c.name << ": " << text;
            // The text must not offer what the case does not allow. A word is looked for only when
            // the expected sentence lacks it: for "dead" that leaves the word for the dragon, for
            // "dead with a dragon" the word for leaving.
            for (char const* other : {"покинуть", "драконом"}) {
                if (c.extra.find(other) == std::string::npos) {
                    EXPECT_EQ(text.find(other), std::string::npos) << c.name << ": " << text;
                }
            }
            std::string const moves = " Также Вы можете перемещаться внутри боя";
            // The smaller of the two lengths keeps the subtraction from wrapping round. A text of
            // 10 characters starts at 10 - 10 = 0 and simply fails the comparison, where an
            // unbounded difference would make substr throw.
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), moves.size())), moves)
                << "the point has links";
        }
        scene->removeChild(popups);
    }
}

TEST_F(FightPopupsTest, GraphMovesUnlockAfterASecondAndGoToTheServer) {
    enterGame();
    make();
    popups->setGraphLinksPanel();
    // Link 2 has order 1 and comes first. Links 1 and 4 share order 2, so their ids decide.
    EXPECT_EQ(linkIds(), (std::vector<int>{2, 1, 4})) << "by order, then by id";
    auto const first = popups->getLinksPanel()->getWidgets().front();
    EXPECT_FALSE(first->getIsEnabled());
    // Pressed while still locked: the tap must be dropped, not kept and sent once the button
    // unlocks.
    tap(*first);
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(sent("fightChangePoint").empty()) << "not usable in its first second";
    // The tap already ran 4 frames, so these bring the total to 34, past the one-second lock.
    frames(30);
    EXPECT_TRUE(first->getIsEnabled());
    tap(*first);
    ASSERT_TRUE(awaitSent("fightChangePoint", 1));
    EXPECT_EQ(static_cast<int>(sent("fightChangePoint")[0]["fightGraphLinkId"]), 2);

    self->setFightGraphPointId(5);
    popups->setGraphLinksPanel();
    ASSERT_EQ(linkIds(), (std::vector<int>{3}));
    // The icon is a name from data that leaves its root: it is not read.
    GUILazySprite const* icon = nullptr;
    auto const& body = dynamic_cast<GUIFrameButton&>(*popups->getLinksPanel()->getWidgets()[0]);
    // A std::function captured by reference, because the search has to call itself for the
    // children of each frame. If there were several lazy sprites, the last one found would be
    // kept.
    std::function<void(GUIWidget const&)> find = [&](GUIWidget const& w) {
        if (auto const* lazy = dynamic_cast<GUILazySprite const*>(&w)) icon = lazy;
        if (auto const* frame = dynamic_cast<GUIFrame const*>(&w))
            for (auto const& child : frame->getWidgets()) find(*child);
    };
    find(body);
    // Without this check a button that has no icon at all would go unnoticed, as the absent sprite
    // below is meant to be that of an existing icon.
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(GUILazySprite::isReadableName("../../settings/morvikx.log"));
    EXPECT_EQ(icon->getSprite(), nullptr);

    self->setFightGraphPointId(6);
    popups->setGraphLinksPanel();
    EXPECT_TRUE(linkIds().empty()) << "mended: a point without links keeps no old buttons";
}

TEST_F(FightPopupsTest, ResultsWithinOneAndAHalfSecondsPreventTheFinishedWindow) {
    make();
    popups->showWaitingResult();
    // 40 frames are still short of the limit, and the 20 after the results make 60, well past it.
    // The window would be open by then if the results had not stopped the timer.
    frames(40);
    model().dispatchEvent(EvtFightResultsArrived, {});
    frames(20);
    EXPECT_FALSE(popups->getWindow()->isOpen());
    EXPECT_EQ(popups->getResultTimer(), 0);

    popups->showWaitingResult();
    // One and a half seconds are 45 frames at 30 a second. After 44 the title is not there yet,
    // and two more frames cross the limit.
    frames(44);
    EXPECT_NE(popups->getWindow()->getTitle(), "БОЙ ЗАКОНЧЕН");
    frames(2);
    EXPECT_TRUE(popups->getWindow()->isOpen());
    EXPECT_EQ(popups->getWindow()->getTitle(), "БОЙ ЗАКОНЧЕН");
    EXPECT_EQ(popups->getTextLabel()->getString(), "Ожидайте результатов");

    // The window closes only for the player's own new opponent. Person 2 leaves it open, and
    // person 1, the controlled fighter, closes it.
    model().dispatchEvent(EvtFightOpponentApplied, {{"amf", object({{"persId", 2}})}});
    EXPECT_TRUE(popups->getWindow()->isOpen()) << "another fighter's opponent";
    model().dispatchEvent(EvtFightOpponentApplied, {{"amf", object({{"persId", 1}})}});
    EXPECT_FALSE(popups->getWindow()->isOpen());
}

} // namespace
