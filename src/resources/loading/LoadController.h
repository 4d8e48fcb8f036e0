// Runs the load items of one loading phase one after another: asks the
// resource manager for the current item's files (all at once, or at most
// three at a time for an item the player may skip), hands every answer
// (events 292, 293, 294 on Model) to the item, reports progress to an
// optional view and starts the next item when the current one is complete.
// Event 383 skips the current item. World makes one controller per phase and
// polls isFinish every frame.
//
// The controller owns its items through the queue and the current item only:
// an item is released when it leaves both. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "resources/loading/LoadItemInterface.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_set>

class LoadController : public EventListener {
public:
    // Asks for one file; the answer is event 292, 293 or 294 on Model.
    using Request = std::function<void(std::string const& fileName, ResourcesNeedData const&)>;
    using Items = std::list<std::shared_ptr<LoadItemInterface>>;

    // Reads through ResourceManager::readFile, or through `request` when
    // given (a test's stand-in for the resource manager).
    explicit LoadController(Request request = {});
    ~LoadController() override;

    void startLoad(std::weak_ptr<LoadViewInterface> view, Items const& items);
    bool isFinish() const { return !currentItem_; }
    // Stops hearing events; true when the current item re-armed its failed
    // files for retryAfterPause.
    bool tryPause();
    // Hears events again and asks for the current item's files again.
    void retryAfterPause();
    void stopLoad();

    std::shared_ptr<LoadItemInterface> const& getCurrentItem() const { return currentItem_; }
    Items const& getQueue() const { return queue_; }
    std::unordered_set<LoadFileInfo> const& getInFlight() const { return inFlight_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void setupSubscribe_();
    std::shared_ptr<LoadItemInterface> getNextInterface_();
    void startCurrentLoadItemInterface_();
    void readSomeFiles_();
    void onFileResult_(Evt evt, EventData const& data);
    void onSkip_();
    void finishCurrent_();
    void read_(LoadFileInfo const& info);

    std::weak_ptr<LoadViewInterface> view_;
    std::shared_ptr<LoadItemInterface> currentItem_;
    Items queue_;
    std::unordered_set<LoadFileInfo> inFlight_;
    Request request_;
};
