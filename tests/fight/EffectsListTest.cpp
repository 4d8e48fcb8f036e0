// The effect icons of one fighter: the buff frame kept in step with the
// fighter's effects, their changes and ends, and the weakly held listeners
// that hear each of them.
#include "fight/FightScreensTestSupport.h"

#include "fight/gui/GUIEffectsList.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/records/ItemTplRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;

// Records what an effects list tells its listeners and compares it with the icons left in the buff
// frame. Effects enter through a fighter as events built by effAdd and effDrop. The list is then
// filled from that fighter and follows its later changes by itself. Each call to take() empties
// the log, so an expectation covers only what happened since the one before it.
class Heard : public GUIEffectsListListener {
public:
    void onAddEffect(FightEffectVO const& e) override { log.push_back("add " + id(e)); }
    void onDropEffect(FightEffectVO const& e) override { log.push_back("drop " + id(e)); }
    void onChangeEffect(FightEffectVO const& e) override { log.push_back("change " + id(e)); }
    // std::exchange hands out the log and leaves an empty one behind in a single step.
    std::vector<std::string> take() { return std::exchange(log, {}); }
    std::vector<std::string> log;

private:
    static std::string id(FightEffectVO const& e) { return std::to_string(e.getId()); }
};

using Log = std::vector<std::string>;

class EffectsListTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        // Only templates 5 and 6 exist, each with a picture. An effect made with template 0
        // therefore has no entry to draw from.
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(object({
            {"5", object({{"id", 5}, {"picture", std::string("skinC.png")}})},
            {"6", object({{"id", 6}, {"picture", std::string("skinB.png")}})},
        })));
    }
    static std::shared_ptr<BaseEvent> effAdd(int id, int tpl, int target) {
        // This 60, like the 61 of effDrop, is a BaseEvent::Type for the fighter and not an Evt
        // code raised on the model.
        return BaseEvent::construct(object({{"id", id}, {"itemTplId", tpl}, {"targetId", target}}),
                                    BaseEvent::Type{60});
    }
    static std::shared_ptr<BaseEvent> effDrop(int id) {
        return BaseEvent::construct(object({{"id", id}}), BaseEvent::Type{61});
    }
    std::shared_ptr<GUIBuffFrame> frame = GUIBuffFrame::buffFrameRow(2, 16, 16, false);
};

TEST_F(EffectsListTest, TheIconsAndTheListenersFollowTheFightersEffects) {
    auto orc = fighter(object({{"id", 1}, {"team", 2}}));
    orc->addEffect(effAdd(10, 5, 1));
    orc->addEffect(effAdd(11, 0, 1));
    orc->addEffect(effAdd(12, 6, 1));
    auto list = GUIEffectsList::effectsList(frame);
    auto heard = std::make_shared<Heard>();
    list->addListener(heard);
    // Added a second time on purpose: a doubled entry would make every log line below appear
    // twice.
    list->addListener(heard);
    EXPECT_EQ(list->getListenerCount(), 1u) << "one entry each";

    list->addEffects(orc->getFightEffects().getEffects(), true);
    EXPECT_EQ(heard->take(), (Log{"add 10", "add 12"})) << "template 0 is never shown";
    EXPECT_EQ(list->getShownEffects(), (std::map<int, int>{{10, 1}, {12, 1}}));
    ASSERT_EQ(frame->getBuffsCount(), 2);
    GUIBuffData const shown = frame->getBuffs().at(10);
    EXPECT_EQ(shown.getOwnerId(), 1);
    EXPECT_TRUE(shown.getDenyDrop());

    // Adding a single effect that is already shown announces it again without a drop before it,
    // unlike the full set further down.
    list->addEffect(orc->getFightEffects().getEffectById(10), false);
    EXPECT_EQ(heard->take(), (Log{"add 10"}));
    EXPECT_EQ(frame->getBuffsCount(), 2) << "the same effect keeps one icon";

    // The fighter already has effect 10, so this add counts as a change. The list is not called
    // here: it hears of it through its subscription to the shown effect.
    orc->addEffect(effAdd(10, 5, 1));
    EXPECT_EQ(heard->take(), (Log{"change 10"}));
    orc->dropEffects({effDrop(12)}, true);
    EXPECT_EQ(heard->take(), (Log{"drop 12"}));
    EXPECT_EQ(frame->getBuffsCount(), 1);
    EXPECT_EQ(list->getShownEffects().count(12), 0u);

    // With true the set replaces what is shown, so 10 is dropped and then added again. Effect 11
    // is still among the fighter's effects and is passed over once more.
    list->addEffects(orc->getFightEffects().getEffects(), true);
    EXPECT_EQ(heard->take(), (Log{"drop 10", "add 10"}));

    // A fighter driving its bound sink: the new round, a new full set.
    orc->setTrgEffIcons(list);
    orc->updateEffects();
    EXPECT_EQ(heard->take(), (Log{"drop 10", "add 10"}));
}

TEST_F(EffectsListTest, AnEffectGoneWithItsFighterLosesItsIconSilently) {
    auto orc = fighter(object({{"id", 1}, {"team", 2}}));
    auto elf = fighter(object({{"id", 2}, {"team", 2}}));
    orc->addEffect(effAdd(10, 5, 1));
    elf->addEffect(effAdd(20, 6, 2));
    auto list = GUIEffectsList::effectsList(frame);
    auto heard = std::make_shared<Heard>();
    list->addListener(heard);
    // With false the shown icons stay. The "drop 10" expected below proves that adding the elf's
    // effects did not push out the orc's.
    list->addEffects(orc->getFightEffects().getEffects(), false);
    list->addEffects(elf->getFightEffects().getEffects(), false);
    heard->take();
    // The elf goes before the list is cleared, so effect 20 can no longer be looked up. Its icon
    // and its entry must go even so, and only the drop message is lost.
    model().getUsers().removeUser(2);
    list->clearEffects();
    EXPECT_EQ(heard->take(), (Log{"drop 10"})) << "kept: the unfound effect sends no drop";
    EXPECT_EQ(frame->getBuffsCount(), 0);
    EXPECT_TRUE(list->getShownEffects().empty());

    // No longer subscribed: a later change of the cleared effect is not heard.
    orc->addEffect(effAdd(10, 5, 1));
    EXPECT_TRUE(heard->take().empty());
}

TEST_F(EffectsListTest, ListenersAreHeldWeaklyAndSweptOnTheNextCall) {
    auto orc = fighter(object({{"id", 1}}));
    orc->addEffect(effAdd(10, 5, 1));
    auto list = GUIEffectsList::effectsList(frame);
    auto first = std::make_shared<Heard>();
    auto second = std::make_shared<Heard>();
    list->addListener(first);
    list->addListener(second);
    // This was the only owner, so the listener dies here while the list still counts its entry.
    // Telling the listeners skips the dead entry but leaves it, hence 2. The next addListener
    // sweeps it and does not add first twice, hence 1.
    second.reset();
    list->addEffects(orc->getFightEffects().getEffects(), false);
    EXPECT_EQ(first->take(), (Log{"add 10"})) << "a destroyed listener is skipped";
    EXPECT_EQ(list->getListenerCount(), 2u);
    list->addListener(first);
    EXPECT_EQ(list->getListenerCount(), 1u);
    list->removeListener(first);
    EXPECT_EQ(list->getListenerCount(), 0u);
    // The effect still ends for the fighter and the list, but nobody is left to be told.
    orc->dropEffects({effDrop(10)}, true);
    EXPECT_TRUE(first->take().empty());
}

} // namespace
