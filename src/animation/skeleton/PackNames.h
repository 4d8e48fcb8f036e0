// Whether a pack name that came from a template or a server may be read: a
// relative path (or "/" and a path on the game's web server, either with a
// "?version") that stays inside its folder, or an https address on one of
// the game's own hosts. Other names are treated as
// packs that failed to load. Any thread.
#pragma once

#include <string>

namespace Morvik::Animation {

bool isReadablePackName(std::string const& name);

} // namespace Morvik::Animation
