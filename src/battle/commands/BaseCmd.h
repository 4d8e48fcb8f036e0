// BaseCmd: one step of a battle as the client plays it: a pushed fight event,
// a fight request waiting for its reply, or a local animation step. A command
// sits in one or more named queues (CommandsQueue) and starts once every one
// of them has reached it; it ends with `result`, which tells its listeners
// (Evt 55 with its complete data, then Evt 56) and so releases the queues
// that wait on it. Commands live in shared pointers and run on the GL thread
// only, from the frame step and from the drained Model queue.
#pragma once

#include "app/bus/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseEvent;

// Raised on a command: it has resulted (its complete data), then it is
// finished ({}).
inline constexpr Evt EvtCmdResulted = static_cast<Evt>(55);
inline constexpr Evt EvtCmdFinished = static_cast<Evt>(56);

class BaseCmd : public std::enable_shared_from_this<BaseCmd>, public EventDispatcher {
public:
    using Queues = std::vector<std::string>;

    BaseCmd();
    explicit BaseCmd(std::string name);
    BaseCmd(std::string name, std::shared_ptr<BaseEvent> event);
    ~BaseCmd() override;

    std::string const& getName() const { return name_; }

    virtual bool getResulted() const { return resulted_; }
    virtual void setResulted(bool resulted) { resulted_ = resulted; }
    virtual bool getStarted() const { return started_; }
    virtual void setStarted(bool started) { started_ = started; }
    // Urgent: starts the moment it is added, ahead of its queues.
    virtual bool getUrgent() const { return urgent_; }
    virtual void setUrgent(bool urgent) { urgent_ = urgent; }
    // Synchro (the default): a queue hands it over and goes on; an async
    // command holds every queue that reached it until its Evt 56.
    virtual bool getSynchro() const { return synchro_; }
    virtual void setSynchro(bool synchro) { synchro_ = synchro; }
    // Foremost: goes ahead of the waiting commands that are not.
    virtual bool getForemost() const { return foremost_; }
    virtual void setForemost(bool foremost) { foremost_ = foremost; }
    virtual int getEvtId() const { return evtId_; }
    virtual void setEvtId(int id) { evtId_ = id; }
    virtual int getEvtTime() const { return evtTime_; }
    virtual void setEvtTime(int time) { evtTime_ = time; }
    // Server time at construction.
    virtual double getCreateTime() const { return createTime_; }
    virtual void setCreateTime(double time) { createTime_ = time; }
    // The carried server event or reply; may be empty.
    virtual std::shared_ptr<BaseEvent> const& getData() const { return data_; }
    virtual void setData(std::shared_ptr<BaseEvent> data) { data_ = std::move(data); }
    // The payload of Evt 55.
    virtual EventData const& getCompleteData() const { return completeData_; }
    virtual void setCompleteData(EventData data) { completeData_ = std::move(data); }

    // Both set the count of queues still to reach the command to the
    // list's new length.
    Queues const& getQueues() const { return queues_; }
    void setQueues(Queues queues);
    void addQueues(Queues const& queues);
    int getPending() const { return pending_; }

    // Seconds after its start at which the command results by itself; 0
    // (the default) waits for its own code to call `result`.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool getCleared() const { return cleared_; }

    // Work and closing work of a concrete command; empty here.
    virtual void start() {}
    virtual void finish() {}
    virtual void dump() {}
    // A queue has reached the command: starts it when this was the last.
    virtual void execute();
    // Ends the command once: finish, Evt 55, Evt 56.
    virtual void result();
    // Results it on the next frame step.
    virtual void scheduleResult() { scheduledResult_ = true; }
    virtual void clear() { cleared_ = true; }
    // A queue skips a command that is no longer actual when its turn comes.
    virtual bool isActual() { return true; }
    virtual void update(float dt);

    void realStart();
    // "cast -async#[fpair1,fpair2]".
    std::string getLoggName() const;

protected:
    // Steps that name their fighter only once they know the battle runs.
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool cleared_ = false;
    int pending_ = 0;
    Queues queues_;
    bool scheduledResult_ = false;
    bool resulted_ = false;
    bool started_ = false;
    bool urgent_ = false;
    bool synchro_ = true;
    bool foremost_ = false;
    int evtId_ = 0;
    int evtTime_ = 0;
    double createTime_ = 0.0;
    std::shared_ptr<BaseEvent> data_;
    EventData completeData_;
};

// A timed step that runs two function objects, at its start and at its end.
// Fight-screen-only: it results as soon as the main GUI leaves the battle.
class TimeIntervalFuncCmd : public BaseCmd {
public:
    static std::shared_ptr<TimeIntervalFuncCmd> create(std::string name, float duration,
                                                       bool fightScreenOnly);
    TimeIntervalFuncCmd(std::string name, float duration, bool fightScreenOnly);

    void setStartFunc(std::function<void()> func) { startFunc_ = std::move(func); }
    void setFinishFunc(std::function<void()> func) { finishFunc_ = std::move(func); }

    void start() override;
    void finish() override;
    void update(float dt) override;

private:
    std::function<void()> startFunc_;
    std::function<void()> finishFunc_;
    bool fightScreenOnly_ = false;
};

// A local step of the game (the sea battle's fire and round steps) with a
// trace flag.
class GameCmd : public BaseCmd {
public:
    explicit GameCmd(std::string name) : BaseCmd(std::move(name)) {}

    bool getTrace() const { return trace_; }
    void setTrace(bool trace) { trace_ = trace; }

    void execute() override;

private:
    bool trace_ = false;
};
