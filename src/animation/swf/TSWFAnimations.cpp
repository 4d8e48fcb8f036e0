/*
 * Finds a symbol by clip and object name, steps its frames over time and draws it as a solid
 * rectangle of its size and colour. Players are built through setup_, which fails as a whole when
 * the definition, the object or the label is missing. After that clientUpdate moves the frame, and
 * draw mixes the animation's colour with the player's multiply colour. The manager shares
 * definitions by file name, while each player holds its own reference, so replacing an entry
 * leaves existing players on the old definition.
 */
#include "animation/swf/TSWFAnimations.h"

#include "app/text/Utils.h"
#include "platform/gl/GLState.h"

#include <algorithm>
#include <cmath>

void TSWFDefinition::addObject(std::string const& clip, std::string const& object,
                               TSWFObjectDesc desc) {
    // A clip's table is made on first use, and a second object of the same name in that clip
    // overwrites the first.
    clips_[clip][object] = std::move(desc);
}

TSWFObjectDesc const* TSWFDefinition::findObject(std::string const& clip,
                                                 std::string const& object) const {
    // Uses find rather than operator[], so asking for an unknown clip does not create an empty one
    // that hasClip would then report.
    auto c = clips_.find(clip);
    if (c == clips_.end()) return nullptr;
    auto o = c->second.find(object);
    return o == c->second.end() ? nullptr : &o->second;
}

bool TSWFDefinition::hasClip(std::string const& clip) const {
    return clips_.count(clip) != 0;
}

void TSWFAnimation::GetLabelsVector(std::vector<std::string>& labels) const {
    labels.clear();
    for (auto const& [name, frames] : desc_.labels) labels.push_back(name);
}

void TSWFAnimation::SetPlayState() {
    frame_ = first_;
    time_ = 0;
    playing_ = true;
}

// Labels are laid end to end in stored order, each at least one frame long. With "a" of 10 frames
// and "b" of 5, "b" gives first_ 10 and count_ 5, so frames 10 to 14; the empty label takes all 15
// from frame 0.
bool TSWFAnimation::setLabel(std::string const& label, bool loop, bool randomStart) {
    int first = 0, count = 0;
    bool found = label.empty();
    for (auto const& [name, frames] : desc_.labels) {
        int const length = std::max(frames, 1);
        if (!found && name == label) {
            found = true;
            first = first + count;
            count = length;
            break;
        }
        if (!found) first += length;
        if (label.empty()) count += length;
    }
    // Nothing has been written to the members yet, so an unknown label leaves the current playback
    // running as it was.
    if (!found) return false;
    if (label.empty()) first = 0;
    first_ = first;
    count_ = std::max(count, 1);
    frame_ = randomStart ? first_ + Utils::getRandom(0, count_ - 1) : first_;
    time_ = 0;
    loop_ = loop;
    playing_ = true;
    return true;
}

void TSWFAnimation::advance(float dt) {
    // Written as !(dt > 0) so that NaN is turned away along with zero and negative steps.
    if (!playing_ || !(dt > 0)) return;
    time_ += dt;
    float const frameTime = 1.0f / kFrameRate;
    while (time_ >= frameTime) {
        // The remainder is carried to the next call: a step of two and a half frame times moves
        // two frames and leaves half of one in time_.
        time_ -= frameTime;
        if (frame_ + 1 < first_ + count_) {
            ++frame_;
        } else if (loop_) {
            frame_ = first_;
        } else {
            // The frame stays on the last one of the label, and the leftover time is dropped so
            // that it cannot count towards a later start.
            playing_ = false;
            time_ = 0;
            break;
        }
    }
}

std::shared_ptr<TSWFPlayer> TSWFPlayer::swfPlayer(std::shared_ptr<TSWFDefinition> definition,
                                                  std::string const& clip,
                                                  std::string const& object,
                                                  std::string const& label) {
    auto player = std::make_shared<TSWFPlayer>();
    if (!player->setup_(std::move(definition), clip, object, label)) return nullptr;
    return player;
}

bool TSWFPlayer::setup_(std::shared_ptr<TSWFDefinition> definition, std::string const& clip,
                        std::string const& object, std::string const& label) {
    if (!definition) return false;
    TSWFObjectDesc const* desc = definition->findObject(clip, object);
    if (!desc) return false;
    // Built aside and handed over only after the label is accepted, so a failed setup leaves the
    // player's members untouched. desc stays valid after the move below, since the definition it
    // points into lives on in definition_.
    auto animation = std::make_unique<TSWFAnimation>(*desc);
    if (!animation->setLabel(label, false, false)) return false;
    animation->stop();
    definition_ = std::move(definition);
    clip_ = clip;
    object_ = object;
    label_ = label;
    animation_ = std::move(animation);
    setContentSize(desc->size);
    return true;
}

bool TSWFPlayer::Play(std::string const& label, bool loop, bool randomStart) {
    if (!animation_->setLabel(label, loop, randomStart)) return false;
    label_ = label;
    return true;
}

void TSWFPlayer::Stop() {
    animation_->stop();
}

bool TSWFPlayer::SetObject(std::string const& name) {
    TSWFObjectDesc const* desc = definition_->findObject(clip_, name);
    if (!desc) return false;
    animation_ = std::make_unique<TSWFAnimation>(*desc);
    // The empty label always succeeds and selects the object's whole frame range, so the result
    // needs no check; the new object then waits stopped on its first frame.
    animation_->setLabel({}, false, false);
    animation_->stop();
    object_ = name;
    setContentSize(desc->size);
    return true;
}

bool TSWFPlayer::SetSubObject(std::string const& name) {
    return definition_->findObject(clip_, name) != nullptr && SetObject(name);
}

void TSWFPlayer::SetBlendParams(int source, int destination) {
    blendSource_ = source;
    blendDestination_ = destination;
}

void TSWFPlayer::SetColorForMultiplication(float red, float green, float blue, float alpha) {
    multiply_ = {red, green, blue, alpha};
}

void TSWFPlayer::clientUpdate(float dt) {
    animation_->advance(dt);
    engine::Node::clientUpdate(dt);
}

void TSWFPlayer::draw() {
    engine::Size const size = getContentSize();
    if (!(size.width > 0) || !(size.height > 0)) return;
    engine::Color4F const& c = animation_->getColor();
    engine::GLState::blendFunc(blendSource_, blendDestination_);
    // For a size of 100 by 40 the rectangle runs from (0, -40) to (100, 0), so the node's origin
    // is its top left corner.
    engine::DrawPrimitives::setDrawColor4F(c.r * multiply_.r, c.g * multiply_.g, c.b * multiply_.b,
                                           c.a * multiply_.a);
    // As a movie lays out its frame: from the top left, y growing downwards.
    engine::DrawPrimitives::drawSolidRect({0, -size.height}, {size.width, 0});
}

std::shared_ptr<TSWFButtonPlayer>
TSWFButtonPlayer::swfButtonPlayer(std::shared_ptr<TSWFDefinition> definition,
                                  std::string const& clip, std::string const& object,
                                  std::string const& label) {
    auto player = std::make_shared<TSWFButtonPlayer>();
    if (!player->setup_(std::move(definition), clip, object, label)) return nullptr;
    return player;
}

TAnimationsManager& TAnimationsManager::GetSharedInstance() {
    static TAnimationsManager manager;
    return manager;
}

std::shared_ptr<TSWFDefinition>
TAnimationsManager::getDefinitionByName(std::string const& file) const {
    auto it = definitions_.find(file);
    return it == definitions_.end() ? nullptr : it->second;
}

std::shared_ptr<TSWFDefinition> TAnimationsManager::addDefinition(std::vector<char> bytes,
                                                                  std::string const& file) {
    auto definition = std::make_shared<TSWFDefinition>(file, std::move(bytes));
    definitions_[file] = definition;
    return definition;
}

void TAnimationsManager::putDefinition(std::shared_ptr<TSWFDefinition> definition) {
    // std::move is only a cast here: the pointer is emptied by the assignment itself, after
    // getFile has supplied the key.
    if (definition) definitions_[definition->getFile()] = std::move(definition);
}
