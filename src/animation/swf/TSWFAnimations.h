// SWF movies on screen, over the SWF kit: a loaded movie shared by file name
// (TSWFDefinition, registered in TAnimationsManager), one independent
// instance of it showing a single symbol (TSWFAnimation), the node that draws
// an animation (TSWFPlayer, TSWFButtonPlayer), and the loader a screen keeps
// to get a movie by name (TSWFLoader).
//
// Kit positions are twips; every pixel value here is twips / 20. A shown
// symbol has its registration point at the centre of its animation's stage,
// and a player's node scale of half the stage size maps that centre to the
// node's position 1:1 in pixels (SWF y grows downwards).
//
// Movie names reach the file reader only when they are safe relative paths or
// https addresses on a game host; movie scripts never run. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/swf/Kit.h"
#include "platform/swf/abc/AbcTokens.h"
#include "platform/swf/instance/Root.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Data;
class Texture;
} // namespace engine

class render_handler_ogles;

// One named instance of the flattened instance table.
struct CharacterInfo {
    int id = 0;
    int depth = 0;
    swf::Matrix matrix;
};

class TSWFDefinition : public std::enable_shared_from_this<TSWFDefinition> {
public:
    TSWFDefinition(std::shared_ptr<engine::Data> const& data, std::string fileName);
    // The player opens the file itself, through the registry's opener.
    explicit TSWFDefinition(std::string fileName);
    TSWFDefinition(TSWFDefinition const&) = delete;
    TSWFDefinition& operator=(TSWFDefinition const&) = delete;

    void Init();
    swf::Ref<swf::Player> const& GetPlayer() const { return m_player; }
    std::string GetFileName() const { return m_fileName; }
    swf::MovieDefinition* GetMovie() const { return m_movie.get(); }

    void reloadAllImages(std::shared_ptr<engine::Data> const& data);
    swf::Ref<swf::Root> CreateAnimationInstance();
    void PrepareTextures();
    bool IsPrepared() const { return m_movie && m_movie->isPrepared(); }
    bool IsLoaded() const { return m_movie && m_movie->isLoaded(); }

    void GetObjectsSet(std::string const& prefix, std::set<std::string>& set) const;
    std::shared_ptr<engine::Texture> GetFirstTextureForObject(std::string const& clipName,
                                                              std::string const& objectName,
                                                              std::string const& subObjectName);
    engine::Size GetSize(std::string const& clipName, std::string const& objectName);
    engine::Point GetAbsoluteOriginForObject(std::string const& clipName,
                                             std::string const& objectName,
                                             std::string const& subObjectName);
    CharacterInfo const* GetObjectInfo(std::string const& key) const;
    // The first script block whose tokens name the mini-game unit; null when
    // no block does or its token list is empty.
    swf::AbcBlock const* GetMiniGameBlock() const;
    std::map<std::string, CharacterInfo> const& GetInstances() const { return m_instances; }

private:
    std::string m_fileName;
    swf::Ref<swf::MovieDefinition> m_movie;
    std::vector<std::shared_ptr<engine::Texture>> m_textures;
    swf::Ref<swf::Player> m_player;
    swf::Ref<swf::Root> m_root;
    std::map<std::string, CharacterInfo> m_instances;
};

class TSWFAnimation {
public:
    explicit TSWFAnimation(std::shared_ptr<TSWFDefinition> definition);
    ~TSWFAnimation();
    TSWFAnimation(TSWFAnimation const&) = delete;
    TSWFAnimation& operator=(TSWFAnimation const&) = delete;

    bool SetMovieClip(std::string const& name, bool force, bool instantiate);
    bool SetObject(std::string const& name);
    // "" keeps the shown object itself (false when nothing is shown).
    bool SetSubObject(std::string const& name, bool instantiate);
    bool SetSpriteInstanceObject(swf::SpriteInstance* sprite, std::string const& name,
                                 bool instantiate);
    bool SetCharacter(std::string const& key);
    static swf::SpriteInstance* getSpriteInstance(swf::SpriteInstance* sprite,
                                                  std::string const& name);
    void InstanciateSprite(swf::SpriteInstance* sprite);

    void GetInstancesMap(std::map<std::string, CharacterInfo>& table);
    void FormInstancesMap(swf::SpriteInstance* sprite, std::string const& prefix,
                          std::map<std::string, CharacterInfo>& table);

    void RefreshSizeAndOrigin();
    engine::Size GetSize() const { return m_size; }
    void GetSize(engine::Size& size) const { size = m_size; }
    engine::Point GetOrigin() const { return m_origin; }
    void GetOrigin(engine::Point& origin) const { origin = m_origin; }
    engine::Point GetAbsoluteOrigin() const { return m_absoluteOrigin; }
    void GetMovieSize(engine::Size& size) const;
    engine::Point GetScale() const { return m_scale; }
    int GetDepth() const { return m_depth; }
    // a, b, c, d, then the translation in pixels.
    float const* GetTransform() const { return m_transform; }
    // The same placement as the movie's matrix, in twips.
    swf::Matrix const& GetMatrix() const { return m_matrix; }
    bool IsFinished() const { return m_finished; }

    void GoToBegining();
    void GoToFrame(int frame);
    void SetPlayState();
    void SetStopState();
    void SetRandomFrame();
    bool JumpToLabel(std::string const& label);
    bool JumpToObjectLabel(std::string const& label);
    bool GetLabelsVector(std::vector<std::string>& labels) const;

    void SetButtonState(int state);
    int GetBlendMode() const;

    std::shared_ptr<engine::Texture> GetFirstTexture(swf::SpriteInstance* sprite) const;
    std::shared_ptr<engine::Texture> GetFirstTextureForObject() const;

    void Update(float dt, bool advance, bool loop);

    swf::SpriteInstance* GetMovieClip() const { return m_movieClip.get(); }
    swf::DisplayObject* GetObject() const { return m_object.get(); }
    std::string const& GetMovieClipName() const { return m_movieClipName; }
    // The shown object's current frame (0 when it is not a sprite).
    int getFrame() const;

private:
    swf::DisplayObject* place(int characterId, swf::Matrix const& matrix, int clipDepth,
                              int blendMode);
    swf::Matrix centred() const;
    void takeSourceMatrix(swf::Matrix const& m);
    struct TableWalk;
    void formInstances(swf::SpriteInstance* sprite, std::string const& prefix, TableWalk& walk);
    // A sprite entered under `key`: walked at each of its labels, or once
    // when it has none.
    void formLabelled(swf::SpriteInstance* sprite, std::string const& key, TableWalk& walk);
    void instanciate(swf::SpriteInstance* sprite, std::vector<int>& path);
    swf::SpriteInstance* objectSprite() const;

    swf::Ref<swf::SpriteInstance> m_movieClip;
    std::string m_movieClipName;
    swf::Ref<swf::DisplayObject> m_object;
    bool m_finished = false;
    int m_depth = 0;
    engine::Size m_size;
    engine::Point m_origin;
    engine::Point m_absoluteOrigin;
    swf::Ref<swf::Player> m_player;
    swf::Ref<swf::Root> m_root;
    engine::Point m_scale{1, 1};
    std::shared_ptr<TSWFDefinition> m_definition;
    float m_transform[6] = {1, 0, 0, 1, 0, 0};
    swf::Matrix m_matrix;
};

class TSWFPlayer : public engine::Node {
public:
    TSWFPlayer(std::shared_ptr<TSWFAnimation> animation, std::string clipName,
               std::string objectName, std::string label);
    ~TSWFPlayer() override;

    static std::shared_ptr<TSWFPlayer> swfPlayer(std::shared_ptr<TSWFDefinition> definition,
                                                 std::string const& clipName,
                                                 std::string const& objectName,
                                                 std::string const& label);
    static std::shared_ptr<TSWFPlayer> swfPlayer(std::shared_ptr<TSWFDefinition> definition,
                                                 std::string const& key);

    std::shared_ptr<TSWFAnimation> const& GetAnimation() const { return m_animation; }
    void GetSize(engine::Size& size) const { m_animation->GetSize(size); }
    engine::Size GetSize() const { return m_animation->GetSize(); }
    int GetState() const { return m_state; }
    bool GetLoop() const { return m_loop; }
    // A player that does not loop plays its clip once and holds the last
    // frame; its animation then reports IsFinished.
    void SetLoop(bool loop) { m_loop = loop; }
    std::string const& GetLabel() const { return m_label; }
    std::string const& GetObjectName() const { return m_objectName; }
    std::string const& getObjectName() const { return m_objectName; }
    // The multiply colour set last (1, 1, 1, 1 when off).
    engine::Color4F getColorForMultiplication() const {
        return {m_multiplyColor[0], m_multiplyColor[1], m_multiplyColor[2], m_multiplyColor[3]};
    }

    bool Play(std::string const& label, bool loop, bool randomFrame);
    void SetPlayState() { m_state = 2; }
    void Pause() { m_state = 1; }
    void Stop();
    bool SetObject(std::string const& name);
    bool SetSubObject(std::string const& name);
    void SetBlendParams(std::uint32_t src, std::uint32_t dst);
    bool HasCustomBlend() const { return m_customBlend; }
    void SetColorForMultiplication(float r, float g, float b, float a);
    bool HasMultiplyColor() const { return m_hasMultiplyColor; }
    void setSimpleRectTextureMode(bool on) { m_simpleRectTextures = on; }

    void clientUpdate(float dt) override;
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

protected:
    template <class P>
    static std::shared_ptr<P> make(std::shared_ptr<TSWFDefinition> definition,
                                   std::string const& clipName, std::string const& objectName,
                                   std::string const& label);
    template <class P>
    static std::shared_ptr<P> makeFromKey(std::shared_ptr<TSWFDefinition> definition,
                                          std::string const& key, bool keepClipName);

    int m_state = 0;
    bool m_loop = true;
    std::shared_ptr<TSWFAnimation> m_animation;
    std::string m_movieClipName;
    std::string m_objectName;
    std::string m_label;
    float m_dt = 0;
    bool m_customBlend = false;
    std::uint32_t m_blendSrc = 0, m_blendDst = 0;
    float m_multiplyColor[4] = {1, 1, 1, 1};
    bool m_hasMultiplyColor = false;
    bool m_simpleRectTextures = false;
};

class TSWFButtonPlayer : public TSWFPlayer {
public:
    using TSWFPlayer::TSWFPlayer;
    ~TSWFButtonPlayer() override;

    static std::shared_ptr<TSWFButtonPlayer>
    swfButtonPlayer(std::shared_ptr<TSWFDefinition> definition, std::string const& clipName,
                    std::string const& objectName, std::string const& label);
    static std::shared_ptr<TSWFButtonPlayer>
    swfButtonPlayer(std::shared_ptr<TSWFDefinition> definition, std::string const& key);
    void SetButtonState(int state) { m_animation->SetButtonState(state); }
};

// Re-creates one movie's textures after a lost GL context: reads the file
// again, hands the bytes to the kit and re-makes the textures once it has
// read them.
class DefinitionReiniter : public EventListener {
public:
    explicit DefinitionReiniter(std::shared_ptr<TSWFDefinition> definition);
    ~DefinitionReiniter() override;
    void onEvent(Evt evt, EventDispatcher* dispatcher, EventData const& data) override;
    void update();
    bool isActive() const { return m_active; }

private:
    bool m_active = true;
    bool m_waitingForLoad = false;
    std::shared_ptr<TSWFDefinition> m_definition;
};

class TAnimationsManager {
public:
    TAnimationsManager();
    ~TAnimationsManager();
    TAnimationsManager(TAnimationsManager const&) = delete;
    TAnimationsManager& operator=(TAnimationsManager const&) = delete;

    static TAnimationsManager& GetSharedInstance();
    static void ResetSharedInstance();
    // Whether the name may go to the file reader: a safe relative path, or
    // https on one of the game's hosts.
    static bool isReadableName(std::string const& fileName);

    std::shared_ptr<TSWFDefinition> addDefinition(std::shared_ptr<engine::Data> const& data,
                                                  std::string const& fileName);
    std::shared_ptr<TSWFDefinition> addDefinition(std::vector<char> bytes,
                                                  std::string const& fileName);
    std::shared_ptr<TSWFDefinition> getDefinitionByName(std::string const& fileName) const;
    void removeDefinition(std::shared_ptr<TSWFDefinition> const& definition);
    void removeUnusedDefinitions();
    void reinitAllTextures();
    void update();
    void reset();
    render_handler_ogles* getRender() const { return m_render.get(); }
    std::size_t getReinitersCount() const { return m_reiniters.size(); }

private:
    static std::shared_ptr<TAnimationsManager> m_sharedInstance;

    std::map<std::string, std::shared_ptr<TSWFDefinition>> m_definitions;
    std::list<std::shared_ptr<DefinitionReiniter>> m_reiniters;
    std::unique_ptr<render_handler_ogles> m_render;
    swf::Ref<swf::Player> m_player;
    std::unique_ptr<swf::GlyphProvider> m_glyphs;
};

class TSWFLoader : public EventListener {
public:
    TSWFLoader() = default;
    ~TSWFLoader() override;

    bool startLoad(std::string const& fileName);
    void setOnLoadCompleteFunc(std::function<void()> function) {
        m_onLoadComplete = std::move(function);
    }
    // Called once the movie's file is reported unreadable or its download
    // failed; the loader then waits for nothing more.
    void setOnLoadFailFunc(std::function<void()> function) { m_onLoadFail = std::move(function); }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return m_definition; }
    void update();
    void onEvent(Evt evt, EventDispatcher* dispatcher, EventData const& data) override;
    void reset();

private:
    std::shared_ptr<TSWFDefinition> m_definition;
    bool m_waitingForLoad = false;
    std::string m_fileName;
    std::function<void()> m_onLoadComplete;
    std::function<void()> m_onLoadFail;
};
