/*
 * Exercises the manager and its named queues together: which command starts, when, and what holds
 * the others back. Commands are added with flags and queue names, and the tests then end them by
 * hand through result or by time through update. A queue's size counts only the commands still
 * waiting, not the one it is running. The manager is shared by the whole program, so the fixture
 * clears it after each test.
 */
#include "battle/BattleTestSupport.h"

#include "battle/commands/CommandsQueue.h"

namespace {

using namespace battle_test;
using Names = CommandsQueue::Names;

class CommandsQueueTest : public BattleFixture {};

TEST_F(CommandsQueueTest, SyncCommandsPassAndAsyncOnesHoldTheirQueueUntilTheirResult) {
    Log log;
    auto a = ProbeCmd::make("A", log);
    auto b = ProbeCmd::make("B", log);
    auto c = ProbeCmd::make("C", log);
    manager().addAsyncCmd(a, CommandsQueue::MAIN);
    manager().addSyncCmd(b, noFlags(), {});
    EXPECT_EQ(log, (Log{"start A"})) << "B waits in \"main\" behind the async A";
    // Only B is counted; A has left the waiting list and is the current command.
    EXPECT_EQ(manager().getQueue("main")->getSize(), 1);

    // Resulting A logs its finish first and then moves the queue on, so B starts inside this call.
    a->result();
    EXPECT_EQ(log, (Log{"start A", "finish A", "start B"}));
    // B is sync: the queue handed it over and is idle again.
    manager().addSyncCmd(c, noFlags(), {});
    EXPECT_EQ(log.back(), "start C");
    EXPECT_EQ(manager().getQueue("main")->getSize(), 0);
    EXPECT_EQ(manager().getQueue("main")->getCurrent(), nullptr);
    EXPECT_EQ(c->getQueues(), CommandsQueue::MAIN) << "no names: its own list, else \"main\"";
}

TEST_F(CommandsQueueTest, AnAsyncCommandInTwoQueuesStartsWhenTheLastReachesItAndReleasesBoth) {
    Log log;
    auto busy = ProbeCmd::make("busy", log);
    manager().addAsyncCmd(busy, CommandsQueue::FPAIR2);
    auto x = ProbeCmd::make("X", log);
    // X needs both queues. The free "fpair1" reaches it at once, bringing pending from 2 to 1,
    // while "fpair2" is still held by busy.
    manager().addAsyncCmd(x, CommandsQueue::FPAIRS);
    EXPECT_EQ(log, (Log{"start busy"})) << "\"fpair1\" reached X, \"fpair2\" has not";
    EXPECT_EQ(x->getPending(), 1);
    auto after1 = ProbeCmd::make("after1", log);
    auto after2 = ProbeCmd::make("after2", log);
    // Although "fpair1" had nothing else to do, it is held by X, which has not even started, so
    // after1 has to wait.
    manager().addSyncCmd(after1, noFlags(), CommandsQueue::FPAIR1);
    manager().addSyncCmd(after2, noFlags(), CommandsQueue::FPAIR2);

    busy->result();
    EXPECT_EQ(log.back(), "start X");
    EXPECT_EQ(manager().getQueue("fpair1")->getSize(), 1) << "both wait on X";
    EXPECT_EQ(manager().getQueue("fpair2")->getSize(), 1);

    // One result frees both queues, and the counters below show that it raises each event once,
    // not once per queue.
    x->result();
    EXPECT_EQ(log, (Log{"start busy", "finish busy", "start X", "finish X", "start after1",
                        "start after2"}));
    EXPECT_EQ(x->resulted, 1);
    EXPECT_EQ(x->finished, 1);
}

TEST_F(CommandsQueueTest, ForemostGoesAfterTheForemostAndBeforeTheOthersOncePerObject) {
    Log log;
    auto hold = ProbeCmd::make("hold", log);
    // An async command at the head keeps the rest waiting, so their order can settle before any of
    // them starts.
    manager().addAsyncCmd(hold, CommandsQueue::FOREMOST);
    auto f1 = ProbeCmd::make("F1", log);
    auto n1 = ProbeCmd::make("N1", log);
    auto n2 = ProbeCmd::make("N2", log);
    auto f2 = ProbeCmd::make("F2", log);
    core::Amf foremost = noFlags();
    foremost["foremost"] = true;
    manager().addSyncCmd(f1, foremost, CommandsQueue::FOREMOST);
    manager().addSyncCmd(n1, noFlags(), CommandsQueue::FOREMOST);
    manager().addSyncCmd(n2, noFlags(), CommandsQueue::FOREMOST);
    manager().addSyncCmd(f2, foremost, CommandsQueue::FOREMOST);
    // The same object again adds nothing.
    manager().getQueue("foremost")->addCommand(n1);
    // F1, F2, N1 and N2 wait. F2 was added last but passed N1 and N2, and the second N1 was not
    // counted.
    EXPECT_EQ(manager().getQueue("foremost")->getSize(), 4);

    hold->result();
    EXPECT_EQ(log,
              (Log{"start hold", "finish hold", "start F1", "start F2", "start N1", "start N2"}));
}

TEST_F(CommandsQueueTest, AnUrgentCommandStartsInsideItsAdderAheadOfBusyQueues) {
    Log log;
    auto hold = ProbeCmd::make("hold", log);
    manager().addAsyncCmd(hold, CommandsQueue::TRUNK);
    auto urgent = ProbeCmd::make("urgent", log);
    core::Amf flags = noFlags();
    flags["urgent"] = 1;
    flags["async"] = core::Amf(); // any value makes it async
    manager().addSyncCmd(urgent, flags, CommandsQueue::TRUNK);
    EXPECT_EQ(log, (Log{"start hold", "start urgent"}));
    // The async flag overrides the sync call it was added with.
    EXPECT_FALSE(urgent->getSynchro());
    // The running hold is not counted either, so zero in all five queues means that the urgent
    // command was never put in line.
    for (auto const& name : CommandsQueue::TRUNK)
        EXPECT_EQ(manager().getQueue(name)->getSize(), 0) << name << ": never waiting";
    EXPECT_EQ(urgent->getLoggName(), "urgent -urgent#[main,fight,seafight,fpair1,fpair2]");
}

TEST_F(CommandsQueueTest, NotActualCommandsAreNeverStartedAndLeaveTheLiveList) {
    Log log;
    // Not actual when added: never queued, resulted, dropped by the next step.
    auto stale = ProbeCmd::make("stale", log);
    // Must be set before the command is added, as the manager asks isActual at that point.
    stale->actual = false;
    manager().addSyncCmd(stale, noFlags(), {});
    EXPECT_TRUE(stale->getResulted());
    // Not actual when its turn comes: skipped without start, finish or events.
    auto hold = ProbeCmd::make("hold", log);
    auto later = ProbeCmd::make("later", log);
    auto next = ProbeCmd::make("next", log, true);
    manager().addAsyncCmd(hold, {});
    manager().addSyncCmd(later, noFlags(), {});
    manager().addSyncCmd(next, noFlags(), {});
    // It turns stale while already waiting, so the queue has to ask again when its turn comes.
    later->actual = false;
    hold->result();
    EXPECT_EQ(log, (Log{"start hold", "finish hold", "start next", "finish next"}));
    EXPECT_TRUE(later->getResulted());
    // It reads as resulted although neither event was raised: a listener waiting for them hears
    // nothing of a skipped command.
    EXPECT_EQ(later->resulted + later->finished, 0);

    // Resulted commands stay in the live list until a step removes them, hence the update before
    // the count.
    manager().update(1.0f / 30);
    EXPECT_EQ(manager().liveCount(), 0u);
}

TEST_F(CommandsQueueTest, TheStepVisitsCommandsAddedDuringItAndDropsResultedOnes) {
    Log log;
    // 0.01 s is shorter than the step of 1/30 s, about 0.033 s, so a single update is enough to
    // end either command.
    auto second = TimeIntervalFuncCmd::create("second", 0.01f, false);
    second->setStartFunc([&] { log.push_back("start second"); });
    second->setFinishFunc([&] { log.push_back("finish second"); });
    auto first = TimeIntervalFuncCmd::create("first", 0.01f, false);
    first->setFinishFunc([&] {
        log.push_back("finish first");
        // Runs while update is walking the live list, so the walk has to cope with the list
        // growing under it.
        manager().addSyncCmd(second, noFlags(), CommandsQueue::SERVICE);
    });
    manager().addSyncCmd(first, noFlags(), {});
    // first ends in this step and adds second, appended to the live list: the
    // same pass steps it (and ends it) too.
    manager().update(1.0f / 30);
    EXPECT_EQ(log, (Log{"finish first", "start second", "finish second"}));
    EXPECT_EQ(manager().liveCount(), 0u);
}

TEST_F(CommandsQueueTest, ClearDropsQueuesLiveCommandsAndRepliesWithoutResultingThem) {
    Log log;
    auto hold = ProbeCmd::make("hold", log);
    auto waiting = ProbeCmd::make("waiting", log);
    manager().addAsyncCmd(hold, CommandsQueue::FIGHT);
    manager().addSyncCmd(waiting, noFlags(), CommandsQueue::FIGHT);
    manager().clear();
    // Clearing removes the queue itself, so a lookup gives null until a command is added under
    // that name again.
    EXPECT_EQ(manager().getQueue("fight"), nullptr);
    EXPECT_EQ(manager().liveCount(), 0u);
    EXPECT_EQ(hold->resulted, 0);
    // The test still owns hold, so it can end after the clear. It logs its own finish, but waiting
    // must not start.
    hold->result();
    EXPECT_EQ(log, (Log{"start hold", "finish hold"})) << "nothing of the old queue moves on";
    manager().addSyncCmd(ProbeCmd::make("fresh", log), noFlags(), CommandsQueue::FIGHT);
    EXPECT_EQ(log.back(), "start fresh");
}

TEST_F(CommandsQueueTest, ALongRunOfAsyncCommandsEndingAtOnceIsNoDeepRecursion) {
    Log log;
    auto hold = ProbeCmd::make("hold", log);
    manager().addAsyncCmd(hold, {});
    std::vector<std::shared_ptr<ProbeCmd>> run;
    for (int i = 0; i < 50000; ++i) {
        // These result inside their own start, while the queue is still handing them out.
        // Advancing by a nested call each time would go 50000 levels deep.
        run.push_back(ProbeCmd::make("r", log, true));
        manager().addAsyncCmd(run.back(), {});
    }
    hold->result();
    // Two entries for hold and two for each of the 50000 make 100002, all written within the one
    // result call above.
    EXPECT_EQ(log.size(), 2u + 2u * run.size());
    EXPECT_EQ(manager().getQueue("main")->getSize(), 0);
}

} // namespace
