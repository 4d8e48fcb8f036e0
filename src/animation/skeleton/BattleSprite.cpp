/*
 * Plays a skeleton's actions as a row of slot nodes, one a layer, whose sprites are rebuilt from
 * the frame records of the current step. An init call starts a load, and EvtSkeletonReady ends it
 * and starts a play requested too early. clientUpdate then turns elapsed time into steps, setFrame
 * poses the slots and notes the key frames, and the delegate hears of those through calls queued
 * in delayed_. The figure is drawn straight to the screen, or into surface_ when one is set.
 */
#include "animation/skeleton/BattleSprite.h"

#include "amf/AmfConvert.h"
#include "animation/skeleton/BinaryBattleManager.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/video/VideoSprite.h"
#include "app/bus/Model.h"
#include "app/text/HtmlColor.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "platform/engine/MatrixStack.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "templates/LookTemplates.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr engine::Color3B kDefaultHair{93, 93, 93};
constexpr engine::Color3B kWhite{255, 255, 255};

// Grows `box` (min x, min y, max x, max y) by the content boxes of a visible
// node and its visible children, through their transforms onto `parent`'s.
void addCoveredBox(engine::Node const& node, engine::AffineTransform const& parent, float box[4]) {
    // A hidden node hides its whole subtree, while one without a size adds nothing itself but
    // still has its children measured. The caller starts with an inverted box, so the first
    // rectangle found replaces all four sides.
    if (!node.getIsVisible()) return;
    engine::AffineTransform const t =
        engine::AffineTransform::concat(node.nodeToParentTransform(), parent);
    engine::Size const size = node.getContentSize();
    if (size.width > 0 && size.height > 0) {
        engine::Rect const r = t.apply(engine::Rect{0, 0, size.width, size.height});
        box[0] = std::min(box[0], r.getMinX());
        box[1] = std::min(box[1], r.getMinY());
        box[2] = std::max(box[2], r.getMaxX());
        box[3] = std::max(box[3], r.getMaxY());
    }
    for (auto const& child : node.getChildren()) addCoveredBox(*child, t, box);
}

} // namespace

std::shared_ptr<BattleSprite> BattleSprite::battleSprite() {
    return std::make_shared<BattleSprite>();
}

BattleSprite::BattleSprite()
    : skeleton_(Skeleton::skeleton()), charge_(VideoSprite::videoSprite()) {
    setContentSize({1024, 512});
    setIsVisible(false);
    setId(skeleton_->getId());
    charge_->setFrameRate(26);
    charge_->setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    charge_->setAnchorPoint({0.5f, 0.5f});
    charge_->setScale(1);
}

BattleSprite::~BattleSprite() {
    surface_.reset();
    clearState(Empty);
}

// Null when no shared_ptr owns the sprite, as in its constructor and destructor.
std::shared_ptr<BattleSprite> BattleSprite::this_battle_sprite() {
    return std::static_pointer_cast<BattleSprite>(weak_from_this().lock());
}

// Must run before an init call stores the new figure, because clearState wipes the same fields. It
// drops the surface too, so the callers set theirs afterwards.
int BattleSprite::begin(std::shared_ptr<engine::RenderTexture>) {
    chargeFollowsInterface_ = false;
    surface_.reset();
    clearState(Empty);
    return 0;
}

int BattleSprite::initFromSkeletonName(int gender, UserLooks const& looks,
                                       AmfLongMap<int> const& parts,
                                       std::string const& skeletonName,
                                       std::shared_ptr<engine::RenderTexture> surface) {
    core::Amf const& data = looks.getData();
    // The tints are read before the test for an unchanged figure, so new colours are taken on even
    // when nothing is loaded again; they show when setFrame next builds sprites. clearState leaves
    // them alone, so begin below does not undo them.
    if (core::Amf const* hair = data.find("hairColor"); hair && !hair->isNull()) {
        HtmlColor colour;
        colour.setColor(Morvik::MakeAmf::Detail::readKey<int>(data, "hairColor"));
        hairColor_ = colour;
    } else {
        hairColor_ = kDefaultHair;
    }
    SkinTint const* tint = looks.getSkinTintVO();
    skinColor_ = tint ? engine::Color3B(tint->get<1>()) : kWhite;
    // The same figure keeps its skeleton: the surface is swapped and the animation stopped, with
    // no new load.
    if (gender == gender_ && isEqualLooks(looks, looks_) && isEqualParts(parts, parts_) &&
        skeletonName == skeletonName_) {
        setSurface(std::move(surface));
        stopAnim("");
        return 0;
    }
    begin(nullptr);
    gender_ = gender;
    looks_ = looks;
    parts_ = parts;
    skeletonName_ = skeletonName;
    // Decides whether pictures of FRAME_UI_ONLY records are shown. clearState does not reset it,
    // so each init overload sets it for a new figure.
    interface_ = skeletonName.find("_ui") != std::string::npos;
    setSurface(std::move(surface));
    // Registered before the load is asked for, so that a ready event raised during that call is
    // heard as well.
    Model::sharedInstance()->addEventListener(EvtSkeletonReady, this);
    return composed(BinaryBattleManager::sharedInstance()->initSkelet(skeleton_, gender, looks,
                                                                      parts, skeletonName));
}

int BattleSprite::initFromSkeletonName(int botTemplateId, AmfLongMap<int> const& parts,
                                       std::shared_ptr<engine::RenderTexture> surface) {
    if (botTemplateId == botTplId_ && isEqualParts(parts, parts_)) {
        // Clears what identifies a player's figure, so that a later init with looks is not
        // measured against stale values.
        looks_ = UserLooks();
        gender_ = 0;
        skeletonName_.clear();
        setSurface(std::move(surface));
        stopAnim("");
        return 0;
    }
    interface_ = false;
    begin(nullptr);
    botTplId_ = botTemplateId;
    parts_ = parts;
    setSurface(std::move(surface));
    Model::sharedInstance()->addEventListener(EvtSkeletonReady, this);
    return composed(
        BinaryBattleManager::sharedInstance()->initSkelet(skeleton_, botTemplateId, parts));
}

int BattleSprite::initFromSkeletonName(std::string const& name,
                                       std::shared_ptr<engine::RenderTexture> surface) {
    if (name == plainName_) {
        looks_ = UserLooks();
        gender_ = 0;
        parts_.clear();
        skeletonName_.clear();
        setSurface(std::move(surface));
        stopAnim("");
        return 0;
    }
    interface_ = false;
    begin(nullptr);
    plainName_ = name;
    setSurface(std::move(surface));
    Model::sharedInstance()->addEventListener(EvtSkeletonReady, this);
    return composed(BinaryBattleManager::sharedInstance()->initSkelet(skeleton_, name));
}

bool BattleSprite::isEqualLooks(UserLooks const& a, UserLooks const& b) {
    return a.getLooks() == b.getLooks();
}

bool BattleSprite::isEqualParts(AmfLongMap<int> const& a, AmfLongMap<int> const& b) {
    return static_cast<std::map<int, int> const&>(a) == static_cast<std::map<int, int> const&>(b);
}

// Returns the sprite to having no figure and records why in `state`. The surface, the tints,
// pendingPlay_ and calls already in delayed_ are left as they are. Blank identity fields after
// LoadFailed matter: a retry of the same named figure then differs from them and loads again.
void BattleSprite::clearState(int state) {
    Model::sharedInstance()->removeEventListener(EvtSkeletonReady, this);
    setIsVisible(false);
    action_ = nullptr;
    slots_.clear();
    currentStep_ = endOffset_ = stepCount_ = 0;
    elapsed_ = 0;
    centre_ = {};
    loadState_ = state;
    stepTime_ = FIGHT_FRAME_TIME;
    looks_ = UserLooks();
    parts_.clear();
    skeletonName_.clear();
    plainName_.clear();
    gender_ = 0;
    botTplId_ = 0;
    blend_ = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    skeleton_->clear(false);
    charge_->freeVideo();
}

void BattleSprite::clear() {
    surface_.reset();
    chargeFollowsInterface_ = false;
    clearState(Empty);
}

void BattleSprite::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSkeletonReady) {
        auto skid = data.find("skid");
        // The pointer form of any_cast gives null for a wrong type instead of throwing. The id
        // check skips events meant for other skeletons, and a missing "success" counts as a
        // failure.
        int const* id = skid == data.end() ? nullptr : boost::any_cast<int>(&skid->second);
        if (id != nullptr && *id == skeleton_->getId()) {
            auto ok = data.find("success");
            bool const* success = ok == data.end() ? nullptr : boost::any_cast<bool>(&ok->second);
            bool const loaded = success != nullptr && *success;
            if (loaded)
                loadState_ = Loaded;
            else
                clearState(LoadFailed);
            onLoad(loaded);
        }
    }
    Node::onEvent(evt, sender, data);
}

void BattleSprite::onLoad(bool success) {
    // loadState_ is already set here, which lets playAnim go through. The pending play starts
    // before the delegate is told, so a play the delegate asks for replaces it; after a failure
    // the request is dropped.
    if (pendingPlay_) {
        pendingPlay_ = false;
        if (success) playAnim(actionName_, currentStep_, 0);
    }
    if (auto delegate = delegate_.lock()) delegate->onLoad(this_battle_sprite(), success);
}

void BattleSprite::onContact() {
    if (auto delegate = delegate_.lock()) delegate->onContact(this_battle_sprite());
}

void BattleSprite::onEffect() {
    if (auto delegate = delegate_.lock()) delegate->onEffect(this_battle_sprite());
}

void BattleSprite::onLoop() {
    if (auto delegate = delegate_.lock()) delegate->onLoop(this_battle_sprite());
}

void BattleSprite::onCenterMove(engine::Point point) {
    if (auto delegate = delegate_.lock()) delegate->onCenterMove(this_battle_sprite(), point);
}

// Slot i will show the i-th frame index of each step. An unknown name leaves action_ null and no
// slots.
void BattleSprite::setAnimationByName(std::string const& name) {
    slots_.clear();
    action_ = skeleton_->getAction(name);
    if (!action_) return;
    int const layers = action_->getLayerCount();
    slots_.reserve(static_cast<std::size_t>(layers));
    for (int i = 0; i < layers; ++i) {
        auto slot = engine::Node::create();
        slot->setAnchorPoint({0, 1});
        slots_.push_back(std::move(slot));
    }
}

// Starts an action at startStep and leaves out its last endOffset steps. Before the skeleton is
// loaded it notes the request and returns false, as it also does when the action does not exist;
// only the first case plays later, from onLoad.
bool BattleSprite::playAnim(std::string const& name, int startStep, int endOffset) {
    actionName_ = name;
    currentStep_ = startStep;
    endOffset_ = endOffset;
    if (loadState_ != Loaded) {
        pendingPlay_ = true;
        return false;
    }
    pendingPlay_ = false;
    setIsVisible(false);
    stepCount_ = 0;
    elapsed_ = 0;
    centre_ = {};
    setAnimationByName(name);
    if (!action_ && (name == "attack_2" || name == "attack_3")) setAnimationByName("attack_1");
    if (!action_) return false;
    stepCount_ = action_->getFramesCount();
    endOffset_ = std::min(stepCount_, endOffset);
    setIsVisible(true);
    // With 30 steps and an endOffset of 5, steps 0 to 24 play, so a startStep of 40 shows step 24.
    // This draws the first step at once; clientUpdate goes on from the one after it.
    setFrame(std::min(stepCount_ - endOffset_ - 1, startStep), true, true);
    return true;
}

// Given a name, poses step 0 of that action without raising key frames; an empty name leaves the
// slots as they stand. Either way action_ is cleared last, because setFrame needs it, and the
// slots stay in place so that the still pose can be drawn.
void BattleSprite::stopAnim(std::string const& name) {
    actionName_ = name;
    if (!name.empty()) {
        setAnimationByName(name);
        if (action_) {
            setIsVisible(true);
            setFrame(0, false, true);
        }
    }
    pendingPlay_ = false;
    currentStep_ = endOffset_ = stepCount_ = 0;
    elapsed_ = 0;
    centre_ = {};
    action_ = nullptr;
    charge_->stopVideo();
}

readyAction const* BattleSprite::getActionByName(std::string const& name) const {
    return skeleton_->getAction(name);
}

std::vector<std::string> BattleSprite::getActionNames() const {
    std::vector<std::string> names;
    for (auto const& [name, id] : skeleton_->getAllActions())
        if (skeleton_->getAction(id)) names.push_back(name);
    return names;
}

std::string BattleSprite::getRandomActionName() const {
    std::vector<std::string> names;
    // The loop keeps the returned vector alive, so its strings can be moved out.
    for (std::string& name : getActionNames())
        if (name.find("_selector") == std::string::npos) names.push_back(std::move(name));
    if (names.empty()) return {};
    if (names.size() == 1) return names.front();
    return names[static_cast<std::size_t>(Utils::getRandom(0, static_cast<int>(names.size()) - 1))];
}

// Returns the first step, in the order of getSteps, with a record that has at least one bit of
// mask, or -1. An empty name means the current action, which is null once stopAnim has run.
int BattleSprite::getKeyFrame(int mask, std::string const& name) const {
    readyAction const* action = name.empty() ? action_ : getActionByName(name);
    if (!action) return -1;
    for (auto const& [step, indexes] : action->getSteps())
        for (std::int32_t index : indexes)
            if (skeleton_->getFrameByIndex(index).flags & mask) return step;
    return -1;
}

void BattleSprite::clientUpdate(float dt) {
    auto playing = [this] { return action_ && currentStep_ < stepCount_ - endOffset_; };
    if (playing()) {
        // If stepTime_ were 0.04 and elapsed_ reached 0.13, two steps would pass without a rebuild
        // (0.09, then 0.05 left) and a third would be redrawn, leaving 0.01 for the next call.
        elapsed_ += dt;
        // A slow frame catches up on key frames only; one step is redrawn.
        while (elapsed_ >= 2 * stepTime_ && playing()) {
            elapsed_ -= stepTime_;
            nextFrame(false);
        }
        if (elapsed_ >= stepTime_ && playing()) {
            elapsed_ -= stepTime_;
            nextFrame(true);
        }
    }
    // Walks a copy, which keeps the nodes alive and the loop valid should an update start another
    // action and replace slots_.
    for (auto const& slot : std::vector<std::shared_ptr<engine::Node>>(slots_)) slot->update(dt);
    // By index: a call may queue more, which run in this same pass.
    for (std::size_t i = 0; i < delayed_.size();) {
        delayed_[i].first -= dt;
        if (delayed_[i].first > 0) {
            ++i;
            continue;
        }
        // The call is taken out and erased before it runs, since it may append to delayed_ and
        // move its elements. The next entry slides into place i, so i stays.
        std::function<void()> call = std::move(delayed_[i].second);
        delayed_.erase(delayed_.begin() + static_cast<long>(i));
        call();
    }
    Node::clientUpdate(dt);
}

// Past the last playing step only the counter moves, which ends playback and leaves the last pose
// standing.
void BattleSprite::nextFrame(bool rebuild) {
    ++currentStep_;
    if (auto const& fight = FightModel::shared()) fight->setAnimLag(elapsed_);
    if (currentStep_ < stepCount_ - endOffset_) setFrame(currentStep_, true, rebuild);
}

// Children must be added first, since the opacity is handed to the sprites present now. An opacity
// of 0 hides the node, but other values do not show it again; setFrame does that before each
// rebuild.
void BattleSprite::updateNodeFromTransformation(engine::Node& node, readyFrame const& record) {
    node.setSkewX(record.skewX);
    node.setSkewY(record.skewY);
    node.setPosition({record.x, record.y});
    node.setScaleX(record.scaleX);
    node.setScaleY(record.scaleY);
    if (record.opacity == 0) node.setIsVisible(false);
    for (auto const& child : node.getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()))
            sprite->setOpacity(record.opacity);
}

// One video node serves all slots, so it leaves its former parent before joining this one.
void BattleSprite::placeCharge(engine::Node& node, engine::Point position) {
    if (engine::Node* parent = charge_->getParent()) parent->removeChild(charge_, false);
    charge_->setOriginPosition(position);
    node.addChild(charge_, 0);
}

// Applies one step to the slots. With rebuild the sprites and transforms are renewed; with
// keyFrames the records' flags are gathered and their calls queued. Catching up uses keyFrames
// alone, so skipped steps still report contacts and effects. A step without indexes changes
// nothing.
void BattleSprite::setFrame(int step, bool keyFrames, bool rebuild) {
    if (!action_) return;
    bool const chargePlaying = charge_->isVideoPlaying();
    bool chargePlaced = false;
    auto const& indexes = action_->getFrameIndexes(static_cast<std::int16_t>(step));
    if (indexes.empty()) return;
    bool centreMove = false, effect = false, apogee = false, contact = false, loop = false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        engine::Node& node = *slots_[i];
        if (rebuild) {
            node.setIsVisible(true);
            if (i >= indexes.size()) {
                node.setIsVisible(false);
                continue;
            }
        } else if (i >= indexes.size()) {
            continue;
        }
        readyFrame const& record = skeleton_->getFrameByIndex(indexes[i]);
        if (rebuild && !record.pictures.empty()) {
            node.removeAllChildren(true);
            bool first = true;
            for (SpriteFrameInfo const& info : record.pictures) {
                if (!info.frame) continue;
                auto sprite = engine::Sprite::createWithSpriteFrame(info.frame);
                // The first usable picture gives the slot its size; the others are laid over it,
                // aligned at the top left corner.
                if (first) node.setContentSize(sprite->getContentSize());
                first = false;
                sprite->setAnchorPoint({0, 1});
                sprite->setPosition({0, node.getContentSize().height});
                sprite->setBlendFunc(blend_);
                if (info.colorKind == SpriteFrameInfo::SkinTint) sprite->setColor(skinColor_);
                if (info.colorKind == SpriteFrameInfo::HairTint) sprite->setColor(hairColor_);
                if (record.flags & FRAME_UI_ONLY) sprite->setIsVisible(interface_);
                node.addChild(sprite, 0);
            }
            updateNodeFromTransformation(node, record);
            node.setAnchorPoint(readyFrame::convertAnchorType(record.anchorType));
            // The charge goes to the centre of the first visible slot whose record carries the
            // flag being followed.
            bool const marked = chargeFollowsInterface_ ? (record.flags & FRAME_UI_ONLY) != 0
                                                        : (record.flags & FRAME_CHARGE_ANCHOR) != 0;
            if (chargePlaying && !chargePlaced && node.getIsVisible() && marked) {
                engine::Size const size = node.getContentSize();
                placeCharge(node, {size.width / 2, size.height / 2});
                chargePlaced = true;
            }
        } else if (rebuild) {
            // A UI record without pictures can still carry the charge: the slot is emptied, shrunk
            // to zero size and used as a bare anchor. Other records without pictures hide their
            // slot.
            if (chargePlaying && !chargePlaced && (record.flags & FRAME_UI_ONLY) &&
                chargeFollowsInterface_) {
                node.removeAllChildren(true);
                node.setContentSize({0, 0});
                updateNodeFromTransformation(node, record);
                node.setAnchorPoint(readyFrame::convertAnchorType(record.anchorType));
                charge_->setAnchorPoint({0, 1});
                placeCharge(node, {0, 0});
                chargePlaced = true;
            } else {
                node.setIsVisible(false);
            }
        }
        if (keyFrames) {
            if (record.flags & FRAME_CENTER_MOVE) {
                // The centre moves against the record: an x of 30 gives -30.
                centre_.x = -record.x;
                centreMove = true;
            }
            effect = effect || (record.flags & FRAME_EFFECT);
            apogee = apogee || (record.flags & FRAME_APOGEE);
            contact = contact || (record.flags & FRAME_CONTACT);
            if (step >= stepCount_ - endOffset_ - 1) {
                // Kept as the players know it: the last step that plays
                // rebuilds its first slot only.
                loop = true;
                break;
            }
        }
    }
    if (surface_ && rebuild) updateTexture();
    if (!keyFrames) return;
    // The calls run later, from clientUpdate, so a delegate that starts another action cannot
    // replace slots_ during the loop above. They hold the sprite weakly, because a shared pointer
    // stored in its own delayed_ would keep it alive. They run in the order queued: centre move,
    // effect, apogee, contact, loop.
    std::weak_ptr<BattleSprite> const self = this_battle_sprite();
    auto queue = [&](bool marked, void (BattleSprite::*call)()) {
        if (marked)
            delayed_.emplace_back(0.0f, [self, call] {
                if (auto sprite = self.lock()) (sprite.get()->*call)();
            });
    };
    if (centreMove) {
        // Copied, because playAnim or stopAnim may reset centre_ before the call runs.
        engine::Point const point = centre_;
        delayed_.emplace_back(0.0f, [self, point] {
            if (auto sprite = self.lock()) sprite->onCenterMove(point);
        });
    }
    queue(effect, &BattleSprite::onEffect);
    queue(apogee, &BattleSprite::onApogee);
    queue(contact, &BattleSprite::onContact);
    queue(loop, &BattleSprite::onLoop);
}

void BattleSprite::visitSlots() {
    for (auto const& slot : slots_) slot->visit();
}

void BattleSprite::draw() {
    // With a surface the figure has already been drawn into it by updateTexture.
    if (surface_) return;
    engine::MatrixStack::push();
    engine::MatrixStack::translate(static_cast<float>(offsetX_ + 512),
                                   static_cast<float>(offsetY_));
    visitSlots();
    engine::MatrixStack::pop();
}

void BattleSprite::updateTexture() {
    float const x = static_cast<float>(offsetX_ + 576), y = static_cast<float>(offsetY_ + 64);
    // Only what the figure covers is cleared and shown, with two pixels
    // around it for an outline the surface's program may draw.
    float box[4] = {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    // The same x and y shift the measuring here and the drawing below, so the cleared area fits
    // the figure. A box from 100 to 180 across and 50 to 90 down becomes {98, 48, 84, 44}. With
    // nothing visible the box stays inverted and an empty rectangle is passed.
    engine::AffineTransform const toSurface = engine::AffineTransform::translation(x, y);
    for (auto const& slot : slots_) addCoveredBox(*slot, toSurface, box);
    engine::Rect const covered =
        box[0] <= box[2]
            ? engine::Rect{box[0] - 2, box[1] - 2, box[2] - box[0] + 4, box[3] - box[1] + 4}
            : engine::Rect{};
    // Leaves before the matrix push, so a surface that cannot begin does not unbalance the stack.
    if (!surface_->beginWithClearIn(covered, 0.5f, 0.5f, 0.5f, 0)) return;
    engine::MatrixStack::push();
    engine::MatrixStack::translate(x, y);
    visitSlots();
    engine::MatrixStack::pop();
    surface_->end();
}

// Starts the video without placing it; setFrame hangs it on a slot at the next rebuild, for as
// long as it plays. followInterface picks the flag that marks this slot.
void BattleSprite::playCharge(std::string const& videoName, engine::Color3B colour,
                              bool followInterface) {
    charge_->loadVideoExt(videoName, true);
    charge_->playVideo(false, -1);
    charge_->setColor(colour);
    chargeFollowsInterface_ = followInterface;
}

void BattleSprite::resetCharge() {
    charge_->freeVideo();
}
