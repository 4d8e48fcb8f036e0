// The sea battle's model and mediator on a recording view: the state as the
// server sends it, the crew roles and their controls, the holes, the hit
// points, the ammunition and the scene calls the mediator makes.
#include "battle/SeaFightSupport.h"

#include "app/bus/EventRead.h"
#include "support/HeardEvents.h"

#include <climits>

namespace {

using namespace sea_test;
using testing_support::HeardEvents;

class SeaFightModelTest : public SeaFightFixture {};

// A state may be partial. A key that is present overwrites its field, a missing one leaves it
// alone, and the parts fired in the round are the exception, as they are added to the list.
TEST_F(SeaFightModelTest, AStateReplacesWhatItCarriesAndAppendsTheRoundsParts) {
    SeaFightModel& sea = model();
    sea.deserialize(state({{"round", 3},
                           {"lastRound", true},
                           {"newRoundTime", 12.5},
                           {"holes", object({{"1", object({{"5", 2}})}})},
                           {"ammo", object({{std::to_string(kBattleId), object({{"11", 4}})}})},
                           {"fireParts", dense({2})},
                           {"teammates", object({{"17", object({{"id", 17}, {"role", 2}})}})}}));
    EXPECT_EQ(sea.getRound(), 3);
    EXPECT_TRUE(sea.getLastRound());
    EXPECT_DOUBLE_EQ(sea.getNewRoundTime(), 12.5);
    EXPECT_EQ(sea.getEngeneerRoleId(), int(Engineer));
    EXPECT_EQ(sea.getHoles().at(1).at(5), 2);
    EXPECT_EQ(sea.getAmmo().at(kBattleId).at(kBall), 4);
    EXPECT_EQ(sea.getTeammates().at(17).get<"role">(), 2);

    // Two keys only. The part 2 sent again stands beside the first one, so the list may hold
    // duplicates.
    sea.deserialize(object({{"round", 4}, {"fireParts", dense({2})}}));
    EXPECT_EQ(sea.getRound(), 4);
    EXPECT_EQ(sea.getTeam(), 1) << "a missing key leaves its field";
    EXPECT_EQ(sea.getHoles().at(1).at(5), 2);
    EXPECT_EQ(sea.getFireParts(), (SeaFightModel::Parts{2, 2})) << "appended, never emptied";

    // The new holes name side 2 alone, and the entry of side 1 disappears: collections are not
    // merged key by key.
    sea.deserialize(object({{"holes", object({{"2", object({{"9", 1}})}})}}));
    EXPECT_EQ(sea.getHoles().count(1), 0u) << "a collection is replaced whole";

    // clear keeps the round's new holes, the parts, the orders, the crew and the ships.
    sea.setNewHoles(SeaFightModel::Holes{{2, {{3, 1}}}});
    // Ships and orders are filled just before the clear, since keeping an empty collection would
    // prove nothing.
    sea.setShips(AmfLongMap<SeaFightShip>(object({{"2", object({{"tplId", 4}})}})));
    sea.setRecommendations(AmfLongMap<Recommendation>(object({{"17", object({{"part", 1}})}})));
    sea.clear();
    EXPECT_EQ(sea.getRound(), 0);
    EXPECT_EQ(sea.getTeam(), 0);
    EXPECT_TRUE(sea.getHoles().empty());
    EXPECT_TRUE(sea.getAmmo().empty());
    // The cleared value is -1 and not 0, so it cannot be mistaken for an order that carries
    // ammunition 0.
    EXPECT_EQ(sea.getRecommendedAmmoId(), -1);
    EXPECT_FALSE(sea.getAmmoInitialized());
    EXPECT_EQ(sea.getFireParts().size(), 2u);
    EXPECT_EQ(sea.getNewHoles().size(), 1u);
    EXPECT_EQ(sea.getShips().size(), 1u);
    EXPECT_EQ(sea.getRecommendations().size(), 1u);
    EXPECT_EQ(sea.getTeammates().size(), 1u);
}

// A side without a ship of its own in the state gets the ship of the settings, template 7. The
// first state names side 2 only and gives 7 and 4.
TEST_F(SeaFightModelTest, TheShipsFallBackToTheSettingsShip) {
    model().deserialize(state({{"ships", object({{"2", object({{"tplId", 4}})}})}}));
    EXPECT_EQ(view->starting("ships"), std::vector<std::string>{"ships 7 4"});
    view->forget();
    // A template of 0 counts as no ship: side 1 shows its 3 and side 2 falls back to 7.
    model().deserialize(object(
        {{"ships", object({{"1", object({{"tplId", 3}})}, {"2", object({{"tplId", 0}})}})}}));
    EXPECT_EQ(view->starting("ships"), std::vector<std::string>{"ships 3 7"});
}

TEST_F(SeaFightModelTest, EachRoleTestAsksTheBattlegroundAfresh) {
    SeaFightModel& sea = model();
    // Cleared and outside any battleground, role 0 equals every cleared role id.
    playAs(Nobody);
    EXPECT_EQ(sea.getMyBgRoleId(), 0);
    EXPECT_TRUE(sea.imCaptain() && sea.imGunner() && sea.imDefender() && sea.imEngeneer());

    // The state brings the role ids. From here a player without a role matches none of them,
    // unlike in the cleared model above.
    sea.deserialize(state());
    struct Case {
        Role role;
        bool captain, gunner, defender, engineer;
    } const cases[] = {
        {Nobody, false, false, false, false},  {Captain, true, false, false, false},
        {Gunner, false, true, false, false},   {Defender, false, false, true, false},
        {Engineer, false, false, false, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(int(c.role));
        // The role changes without a new state in between, so a role remembered from an earlier
        // row would fail here.
        playAs(c.role);
        EXPECT_EQ(sea.getMyBgRoleId(), int(c.role));
        EXPECT_EQ(sea.imCaptain(), c.captain);
        EXPECT_EQ(sea.imGunner(), c.gunner);
        EXPECT_EQ(sea.imDefender(), c.defender);
        EXPECT_EQ(sea.imEngeneer(), c.engineer);
    }
}

// Each row prepares the view for one role, with an addition to the common state, and compares the
// recorded calls with those that must and must not appear.
TEST_F(SeaFightModelTest, TheViewShowsTheControlsOfThePlayersRole) {
    struct Case {
        char const* name;
        Role role;
        Amf more;
        // Only membership is tested, not order or completeness. The captain's row can therefore
        // list target 1 as both hidden and shown: it is hidden at one point and shown for the
        // gunner in the crew.
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    } const cases[] = {
        {"gunner",
         Gunner,
         object({}),
         {"target 1 shown", "button 3 hidden", "gun own 2 active loop", "wheel off", "holes off"},
         {"target 1 hidden", "markers"}},
        {"gunner who fired",
         Gunner,
         object({{"fireParts", dense({1})}}),
         {"target 2 hidden"},
         {"target 2 shown"}},
        {"defender who shielded",
         Defender,
         object({{"shieldParts", dense({3})}}),
         {"button 1 hidden", "target 1 hidden", "shield up 3"},
         {"button 1 shown"}},
        {"engineer",
         Engineer,
         object({{"holes", object({{"1", object({{"4", 2}})}})}}),
         {"holes on", "markers", "hole own 4 medium", "button 1 hidden", "target 1 hidden"},
         {"target 1 shown"}},
        {"captain",
         Captain,
         object({{"teammates", object({{"5", object({{"id", 5}, {"role", int(Gunner)}})}})}}),
         {"target 1 hidden", "target 1 shown", "button 1 hidden", "wheel on"},
         {"button 1 shown"}},
        {"captain who steered", Captain, object({{"turnWay", 1}}), {"wheel off"}, {"wheel on"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing keeps the fired and shielded parts, so they are emptied by hand. Otherwise the
        // row of the gunner who fired would also change the rows after it.
        model().clear();
        model().setFireParts({});
        model().setShieldParts({});
        playAs(c.role);
        model().deserialize(stateWith(c.more));
        // Loading the state may already have called the view; those calls are dropped so that the
        // checks see the preparation alone.
        view->forget();
        HeardEvents heard({269});
        model().viewPrepare();
        EXPECT_EQ(heard.codes, std::vector<int>{269}) << "dispatched at once";
        EXPECT_TRUE(model().getViewPrepared());
        for (auto const& call : c.shown) EXPECT_TRUE(view->has(call)) << call;
        for (auto const& call : c.absent) EXPECT_FALSE(view->has(call)) << call;
    }
}

// An order marks a target for a gunner and a button for a defender. Code 347 goes out only when
// the order names ammunition for the gunner, and a player who has already acted in the round takes
// no order.
TEST_F(SeaFightModelTest, TheCaptainsOrdersReachGunnersAndDefenders) {
    auto const recommend = [](int part, std::optional<int> ammo) {
        Amf order = object({{"part", part}});
        // Without ammunition the key is left out altogether, which is a different case from the
        // ammunition 0 tested further down.
        if (ammo) order["ammo"] = *ammo;
        return object({{"recommendation", order}});
    };
    playAs(Gunner);
    model().deserialize(state());
    HeardEvents heard({347});
    model().setRecommedationTraget(recommend(2, std::nullopt));
    EXPECT_TRUE(view->has("target 2 marked"));
    EXPECT_EQ(model().getRecommendedPartId(), 2);
    EXPECT_TRUE(heard.drain().empty()) << "no ammunition, no 347";

    model().setRecommedationTraget(recommend(3, kBall));
    EXPECT_EQ(heard.drain(), std::vector<int>{347});
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "ammoId", 0), kBall);

    // A gunner who has fired this round ignores an order.
    view->forget();
    // The shot went to part 1 and the order names part 1 too, but it is the fact of having fired
    // that counts: the list of fired parts is no longer empty.
    model().addFirePart(1);
    model().setRecommedationTraget(recommend(1, kBall));
    EXPECT_TRUE(view->calls.empty());
    EXPECT_TRUE(heard.drain().empty());

    // The orders of the state: ammunition 0 marks the target and raises nothing.
    model().setFireParts({});
    model().deserialize(
        object({{"recommendations", object({{"8", object({{"part", 2}, {"ammo", 0}})}})}}));
    view->forget();
    // Orders that came with the state wait in the model until the controls are updated. They are
    // then applied and removed, so a second update would not repeat them.
    model().updateRoleControls();
    EXPECT_TRUE(view->has("target 2 marked"));
    EXPECT_TRUE(heard.drain().empty());
    EXPECT_TRUE(model().getRecommendations().empty()) << "applied once";

    playAs(Defender);
    view->forget();
    model().setRecommedationTraget(recommend(3, std::nullopt));
    // The whole list is compared, so a defender's order must cause this one call and must not mark
    // a target as well.
    EXPECT_EQ(view->calls, std::vector<std::string>{"button 3 marked"});
    model().addShieldPart(1);
    view->forget();
    model().setRecommedationTraget(recommend(2, std::nullopt));
    EXPECT_TRUE(view->calls.empty());
    view->forget();
    // A message without a recommendation is ignored. The defender has shielded by now, though, so
    // that alone would also keep the view quiet.
    model().setRecommedationTraget(object({{"other", 1}}));
    EXPECT_TRUE(view->calls.empty());
}

// The role tests stand apart: a player whose role is both the gunners' and
// the defenders' takes an order as each.
TEST_F(SeaFightModelTest, AnOrderReachesEachRoleThePlayerHolds) {
    playAs(Gunner);
    // The state gives the defenders the gunners' role id, so one player passes both role tests.
    // The order must be handled by each branch, not by the first that matches.
    model().deserialize(state({{"defenderRoleId", int(Gunner)},
                               {"recommendations", object({{"7", object({{"part", 2}})}})}}));
    view->forget();
    model().updateRoleControls();
    EXPECT_TRUE(view->has("target 2 marked"));
    EXPECT_TRUE(view->has("button 2 marked"));
    EXPECT_EQ(model().getRecommendedPartId(), 2);
}

// The captain can choose among crew members who have no order yet. Members 5 and 7 are gunners and
// 6 is a defender, and the state already holds an order for 7.
TEST_F(SeaFightModelTest, TheCaptainOrdersEachCrewMemberOnceARound) {
    playAs(Captain);
    model().deserialize(
        state({{"teammates", object({{"5", object({{"id", 5}, {"role", int(Gunner)}})},
                                     {"6", object({{"id", 6}, {"role", int(Defender)}})},
                                     {"7", object({{"id", 7}, {"role", int(Gunner)}})}})},
               {"recommendations", object({{"7", object({{"part", 1}})}})}}));
    // Applying the stored order takes 7 out of the choice, which leaves 5 as the only gunner.
    model().updateRoleControls();
    auto gunners = model().getTeammatesByRole(int(Gunner));
    ASSERT_EQ(gunners.size(), 1u) << "7 was ordered already";
    EXPECT_EQ(gunners.front().get<"id">(), 5);

    view->forget();
    // With 5 gone no gunner is left to order, so the three targets are hidden. Defender 6 still
    // waits, so the buttons stay shown.
    model().removeTeammateById(5);
    model().updateRecommendationTarget();
    EXPECT_EQ(view->starting("target"),
              (std::vector<std::string>{"target 1 hidden", "target 2 hidden", "target 3 hidden"}));
    EXPECT_EQ(view->starting("button 1"), std::vector<std::string>{"button 1 shown"});
}

// At the end of a round the values 1 and 2 grow by one, while 3, 0 and 4 stay as they are. The
// round's new holes are written over the result afterwards, so the order of the two steps matters.
TEST_F(SeaFightModelTest, HolesGrowAtTheRoundsEndAndTheRoundsNewHolesJoinThem) {
    model().deserialize(state(
        {{"holes",
          object(
              {{"1", object({{"5", 1}, {"6", 2}, {"7", 3}, {"8", 0}, {"9", 4}, {"10", 2}})}})}}));
    // Hole 6 grows from 2 to 3 and is then set to 1 by its new value. Hole 10 would become 3 in
    // the same way if the repair did not reach the new holes too.
    model().setNewHoles(SeaFightModel::Holes{{1, {{6, 1}, {10, 3}}}});
    // The repair has to come before the update, while hole 10 is still listed both among the holes
    // and among the new ones.
    model().repairHole(1, 10);
    model().updateNewHoles();
    auto const& own = model().getHoles().at(1);
    EXPECT_EQ(own.at(5), 2);
    EXPECT_EQ(own.at(6), 1) << "the new value overwrites the grown one";
    EXPECT_EQ(own.at(7), 3);
    EXPECT_EQ(own.at(8), 0);
    EXPECT_EQ(own.at(9), 4);
    EXPECT_EQ(own.at(10), 0) << "repaired in the round it was made";
    // The words follow the values just checked: 0 is damp, 1 small, 2 medium, 3 large and 4 empty.
    for (char const* call : {"hole own 5 medium", "hole own 6 small", "hole own 7 large",
                             "hole own 8 damp", "hole own 9 empty"})
        EXPECT_TRUE(view->has(call)) << call;
    // Emptied once joined, so the same new values cannot overwrite the holes again at the next
    // round's end.
    EXPECT_TRUE(model().getNewHoles().empty());

    // Without a new round since, the grown holes are not sent again.
    view->forget();
    // Hole 5 grows again, from 2 to 3, in the model alone; the view gets no call.
    model().updateNewHoles();
    EXPECT_EQ(model().getHoles().at(1).at(5), 3);
    EXPECT_TRUE(view->calls.empty());

    // The scene shows only the five values; others change nothing.
    SeaFightMediator::shared()->setHole(1, 5, 7);
    SeaFightMediator::shared()->setHole(2, 5, 3);
    EXPECT_EQ(view->calls, std::vector<std::string>{"hole enemy 5 large"});
}

// Hit points may go below zero: 50 less 120 is -70. A side without an entry counts from 0,
// negative damage adds points, and a result outside int is held at the nearest limit.
TEST_F(SeaFightModelTest, HitPointsSubtractWithoutWrapping) {
    struct Case {
        std::optional<int> hp;
        int damage;
        int left;
    } const cases[] = {
        {1000, 120, 880},
        {50, 120, -70},
        {std::nullopt, 30, -30},
        {INT_MIN + 5, 100, INT_MIN},
        {INT_MAX - 5, -100, INT_MAX},
    };
    model().deserialize(state());
    HeardEvents heard({95});
    for (Case const& c : cases) {
        SCOPED_TRACE(c.damage);
        // A fresh map for each row, left empty when the row has no hit points, so that the case of
        // a missing entry is really met.
        AmfLongMap<int> hp;
        if (c.hp) hp[2] = *c.hp;
        model().setShipHp(hp);
        heard.codes.clear();
        model().updateShipHp(2, c.damage, false);
        EXPECT_EQ(model().getOppShipHp(), c.left);
        EXPECT_EQ(heard.codes, std::vector<int>{95}) << "dispatched at once";
    }
    heard.codes.clear();
    model().setShipHp(AmfLongMap<int>{{1, 1000}});
    // The last argument suppresses the event: the points still fall from 1000 to 990, but 95 is
    // not sent.
    model().updateShipHp(1, 10, true);
    EXPECT_EQ(model().getMyShipHp(), 990);
    EXPECT_TRUE(heard.codes.empty()) << "silent";
    // The batch names both sides, but the one with zero damage is passed over and a single 95 is
    // sent.
    model().updateShipsHp(AmfLongMap<int>{{1, 0}, {2, 30}});
    EXPECT_EQ(heard.codes, std::vector<int>{95}) << "a zero damage changes nothing";
    EXPECT_EQ(model().getShipHpByTeam(3), 0);
}

// Ammunition used before the player joined is worked out once, from the first state: 7 balls in
// the bag less 5 left in the battle make 2 used, and the bag drops to 5. Later shots are counted
// at the start of the next round.
TEST_F(SeaFightModelTest, RealAmmunitionIsTakenFromTheBagAsItIsUsed) {
    putInBag("b", kBallItem, 7);
    putInBag("c", kChainItem, 1);
    playAs(Gunner);
    // Only the entry of the current battle may be read. The one for battle 1 says that no balls
    // are left and would make 7 used instead of 2.
    model().deserialize(state(
        {{"ammo", object({{std::to_string(kBattleId), object({{"11", 5}, {"12", 1}, {"99", 3}})},
                          {"1", object({{"11", 0}})}})}}));
    EXPECT_EQ(model().getAmmoItemUsedCnt(kBallItem), 2);
    EXPECT_EQ(inBag("b"), 5);
    // One chain item in the bag and one left in the battle make no difference, so the bag keeps
    // it.
    EXPECT_EQ(model().getAmmoItemUsedCnt(kChainItem), 0);
    EXPECT_EQ(inBag("c"), 1);
    EXPECT_TRUE(model().getAmmoInitialized());

    // The second state of the battle leaves the count.
    model().deserialize(
        state({{"ammo", object({{std::to_string(kBattleId), object({{"11", 1}})}})}}));
    EXPECT_EQ(model().getAmmoItemUsedCnt(kBallItem), 2);

    // An accepted shot counts at the next round; a free one never.
    struct Case {
        int tpl;
        int ammo;
        int used;
        int bag;
        int keptAmmo;
    } const cases[] = {
        {kRealAmmoTpl, kBall, 3, 4, 0},
        {kRealAmmoTpl, kFreeAmmo, 3, 4, kFreeAmmo},
        {kFreeAmmoTpl, kBall, 3, 4, kBall},
    };
    // The rows share one count. The first takes it from 2 to 3 and the bag from 5 to 4; the other
    // two must leave both alone, either because the shot is free or because the battle's template
    // is.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.ammo);
        model().setTplId(c.tpl);
        model().setGunnerAmmo(c.ammo);
        model().newRound(object({}));
        EXPECT_EQ(model().getAmmoItemUsedCnt(kBallItem), c.used);
        EXPECT_EQ(inBag("b"), c.bag);
        // The chosen ammunition is reset to 0 only when it was counted, which keeps one shot from
        // being taken twice.
        EXPECT_EQ(model().getGunnerAmmo(), c.keptAmmo);
        // The command manager is shared, so it is emptied before the next row starts another
        // round.
        battle_test::manager().clear();
    }
}

TEST_F(SeaFightModelTest, ABattleOffersItsAmmunitionByOrderThenId) {
    model().deserialize(state());
    // Reduces the rows to their ids but keeps their order, which is what the comparisons below are
    // about.
    auto const ids = [](std::list<SeaFightAmmoItem> const& rows) {
        std::vector<int> out;
        for (auto const& row : rows) out.push_back(row.get<"id">());
        return out;
    };
    EXPECT_EQ(ids(model().getAvailableAmmo(false)), (std::vector<int>{kBall, kChain, kFreeAmmo}));
    // The flag leaves out the free ammunition and does not change the order of the rest.
    EXPECT_EQ(ids(model().getAvailableAmmo(true)), (std::vector<int>{kBall, kChain}));
    EXPECT_TRUE(model().isFreeAmmo(kFreeAmmo));
    EXPECT_FALSE(model().isAmmoInSeaFightArticle(kForeign));
    model().setTplId(77);
    EXPECT_TRUE(model().getAvailableAmmo(false).empty()) << "an unknown template offers none";
}

// Checks which animation, flash and position the mediator chooses from the side, the part and the
// result. The own side is 1 here, so side 2 appears as the enemy.
TEST_F(SeaFightModelTest, TheMediatorPicksTheShotTheFlashAndTheirPlaces) {
    model().deserialize(state());
    SeaFightMediator& scene = *SeaFightMediator::shared();
    scene.fire(1, 2, 2);
    EXPECT_EQ(view->calls, std::vector<std::string>{"gun own 2 impact_2"});
    // For a shot too short or too far any of three variants may be chosen. The test therefore
    // compares the name up to the number and accepts 1 to 3.
    for (int result : {0, 4}) {
        view->forget();
        scene.fire(2, 1, result);
        // Has to stop the test on failure, because the next lines read the first call.
        ASSERT_EQ(view->calls.size(), 1u);
        std::string const name = result == 0 ? "gun enemy 1 undershot_" : "gun enemy 1 overflight_";
        EXPECT_EQ(view->calls[0].substr(0, name.size()), name);
        int const number = std::stoi(view->calls[0].substr(name.size()));
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 3);
    }

    // Flashes 7-9 belong to part 3; a missing one sends the number at (0, 0).
    view->flashes = {{7, {10, 20}}, {8, {10, 20}}, {9, {10, 20}}};
    view->forget();
    // The three flashes share one point, so the damage number must land on it whichever of them is
    // chosen.
    scene.blow(2, 3, 120, true);
    ASSERT_EQ(view->damages.size(), 1u);
    EXPECT_EQ(getEventData<int>(view->damages[0], "dmg", 0), 120);
    EXPECT_DOUBLE_EQ(getEventData<double>(view->damages[0], "x", 0), 10);
    EXPECT_DOUBLE_EQ(getEventData<double>(view->damages[0], "y", 0), 20);
    EXPECT_TRUE(getEventData<bool>(view->damages[0], "colorize", false));
    view->forget();
    scene.blow(1, 1, 40, false);
    ASSERT_EQ(view->damages.size(), 1u);
    // The fallback is 1 while 0 is expected, so a missing coordinate fails instead of passing by
    // accident. The fallback of the next check is turned round for the same reason.
    EXPECT_DOUBLE_EQ(getEventData<double>(view->damages[0], "x", 1), 0);
    EXPECT_FALSE(getEventData<bool>(view->damages[0], "colorize", true));

    // Damage over time: one number, at shield 2 of the side hit.
    view->shieldAt = SeaFightView::Point{30, 40};
    view->forget();
    // Side 1 has zero damage and gets neither a number nor a request for its shield's place.
    scene.dots(AmfLongMap<int>{{1, 0}, {2, 45}});
    EXPECT_EQ(view->calls, std::vector<std::string>{"shield place enemy 2"});
    ASSERT_EQ(view->damages.size(), 1u);
    EXPECT_EQ(getEventData<int>(view->damages[0], "dmg", 0), 45);
    EXPECT_TRUE(getEventData<bool>(view->damages[0], "dot", false));
    EXPECT_DOUBLE_EQ(getEventData<double>(view->damages[0], "y", 0), 40);

    view->forget();
    scene.shield(1, 2, true);
    scene.shield(2, 2, false);
    scene.wheelEnable(false);
    scene.wheelEnable(true);
    // Here the complete list and its order are compared, so an extra or moved call in any of the
    // four steps fails.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"reflect 2 destroyed", "enemy shield 2",
                                                     "wheel off", "control hidden", "wheel on"}));

    // Without a view nothing is asked of a scene and nothing breaks.
    SeaFightMediator::setView(nullptr);
    scene.fire(1, 2, 2);
    scene.blow(2, 3, 10, false);
    scene.dots(AmfLongMap<int>{{2, 5}});
    // The model reaches the scene through the mediator as well, so it is also run without a view.
    model().traceRound();
}

} // namespace
