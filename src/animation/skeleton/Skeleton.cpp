/*
 * Runs a figure's dressing as a state machine driven by the time tick. The animation and
 * decorations are set first, then startDecorate() leaves Idle; update() waits for the animation,
 * copies its records and sorts the decorations into a queue, and decorateProcess() works the queue
 * off until the figure is Ready. Setting an animation or adding a decoration drops the state back
 * to Idle, so startDecorate() must follow them.
 */
#include "animation/skeleton/Skeleton.h"

#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "app/bus/Model.h"

int Skeleton::SK_UDID = 1;
std::shared_ptr<readyFrame const> const Skeleton::m_emptyFrame = std::make_shared<readyFrame>();

std::shared_ptr<Skeleton> Skeleton::skeleton() { return std::make_shared<Skeleton>(); }

Skeleton::Skeleton() : id_(SK_UDID++) {}

Skeleton::~Skeleton() = default;

void Skeleton::setupAnimation(std::shared_ptr<SkeletonAnimation> animation) {
    animation_ = std::move(animation);
    frames_.clear();
    actions_.clear();
    layers_.clear();
    state_ = Idle;
}

void Skeleton::addDecoration(std::shared_ptr<SkeletonDecoration> decoration) {
    decorations_.push_back(std::move(decoration));
    state_ = Idle;
}

void Skeleton::startDecorate() {
    // A second call while waiting, dressing or ready does nothing; only Idle can start.
    if (state_ != Idle) return;
    state_ = WaitingAnimation;
    registerTick();
}

// Also stops the tick, so a figure cleared halfway does no more dressing and posts no success.
void Skeleton::clear(bool notify) {
    BinaryBattleManager::sharedInstance()->clearSkelet(this);
    animation_.reset();
    state_ = Idle;
    female_ = false;
    decorations_.clear();
    queue_.clear();
    layers_.clear();
    actions_.clear();
    frames_.clear();
    unregisterTick();
    if (notify)
        Model::sharedInstance()->scheduleEvent(EvtSkeletonReady,
                                               {{"skid", id_}, {"success", false}});
}

void Skeleton::onEvent(Evt evt, EventDispatcher*, EventData const&) {
    if (evt == EvtTimeTick) update(0);
}

void Skeleton::update(float dt) {
    if (state_ == Dressing) {
        decorateProcess(dt);
        return;
    }
    // Without an animation this keeps waiting, tick after tick, until one is set or the figure is
    // cleared.
    if (state_ != WaitingAnimation || !animation_ || !animation_->getReady()) return;
    // Copies, because dressing writes pictures and anchors into the records while the animation
    // may be shared by other figures.
    frames_ = animation_->getFrames();
    layers_ = animation_->getLayers();
    actions_ = animation_->getActions();
    // Insertion keeps equal entries in the order added, and needs no strict
    // weak order: head looks of unknown groups compare with nothing.
    queue_.clear();
    // Each decoration moves forward from the back while it sorts before its neighbour. Armor, head
    // look and skin look added in that order end as skin look, head look, armor.
    for (auto const& decoration : decorations_) {
        auto at = queue_.end();
        while (at != queue_.begin() && sortDecorsFunc(decoration, *std::prev(at))) --at;
        queue_.insert(at, decoration);
    }
    state_ = Dressing;
}

void Skeleton::decorateProcess(float) {
    if (!queue_.empty()) {
        // A copy of the pointer, so the decoration outlives its removal from the queue below.
        std::shared_ptr<SkeletonDecoration> const decoration = queue_.front();
        bool done = true;
        if (decoration) {
            switch (decoration->getType()) {
            // Only this kind can ask for more ticks: it stays at the front until it returns true.
            case SkeletonDecoration::decorNull: done = decoration->decorate_null(this); break;
            case SkeletonDecoration::decorArmor: decoration->decorate_armor(this); break;
            case SkeletonDecoration::decorWeapon: decoration->decorate_weapon(this); break;
            case SkeletonDecoration::decorSkinLook:
            case SkeletonDecoration::decorHeadLook: decoration->decorate_looks(this); break;
            default: break;
            }
        }
        if (done) queue_.pop_front();
        return;
    }
    // Reached on the tick after the queue empties, so one armor and one weapon take four ticks:
    // copy, armor, weapon, ready.
    state_ = Ready;
    Model::sharedInstance()->scheduleEvent(EvtSkeletonReady, {{"skid", id_}, {"success", true}});
    unregisterTick();
}

std::unordered_map<std::string, short> Skeleton::getAllActions() const {
    return animation_ ? animation_->getActionIds() : std::unordered_map<std::string, short>();
}

readyAction const* Skeleton::getAction(std::string const& name) const {
    if (!animation_) return nullptr;
    // Names are known before the actions are copied, so a valid name still gives null until
    // dressing begins.
    short const id = animation_->getActionIDByName(name);
    return id == -1 ? nullptr : getAction(id);
}

readyAction const* Skeleton::getAction(short id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : &it->second;
}

// A bad index gives the shared empty record, so the reference returned is valid for any index.
readyFrame const& Skeleton::getFrameByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= frames_.size()) return *m_emptyFrame;
    return frames_[static_cast<std::size_t>(index)];
}

void Skeleton::registerTick() { Updater::sharedInstance()->addEventListener(EvtTimeTick, this); }

void Skeleton::unregisterTick() {
    Updater::sharedInstance()->removeEventListener(EvtTimeTick, this);
}
