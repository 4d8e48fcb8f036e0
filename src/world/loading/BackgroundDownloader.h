// Fetches the game's data files into the file cache during play: a list of
// files still to fetch, asked of the resource manager two at a time on calm
// frames, with event 295 {"total", "complete", "speed"} on Model every five
// seconds or more. Without files handed to it (addFiles, from the data-file
// comparison at login) it first fetches the data-file list itself (the list
// phase). MorvikServer starts it at the game's entry (when background
// downloading is enabled) and stops it at a session reset; World::update
// steps it. One per process, GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "resources/loading/LoadItemInterface.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class DataFilesLoader;

namespace Morvik::Network {

class BackgroundDownloader : public EventListener {
public:
    static BackgroundDownloader& getInstance();

    BackgroundDownloader();
    ~BackgroundDownloader() override;

    // Resumes a paused batch, or fetches the data-file list when none is
    // pending; nothing while disabled or running.
    void start();
    // A pause: stops listening and refilling, and puts the files in flight
    // back at the front of the list so a resume asks for them again. When
    // disabled it also forgets every file and counter.
    void stop();
    void setDisabled(bool disabled);
    // Queues a batch (files already cached left out) in group order:
    // "skeletons_", "areas_arena", "areas_area", the item pictures, the rest.
    void addFiles(std::vector<LoadFileInfo> const& files);
    void removeFile(std::string const& name);
    void removeFiles(std::vector<std::string> const& names);
    // Every frame, with the frame time in seconds.
    void update(double seconds);
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // ---- State, for the settings page and tests ----
    std::list<LoadFileInfo> const& getPendingFiles() const { return pendingFiles_; }
    std::vector<std::string> getInFlightNames() const;
    std::uint64_t getTotalBytes() const { return totalBytes_; }
    std::uint64_t getCompleteBytes() const { return completeBytes_; }
    bool getIsStopped() const { return stopped_; }
    bool getIsDisabled() const { return disabled_; }
    bool getIsListPhase() const { return listPhase_; }

protected:
    void fillupTheQueue_();

private:
    void listen_(bool on);
    void indexPending_();

    std::list<LoadFileInfo> pendingFiles_;
    std::unordered_map<std::string, std::list<LoadFileInfo>::iterator> pendingIndex_;
    // In request order, so a pause puts them back as they were asked for.
    std::vector<LoadFileInfo> inFlightFiles_;
    std::uint64_t totalBytes_ = 0;
    std::uint64_t completeBytes_ = 0;
    std::uint64_t completeBytesAtLastReport_ = 0;
    double secondsSinceReport_ = 2.0;
    bool refillRequested_ = false;
    bool reportDue_ = true;
    bool stopped_ = true;
    bool disabled_ = false;
    bool listPhase_ = true;
    std::shared_ptr<std::vector<LoadFileInfo>> listResult_;
    std::shared_ptr<DataFilesLoader> listLoader_;
};

} // namespace Morvik::Network
