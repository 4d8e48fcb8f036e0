/*
 * Runs one bot of the map: its data, movie, walk, fight pause, respawn and touch test.
 * initWithAreaBot() and initWithAreaLink() are the two ways in, and both rely on initWithTpl().
 * The movie comes through reloadResources() and onEvent(), and clientUpdate() makes the players if
 * they could not be made at once. A bot that is not frozen walks only after updateZones() has
 * given it a zone, one field per stepDuration_, and stands while fightId_ is set. kind_ is the
 * animation being played, -1 for none, and decides mirroring and the next step.
 */
#include "area/objects/BotObject2.h"

#include "animation/video/VideoSprite.h"
#include "animation/swf/TSWFAnimations.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "area/map/AreaMap.h"
#include "area/map/MapStrings.h"
#include "area/scene/GUIMainArea.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/AreaRecords.h"
#include "platform/base/FileUtils.h"
#include "resources/io/ResourceManager.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

namespace {

constexpr Evt kSpellOnBot = Evt(285);
constexpr char kClip[] = "Bot";

// Kinds 0 to 7: the object played, mirrored on odd kinds; kinds 0 to 3
// also step the grid.
struct Kind {
    char const* object;
    int column, row;
};
// The order carries meaning: chooseStep_() takes 0 to 3 as directions and adds 4 for the matching
// rest, so 1, moveup mirrored, rests as 5, idleup mirrored. Frozen bots are given one of 4 to 7.
constexpr Kind kKinds[8] = {{"moveup", 0, 1},   {"moveup", -1, 0},  {"movedown", 1, 0},
                            {"movedown", 0, -1}, {"idleup", 0, 0},   {"idleup", 0, 0},
                            {"idledown", 0, 0},  {"idledown", 0, 0}};

// The difference is the bot's level minus the player's: 12 against 10 gives 2 and so orange, 3 or
// more gives red, and a weaker bot is grey.
engine::Color3B levelColor(int difference) {
    if (difference < 0) return {201, 201, 201};
    if (difference == 0) return {161, 211, 26};
    if (difference == 1) return {255, 216, 1};
    if (difference == 2) return {255, 126, 0};
    return {255, 0, 0};
}

GUIMainArea* mainArea() {
    auto gui = World::sharedInstance().gui();
    return dynamic_cast<GUIMainArea*>(gui ? gui->getMainArea().get() : nullptr);
}

} // namespace

std::shared_ptr<BotObject2> BotObject2::botObject2(AreaMap* map) {
    auto bot = std::make_shared<BotObject2>(map);
    bot->addChild(bot->selector_, -1);
    bot->addChild(bot->levelLabel_, 1);
    bot->addChild(bot->fightIcon_, 2);
    bot->addChild(bot->view_, 1);
    return bot;
}

BotObject2::BotObject2(AreaMap* map) : MapObject(MapObjectsType::Bot, map) {
    fightIcon_ = GUISprite::spriteWithName("");
    fightIcon_->setSpriteScale(1.0f);
    selector_ = GUISprite::spriteWithName(kSelector);
    selector_->setSpriteScale(1.0f);
    selector_->setIsVisible(false);
    levelLabel_ = GUILabel::labelWithString("", kLevelFont, 0, 0, false);
    levelLabel_->setLabelScale(0.65f);
    levelLabel_->setIsVisible(false);
    if (!view_) {
        view_ = engine::Node::create();
        view_->setPosition({0, 0});
    }
}

BotObject2::~BotObject2() {
    listenSpells_(false);
    listenFiles_(false);
}

void BotObject2::listenSpells_(bool on) {
    // A repeated call changes nothing, so each registration is matched by one removal however
    // often reloadResources() and suspend() run.
    if (on == spells_) return;
    spells_ = on;
    if (on)
        Model::sharedInstance()->addEventListener(kSpellOnBot, this);
    else
        Model::sharedInstance()->removeEventListener(kSpellOnBot, this);
}

void BotObject2::listenFiles_(bool on) {
    if (on == files_) return;
    files_ = on;
    if (on)
        Model::sharedInstance()->addEventListener(EvtResourceData, this);
    else
        Model::sharedInstance()->removeEventListener(EvtResourceData, this);
}

// ---- Set-up ----

bool BotObject2::initWithAreaBot(AreaBotInfo const& info) {
    // A zero areaLinkId_ marks a bot that does not come from a link; isOnCurrentArea() and
    // initiateFictiveRespawn() tell the two sorts apart by it and botId_. If the area bot is
    // unknown, the ids have already been changed when false is returned.
    npc_ = hideHP_ = 0;
    areaLinkId_ = 0;
    botId_ = info.getId();
    fightId_ = info.getFightId();
    npc_ = info.getNpc();
    scale_ = mirror_ = 1.0f;
    World& world = World::sharedInstance();
    AreaBot const* areaBot = world.getAreaBotById(info.getAreaBotId());
    if (!areaBot) return false;
    areaId_ = areaBot->get<"areaId">();
    // Cleared first, because parseClientData() can only set it.
    frozen_ = false;
    if (Area const* area = world.getAreaById(areaId_)) zonesFile_ = area->get<"zones">();
    if (!areaBot->get<"clientData">().empty()) parseClientData(areaBot->get<"clientData">());
    zoneName_ = areaBot->get<"zone">();
    botTplId_ = areaBot->get<"botTplId">();
    initWithTpl();
    return true;
}

void BotObject2::parseClientData(std::string const& text) {
    std::string const direction = MapStrings::trimmedValue(text, "freezeDirection:");
    if (direction.empty()) return;
    frozen_ = true;
    // These are the idle kinds: 4 and 5 play idleup, 6 and 7 idledown. Any other text, such as
    // RIGHT, gives 6.
    frozenDirection_ = direction == "LEFT"     ? 4
                       : direction == "TOP"    ? 5
                       : direction == "BOTTOM" ? 7
                                               : 6;
}

bool BotObject2::initWithAreaLink(int linkId, std::string const& text) {
    using namespace MapStrings;
    // A link with a zone makes a walking bot; one without makes a bot frozen at its x: and y:. A
    // zero botId_ marks it as made from a link. When false is returned some fields have already
    // been reset, so the earlier set-up is no longer intact.
    scale_ = mirror_ = 1.0f;
    npc_ = hideHP_ = 0;
    botId_ = 0;
    fightId_.clear();
    World& world = World::sharedInstance();
    auto gui = world.gui();
    areaId_ = gui ? gui->getMainAreaId() : 0;
    if (!world.getAreaLinkById(linkId)) return false;
    std::string const src = trimmedValue(text, "src:");
    MapObject::initWithAreaLink(linkId, text);
    if (src.empty()) return false;
    botTplId_ = toInt(src);
    if (subAreaId_ != 0) {
        if (SubArea const* sub = world.getSubAreaById(subAreaId_)) zonesFile_ = sub->get<"zones">();
    } else if (Area const* area = world.getAreaById(areaId_)) {
        zonesFile_ = area->get<"zones">();
    }
    // These two keys are written without a colon.
    if (std::string v = trimmedValue(text, "minRespawnTime"); !v.empty())
        minRespawn_ = toReal(v).value_or(0);
    if (std::string v = trimmedValue(text, "maxRespawnTime"); !v.empty())
        maxRespawn_ = toReal(v).value_or(0);
    zoneName_ = trimmedValue(text, "zone:");
    std::string const status = trimmedValue(text, "status:");
    if (std::string v = trimmedValue(text, "npc:"); !v.empty()) npc_ = toInt(v);
    if (zoneName_.empty()) {
        frozen_ = true;
        npc_ = 1;
        engine::Point at = getPosition();
        if (std::string v = trimmedValue(text, "x:"); !v.empty())
            at.x = float(toFloat(v).value_or(at.x));
        // A refused number keeps the place: with at.y at -200, y:inf falls back to 200 and the
        // leading minus makes it -200 again. A readable y:510 gives -510.
        if (std::string v = trimmedValue(text, "y:"); !v.empty())
            at.y = -float(toFloat(v).value_or(-at.y));
        setPosition(at);
        if (float const s = toFloat(trimmedValue(text, "scale:")).value_or(0); s != 0) scale_ = s;
        std::string const sector = trimmedValue(text, "sector:");
        frozenDirection_ = sector == "tl" ? 5 : sector == "tr" ? 4 : sector == "bl" ? 7 : 6;
        if (toInt(trimmedValue(text, "mirror:")) < 0) mirror_ = -1.0f;
    } else {
        frozen_ = false;
    }
    setDefaultHilight(status);
    initWithTpl();
    // The link's own level has to follow initWithTpl(), which sets the level of the template and
    // would overwrite it.
    if (std::string v = trimmedValue(text, "level:"); !v.empty()) setLevel(toInt(v));
    if (std::string v = trimmedValue(text, "hideHP:"); !v.empty()) hideHP_ = toInt(v);
    return true;
}

void BotObject2::initWithTpl() {
    World& world = World::sharedInstance();
    BotTpl const* tpl = world.getBotTplById(botTplId_);
    if (!tpl) return;
    if (tpl->get<"hideLevel">()) {
        level_ = 0;
        levelLabel_->setIsVisible(false);
        refreshLevelColor();
    } else {
        setLevel(tpl->get<"level">());
    }
    setStyle(tpl->get<"areaSwfStyle">());
    setIsGhost(tpl->get<"ghost">());
    animSpeed_ = tpl->get<"animSpeed">().value_or(1.0);
    double const speed = tpl->get<"speed">();
    // Seconds per field: a speed of 4 gives 0.5, and a speed of 0 counts as 1, giving 2 seconds
    // instead of a division by zero.
    stepDuration_ = float(2.0 / (speed == 0 ? 1.0 : speed));
    incInvisibilityLevel();
    std::string title = tpl->get<"title">();
    if (botId_ == 0) {
        if (AreaLink const* link = world.getAreaLinkById(areaLinkId_)) title = link->getTitle();
    }
    if (level_ != 0) title = Morvik::format("%s [%ld]", title, long(tpl->get<"level">()));
    setTextAlt(title);
    if (ring_) ring_->setSpriteScale(scale_ * zoneScale_);
}

void BotObject2::setLevel(int level) {
    level_ = level;
    if (level != 0) levelLabel_->setString(std::to_string(level));
    levelLabel_->setIsVisible(level != 0);
    refreshLevelColor();
}

void BotObject2::refreshLevelColor() {
    levelLabel_->setColor(levelColor(level_ - World::sharedInstance().user().getLevel()));
}

void BotObject2::setStyle(std::string const& style) {
    if (style == "elite")
        setRing(kEliteRing);
    else if (style == "boss")
        setRing(kBossRing);
}

void BotObject2::setIsGhost(bool ghost) {
    ghost_ = ghost;
    if (ghost && body_) {
        body_->SetBlendParams(770, 1);
        body_->SetColorForMultiplication(1, 1, 1, 1);
    }
}

void BotObject2::updateFromServer(AreaBotInfo const& info) {
    setFightStatus(info.getFightId());
}

void BotObject2::updateZones(AreaZones const& zones) {
    auto it = zones.find(zoneName_);
    if (it == zones.end()) return;
    zone_.initFromTemplate(it->second);
    // Position and target are the same field, and the full stepTime_ below makes the first walking
    // update choose a step at once.
    column_ = targetColumn_ = zone_.getStartColumn();
    row_ = targetRow_ = zone_.getStartRow();
    stepTime_ = stepDuration_;
    if (zone_.getBotScale() != 0) zoneScale_ = zone_.getBotScale();
    updateScale();
    placeAt_(1);
    // setFollow() moves the camera only for a frozen bot or one with a zone, so a follow asked for
    // earlier is carried out now.
    if (follow_) setFollow(true);
}

// ---- Status ----

void BotObject2::setStatus(int status) {
    if (status == 0) {
        if (!fightId_.empty()) setFightStatus({});
        return;
    }
    if (World::sharedInstance().getEnum("questStatus", status) == "inFight")
        setFightStatus(std::to_string(status));
}

void BotObject2::setFightStatus(std::string const& fightId) {
    fightId_ = fightId;
    if (!fightId.empty()) {
        fightIcon_->setSprite(kFightIcon, false);
        if (view_) {
            playAnim(6);
            // clientUpdate() stops the walk while a fight id is set, so the bot is put down where
            // its step had got to: 0.2 seconds into a step of 0.5 is 0.4 of the way. Target and
            // time are kept, and the step goes on from there once the id is cleared.
            if (!frozen_ && zone_.isInit())
                placeAt_(stepDuration_ > 0 ? std::fmin(stepTime_ / stepDuration_, 1.0f) : 1.0f);
        }
    } else {
        fightIcon_->setSprite("", false);
    }
    fightIcon_->setPosition(0, 0, 33);
}

// ---- The movie ----

bool BotObject2::reloadResources() {
    // True means that a read was requested or CreatePlayers() was called. False covers a missing
    // template, players that exist already, and a definition not yet prepared, which
    // clientUpdate() takes up later.
    bool started = false;
    World& world = World::sharedInstance();
    BotTpl const* tpl = world.getBotTplById(botTplId_);
    if (tpl && !body_ && !selectorPlayer_) {
        // CreatePlayers() lowers the level again, so the bot is kept hidden while its movie is on
        // the way.
        incInvisibilityLevel();
        movieFile_ = tpl->get<"areaSwfMobile">().value_or(tpl->get<"areaSwf">());
        definition_ = TAnimationsManager::GetSharedInstance().getDefinitionByName(movieFile_);
        if (!definition_) {
            listenFiles_(true);
            ResourceManager::sharedInstance().readFile(movieFile_);
            started = true;
        } else if (definition_->IsPrepared()) {
            CreatePlayers();
            started = true;
        }
    }
    updateVisible();
    listenSpells_(true);
    return started;
}

void BotObject2::CreatePlayers() {
    suspended_ = false;
    decInvisibilityLevel();
    if (!definition_ || !definition_->IsPrepared()) return;
    if (!selectorPlayer_) {
        selectorPlayer_ = TSWFPlayer::swfPlayer(definition_, kClip, "selector", "");
        if (selectorPlayer_) {
            engine::Point const origin = selectorPlayer_->GetAnimation()->GetOrigin();
            engine::Size const size = selectorPlayer_->GetAnimation()->GetSize();
            selectorPlayer_->setPosition({0, 0});
            selectorPlayer_->Play("", false, false);
            selectorPlayer_->setIsVisible(false);
            view_->addChild(selectorPlayer_, 0);
            hitNode_ = engine::Node::create();
            hitNode_->setAnchorPoint({0, 1});
            hitNode_->setPosition({origin.x, -origin.y});
            hitNode_->setContentSize(size);
            circleHit_ = size.width * view_->getScaleX() < getMinSelectorSize() &&
                         size.height * view_->getScaleY() < getMinSelectorSize();
            view_->addChild(hitNode_, 0);
        }
    }
    if (!body_) {
        body_ = TSWFPlayer::swfPlayer(definition_, kClip, "idledown", "");
        if (body_) {
            body_->setSimpleRectTextureMode(true);
            body_->setAnchorPoint({0, 0});
            body_->setPosition({0, 0});
            body_->setIsVisible(body_->Play("", true, true));
            movieFile_.clear();
            stepTime_ = stepDuration_;
            view_->addChild(body_, 0);
            // Fight and ghost state may have been set before there was a body to show them, so
            // both are applied again here.
            setFightStatus(fightId_);
            setIsGhost(ghost_);
        }
    }
    // This comes last because setIsGhost() leaves a ghost fully opaque; here its colour is
    // replaced by one with an alpha of 0.8.
    refreshFogState();
}

void BotObject2::stopAnim() {
    if (body_) body_->Stop();
    kind_ = -1;
}

void BotObject2::playAnim(int kind) {
    if (body_) body_->Stop();
    // kind_ stays -1 if the number is out of range or the object cannot be set, so it names only
    // what was really started. updateScale() then leaves the view's scale as it was.
    kind_ = -1;
    if (kind >= 0 && kind < 8 && setAnimationByName(kKinds[kind].object)) {
        body_->Play("", true, false);
        kind_ = kind;
    }
    updateScale();
}

bool BotObject2::setAnimationByName(std::string const& name) {
    if (!body_ || !body_->SetObject(name)) return false;
    // The size is taken first, as updateMarkerPosition() below uses its height to lift the marker.
    movieSize_ = body_->GetAnimation()->GetSize();
    selector_->setPosition(0, -6, 3);
    if (ring_) ring_->setPosition(0, -6, 3);
    fightIcon_->setPosition(0, 0, 33);
    levelLabel_->setPosition(0, -10, 17);
    updateMarkerPosition();
    view_->setPosition({0, 0});
    return true;
}

void BotObject2::updateScale() {
    float const scale = scale_ * zoneScale_;
    if (kind_ >= 0 && kind_ < 8) {
        // Odd kinds and mirror_ each flip x, and together they cancel: kind 5 at scale 0.8 with
        // mirror_ at -1 gives 0.8. Ring and selector below take the scale unmirrored.
        view_->setScaleX((kind_ % 2 == 0 ? scale : -scale) * mirror_);
        view_->setScaleY(scale);
    }
    if (ring_) ring_->setSpriteScale(scale);
    selector_->setSpriteScale(scale);
}

// ---- Per frame ----

void BotObject2::placeAt_(float fraction) {
    setPosition(zone_.getAlignPosition(column_, row_, targetColumn_, targetRow_, fraction));
    // The marker is placed from the bot's position and does not move along by itself, so each move
    // has to place it again.
    updateMarkerPosition();
}

void BotObject2::chooseStep_(float dt) {
    column_ = targetColumn_;
    row_ = targetRow_;
    // An idle (or no) kind always moves on; a moving one rests one step in ten.
    if (unsigned(kind_) > 3 || Utils::getRandom(0, 9) != 0) {
        // Collecting the open fields first gives each the same chance. A field id of 0 is closed,
        // and the bounds are tested before the id is read. At column 0, row 0 the directions 1 and
        // 3 leave the grid, so at most 0 and 2 remain.
        int free[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            int const c = column_ + kKinds[d].column, r = row_ + kKinds[d].row;
            if (c >= 0 && c < zone_.getColumns() && r >= 0 && r < zone_.getRows() &&
                zone_.getFieldID(c, r) != 0)
                free[count++] = d;
        }
        if (count == 0) {
            // Boxed in, the bot idles with its target unchanged and looks again after one
            // stepDuration_.
            playAnim(6);
        } else {
            int const d = free[Utils::getRandom(0, count - 1)];
            playAnim(d);
            targetColumn_ = column_ + kKinds[d].column;
            targetRow_ = row_ + kKinds[d].row;
        }
    } else {
        // The rest keeps the direction, as when 2 becomes 6, and lasts one step because the target
        // stays the same.
        playAnim(kind_ + 4);
    }
    placeAt_(0);
    // The frame that turns is the new step's first: a step of d seconds
    // takes d seconds of frames, with no frame standing at its start.
    stepTime_ = dt;
}

void BotObject2::clientUpdate(float dt) {
    // This stands ahead of the return below, so a respawn counts down even while the bot has no
    // movie.
    respawnTimer_.update();
    if (definition_ && !body_ && !selectorPlayer_ && !movieFile_.empty() &&
        definition_->IsLoaded()) {
        definition_->PrepareTextures();
        CreatePlayers();
    }
    if (!view_ || !body_ || !selectorPlayer_) return;
    if (frozen_) {
        // Started only from -1, since playAnim() on each frame would stop and restart the
        // animation.
        if (kind_ == -1) playAnim(frozenDirection_);
    } else if (fightId_.empty() && zone_.isInit()) {
        // With a step of 0.5 and frames of 0.125 the bot is placed at 0, 0.25, 0.5 and 0.75 of the
        // way, and the fifth frame chooses the next step.
        if (stepTime_ < stepDuration_) {
            placeAt_(stepTime_ / stepDuration_);
            stepTime_ += dt;
        } else {
            chooseStep_(dt);
        }
    }
    body_->setTimeScale(float(animSpeed_));
    MapObject::clientUpdate(dt);
}

// ---- Events, respawn ----

void BotObject2::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kSpellOnBot && getEventData<int>(data, "botId", 0) == botId_ &&
        getEventData<int>(data, "areaId", 0) == areaId_) {
        if (int const spell = getEventData<int>(data, "spellItemTplId", 0); spell != 0) {
            createVideoEffect(spell);
            if (video_) {
                // The bot holds the video and the video holds this function, so a strong pointer
                // here would keep both alive. The weak one also covers a bot that is gone before
                // the video ends.
                std::weak_ptr<engine::Node> self = weak_from_this();
                video_->setOnEndPlayingFunction([self] {
                    if (auto node = self.lock())
                        static_cast<BotObject2&>(*node).initiateFictiveRespawn();
                });
                video_->playVideo(false, 0);
            }
        }
    } else if (evt == EvtResourceData && !definition_ && !movieFile_.empty() &&
               getEventData<std::string>(data, "url", {}) == movieFile_ &&
               getEventData<bool>(data, "success", false)) {
        auto bytes = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
        std::vector<char> copy;
        if (bytes) copy.assign(bytes->bytes(), bytes->bytes() + bytes->size());
        definition_ =
            TAnimationsManager::GetSharedInstance().addDefinition(std::move(copy), movieFile_);
        listenFiles_(false);
    }
    MapObject::onEvent(evt, sender, data);
}

void BotObject2::initiateFictiveRespawn() {
    // A bot from a link uses the times its text gave; another uses the fixed limits, unless its
    // template forbids respawning.
    if (botId_ == 0 && areaLinkId_ != 0) {
        initiateFictiveRespawn(minRespawn_, maxRespawn_);
        return;
    }
    BotTpl const* tpl = World::sharedInstance().getBotTplById(botTplId_);
    if (tpl && !tpl->get<"noRespawn">()) initiateFictiveRespawn(kRespawnMin, kRespawnMax);
}

void BotObject2::initiateFictiveRespawn(double minimum, double maximum) {
    // Only a real range with a positive end is accepted: 5 to 5 and -5 to -1 are refused, and so
    // is NaN, which fails these comparisons.
    if (!(minimum < maximum) || !(minimum > 0 || maximum > 0)) return;
    // A respawn already counting down keeps its one hiding: the map respawns
    // its last selected monster on every resume.
    if (respawnTimer_.isActive()) return;
    // A range of 10 to 30 with r at 0.25 gives a wait of 15. The cap on r keeps the wait from
    // passing maximum.
    double const r = std::fmin(double(Utils::mathRandom()), 1.0);
    respawnTimer_.init(Morvik::ServerTime::now() + minimum + (maximum - minimum) * r);
    incInvisibilityLevel();
    respawnTimer_.setOnCompleteTimerFunction([this] { decInvisibilityLevel(); });
}

// ---- Suspension ----

void BotObject2::resume() {
    if (!suspended_) return;
    reloadResources();
    // This answers the raise in suspend(). The one made by reloadResources() is answered in
    // CreatePlayers().
    decInvisibilityLevel();
}

void BotObject2::suspend() {
    if (!suspended_) incInvisibilityLevel();
    MapObject::suspend();
    listenSpells_(false);
    listenFiles_(false);
    if (body_) body_->Stop();
    // If a frozen bot kept its old kind, clientUpdate() would not turn the new body to
    // frozenDirection_ after a resume.
    kind_ = -1;
    // The nodes are detached before the resets below, as the list holds plain pointers that need
    // them alive.
    for (auto* node : {static_cast<engine::Node*>(body_.get()),
                       static_cast<engine::Node*>(selectorPlayer_.get()), hitNode_.get()})
        if (node) view_->removeChild(node->shared_from_this(), true);
    body_.reset();
    selectorPlayer_.reset();
    hitNode_.reset();
    circleHit_ = false;
    definition_.reset();
    movieFile_.clear();
}

// ---- Selection, marker, fog ----

void BotObject2::refreshSelector() {
    selector_->setIsVisible(selected_ || mouseOver_);
    selector_->setOpacity(selected_ ? 255 : 128);
}

void BotObject2::setIsMouseOver(bool over) {
    mouseOver_ = over;
    refreshSelector();
}

void BotObject2::setIsSelected(bool selected) {
    selected_ = selected;
    refreshSelector();
    marker_->setIsHilight(selected);
}

bool BotObject2::isIntersect(engine::Point const& point) {
    if (!selectorPlayer_ || !hitNode_) return false;
    engine::Size const s = hitNode_->getContentSize();
    engine::Point const a = hitNode_->convertToWorldSpace({0, 0});
    engine::Point const b = hitNode_->convertToWorldSpace({s.width, s.height});
    // Small shapes use a circle of radius 40 round the centre, larger ones the box without its
    // edges. The minima and maxima are needed because a mirrored view swaps the corners.
    if (circleHit_) {
        float const cx = std::fmin(a.x, b.x) + s.width * 0.5f;
        float const cy = std::fmin(a.y, b.y) + s.height * 0.5f;
        float const dx = point.x - cx, dy = point.y - cy;
        return dx * dx + dy * dy < 1600;
    }
    return point.x > std::fmin(a.x, b.x) && point.x < std::fmax(a.x, b.x) &&
           point.y > std::fmin(a.y, b.y) && point.y < std::fmax(a.y, b.y);
}

bool BotObject2::isOnCurrentArea() {
    // A bot from a link leaves the answer to the base class; another one compares its own area
    // with the player's.
    if (botId_ == 0 && areaLinkId_ != 0) return MapObject::isOnCurrentArea();
    return areaId_ == World::sharedInstance().user().getAreaId();
}

void BotObject2::refreshFogState() {
    if (!body_) return;
    // A ghost keeps its alpha of 0.8 in the fog and out of it, and does not take tint_, which is
    // for the other bots on the current area.
    float const alpha = ghost_ ? 0.8f : 1.0f;
    if (!isOnCurrentArea())
        body_->SetColorForMultiplication(0.4f, 0.4f, 0.4f, alpha);
    else if (ghost_)
        body_->SetColorForMultiplication(1, 1, 1, 0.8f);
    else
        body_->SetColorForMultiplication(tint_[0], tint_[1], tint_[2], tint_[3]);
}

void BotObject2::updateMarkerPosition() {
    engine::Point const at = getPosition();
    if (!taskHilight_.empty()) {
        // The task marker goes above the picture: a scale of 0.5 and a height of 120 lift it by
        // 50. The absolute value keeps a negative scale from pushing it down.
        float const lift = std::fabs(scale_ * zoneScale_) * movieSize_.height - 10;
        marker_->setPosition(int(at.x + taskOffset_.x), int(taskOffset_.y + at.y + lift), 33);
    } else if (!defaultHilight_.empty()) {
        marker_->setPosition(int(at.x + iconOffset_.x), int(at.y + iconOffset_.y), 33);
    }
}

void BotObject2::setFollow(bool follow) {
    MapObject::setFollow(follow);
    // Without a zone a walking bot has no settled place yet, so the camera stays put and
    // updateZones() repeats the call. The marker is placed before the camera moves because its
    // bottom edge is the aim: left 100 and width 40 give x 120.
    if (!follow || !(frozen_ || zone_.isInit())) return;
    updateMarkerPosition();
    if (GUIMainArea* area = mainArea())
        area->followCameraToPosition(
            {float(marker_->getLeft()) + float(marker_->getWidth()) / 2, float(marker_->getBottom())});
}
