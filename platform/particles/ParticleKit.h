// The particle-effects kit as the client uses it: it loads the emitters of a
// particle file held in memory, closes the files it read and stops. The
// file is text, one emitter a line: its name, then optional "key=value"
// settings separated by blanks; a line of more than 4096 bytes or more than
// 1024 emitters in the kit are refused. GL thread only.
#pragma once

#include "platform/base/FileUtils.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class ParticleKit {
public:
    struct Emitter {
        std::string name;
        std::map<std::string, std::string> settings;
    };

    static ParticleKit& shared();

    // The emitters of one file; the number added (a name already loaded
    // keeps its emitter).
    int loadEmittersFromMemory(Data const& file);
    void closeFiles() { openFiles_ = 0; }
    void stop() { stopped_ = true; }
    // Forgets every emitter and runs again (after a lost context).
    void reset();

    Emitter const* emitter(std::string const& name) const;
    std::size_t emitterCount() const { return emitters_.size(); }
    int getOpenFiles() const { return openFiles_; }
    bool isStopped() const { return stopped_; }

private:
    ParticleKit() = default;
    std::map<std::string, Emitter> emitters_;
    int openFiles_ = 0;
    bool stopped_ = false;
};

} // namespace engine
