// GUILazySprite: images read on demand. GL thread only.
#include "gui/controls/GUILazySprite.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "network/shards/Shards.h"
#include "platform/base/FileUtils.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"

// Shows an image from the caches or has it read first. loadImage tries setSprite, and when that
// fails and isReadableName accepts the name, startRead_ listens on Model and asks the resource
// manager for the file. The answer comes back in onEvent, which makes the texture and sets the
// sprite again. name_ ties these steps together: a delayed read uses its value at that moment, and
// an answer for another name is ignored.
std::shared_ptr<GUILazySprite> GUILazySprite::lazySprite(std::string const& name, float delay) {
    return Morvik::create<GUILazySprite>(name, delay);
}

GUILazySprite::GUILazySprite(std::string name, float delay)
    : name_(std::move(name)), delay_(delay), pendingInit_(true) {}

GUILazySprite::~GUILazySprite() = default;

void GUILazySprite::init_construct() {
    GUISprite::init_construct();
    // Loading waits until here because loadImage calls weak_from_this, which gives no owner inside
    // a constructor. The flag makes it happen once, and a default-built sprite requests nothing.
    if (pendingInit_) loadImage(name_, delay_);
    pendingInit_ = false;
}

bool GUILazySprite::isReadableName(std::string const& name) {
    std::string path = name.substr(0, name.find('?'));
    if (std::size_t const scheme = path.find("://"); scheme != std::string::npos) {
        // Only the game's own servers, over https.
        if (path.compare(0, scheme, "https") != 0) return false;
        std::size_t const slash = path.find('/', scheme + 3);
        if (slash == std::string::npos ||
            !Morvik::Shard::isGameHost(path.substr(scheme + 3, slash - scheme - 3)))
            return false;
        path.erase(0, slash + 1);
    } else if (path.starts_with("/shared/images/")) {
        path.erase(0, 1); // a picture of the game's servers
    }
    // No other scheme ("file:", "data:") or drive either.
    return Utils::isSafeRelativePath(path) && path.find(':') == std::string::npos;
}

bool GUILazySprite::loadImage(std::string const& name, float delay) {
    name_ = name;
    // Drops the wait for an earlier name; startRead_ listens again if this name needs a read.
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
    if (setSprite(name, true)) return true;
    if (!isReadableName(name)) {
        setSprite("", false);
        sendImageSet_(false);
        return false;
    }
    if (delay == 0) {
        startRead_();
        return false;
    }
    // A strong pointer in the queued action would keep the sprite alive until the delay ran out.
    std::weak_ptr<engine::Node> self = weak_from_this();
    addAction(delay, [this, self] {
        if (self.lock()) startRead_();
    });
    return false;
}

void GUILazySprite::startRead_() {
    // The name may have changed since a delayed read was queued.
    if (!isReadableName(name_)) return;
    // Listening starts before the request, so an answer sent during readFile is heard too.
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
    ResourceManager::sharedInstance().readFile(name_,
                                               ResourceManager::getDefaultReadFileNeedData());
}

void GUILazySprite::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtResourceData && !name_.empty()) {
        std::string const url = getEventData<std::string>(data, "url", std::string());
        if (url == name_) {
            Model::sharedInstance()->removeEventListener(EvtResourceData, this);
            if (getEventData<bool>(data, "success", false))
                Image::createTexture(
                    url, getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr), false);
            setSprite(name_, false);
        }
    }
    GUISprite::onEvent(evt, sender, data);
}
