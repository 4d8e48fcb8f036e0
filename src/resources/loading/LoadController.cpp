#include "resources/loading/LoadController.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "platform/base/FileUtils.h"
#include "resources/io/ResourceManager.h"

#include <algorithm>
#include <vector>

namespace {
constexpr std::size_t kTrickleFiles = 3;
} // namespace

LoadController::LoadController(Request request) : request_(std::move(request)) {
    inFlight_.max_load_factor(1.0f);
    setupSubscribe_();
}

LoadController::~LoadController() = default;

void LoadController::setupSubscribe_() {
    auto const model = Model::sharedInstance();
    for (Evt evt : {EvtResourceData, EvtResourceRead, EvtResourceAmf, EvtSkipLoadItem})
        model->addEventListener(evt, this);
}

void LoadController::read_(LoadFileInfo const& info) {
    if (request_)
        request_(info.fileName, info.needData);
    else
        ResourceManager::sharedInstance().readFile(info.fileName, info.needData);
}

void LoadController::startLoad(std::weak_ptr<LoadViewInterface> view, Items const& items) {
    view_ = std::move(view);
    queue_ = items;
    currentItem_ = getNextInterface_();
    startCurrentLoadItemInterface_();
}

bool LoadController::tryPause() {
    unsubscribeAllDispatchers();
    return currentItem_ ? currentItem_->tryReinitErrorFiles() : false;
}

void LoadController::retryAfterPause() {
    setupSubscribe_();
    startCurrentLoadItemInterface_();
}

void LoadController::stopLoad() {
    currentItem_.reset();
    queue_.clear();
}

std::shared_ptr<LoadItemInterface> LoadController::getNextInterface_() {
    while (!queue_.empty()) {
        std::shared_ptr<LoadItemInterface> item = queue_.front();
        queue_.pop_front();
        item->initLoad();
        if (item->getTotalFilesCount() != 0) return item;
    }
    return nullptr;
}

void LoadController::startCurrentLoadItemInterface_() {
    if (!currentItem_) return;
    if (currentItem_->getIsNeedSkipImmediately()) {
        Model::sharedInstance()->scheduleEvent(EvtSkipLoadItem, {});
        return;
    }
    // Hold the item: a request answered at once may move the controller on.
    std::shared_ptr<LoadItemInterface> const item = currentItem_;
    if (item->getCanSkip()) {
        readSomeFiles_();
    } else {
        // A copy: the list may change while it is walked.
        std::vector<LoadFileInfo> const files(item->getFileInfos().begin(),
                                              item->getFileInfos().end());
        for (LoadFileInfo const& info : files) read_(info);
    }
    if (std::shared_ptr<LoadViewInterface> view = view_.lock()) {
        view->onNextLoadItemInterface(item->getLoadText(), item->getTotalFilesCount(),
                                      item->getTotalFilesSizeOptional(), item->getCanSkip(),
                                      item->getLoadingDescriptionOptional(),
                                      item->getSkipButtonTextOptional());
        view->setLoadProgress(0, std::nullopt);
    }
}

void LoadController::readSomeFiles_() {
    if (!currentItem_) return;
    inFlight_.reserve(kTrickleFiles);
    std::vector<LoadFileInfo> toRead;
    for (LoadFileInfo const& info : currentItem_->getFileInfos()) {
        if (inFlight_.size() >= kTrickleFiles) break;
        if (inFlight_.insert(info).second) toRead.push_back(info);
    }
    for (LoadFileInfo const& info : toRead) read_(info);
}

void LoadController::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt == EvtSkipLoadItem)
        onSkip_();
    else
        onFileResult_(evt, data);
}

void LoadController::onFileResult_(Evt evt, EventData const& data) {
    if (!currentItem_ || currentItem_->getIsNeedSkipImmediately()) return;
    std::string const url = getEventData<std::string>(data, "url", std::string());
    std::optional<LoadFileInfo> const listed = currentItem_->inFileNames(url);
    if (!listed) return;
    // The item stays alive through its own callbacks.
    std::shared_ptr<LoadItemInterface> const item = currentItem_;
    if (getEventData<bool>(data, "success", false)) {
        std::optional<std::uint64_t> size;
        auto const flying = inFlight_.find(*listed);
        if (flying != inFlight_.end()) size = flying->size;
        LoadItemInterface::FileData fileData;
        if (evt == EvtResourceAmf) {
            auto const value = data.find("amfData");
            fileData = value == data.end() ? boost::any() : value->second;
        } else if (evt == EvtResourceData) {
            fileData = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
        }
        item->onFileReceived(url, fileData, size);
    } else {
        item->onFileError(
            getEventData<std::error_condition>(data, "error_condition", std::error_condition()),
            url, item->getIsSkipOnDebug(), listed);
    }
    if (item->getCanSkip()) {
        inFlight_.erase(*listed);
        if (inFlight_.size() <= kTrickleFiles - 1 && item == currentItem_) readSomeFiles_();
    }
    if (std::shared_ptr<LoadViewInterface> view = view_.lock())
        view->setLoadProgress(item->getReceivedFileCount(), item->getReceivedFilesSizeOptional());
    if (item == currentItem_ && item->getIsAllFilesReceived()) finishCurrent_();
}

void LoadController::onSkip_() {
    if (!currentItem_) return;
    if (currentItem_->getIsNeedSkipImmediately()) {
        currentItem_->skip();
    } else {
        if (ResourceManager* manager = ResourceManager::getInstanceIfCreated())
            manager->cancelAllNetworkOperations();
        currentItem_->skip();
        // Released outside the walk: a destructor may touch the controller's
        // neighbours (the comparison hands its files to the background).
        Items removed;
        for (auto it = queue_.begin(); it != queue_.end();) {
            if ((*it)->getCanSkip() && !(*it)->getIsNeedSkipImmediately()) {
                removed.push_back(*it);
                it = queue_.erase(it);
            } else {
                ++it;
            }
        }
    }
    finishCurrent_();
}

void LoadController::finishCurrent_() {
    std::shared_ptr<LoadItemInterface> finished = std::move(currentItem_);
    finished->finishLoad();
    currentItem_ = getNextInterface_();
    finished.reset();
    startCurrentLoadItemInterface_();
}
