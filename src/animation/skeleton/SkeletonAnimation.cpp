/*
 * Turns the action file into one flat list of records plus two sets of indexes into it: by action
 * and time step, and by layer. The constructor reads the name tables and the action count, then
 * each tick parses one action until the count is reached or the bytes run out, when the reader is
 * dropped and the animation becomes ready. The manager at the end shares the results by name.
 */
#include "animation/skeleton/SkeletonAnimation.h"

#include "app/bus/Model.h"

std::vector<std::int32_t> const readyAction::m_emptyIndexes;
std::string const SkeletonAnimation::m_emptyString;

std::vector<std::int32_t> const& readyAction::getFrameIndexes(std::int16_t frameNumber) const {
    auto it = steps_.find(frameNumber);
    return it == steps_.end() ? m_emptyIndexes : it->second;
}

std::shared_ptr<SkeletonAnimation>
SkeletonAnimation::skeletonAnimation(std::shared_ptr<engine::Data const> data) {
    return std::make_shared<SkeletonAnimation>(std::move(data));
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<engine::Data const> data)
    : reader_(std::make_unique<ByteStreamBAF>(std::move(data), 0)) {
    // The order of these four reads is the file's layout; changing it would misread all that
    // follows.
    reader_->readMap(actionIds_);
    reader_->readMap(layerIds_);
    reader_->readMap(pictureNames_);
    reader_->readShort(actionCount_);
    Updater::sharedInstance()->addEventListener(EvtTimeTick, this);
}

SkeletonAnimation::~SkeletonAnimation() = default;

// An action stored under id -1 can't be told from a missing name.
short SkeletonAnimation::getActionIDByName(std::string const& name) const {
    auto it = actionIds_.find(name);
    return it == actionIds_.end() ? short(-1) : it->second;
}

short SkeletonAnimation::getLayerIDbyName(std::string const& name) const {
    auto it = layerIds_.find(name);
    return it == layerIds_.end() ? short(-1) : it->second;
}

// A linear search, since the table is keyed by name; if names share an id, whichever the map meets
// first is returned.
std::string SkeletonAnimation::getLayerNamebyID(short id) const {
    for (auto const& [name, layerId] : layerIds_)
        if (layerId == id) return name;
    return {};
}

std::string const& SkeletonAnimation::getFramePictureName(short id) const {
    auto it = pictureNames_.find(id);
    return it == pictureNames_.end() ? m_emptyString : it->second;
}

void SkeletonAnimation::onEvent(Evt evt, EventDispatcher*, EventData const&) {
    if (evt == EvtTimeTick) parseNextAction();
}

void SkeletonAnimation::parseNextAction() {
    // The reader is gone once ready, so a late call must stop here.
    if (ready_) return;
    ByteStreamBAF& in = *reader_;
    short layerCount = 0;
    short actionId = 0;
    in.readShort(layerCount);
    in.readShort(actionId);
    // Parses layer by layer but files records by step. If the first action has two layers of three
    // records, both numbered 0 to 2, the list holds 0-2 and 3-5, and step 0 gets indexes {0, 3}.
    // Within a step, indexes keep the file's layer order.
    readyAction action;
    // Counts are claims of the file: a layer ends where the bytes do, so a
    // few bytes can never ask for millions of default records. The record
    // cut by the end is still kept, with the defaults.
    for (short l = 0; l < layerCount && in.bytesLeft() > 0; ++l) {
        short frameCount = 0;
        short layerId = 0;
        in.readShort(frameCount);
        in.readShort(layerId);
        // Shared by all actions: a layer that comes back in a later action adds to the same index
        // list.
        readyLayer& layer = layers_[layerId];
        for (short f = 0; f < frameCount && in.bytesLeft() > 0; ++f) {
            readyFrame record;
            bool const whole = in.readFrame(record);
            auto const index = static_cast<std::int32_t>(frames_.size());
            frames_.push_back(std::move(record));
            layer.addFrameIndex(index);
            // Read from the list, since the local record has been moved from.
            action.addFrameIndex(frames_.back().frameNumber, index);
            if (!whole) break;
        }
    }
    // A repeated action id replaces the earlier action, though its records stay in the list and in
    // their layers.
    actions_[actionId] = std::move(action);
    // The count is checked only after parsing, so even an empty file becomes ready on its first
    // tick, with an empty action under id 0.
    ++parsed_;
    // Past the end of the data every further action would be empty: a cut
    // file is ready now rather than after thousands of empty ticks.
    if (parsed_ >= actionCount_ || in.bytesLeft() == 0) finish();
}

void SkeletonAnimation::finish() {
    // Releases the reader's hold on the file's bytes, which are no longer needed.
    reader_.reset();
    ready_ = true;
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
}

std::shared_ptr<SkeletonAnimationManager> const& SkeletonAnimationManager::sharedInstance() {
    static std::shared_ptr<SkeletonAnimationManager> const instance =
        std::make_shared<SkeletonAnimationManager>();
    return instance;
}

void SkeletonAnimationManager::addSkeletonAnimation(std::string const& name,
                                                    std::shared_ptr<SkeletonAnimation> animation) {
    animations_.emplace(name, std::move(animation));
}

std::shared_ptr<SkeletonAnimation>
SkeletonAnimationManager::getSkeletonAnimation(std::string const& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void SkeletonAnimationManager::removeUnusedAnimations() {
    for (auto it = animations_.begin(); it != animations_.end();) {
        // A count of 1 is the cache's own reference, so animations held elsewhere stay. Null
        // entries stay too.
        if (it->second && it->second.use_count() == 1)
            it = animations_.erase(it);
        else
            ++it;
    }
}
