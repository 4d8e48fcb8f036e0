#include "app/bus/Model.h"

void EventQueue::drain(EventDispatcher& to) {
    // Entries scheduled by receivers land at the back and are delivered in this
    // drain. The entry being delivered is taken out first, so a receiver that
    // clears the queue drops only the events still waiting.
    while (!queue_.empty()) {
        auto entry = std::move(queue_.front());
        queue_.pop_front();
        to.dispatchEvent(entry.first, entry.second);
    }
}

void EventQueue::remove(Evt evt) {
    std::erase_if(queue_, [evt](auto const& entry) { return entry.first == evt; });
}

void dispatchTimeTick(EventDispatcher& to, float dt) {
    EventData data;
    data["time"] = dt;
    to.dispatchEvent(EvtTimeTick, data);
}

std::shared_ptr<Model> const& Model::sharedInstance() {
    static std::shared_ptr<Model> instance = std::make_shared<Model>();
    return instance;
}

Model::~Model() {
    queue_.clear();
}

void Model::update(float) {
    queue_.drain(*this);
}

std::shared_ptr<Updater> const& Updater::sharedInstance() {
    static std::shared_ptr<Updater> instance = std::make_shared<Updater>();
    return instance;
}

Updater::~Updater() = default;

void Updater::update(float dt) {
    dispatchTimeTick(*this, dt);
}

std::shared_ptr<Scheduler> const& Scheduler::sharedInstance() {
    static std::shared_ptr<Scheduler> instance = std::make_shared<Scheduler>();
    return instance;
}

Scheduler::~Scheduler() {
    queue_.clear();
}

void Scheduler::update(float dt) {
    queue_.drain(*this);
    dispatchTimeTick(*this, dt);
}
