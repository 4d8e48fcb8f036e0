// The music player's services over the resource manager: cached copies and
// file reads (answered as Evt 294). The world installs one into the music
// player when it is made. Battle sounds are found by title in World's
// "fightSoundsMobile" table. GL thread only.
#pragma once

#include "app/audio/AudioServices.h"

namespace Detail {

class WorldAudioServices : public AudioServices {
public:
    std::string getLocalPathToFileInCache(std::string const& url) override;
    void readFile(std::string const& url) override;
    std::optional<std::string> getFightSoundFile(std::string const& title) override;
};

} // namespace Detail
