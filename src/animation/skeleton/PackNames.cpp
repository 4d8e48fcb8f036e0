/*
 * Reduces a pack name to a bare relative path by stripping its https host or leading slash and
 * then its version, and lets the shared path check decide.
 */
#include "animation/skeleton/PackNames.h"

#include "app/files/FileUtils.h"
#include "network/shards/Shards.h"

namespace Morvik::Animation {

bool isReadablePackName(std::string const& name) {
    constexpr char kHttps[] = "https://";
    std::string path = name;
    if (std::size_t const scheme = path.find("://"); scheme != std::string::npos) {
        if (path.compare(0, scheme + 3, kHttps) != 0) return false;
        std::size_t const slash = path.find('/', scheme + 3);
        if (slash == std::string::npos ||
            !Morvik::Shard::isGameHost(path.substr(scheme + 3, slash - scheme - 3)))
            return false;
        path.erase(0, slash + 1);
    } else if (!path.empty() && path.front() == '/') {
        path.erase(0, 1); // an address on the game's web server
    }
    path = path.substr(0, path.find('?')); // the version
    // Tested after the version is cut, so a colon there is allowed.
    return Utils::isSafeRelativePath(path) && path.find(':') == std::string::npos;
}

} // namespace Morvik::Animation
