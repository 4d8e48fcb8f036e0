// What the music player and the battle sound players need from the layers
// above the shell: the resource manager's cache and its file reads, and the
// fight-sounds table of the templates. Those layers install one implementation
// with MusicPlayer::setServices; until then nothing is cached, no file is read
// and no title is known.
//
// A read started here is answered by the resource manager as Evt 294 on Model
// {"url": std::string as requested, "success": bool, "fullPath": std::string}.
// Main thread only.
#pragma once

#include <optional>
#include <string>

class AudioServices {
public:
    virtual ~AudioServices() = default;

    // The local path of the cached copy of url; "" when it is not cached.
    virtual std::string getLocalPathToFileInCache(std::string const& url) = 0;
    // Makes url available on the device without reading its bytes.
    virtual void readFile(std::string const& url) = 0;
    // The "file" of the first fight sound, in id order, whose "title" is title.
    virtual std::optional<std::string> getFightSoundFile(std::string const& title) = 0;
};
