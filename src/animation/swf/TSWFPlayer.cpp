/*
 * Plays SWF movies as scene nodes, and loads, shares and refreshes the definitions behind them. A
 * loader takes a definition from the manager's map or has the file read; the bytes arrive with an
 * EvtResourceData event, and a later update call prepares the textures and reports completion.
 * Static factories then build players, each with its own animation over the shared definition.
 * Movie time moves in draw, by the step clientUpdate stored. The manager owns the render handler
 * that draw reaches through the kit's global pointer.
 */
#include "animation/swf/SwfRenderHandler.h"
#include "animation/swf/TSWFAnimations.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "network/shards/Shards.h"
#include "platform/base/FileUtils.h"
#include "resources/io/ResourceManager.h"

#include <cstdio>

namespace {

// The pair that draw puts back after a player has used blend factors of its own.
constexpr std::uint32_t kGlOne = 1, kGlOneMinusSrcAlpha = 771;

// A file result for `fileName`: true with the bytes when it succeeded.
bool readResult(EventData const& data, std::string const& fileName,
                std::shared_ptr<engine::Data>& bytes) {
    // Resource events are not addressed to one listener, so the url picks out the wanted file.
    // Another file's result and a failed read both give false; a caller that must tell them apart,
    // like TSWFLoader::onEvent, checks for failure first.
    std::string const* url = findEventData<std::string>(data, "url");
    bool const* success = findEventData<bool>(data, "success");
    if (!url || !success || !*success || *url != fileName) return false;
    bytes = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
    return true;
}

// Scales by half the stage size: a 640 by 480 stage gives 320 and 240. The player must already
// hold its animation.
void scaleToStage(TSWFPlayer& player) {
    engine::Size stage;
    player.GetAnimation()->GetMovieSize(stage);
    player.setScaleX(stage.width * 0.5f);
    player.setScaleY(stage.height * 0.5f);
}

} // namespace

// ---- TSWFPlayer ----

TSWFPlayer::TSWFPlayer(std::shared_ptr<TSWFAnimation> animation, std::string clipName,
                       std::string objectName, std::string label)
    : m_animation(std::move(animation)), m_movieClipName(std::move(clipName)),
      m_objectName(std::move(objectName)), m_label(std::move(label)) {}

TSWFPlayer::~TSWFPlayer() = default;

// Returns null when the definition is missing, the clip or label cannot be selected, or a named
// object cannot be placed. The template body lives in this source file, so a new player type has
// to be instantiated here too.
template <class P>
std::shared_ptr<P> TSWFPlayer::make(std::shared_ptr<TSWFDefinition> definition,
                                    std::string const& clipName, std::string const& objectName,
                                    std::string const& label) {
    if (!definition) return nullptr;
    auto animation = std::make_shared<TSWFAnimation>(std::move(definition));
    if (!animation->SetMovieClip(clipName, false, true)) return nullptr;
    // The jump comes before the object is placed, the same order Play uses. An empty label counts
    // as a successful jump.
    bool const jumped = label.empty() || animation->JumpToLabel(label);
    if (!objectName.empty()) {
        if (!animation->GetMovieClip()) return nullptr;
        bool const placed =
            animation->SetSpriteInstanceObject(animation->GetMovieClip(), objectName, true);
        if (!placed || !jumped) return nullptr;
    } else if (!jumped) {
        return nullptr;
    }
    auto player = std::make_shared<P>(std::move(animation), clipName, objectName, label);
    scaleToStage(*player);
    return player;
}

// Selects the content by a single key. With keepClipName the key is also stored as the clip name,
// which Play and SetObject later hand to SetMovieClip.
template <class P>
std::shared_ptr<P> TSWFPlayer::makeFromKey(std::shared_ptr<TSWFDefinition> definition,
                                           std::string const& key, bool keepClipName) {
    if (!definition) return nullptr;
    auto animation = std::make_shared<TSWFAnimation>(std::move(definition));
    if (!animation->SetCharacter(key)) return nullptr;
    // The name has to be read before the animation pointer is moved into the player.
    std::string object = animation->GetObject() ? animation->GetObject()->getName() : "";
    auto player = std::make_shared<P>(std::move(animation), keepClipName ? key : std::string(),
                                      std::move(object), std::string());
    scaleToStage(*player);
    return player;
}

std::shared_ptr<TSWFPlayer> TSWFPlayer::swfPlayer(std::shared_ptr<TSWFDefinition> definition,
                                                  std::string const& clipName,
                                                  std::string const& objectName,
                                                  std::string const& label) {
    return make<TSWFPlayer>(std::move(definition), clipName, objectName, label);
}

std::shared_ptr<TSWFPlayer> TSWFPlayer::swfPlayer(std::shared_ptr<TSWFDefinition> definition,
                                                  std::string const& key) {
    return makeFromKey<TSWFPlayer>(std::move(definition), key, true);
}

// A non-empty label that differs from the current one selects the clip again, jumps and puts the
// object back. With an empty or unchanged label the position stays, unless randomFrame is set, and
// only loop flag and state change. A failed jump returns false and leaves m_label, m_loop and
// m_state as they were.
bool TSWFPlayer::Play(std::string const& label, bool loop, bool randomFrame) {
    if (!label.empty() && label != m_label) {
        m_animation->SetMovieClip(m_movieClipName, true, true);
        if (!m_animation->JumpToLabel(label)) {
            if (randomFrame) m_animation->SetRandomFrame();
            return false;
        }
        if (m_animation->GetMovieClip())
            m_animation->SetSpriteInstanceObject(m_animation->GetMovieClip(), m_objectName, true);
        // Stored only after the jump worked, so a repeated request for a failed label tries again.
        m_label = label;
    }
    m_loop = loop;
    // In state 2 draw passes true to Update, in state 1 false, and in state 0 it does not call
    // Update.
    if (m_state == 0 || m_state == 1) m_state = 2;
    if (randomFrame) m_animation->SetRandomFrame();
    return true;
}

void TSWFPlayer::Stop() {
    m_animation->GoToBegining();
    m_state = 0;
}

bool TSWFPlayer::SetObject(std::string const& name) {
    if (!m_animation->SetMovieClip(m_movieClipName, true, true)) return false;
    if (!m_animation->GetMovieClip() ||
        !m_animation->SetSpriteInstanceObject(m_animation->GetMovieClip(), name, true))
        return false;
    // Play places the object by this name after a label change, so it changes only once the
    // placement has worked.
    m_objectName = name;
    return true;
}

bool TSWFPlayer::SetSubObject(std::string const& name) {
    bool const ok = m_animation->SetSubObject(name, true);
    if (ok) m_objectName = name;
    return ok;
}

void TSWFPlayer::SetBlendParams(std::uint32_t src, std::uint32_t dst) {
    if (src == kGlOne && dst == kGlOneMinusSrcAlpha) return;
    m_blendSrc = src;
    m_blendDst = dst;
    m_customBlend = true;
}

void TSWFPlayer::SetColorForMultiplication(float r, float g, float b, float a) {
    m_multiplyColor[0] = r;
    m_multiplyColor[1] = g;
    m_multiplyColor[2] = b;
    m_multiplyColor[3] = a;
    // Plain white changes nothing, so draw can skip the colour calls. The comparison is exact: an
    // alpha of 0.99 already turns them on.
    m_hasMultiplyColor = !(r == 1 && g == 1 && b == 1 && a == 1);
}

void TSWFPlayer::clientUpdate(float dt) {
    // Only stored here, because the movie has to be updated inside draw, while this player's
    // render settings are in force.
    m_dt = dt;
    engine::Node::clientUpdate(dt);
}

void TSWFPlayer::draw() {
    swf::RenderHandler* render = swf::getRenderHandler();
    // Players share one handler, so the settings made here are undone after Update; otherwise a
    // tint or blend would carry over to whatever is drawn next. Without a handler the animation is
    // still updated.
    if (render) {
        if (m_customBlend) render->set_blend_params(m_blendSrc, m_blendDst);
        if (m_hasMultiplyColor)
            render->set_multiply_color(
                {m_multiplyColor[0], m_multiplyColor[1], m_multiplyColor[2], m_multiplyColor[3]});
        render->set_simple_rect_for_texture_mode(m_simpleRectTextures);
    }
    if (m_state == 1) m_animation->Update(m_dt, false, m_loop);
    if (m_state == 2) m_animation->Update(m_dt, true, m_loop);
    if (render) {
        render->set_simple_rect_for_texture_mode(false);
        if (m_hasMultiplyColor) render->set_multiply_color({1, 1, 1, 1});
        if (m_customBlend) render->set_blend_params(kGlOne, kGlOneMinusSrcAlpha);
    }
}

// ---- TSWFButtonPlayer ----

TSWFButtonPlayer::~TSWFButtonPlayer() = default;

std::shared_ptr<TSWFButtonPlayer>
TSWFButtonPlayer::swfButtonPlayer(std::shared_ptr<TSWFDefinition> definition,
                                  std::string const& clipName, std::string const& objectName,
                                  std::string const& label) {
    return make<TSWFButtonPlayer>(std::move(definition), clipName, objectName, label);
}

std::shared_ptr<TSWFButtonPlayer>
TSWFButtonPlayer::swfButtonPlayer(std::shared_ptr<TSWFDefinition> definition,
                                  std::string const& key) {
    // Unlike swfPlayer, this stores an empty clip name; the key is used only to select the
    // character.
    return makeFromKey<TSWFButtonPlayer>(std::move(definition), key, false);
}

// ---- DefinitionReiniter ----

DefinitionReiniter::DefinitionReiniter(std::shared_ptr<TSWFDefinition> definition)
    : m_definition(std::move(definition)) {
    // Listening starts before the read is requested, so the result cannot arrive unheard.
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
    std::string const name = m_definition->GetFileName();
    if (TAnimationsManager::isReadableName(name)) ResourceManager::sharedInstance().readFile(name);
}

DefinitionReiniter::~DefinitionReiniter() = default;

// Takes the first successful result for its file, starts the image reload and stops listening.
// Setting m_waitingForLoad hands the rest of the work to update.
void DefinitionReiniter::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtResourceData || m_waitingForLoad) return;
    std::shared_ptr<engine::Data> bytes;
    if (!readResult(data, m_definition->GetFileName(), bytes)) return;
    m_definition->reloadAllImages(bytes);
    m_waitingForLoad = true;
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
}

// Polled by the manager until the definition reports that it is loaded. Clearing m_active then
// lets the manager drop this object on its next pass.
void DefinitionReiniter::update() {
    if (!m_waitingForLoad || !m_definition->IsLoaded()) return;
    m_waitingForLoad = false;
    if (!m_definition->IsPrepared()) m_definition->GetMovie()->reinitTextures();
    m_active = false;
}

// ---- TAnimationsManager ----

std::shared_ptr<TAnimationsManager> TAnimationsManager::m_sharedInstance;

TAnimationsManager::TAnimationsManager() {
    m_player.reset(new swf::Player());
    m_player->setForceRealtimeFrameRate(true);
    // The kit opens movies by path only when the path stays inside the
    // game's files.
    swf::setFileOpener([](char const* path) -> std::FILE* {
        if (!path || !Utils::isSafeRelativePath(path)) return nullptr;
        return std::fopen(path, "rb");
    });
    if (swf::getVerboseParse()) swf::setLogCallback({});
    m_render = std::make_unique<render_handler_ogles>();
    // The kit receives plain pointers while this object keeps ownership, which is why the
    // destructor has to unhook them.
    swf::setRenderHandler(m_render.get());
    m_glyphs.reset(swf::createGlyphProvider());
    swf::setGlyphProvider(m_glyphs.get());
    m_render->open();
    m_render->set_antialiased(true);
}

TAnimationsManager::~TAnimationsManager() {
    // The handler is unhooked before it is destroyed, and only if it is still this manager's own;
    // one installed by somebody else stays. The glyph provider is treated the same way.
    if (swf::getRenderHandler() == m_render.get()) swf::setRenderHandler(nullptr);
    m_render.reset();
    swf::setLogCallback({});
    swf::setFileOpener({});
    if (swf::getGlyphProvider() == m_glyphs.get()) swf::setGlyphProvider(nullptr);
    m_glyphs.reset();
    m_player.reset();
    m_reiniters.clear();
    m_definitions.clear();
}

TAnimationsManager& TAnimationsManager::GetSharedInstance() {
    if (!m_sharedInstance) m_sharedInstance = std::make_shared<TAnimationsManager>();
    return *m_sharedInstance;
}

// The next GetSharedInstance call builds a new manager, so a reference kept from an earlier call
// must not be used after this.
void TAnimationsManager::ResetSharedInstance() {
    m_sharedInstance.reset();
}

bool TAnimationsManager::isReadableName(std::string const& fileName) {
    constexpr char kHttps[] = "https://";
    if (fileName.rfind(kHttps, 0) == 0) {
        // sizeof counts the closing zero, so start is 9 - 1 = 8, the first character of the host.
        // Everything up to the next slash, a port included, goes to isGameHost. A name with no
        // slash there, or with an empty host, is refused.
        std::size_t const start = sizeof(kHttps) - 1;
        std::size_t const slash = fileName.find('/', start);
        if (slash == std::string::npos || slash == start) return false;
        return Morvik::Shard::isGameHost(fileName.substr(start, slash - start));
    }
    // The prefix test above is case-sensitive, so other schemes and other spellings of this one
    // end here and are refused for their "://".
    return fileName.find("://") == std::string::npos && Utils::isSafeRelativePath(fileName);
}

std::shared_ptr<TSWFDefinition>
TAnimationsManager::addDefinition(std::shared_ptr<engine::Data> const& data,
                                  std::string const& fileName) {
    // The first definition under a name wins: later bytes for it are ignored and the existing
    // object is returned, so users of one file share it.
    if (auto present = getDefinitionByName(fileName)) return present;
    auto definition = std::make_shared<TSWFDefinition>(data, fileName);
    m_definitions[fileName] = definition;
    return definition;
}

std::shared_ptr<TSWFDefinition> TAnimationsManager::addDefinition(std::vector<char> bytes,
                                                                  std::string const& fileName) {
    if (auto present = getDefinitionByName(fileName)) return present;
    return addDefinition(std::make_shared<engine::Data>(std::move(bytes)), fileName);
}

std::shared_ptr<TSWFDefinition>
TAnimationsManager::getDefinitionByName(std::string const& fileName) const {
    auto it = m_definitions.find(fileName);
    return it == m_definitions.end() ? nullptr : it->second;
}

// Only the map entry goes; players or loaders that hold the definition keep it alive.
void TAnimationsManager::removeDefinition(std::shared_ptr<TSWFDefinition> const& definition) {
    if (definition) m_definitions.erase(definition->GetFileName());
}

void TAnimationsManager::removeUnusedDefinitions() {
    for (auto it = m_definitions.begin(); it != m_definitions.end();) {
        // A count of 1 means the map is the only owner. A loader, an animation or a reiniter that
        // holds the definition raises the count and keeps the entry.
        if (it->second && it->second.use_count() == 1)
            it = m_definitions.erase(it);
        else
            ++it;
    }
}

void TAnimationsManager::reinitAllTextures() {
    // Pruning first avoids reading files again that nobody uses. Clearing the list drops refreshes
    // still under way, since each remaining definition gets a new one.
    removeUnusedDefinitions();
    m_reiniters.clear();
    for (auto const& [name, definition] : m_definitions)
        if (definition) m_reiniters.push_back(std::make_shared<DefinitionReiniter>(definition));
}

void TAnimationsManager::update() {
    removeUnusedDefinitions();
    for (auto it = m_reiniters.begin(); it != m_reiniters.end();) {
        if ((*it)->isActive()) {
            (*it)->update();
            // An entry that finishes in this call stays in the list until the next update finds it
            // inactive.
            ++it;
        } else {
            it = m_reiniters.erase(it);
        }
    }
}

void TAnimationsManager::reset() {
    m_definitions.clear();
    m_reiniters.clear();
}

// ---- TSWFLoader ----

TSWFLoader::~TSWFLoader() {
    reset();
}

bool TSWFLoader::startLoad(std::string const& fileName) {
    // Asking again for the file already held starts no new read; the result says whether its
    // textures still have to be prepared.
    if (fileName == m_fileName && m_definition) return !m_definition->IsPrepared();
    m_fileName = fileName;
    m_definition.reset();
    auto found = TAnimationsManager::GetSharedInstance().getDefinitionByName(fileName);
    if (found) {
        m_definition = found;
        if (found->IsPrepared() && m_onLoadComplete) {
            m_waitingForLoad = false;
            // A copy: the callback may reset this loader, which drops it.
            auto const done = m_onLoadComplete;
            done();
            return false;
        }
        // Somebody else added this definition and it is not ready yet, so update finishes it as if
        // this loader had read it.
        if (!found->IsPrepared()) m_waitingForLoad = true;
        return true;
    }
    m_waitingForLoad = false;
    // Removing first keeps a second startLoad, made while a read is pending, from registering the
    // loader twice.
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
    // A name that could leave the game's files is never read: the loader
    // then waits, as for a file that cannot be read.
    if (TAnimationsManager::isReadableName(fileName))
        ResourceManager::sharedInstance().readFile(fileName);
    return true;
}

void TSWFLoader::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtResourceData || m_fileName.empty() || m_definition) return;
    std::string const* url = findEventData<std::string>(data, "url");
    bool const* success = findEventData<bool>(data, "success");
    // Failure is handled apart from readResult, which would only answer false and leave the fail
    // callback uncalled.
    if (url && *url == m_fileName && success && !*success) {
        Model::sharedInstance()->removeEventListener(EvtResourceData, this);
        // A copy: the callback may reset this loader, which drops it.
        if (auto const failed = m_onLoadFail) failed();
        return;
    }
    std::shared_ptr<engine::Data> bytes;
    if (!readResult(data, m_fileName, bytes)) return;
    m_definition = TAnimationsManager::GetSharedInstance().addDefinition(bytes, m_fileName);
    m_waitingForLoad = true;
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
}

void TSWFLoader::update() {
    if (!m_definition || m_fileName.empty() || !m_waitingForLoad ||
        m_definition->GetFileName() != m_fileName || !m_definition->IsLoaded())
        return;
    // Cleared before the callback runs: the callback may call startLoad, and clearing the flag
    // afterwards would cancel that new wait.
    m_waitingForLoad = false;
    if (!m_definition->IsPrepared()) m_definition->PrepareTextures();
    if (auto const done = m_onLoadComplete) done();
}

// With an empty file name, onEvent and update do nothing until the next startLoad. The callbacks
// are dropped as well and must be set again.
void TSWFLoader::reset() {
    m_definition.reset();
    m_waitingForLoad = false;
    m_fileName.clear();
    m_onLoadComplete = nullptr;
    m_onLoadFail = nullptr;
}
