/*
 * Opens a movie through its own kit player and shows single symbols of it, one animation at a
 * time. An animation makes its own root instance, puts an exported clip at depth 1 of that root,
 * then looks up a named child and places that child there by its character id, centred on the
 * stage. The definition answers size, origin and texture questions by building a scratch animation
 * and running the same steps. PrepareTextures also walks the exports into a table of dotted names,
 * which SetCharacter and GetObjectsSet rely on, so it has to run before them.
 */
#include "animation/swf/TSWFAnimations.h"

#include "platform/base/FileUtils.h"
#include "platform/engine/MatrixStack.h"
#include "platform/gl/GLState.h"
#include "platform/render/TextureCache.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <algorithm>
#include <cmath>

namespace {

// The instance table descends this many sprites at most. Depth alone does
// not bound the work (every level tries each of its labels, labels to the
// power of the depth): the walk also has the movie's work budget of steps.
constexpr int kMaxTableDepth = 16;

// Compares character ids, not instances, because a symbol that contains itself would appear as a
// new instance at each level.
bool onPath(std::vector<int> const& path, int id) {
    return std::find(path.begin(), path.end(), id) != path.end();
}

} // namespace

// ---- TSWFDefinition ----

TSWFDefinition::TSWFDefinition(std::shared_ptr<engine::Data> const& data, std::string fileName)
    : m_fileName(std::move(fileName)) {
    // Must come first, since the movie is created through m_player. With null or empty data
    // m_movie stays null, and the queries below then answer with empty results.
    Init();
    if (data && !data->empty())
        m_movie = m_player->createMovie(reinterpret_cast<std::uint8_t const*>(data->bytes()),
                                        data->size(), m_fileName);
}

TSWFDefinition::TSWFDefinition(std::string fileName) : m_fileName(std::move(fileName)) {
    Init();
    m_movie = m_player->createMovie(m_fileName);
}

void TSWFDefinition::Init() {
    m_player.reset(new swf::Player());
    m_player->setForceRealtimeFrameRate(true);
}

void TSWFDefinition::reloadAllImages(std::shared_ptr<engine::Data> const& data) {
    if (!m_movie) return;
    if (data)
        m_movie->reloadAllImages(reinterpret_cast<std::uint8_t const*>(data->bytes()),
                                 data->size());
    else
        m_movie->reloadAllImages(nullptr, 0);
}

swf::Ref<swf::Root> TSWFDefinition::CreateAnimationInstance() {
    if (!m_movie) return {};
    swf::Ref<swf::Root> root = m_movie->createInstance();
    // The first root made becomes the player's root and is kept for the definition's lifetime,
    // even if a scratch animation asked for it. Later roots belong to their callers alone.
    if (!m_root) {
        m_root = root;
        m_player->setRoot(root);
    }
    return root;
}

void TSWFDefinition::PrepareTextures() {
    if (!m_movie || m_movie->isPrepared()) return;
    m_movie->prepareTextures(m_textures);
    if (!m_instances.empty()) return; // built on the first preparation only
    // shared_from_this needs a shared_ptr that already owns this object, so this cannot be called
    // from a constructor. A movie that yields no entries leaves the table empty and is walked
    // again at its next preparation.
    TSWFAnimation scratch(shared_from_this());
    scratch.GetInstancesMap(m_instances);
}

void TSWFDefinition::GetObjectsSet(std::string const& prefix, std::set<std::string>& set) const {
    // A key longer than the prefix names what follows the prefix and one more
    // character (the dot of "tree.a", or the "s" of "trees"), when that holds
    // no dot. A key whose rest holds a dot passes over every key that shares
    // it up to that dot ("/" sorts right after "."): an export's labelled
    // keys, or those of a longer export under a short one, cost one step, so
    // each export costs its own names and the names of the exports it begins.
    std::size_t const from = prefix.size() + 1;
    // Starts past the prefix itself, so each key visited is at least one character longer and
    // `from` never exceeds its length.
    auto it = m_instances.upper_bound(prefix);
    while (it != m_instances.end() && it->first.compare(0, prefix.size(), prefix) == 0) {
        std::string const& key = it->first;
        std::size_t const dot = key.find('.', from);
        if (dot == std::string::npos) {
            set.emplace(key, from);
            ++it;
        } else {
            // With prefix "tree", the key "tree.a.x" has its dot at 6, so the search resumes at
            // "tree.a/" and lands on "tree.b" if that comes next. The target sorts after the
            // current key, so the loop moves forward each time.
            it = m_instances.lower_bound(key.substr(0, dot) + '/');
        }
    }
}

std::shared_ptr<engine::Texture>
TSWFDefinition::GetFirstTextureForObject(std::string const& clipName, std::string const& objectName,
                                         std::string const& subObjectName) {
    // The sub-object is searched for inside the object, so the order of these steps matters. If it
    // is not found, the object stays shown and its own texture is the answer.
    if (!m_movie) return {};
    TSWFAnimation scratch(shared_from_this());
    scratch.SetMovieClip(clipName, false, true);
    if (scratch.GetMovieClip())
        scratch.SetSpriteInstanceObject(scratch.GetMovieClip(), objectName, true);
    if (!subObjectName.empty()) scratch.SetSubObject(subObjectName, true);
    return scratch.GetFirstTextureForObject();
}

engine::Size TSWFDefinition::GetSize(std::string const& clipName, std::string const& objectName) {
    if (!m_movie) return {};
    TSWFAnimation scratch(shared_from_this());
    scratch.SetMovieClip(clipName, false, true);
    // An unknown clip or object gives a zero size, the same answer as an object with empty bounds.
    if (!scratch.GetMovieClip() ||
        !scratch.SetSpriteInstanceObject(scratch.GetMovieClip(), objectName, true))
        return {};
    return scratch.GetSize();
}

// Gives the child's translation in its direct parent, in pixels. For a sub-object this is not
// combined with the object's own placement, and an unknown sub-object leaves the object's origin
// as the result.
engine::Point TSWFDefinition::GetAbsoluteOriginForObject(std::string const& clipName,
                                                         std::string const& objectName,
                                                         std::string const& subObjectName) {
    if (!m_movie) return {};
    TSWFAnimation scratch(shared_from_this());
    scratch.SetMovieClip(clipName, false, true);
    if (scratch.GetMovieClip())
        scratch.SetSpriteInstanceObject(scratch.GetMovieClip(), objectName, true);
    if (!subObjectName.empty()) scratch.SetSubObject(subObjectName, true);
    return scratch.GetAbsoluteOrigin();
}

// The pointer refers into the table, which is filled by PrepareTextures; before that each key
// gives null.
CharacterInfo const* TSWFDefinition::GetObjectInfo(std::string const& key) const {
    auto it = m_instances.find(key);
    return it == m_instances.end() ? nullptr : &it->second;
}

swf::AbcBlock const* TSWFDefinition::GetMiniGameBlock() const {
    if (!m_movie) return nullptr;
    for (swf::AbcBlock const& block : m_movie->getAbcBlocks())
        if (block.miniGame && !block.tokens.empty()) return &block;
    return nullptr;
}

// ---- TSWFAnimation ----

TSWFAnimation::TSWFAnimation(std::shared_ptr<TSWFDefinition> definition)
    : m_definition(std::move(definition)) {
    // Without a definition or a movie there is no root, and the methods that place, measure or
    // draw check for that and do nothing.
    if (!m_definition) return;
    m_player = m_definition->GetPlayer();
    m_root = m_definition->CreateAnimationInstance();
    if (m_root) {
        m_root->setFrameRate(31);
        m_root->setBackgroundAlpha(0);
    }
}

TSWFAnimation::~TSWFAnimation() {
    // Display objects are let go before the root and the player they came from. Left to member
    // order, the root would be released first.
    m_movieClip.reset();
    m_object.reset();
    m_definition.reset();
    m_root.reset();
    m_player.reset();
}

swf::DisplayObject* TSWFAnimation::place(int characterId, swf::Matrix const& matrix, int clipDepth,
                                         int blendMode) {
    if (!m_root) return nullptr;
    // Clips and objects share this one slot at depth 1, so placing an object takes the place of
    // the clip it was found in.
    return m_root->getRootMovie()->placeObject(characterId, {}, 1, matrix, swf::CxForm{}, 0,
                                               clipDepth, blendMode, true);
}

// Half the stage size in twips: a stage 200 pixels wide gives 200 * 20 * 0.5 = 2000, which is 100
// pixels. Callers must have checked m_root.
swf::Matrix TSWFAnimation::centred() const {
    return swf::Matrix::translation(m_root->getStageWidth() * 20 * 0.5f,
                                    m_root->getStageHeight() * 20 * 0.5f);
}

// Keeps the placement the symbol had in its source, because the placed copy gets the centred
// matrix instead. A translation of 400 twips becomes 20 pixels in m_absoluteOrigin and m_transform
// but stays 400 in m_matrix.
void TSWFAnimation::takeSourceMatrix(swf::Matrix const& m) {
    m_absoluteOrigin = {m.m[0][2] / 20, m.m[1][2] / 20};
    m_scale = {m.getXScale(), m.getYScale()};
    m_matrix = m;
    float const t[6] = {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[0][2] / 20, m.m[1][2] / 20};
    std::copy(t, t + 6, m_transform);
}

bool TSWFAnimation::SetMovieClip(std::string const& name, bool force, bool instantiate) {
    if (!m_root) return false;
    if (m_movieClip) {
        // The clip already held is reused unless forced. In that case `instantiate` has no effect,
        // and the clip keeps whatever frame it is on.
        if (!force && m_movieClipName == name) return true;
        // The old clip goes before the new name is looked up, so an unknown name leaves the
        // animation without a clip. The next call then skips the shortcut above, even for the old
        // name.
        m_root->getRootMovie()->removeObject(1);
        m_movieClip.reset();
    }
    swf::MovieDefinition* movie = m_root->getMovieDefinition();
    int const id = movie->findExport(name);
    if (id < 0) return false;
    swf::DisplayObject* placed = place(id, swf::Matrix{}, 0, 0);
    m_movieClipName = name;
    // An export that is not a sprite gives null here and counts as failure.
    m_movieClip = placed ? placed->asSprite() : nullptr;
    if (m_movieClip && instantiate) movie->instantiateRegisteredClass(m_movieClip.get());
    return m_movieClip != nullptr;
}

bool TSWFAnimation::SetObject(std::string const& name) {
    // m_movieClip still holds the clip after an object has replaced it at depth 1, so another
    // child can be picked without setting the clip again.
    return m_movieClip && SetSpriteInstanceObject(m_movieClip.get(), name, true);
}

bool TSWFAnimation::SetSubObject(std::string const& name, bool instantiate) {
    // "" is the shown object itself: it stays, with its placement.
    if (name.empty()) {
        if (!m_object || !m_root) return false;
        if (instantiate) m_root->getMovieDefinition()->instantiateRegisteredClass(m_object.get());
        return true;
    }
    // Searches the object now shown, not the clip. On success the sub-object becomes the shown
    // object, so calling this twice goes two levels down.
    swf::SpriteInstance* sprite = objectSprite();
    return sprite && SetSpriteInstanceObject(sprite, name, instantiate);
}

bool TSWFAnimation::SetSpriteInstanceObject(swf::SpriteInstance* sprite, std::string const& name,
                                            bool instantiate) {
    if (!sprite || !m_root) return false;
    // Held by a Ref because its id, clip depth, blend mode and depth are still read while and
    // after the placement that may release its parent.
    swf::Ref<swf::DisplayObject> found = sprite->getChildByName(name);
    if (!found) return false;
    takeSourceMatrix(found->getMatrix());
    // Placing at depth 1 may drop the sprite the child came from.
    swf::DisplayObject* placed =
        place(found->getId(), centred(), found->getClipDepth(), found->getBlendMode());
    if (!placed) return false;
    m_object = placed;
    m_depth = found->getDepth();
    RefreshSizeAndOrigin();
    if (instantiate) {
        swf::MovieDefinition* movie = m_root->getMovieDefinition();
        movie->instantiateRegisteredClass(m_object.get());
        // The object comes first, then its direct children. Sprites inside a button's characters
        // are followed all the way down, whereas a sprite object's children are not followed
        // further here.
        if (swf::SpriteInstance* s = m_object->asSprite()) {
            for (auto const& child : s->getDisplayList())
                movie->instantiateRegisteredClass(child.get());
        } else if (swf::ButtonInstance* b = m_object->asButton()) {
            for (auto const& child : b->getCharacters()) {
                movie->instantiateRegisteredClass(child.get());
                if (swf::SpriteInstance* cs = child->asSprite()) InstanciateSprite(cs);
            }
        }
    }
    return true;
}

bool TSWFAnimation::SetCharacter(std::string const& key) {
    if (!m_definition || !m_root) return false;
    CharacterInfo const* info = m_definition->GetObjectInfo(key);
    if (!info) return false;
    takeSourceMatrix(info->matrix);
    // The table keeps no clip depth or blend mode, so both are 0, and unlike
    // SetSpriteInstanceObject no registered classes are instantiated.
    swf::DisplayObject* placed = place(info->id, centred(), 0, 0);
    if (!placed) return false;
    m_object = placed;
    m_depth = info->depth;
    RefreshSizeAndOrigin();
    m_movieClipName = key;
    return true;
}

swf::SpriteInstance* TSWFAnimation::getSpriteInstance(swf::SpriteInstance* sprite,
                                                      std::string const& name) {
    if (!sprite) return nullptr;
    // A missing child and a child that is not a sprite both give null. The returned pointer is not
    // owning.
    swf::DisplayObject* child = sprite->getChildByName(name);
    return child ? child->asSprite() : nullptr;
}

void TSWFAnimation::InstanciateSprite(swf::SpriteInstance* sprite) {
    std::vector<int> path;
    instanciate(sprite, path);
}

void TSWFAnimation::instanciate(swf::SpriteInstance* sprite, std::vector<int>& path) {
    // The path holds the ids from the starting sprite down to here. It bounds the depth and stops
    // a symbol that contains itself, while pop_back below still lets the same symbol appear again
    // under a sibling.
    if (!sprite || static_cast<int>(path.size()) >= swf::kMaxNesting ||
        onPath(path, sprite->getId()))
        return;
    path.push_back(sprite->getId());
    swf::MovieDefinition* movie = sprite->getMovie();
    for (auto const& child : sprite->getDisplayList()) {
        movie->instantiateRegisteredClass(child.get());
        if (swf::SpriteInstance* s = child->asSprite()) instanciate(s, path);
    }
    path.pop_back();
}

// The walk of the instance table: the sprites on the way down, and the steps
// left (a child entered, a label jumped to), so that a small movie cannot
// make a table of millions of keys.
struct TSWFAnimation::TableWalk {
    std::map<std::string, CharacterInfo>& table;
    std::size_t left;
    std::vector<int> path;

    // The count is shared by the whole walk, so once it reaches zero the loops at every level
    // break off and the entries made so far remain.
    bool step() {
        if (left == 0) return false;
        --left;
        return true;
    }
};

void TSWFAnimation::GetInstancesMap(std::map<std::string, CharacterInfo>& table) {
    if (!m_root) return;
    swf::MovieDefinition* movie = m_root->getMovieDefinition();
    // The walk is one step of the movie: the instances its jumps make share
    // one budget, and the next step starts with a whole one again.
    movie->beginWork();
    // An export "tree" with a label "idle" and a child "leaf" gives the keys "tree" and
    // "tree.idle.leaf"; without labels the second would be "tree.leaf".
    TableWalk walk{table, movie->getWorkBudget(), {}};
    // A copy: placing clips must not disturb the walk over the exports.
    std::vector<swf::ExportEntry> const exports = movie->getExports();
    for (swf::ExportEntry const& e : exports) {
        if (!walk.step()) break;
        // Exports that are not sprites are passed over. Registered classes are not instantiated
        // for the walk.
        if (!SetMovieClip(e.name, false, false)) continue;
        // Keeps the clip alive through its own walk, independent of what m_movieClip holds.
        swf::Ref<swf::SpriteInstance> clip = m_movieClip;
        table.emplace(e.name, CharacterInfo{clip->getId(), clip->getDepth(), clip->getMatrix()});
        formLabelled(clip.get(), e.name, walk);
    }
    movie->beginWork();
}

void TSWFAnimation::FormInstancesMap(swf::SpriteInstance* sprite, std::string const& prefix,
                                     std::map<std::string, CharacterInfo>& table) {
    swf::MovieDefinition* movie = sprite ? sprite->getMovie() : nullptr;
    if (!movie) return;
    // Each call gets a full budget of its own. The prefix is put before the child names as it
    // stands, so it needs its own closing dot, and the sprite is walked at the frame it is on.
    TableWalk walk{table, movie->getWorkBudget(), {}};
    formInstances(sprite, prefix, walk);
}

void TSWFAnimation::formInstances(swf::SpriteInstance* sprite, std::string const& prefix,
                                  TableWalk& walk) {
    // A sprite that (through its children) places itself is not walked again.
    if (!sprite || static_cast<int>(walk.path.size()) >= kMaxTableDepth ||
        onPath(walk.path, sprite->getId()))
        return;
    walk.path.push_back(sprite->getId());
    // Jumping a child to a label rebuilds its own list, not this one, but
    // hold the children so none goes while it is walked.
    std::vector<swf::Ref<swf::DisplayObject>> const children = sprite->getDisplayList();
    for (auto const& child : children) {
        if (!walk.step()) break;
        std::string const key = prefix + child->getName();
        // emplace keeps an existing entry, so of two siblings with one name the earlier in the
        // display list is recorded, though both are walked below.
        walk.table.emplace(key,
                           CharacterInfo{child->getId(), child->getDepth(), child->getMatrix()});
        if (swf::SpriteInstance* s = child->asSprite()) formLabelled(s, key, walk);
    }
    walk.path.pop_back();
}

// Children can differ from label to label, so each label is visited and becomes part of the key.
// With three labels on each of four nested sprites the innermost list is walked 3 * 3 * 3 * 3 = 81
// times, which is why jumps cost steps too. The sprite is left on the last label reached.
void TSWFAnimation::formLabelled(swf::SpriteInstance* sprite, std::string const& key,
                                 TableWalk& walk) {
    // The definition's own labels: a jump changes the instance, never them.
    std::vector<swf::FrameLabel> const& labels = sprite->getSpriteDef()->getLabels();
    if (labels.empty()) {
        formInstances(sprite, key + ".", walk);
        return;
    }
    for (swf::FrameLabel const& label : labels) {
        if (!walk.step()) break;
        if (sprite->goToLabel(label.name))
            formInstances(sprite, key + "." + label.name + ".", walk);
    }
}

void TSWFAnimation::RefreshSizeAndOrigin() {
    if (!m_object || !m_root) return;
    swf::Rect const b = m_object->getBounds();
    float const w = m_root->getStageWidth(), h = m_root->getStageHeight();
    // Without bounds the size is zero and the origin is that of a point at the stage's top left
    // corner, measured from its centre.
    if (b.isEmpty()) {
        m_size = {0, 0};
        m_origin = {-w * 0.5f, -h * 0.5f};
        return;
    }
    // Bounds are twips and the origin is measured from the stage centre. On a stage 200 pixels
    // wide, bounds from 1000 to 3000 give a width of 150 - 50 = 100 and an origin of 50 - 100 =
    // -50.
    m_size = {b.xMax / 20 - b.xMin / 20, b.yMax / 20 - b.yMin / 20};
    m_origin = {b.xMin / 20 - w * 0.5f, b.yMin / 20 - h * 0.5f};
}

void TSWFAnimation::GetMovieSize(engine::Size& size) const {
    size =
        m_root ? engine::Size{m_root->getStageWidth(), m_root->getStageHeight()} : engine::Size{};
}

swf::SpriteInstance* TSWFAnimation::objectSprite() const {
    // Null for shapes and buttons as well as for no object, which turns the playback methods below
    // into no-ops for them.
    return m_object ? m_object->asSprite() : nullptr;
}

int TSWFAnimation::getFrame() const {
    swf::SpriteInstance* s = objectSprite();
    return s ? s->getCurrentFrame() : 0;
}

void TSWFAnimation::GoToBegining() {
    swf::SpriteInstance* s = objectSprite();
    if (!s) return;
    s->goToFrame(0);
    // Both flags have to be cleared: Update stops asking the sprite once m_finished is set, and
    // would set it again at once from a sprite still marked finished.
    s->setFinished(false);
    m_finished = false;
    s->play();
}

void TSWFAnimation::GoToFrame(int frame) {
    // The number is passed on unchecked, counted from 0 as in GoToBegining, and m_finished keeps
    // its value.
    if (swf::SpriteInstance* s = objectSprite()) s->goToFrame(frame);
}

void TSWFAnimation::SetPlayState() {
    if (swf::SpriteInstance* s = objectSprite()) s->play();
}

void TSWFAnimation::SetStopState() {
    if (swf::SpriteInstance* s = objectSprite()) s->stop();
}

void TSWFAnimation::SetRandomFrame() {
    swf::SpriteInstance* s = objectSprite();
    if (!s) return;
    int const count = s->getFrameCount();
    double const r = swf::random32();
    // r = 2^32 - 1 would give the frame count itself, one past the end.
    int frame = static_cast<int>(std::fabs(r / 4294967295.0 * count));
    // For 10 frames, r = 2^31 gives frame 5, and the largest r gives 10, brought back to 9. The
    // inner max keeps the upper bound from falling below the lower one when the count is 0, which
    // std::clamp does not allow.
    frame = std::clamp(frame, 0, std::max(count - 1, 0));
    s->goToFrame(frame);
    s->play();
}

bool TSWFAnimation::JumpToLabel(std::string const& label) {
    // Moves the clip, not the shown object. The object on screen stays, but a later SetObject
    // searches the children of the frame reached here.
    return m_movieClip && m_movieClip->goToLabel(label);
}

bool TSWFAnimation::JumpToObjectLabel(std::string const& label) {
    swf::SpriteInstance* s = objectSprite();
    return s && s->goToLabel(label);
}

bool TSWFAnimation::GetLabelsVector(std::vector<std::string>& labels) const {
    // Cleared first, so a caller never keeps old names when this returns false. The labels are the
    // clip's, not the shown object's.
    labels.clear();
    if (!m_movieClip) return false;
    labels = m_movieClip->getLabels();
    return !labels.empty();
}

void TSWFAnimation::SetButtonState(int state) {
    swf::ButtonInstance* b = m_object ? m_object->asButton() : nullptr;
    if (!b) return;
    b->setMouseState(state);
    // Each button state can show different characters, so the size and origin are measured again.
    RefreshSizeAndOrigin();
}

int TSWFAnimation::GetBlendMode() const {
    int const b = m_object ? m_object->getBlendMode() : 0;
    // SWF uses both 0 and 1 for normal blending, so they share 0 here and the rest move down by
    // one: 2 becomes 1 and 14 becomes 13. Values outside the range count as normal.
    return b >= 2 && b <= 14 ? b - 1 : 0;
}

// Looks no further than the first child in the display list and the first two fills of its shape,
// so an image deeper down gives no texture.
std::shared_ptr<engine::Texture> TSWFAnimation::GetFirstTexture(swf::SpriteInstance* sprite) const {
    if (!sprite || sprite->getDisplayList().empty()) return {};
    swf::DisplayObject* first = sprite->getDisplayList().front().get();
    swf::CharacterDef* def = first->getCharacterDef();
    // The kind is checked before the static_cast, as it is for the bitmap below, because the cast
    // itself verifies nothing.
    if (!def || def->getKind() != swf::CharacterKind::Shape) return {};
    auto const& fills = static_cast<swf::ShapeDef*>(def)->fills;
    swf::MovieDefinition* movie = sprite->getMovie();
    swf::BitmapCharacter* bitmap = nullptr;
    for (std::size_t i = 0; i < fills.size() && i < 2 && !bitmap; ++i) {
        if (fills[i].type != swf::FillStyle::Bitmap) continue;
        swf::CharacterDef* c = movie->getCharacter(fills[i].bitmapId);
        if (c && c->getKind() == swf::CharacterKind::Bitmap)
            bitmap = static_cast<swf::BitmapCharacter*>(c);
    }
    if (!bitmap || !bitmap->bitmap) return {};
    std::string const& name = bitmap->bitmap->GetName();
    // The name is the key in the texture cache, so a bitmap without one cannot be looked up.
    if (name.empty()) return {};
    return engine::TextureCache::shared().textureForKey(name);
}

std::shared_ptr<engine::Texture> TSWFAnimation::GetFirstTextureForObject() const {
    return GetFirstTexture(objectSprite());
}

void TSWFAnimation::Update(float dt, bool advance, bool loop) {
    if (!m_root) return;
    using engine::MatrixMode;
    using engine::MatrixStack;
    engine::GLState::setDefaultStates(false);
    // Drawing may change both matrices, so each is saved here and restored in reverse order below.
    // A return added in between would leave the stacks unbalanced.
    MatrixStack::push(MatrixMode::Projection);
    MatrixStack::push(MatrixMode::ModelView);
    // A long pause counts as a tenth of a second at most: a dt of 0.5 advances the movie by 0.1,
    // about three frames at the rate set in the constructor. Without `advance` the current frame
    // is just drawn again.
    if (advance) m_root->advance(std::min(dt, 0.1f), loop);
    // Read after the advance, so the call that reaches the end already reports it. The flag then
    // holds until GoToBegining, and looping playback does not set it.
    if (!loop && !m_finished) {
        if (swf::SpriteInstance* s = objectSprite()) m_finished = s->isFinished();
    }
    m_root->display();
    MatrixStack::pop(MatrixMode::ModelView);
    MatrixStack::pop(MatrixMode::Projection);
    engine::GLState::setDefaultStates(true);
}
