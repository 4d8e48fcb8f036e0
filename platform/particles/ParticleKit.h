// The particle kit's manager, as the client uses it. The world sets it up
// with its render device (init) and ends it (shutdown); the preloader loads
// the emitters of the game's particle files held in memory (below), then
// closes the files and stops; the effect nodes take a copy of a loaded
// emitter by name (duplicateEmitter), fetch it by id, step, draw and finally
// delete it.
//
// Emitters are made by the device (Device::NewEmitter), plainly without one.
// Ids count up from 1 and are never given twice. Atlases are the device's
// (Device::NewAtlas): the kit queues their changes (create, load, clean,
// delete) and hands them over when it processes them, which it does before
// drawing. An emitter draws on the atlas its definition names, made at the
// set-up's atlas size. GL thread only.
//
// Particle files (".ptc") are the team's own text: one emitter a line, its
// name first, then "key=value" settings separated by blanks. A line whose
// name opens with '#' is a comment; CR LF ends a line as LF does; a line of
// more than 4096 bytes is passed over. Keys:
//
//   rate=N             particles born a second, 0 to 10000            (10)
//   life=S             seconds a particle lives, above 0 up to 60     (1)
//   duration=S         seconds of births, 0 for no end, up to 3600    (0)
//   max=N              live particles at most, 1 to 16383, so that
//                      four vertices each fit 16-bit indices          (100)
//   speed=N            pixels a second, 0 to 10000                    (0)
//   angle=D            direction of flight in degrees, anticlockwise
//                      from +x, -3600 to 3600                         (90)
//   spread=D           width of the cone of directions, 0 to 360      (0)
//   size=A[,B]         edge in pixels at birth [and at death], 0 to
//                      1024                                           (8)
//   color=C[,C]        RRGGBB or RRGGBBAA in hex at birth [and at
//                      death]                                         (ffffffff)
//   blend=N            0 normal, 1 additive, 2 opaque                 (0)
//   atlas=NAME         the atlas picture's file name, a plain name    (emb_fx.png)
//   frame=X,Y,W,H      the atlas rectangle a particle shows, in
//                      pixels, inside the atlas                       (all of it)
//
// A value that does not read as its type or lies out of range keeps the
// default; every setting is also kept as written (unknown keys included).
// A name already loaded keeps its emitter; at most 1024 are kept.
#pragma once

#include "platform/base/FileUtils.h"
#include "platform/particles/Atlas.h"
#include "platform/particles/Device.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/ParticleFile.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace particles {

// The world's set-up, kept in the order it is given: a flag per render-state
// kind (a kind whose flag is off never reaches the device), a flag, the axis
// kind, five integers (the third and fourth are the atlas size) and two
// floats (the first the starting atlas scale). The kit uses only the flags
// per kind and the atlas size.
struct Setup {
    std::array<bool, kKinds> renderStates{true, false, true, true, true};
    bool flag = true;
    int axisKind = 4;
    std::array<int, 5> ints{1, 2, 1024, 1024, 1};
    std::array<float, 2> floats{1.0f, 0.1f};

    int atlasWidth() const { return ints[2]; }
    int atlasHeight() const { return ints[3]; }
    float atlasScale() const { return floats[0]; }
};

} // namespace particles

class ParticleKit {
public:
    // The loaded definition as the least effect node copies it.
    using Emitter = particles::Definition;

    static ParticleKit& shared();

    // The device is the caller's and outlives the kit's use of it (until
    // shutdown).
    void init(particles::Device* device, particles::Setup const& setup);
    // Calls destroy on every atlas and drops every emitter; makes no call on
    // the device, which may be gone already.
    void shutdown();
    // Also forgets the files and runs again (tests, a lost context).
    void reset();
    particles::Device* getDevice() const { return device_; }
    particles::Setup const& getSetup() const { return setup_; }

    // The emitters of one file; the number added (a name already loaded
    // keeps its emitter; at most 1024 are kept).
    int loadEmittersFromMemory(Data const& file);
    void closeFiles() { openFiles_ = 0; }
    void stop() { stopped_ = true; }
    int getOpenFiles() const { return openFiles_; }
    bool isStopped() const { return stopped_; }

    // The definition loaded under a name; null when none.
    Emitter const* emitter(std::string const& name) const;
    std::size_t emitterCount() const { return byName_.size(); }
    std::shared_ptr<particles::Emitter> getLoadedEmitter(std::string const& name) const;

    // A copy of emitter `id` under a new id; 0 when there is no such one.
    int duplicateEmitter(int id);
    // Null once deleted.
    std::shared_ptr<particles::Emitter> getEmitter(int id) const;
    void deleteEmitter(int id);

    // Loads, cleans and deletes of an atlas (creates are the kit's own):
    // false, and nothing queued, for an atlas that does not exist or is
    // being deleted, or a rectangle not inside it.
    bool queueAtlasChange(particles::AtlasChange change);
    // Hands the queued changes to the device's atlases, in order; they wait
    // while there is no device.
    void processAtlasChanges();
    int getAtlasCount() const { return static_cast<int>(atlases_.size()); }
    // Null for an atlas not made yet or deleted.
    particles::Atlas* getAtlas(int index) const;

private:
    friend class particles::Emitter;

    struct AtlasSlot {
        std::string fileName;
        int width = 0;
        int height = 0;
        std::shared_ptr<particles::Atlas> atlas;
        bool deleting = false;
    };

    ParticleKit() = default;
    std::shared_ptr<particles::Emitter> make(int id);
    int atlasFor(std::string const& fileName);
    void draw(particles::Emitter& emitter);

    particles::Device* device_ = nullptr;
    particles::Setup setup_;
    std::map<std::string, std::shared_ptr<particles::Emitter>, std::less<>> byName_;
    std::unordered_map<int, std::shared_ptr<particles::Emitter>> byId_;
    int lastId_ = 0;
    std::vector<AtlasSlot> atlases_;
    std::vector<particles::AtlasChange> changes_;
    int openFiles_ = 0;
    bool stopped_ = false;
};

} // namespace engine
