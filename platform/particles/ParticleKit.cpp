/*
 * Owns the loaded emitters, their copies and the atlas slots, and draws an emitter through the
 * device. Loading makes an emitter for each new name and ties it to an atlas slot by index; the
 * atlas itself is queued and made when processAtlasChanges next runs with a device. byId_ holds
 * loaded emitters and copies alike, byName_ the loaded ones alone. draw works off the queue first,
 * then takes the device through its sequence, with the emitter filling the buffers midway. Loading
 * works without a device too, as the queue waits and plain emitters are made.
 */
#include "platform/particles/ParticleKit.h"

#include <climits>
#include <string_view>

namespace engine {

using namespace particles;

namespace {

// Checked against the names, so copies made by duplicateEmitter do not count towards it.
constexpr std::size_t kMaxEmitters = 1024;

// Every emitter's material: its texture times the vertex colour.
Material const& textureTimesColor() {
    // Built once. Colour and alpha both use operation 3, modulate, on argument 2, the texture, and
    // argument 1, the vertex colour. The format must match the vertices that Emitter::fill writes.
    static Material const material = [] {
        Material m;
        m.stages.push_back({AddressClamp, AddressClamp, 3, 2, 1, 3, 2, 1});
        m.format = {true, 1};
        return m;
    }();
    return material;
}

// Compares differences so that x + width cannot overflow. In a width of 256, x = 200 fits with a
// width of 56 but not 57.
bool inside(AtlasRect const& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x <= width - r.width &&
           r.y <= height - r.height;
}

} // namespace

ParticleKit& ParticleKit::shared() {
    static ParticleKit kit;
    return kit;
}

// Replacing a device drops the emitters and atlases of the old one. Without an earlier device,
// what was loaded before stays, and its queued atlases are made here.
void ParticleKit::init(Device* device, Setup const& setup) {
    if (device_) shutdown();
    device_ = device;
    setup_ = setup;
    processAtlasChanges();
}

void ParticleKit::shutdown() {
    // Destroyed while device_ is still set; the slots themselves go with the locals below, at the
    // end of the function.
    for (AtlasSlot const& slot : atlases_)
        if (slot.atlas) slot.atlas->destroy();
    // Emptied before the emitters go, so that whatever their destructors
    // call back finds a consistent kit.
    auto const byName = std::move(byName_);
    auto const byId = std::move(byId_);
    auto const atlases = std::move(atlases_);
    // A moved-from map is valid but its content is unspecified, so the members are cleared
    // explicitly.
    byName_.clear();
    byId_.clear();
    atlases_.clear();
    changes_.clear();
    device_ = nullptr;
    setup_ = Setup{};
}

// Also clears the file count and the stopped flag, which shutdown keeps. Neither touches lastId_,
// so old ids are not handed out again.
void ParticleKit::reset() {
    shutdown();
    openFiles_ = 0;
    stopped_ = false;
}

int ParticleKit::loadEmittersFromMemory(Data const& file) {
    if (file.bytes() == nullptr) return 0;
    ++openFiles_;
    stopped_ = false;
    int added = 0;
    std::string_view const text(file.bytes(), file.size());
    Definition definition;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line feed; start then passes the end of the text and the loop
        // finishes.
        if (end == std::string_view::npos) end = text.size();
        std::string_view const line = text.substr(start, end - start);
        start = end + 1;
        if (!readDefinition(line, setup_.atlasWidth(), setup_.atlasHeight(), definition)) continue;
        // Ends the load, whereas a line that is skipped for another reason lets the following ones
        // be read.
        if (byName_.size() >= kMaxEmitters) break;
        // The first emitter of a name wins, across files as well as within one.
        if (byName_.contains(definition.name) || lastId_ == INT_MAX) continue;
        std::shared_ptr<particles::Emitter> emitter = make(++lastId_);
        if (!emitter) continue;
        // Must come before the definition is moved from in the next statement.
        int const atlas = atlasFor(definition.atlas);
        emitter->start(std::make_shared<Definition const>(std::move(definition)), atlas,
                       static_cast<std::uint32_t>(lastId_) * 2654435761u);
        // The name is read back from the emitter because the local definition has been moved from.
        // The last use of the pointer, below, can then move it.
        byName_.emplace(emitter->GetDefinition().name, emitter);
        byId_.emplace(lastId_, std::move(emitter));
        ++added;
    }
    return added;
}

// The pointer refers into the emitter's shared definition, so it must not be kept beyond the
// emitter's deletion.
ParticleKit::Emitter const* ParticleKit::emitter(std::string const& name) const {
    auto const found = byName_.find(name);
    return found == byName_.end() ? nullptr : &found->second->GetDefinition();
}

std::shared_ptr<particles::Emitter> ParticleKit::getLoadedEmitter(std::string const& name) const {
    auto const found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

// Returns the new id, or 0 on failure. The copy is entered by id alone, so a lookup by name still
// finds the loaded emitter.
int ParticleKit::duplicateEmitter(int id) {
    std::shared_ptr<particles::Emitter> const source = getEmitter(id);
    if (!source || lastId_ == INT_MAX) return 0;
    std::shared_ptr<particles::Emitter> copy = make(++lastId_);
    if (!copy) return 0;
    copy->copyFrom(*source);
    byId_.emplace(lastId_, std::move(copy));
    return lastId_;
}

std::shared_ptr<particles::Emitter> ParticleKit::getEmitter(int id) const {
    auto const found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

void ParticleKit::deleteEmitter(int id) {
    auto const found = byId_.find(id);
    if (found == byId_.end()) return;
    // Released last, once the kit no longer holds it.
    std::shared_ptr<particles::Emitter> const gone = std::move(found->second);
    byId_.erase(found);
    // A copy shares its source's definition and so its name. Comparing the pointers keeps the
    // loaded emitter's entry when just a copy is deleted.
    auto const named = byName_.find(gone->GetDefinition().name);
    if (named != byName_.end() && named->second == gone) byName_.erase(named);
}

// A device makes its own kind of emitter and may return null, which both callers check; the id is
// used up even then.
std::shared_ptr<particles::Emitter> ParticleKit::make(int id) {
    if (device_) return device_->NewEmitter(id, *this);
    return std::make_shared<particles::Emitter>(id, *this);
}

// Returns the slot for a file, adding it and queueing its creation if needed. Deleted slots keep
// their place, so the indices held by emitters stay valid, and a file whose slot is being deleted
// gets a new one.
int ParticleKit::atlasFor(std::string const& fileName) {
    for (std::size_t i = 0; i < atlases_.size(); ++i)
        if (atlases_[i].fileName == fileName && !atlases_[i].deleting) return static_cast<int>(i);
    int const index = static_cast<int>(atlases_.size());
    int const width = setup_.atlasWidth(), height = setup_.atlasHeight();
    atlases_.push_back({fileName, width, height, nullptr, false});
    changes_.push_back({AtlasChange::Create, index, {0, 0, width, height}, fileName, {}});
    return index;
}

// Creation is refused because atlasFor queues it together with a new slot. A delete marks the slot
// at once, so later changes to it are refused, though the atlas stays until the queue is
// processed.
bool ParticleKit::queueAtlasChange(AtlasChange change) {
    if (change.kind == AtlasChange::Create || change.index < 0 ||
        change.index >= static_cast<int>(atlases_.size()))
        return false;
    AtlasSlot& slot = atlases_[change.index];
    if (slot.deleting) return false;
    if (change.kind == AtlasChange::Delete)
        slot.deleting = true;
    else if (!inside(change.rect, slot.width, slot.height))
        return false;
    changes_.push_back(std::move(change));
    return true;
}

void ParticleKit::processAtlasChanges() {
    if (!device_) return;
    // Taken first: a device that queues more while it works finds an empty
    // queue, processed next time.
    std::vector<AtlasChange> const changes = std::move(changes_);
    changes_.clear();
    // Run in the order queued, so an atlas is created before anything is loaded into it. If
    // NewAtlas gives null, the later loads and cleans are skipped.
    for (AtlasChange const& change : changes) {
        AtlasSlot& slot = atlases_[change.index];
        switch (change.kind) {
        case AtlasChange::Create:
            slot.atlas = device_->NewAtlas(change.rect.width, change.rect.height, change.fileName);
            break;
        case AtlasChange::Delete:
            slot.atlas.reset();
            break;
        case AtlasChange::Load:
            if (slot.atlas) slot.atlas->loadTexture(change);
            break;
        case AtlasChange::Clean:
            if (slot.atlas) slot.atlas->cleanRectangle(change);
            break;
        }
    }
}

// Null also for -1, the index of an emitter that was not started, and for a slot whose atlas is
// not made yet or is deleted.
particles::Atlas* ParticleKit::getAtlas(int index) const {
    if (index < 0 || index >= static_cast<int>(atlases_.size())) return nullptr;
    return atlases_[index].atlas.get();
}

void ParticleKit::draw(particles::Emitter& emitter) {
    if (emitter.GetState() == particles::Emitter::Stopped || !device_ || emitter.particles_.empty())
        return;
    // Needed before the lookup: an emitter loaded since the last draw may have its atlas still
    // waiting in the queue.
    processAtlasChanges();
    if (!getAtlas(emitter.atlas_)) return;
    VertexBuffer* const vertices = device_->getVertexBuffer();
    IndexBuffer* const indices = device_->getIndexBuffer();
    int const material = device_->materialFor(textureTimesColor());
    // The last early exit. It comes before SaveAttributes, so each save below is matched by a
    // restore.
    if (!vertices || !indices || material < 0) return;
    AtlasSlot const& slot = atlases_[emitter.atlas_];
    AtlasRect frame = emitter.GetDefinition().frame;
    // An empty frame means the whole atlas. A frame was checked against the setup when read, so it
    // is checked again against the slot's own size.
    if (frame.width <= 0 || !inside(frame, slot.width, slot.height))
        frame = {0, 0, slot.width, slot.height};
    float const w = static_cast<float>(slot.width), h = static_cast<float>(slot.height);
    // Pixels to texture space as left, top, right, bottom. In a 256 by 256 atlas, a frame at 64, 0
    // of 32 by 32 gives 0.25, 0, 0.375, 0.125.
    float const uv[4] = {frame.x / w, frame.y / h, (frame.x + frame.width) / w,
                         (frame.y + frame.height) / h};
    VertexFormat const format = textureTimesColor().format;
    Pass const pass{format, 1, material};

    bool const rgba = device_->GetColorMode() == 1;
    device_->SaveAttributes(pass);
    device_->BeginDrawEmitter(emitter);
    // Resizes the buffers, which can move their bytes, so it must run before Set points the device
    // at them.
    emitter.fill(*vertices, *indices, rgba, uv);
    device_->SetVertexFormat(pass);
    vertices->Set(format, vertexStride(format), *device_);
    indices->Set(*device_);
    // One batch: every particle of an emitter shares its material and blend.
    RenderState const states[] = {{StateBlending, emitter.GetDefinition().blend, 0},
                                  {StateTextureCount, pass.textureCount, 0},
                                  {StateTexture, emitter.atlas_, 0},
                                  {StateAddressU, AddressClamp, 0},
                                  {StateAddressV, AddressClamp, 0},
                                  {StateZEnable, 0, 0},
                                  {StateZWrite, 0, 0}};
    // The setup can switch off a kind of state. The range test comes first because the kind
    // indexes its table.
    for (RenderState const& state : states)
        if (state.kind >= 0 && state.kind < kKinds && state.stage >= 0 &&
            state.stage < kMaxStages && setup_.renderStates[state.kind])
            device_->SetRenderState(state);
    device_->SetRenderMaterial(material);
    // fill left six indices and four vertices per particle, so 10 particles draw 60 indices out of
    // 40 vertices.
    device_->DrawVertices(0, static_cast<int>(indices->indices.size()), vertices->getVertexCount());
    // Closed in the reverse order of the opening calls.
    device_->EndDrawEmitter(emitter);
    device_->RestoreAttributes(pass);
}

} // namespace engine
