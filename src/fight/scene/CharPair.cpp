/*
 * Routes fighter and model events by comparing sender addresses, first inside one duel and then
 * across two. A CharPair keeps the action name and the in-target flag from a fighter's
 * announcement, and later contact and centre events are judged by them, so the announcement has to
 * come before the contact it describes. Pairs builds two such duels and subscribes to the same
 * models a second time, so a contact is handled once within its own pair and once for the opposite
 * one. Both classes drop their subscriptions in their destructors.
 */
#include "fight/scene/CharPair.h"

#include "battle/FightModel.h"
#include "fight/scene/Char.h"
#include "fight/scene/ObsAvatarsPort.h"
#include "fight/scene/ModelMc.h"

#include <boost/any.hpp>

namespace {

// Reads one entry of an event's data. The pointer form of any_cast gives null instead of throwing
// when the stored type is not exactly T, so an entry stored as long and read as int yields the
// fallback, just as a missing key does.
template <class T> T valueOf(EventData const& data, char const* key, T fallback) {
    auto const it = data.find(key);
    if (it == data.end()) return fallback;
    auto const* value = boost::any_cast<T>(&it->second);
    return value ? *value : fallback;
}

::EventDispatcher* modelOf(std::shared_ptr<Char> const& fighter) {
    // Senders arrive as EventDispatcher pointers, so the model is brought to the same base before
    // the two are compared; with several bases that address can differ from the object's own.
    return static_cast<::EventDispatcher*>(fighter->getModel().get());
}

::EventDispatcher* dispatcherOf(std::shared_ptr<Char> const& fighter) {
    return static_cast<::EventDispatcher*>(fighter.get());
}

} // namespace

std::shared_ptr<CharPair> CharPair::charPair() {
    return std::make_shared<CharPair>();
}

CharPair::CharPair()
    : leftChar_(Char::createChar(CharType::Left)), rightChar_(Char::createChar(CharType::Right)) {
    setAnchorPoint({0.5f, 0});
    for (auto const& fighter : {leftChar_, rightChar_}) {
        fighter->addEventListener(EvtCharAction, this);
        fighter->getModel()->addEventListener(EvtModelContact, this);
        fighter->getModel()->addEventListener(EvtModelCenter, this);
        addChild(fighter, 0);
    }
}

CharPair::~CharPair() {
    // This runs before leftChar_ and rightChar_ are released, so the subscriptions go while the
    // fighters still exist.
    unsubscribeAllDispatchers();
}

std::shared_ptr<ArenaChar> CharPair::getLeftArenaChar() const {
    return leftChar_;
}

std::shared_ptr<ArenaChar> CharPair::getRightArenaChar() const {
    return rightChar_;
}

void CharPair::destroy() {
    leftChar_->unload();
    rightChar_->unload();
}

void CharPair::onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) {
    if (evt == EvtCharAction) charActionHandler(sender, data);
    if (evt == EvtModelContact) charContactHandler(sender);
    if (evt == EvtModelCenter) centerMoveHandler(sender, data);
    engine::Node::onEvent(evt, sender, data);
}

void CharPair::charActionHandler(::EventDispatcher* source, EventData const& data) {
    // A sender that is neither fighter leaves actionChar_ empty, while currentAction_ and
    // actorInTarget_ keep their previous values.
    actionChar_.reset();
    if (source == dispatcherOf(leftChar_))
        actionChar_ = leftChar_;
    else if (source == dispatcherOf(rightChar_))
        actionChar_ = rightChar_;
    else
        return;
    currentAction_ = valueOf<std::string>(data, "currentAction", "");
    int const framesToContact = valueOf<int>(data, "framesToContact", 0);
    actorInTarget_ = valueOf<bool>(data, "actorInTarget", false);
    auto const defender = actionChar_ == leftChar_ ? rightChar_ : leftChar_;
    auto const actor = actionChar_;
    defender->danger(framesToContact);
    reorderChild(actor, 0);
}

void CharPair::charContactHandler(::EventDispatcher* source) {
    auto const contacting = source == modelOf(leftChar_) ? leftChar_ : rightChar_;
    auto const other = contacting == leftChar_ ? rightChar_ : leftChar_;
    actionChar_ = other;
    // Both calls pass the id of the fighter whose model made contact. That fighter reacts as well
    // only if the last announcement had actorInTarget set.
    int const id = contacting->getFightUserId();
    if (actorInTarget_) contacting->reaction(id);
    other->reaction(id);
}

void CharPair::centerMoveHandler(::EventDispatcher* source, EventData const& data) {
    // A spell freezes both centres. currentAction_ holds until either fighter announces again, so
    // the freeze lasts until then.
    if (currentAction_.find("spell") != std::string::npos) return;
    // The present centre serves as fallback, so a report without a centerPoint changes nothing.
    if (source == modelOf(leftChar_))
        leftCenter_ = valueOf<engine::Point>(data, "centerPoint", leftCenter_);
    else if (source == modelOf(rightChar_))
        rightCenter_ = valueOf<engine::Point>(data, "centerPoint", rightCenter_);
}

std::shared_ptr<Pairs> Pairs::pairs(std::shared_ptr<ObsAvatarsPort> obsAvatarsPad) {
    return std::make_shared<Pairs>(std::move(obsAvatarsPad));
}

Pairs::Pairs(std::shared_ptr<ObsAvatarsPort> obsAvatarsPad)
    : obsAvatarsPad_(std::move(obsAvatarsPad)) {
    nearPair_ = CharPair::charPair();
    // Reactions are subscribed for near fighters only, and loading, resetting and escape for
    // distant ones only, which is why onEvent need not ask which pair the sender belongs to.
    for (auto const& fighter : {nearPair_->getLeftChar(), nearPair_->getRightChar()}) {
        fighter->getModel()->addEventListener(EvtModelContact, this);
        fighter->addEventListener(EvtCharReaction, this);
    }
    distantPair_ = CharPair::charPair();
    for (auto const& fighter : {distantPair_->getLeftChar(), distantPair_->getRightChar()}) {
        fighter->getModel()->addEventListener(EvtModelContact, this);
        for (Evt evt : {EvtCharLoading, EvtCharResetting, EvtCharEscaped})
            fighter->addEventListener(evt, this);
    }
    distantPair_->setScale(0.7f);
}

Pairs::~Pairs() {
    unsubscribeAllDispatchers();
}

void Pairs::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtModelContact) charContactHandler(sender);
    if (evt == EvtCharReaction) FightModel::shared()->dispatchEvent(EvtNearReactionStarted, {});
    if (evt == EvtCharLoading || evt == EvtCharResetting || evt == EvtCharEscaped)
        charPadHandler(evt, data);
}

void Pairs::charContactHandler(EventDispatcher* source) {
    auto const& nearLeft = nearPair_->getLeftChar();
    auto const& nearRight = nearPair_->getRightChar();
    auto const& distantRight = distantPair_->getRightChar();
    // Starts as the distant left fighter, which therefore stands for any sender the three tests
    // below do not match.
    std::shared_ptr<Char> contacting = distantPair_->getLeftChar();
    if (source == modelOf(nearRight))
        contacting = nearRight;
    else if (source == modelOf(nearLeft))
        contacting = nearLeft;
    else if (source == modelOf(distantRight))
        contacting = distantRight;
    bool const fromNear = contacting == nearLeft || contacting == nearRight;
    CharPair const& other = fromNear ? *distantPair_ : *nearPair_;
    int const id = contacting->getFightUserId();
    other.getLeftChar()->reaction(id);
    other.getRightChar()->reaction(id);
}

void Pairs::charPadHandler(Evt evt, EventData const& data) {
    if (!obsAvatarsPad_) return;
    int const persId = valueOf<int>(data, "persId", -1);
    // -1 marks a persId that is absent or not an int; the pad is then left as it is.
    if (persId == -1) return;
    if (evt == EvtCharLoading)
        obsAvatarsPad_->charLoading(persId);
    else
        obsAvatarsPad_->charUnloaded(persId);
}
