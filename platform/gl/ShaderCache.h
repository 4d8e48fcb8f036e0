// The engine's shader programs by name. Built in: "sprite" (what sprites draw
// with: position, texture coordinates and a colour per vertex), "fill"
// (position and the draw colour "uColor"), "texture" (position, texture
// coordinates and "uColor"), "blackandwhite" (a sprite in grey),
// "sprite_repeat" (a sprite whose texture repeats within a rectangle of it,
// the merged pieces of RepeatQuads) and "color" (the sprite's vertex colours
// alone, its texture unread).
//
// Any other name is looked up in the package, as the pair
//   static/shaders/<name>.vsh   the vertex shader
//   static/shaders/<name>.fsh   the fragment shader
// read through FileUtils, GLSL ES 1.00, with the attribute and uniform names
// ShaderProgram lists. A name is letters, digits, '_' and '-' only, so it
// never leaves that folder. A name that does not build is remembered as
// missing until reloadAll() or clear().
//
// After a context loss reloadAll() rebuilds every program in place.
// GL thread only.
#pragma once

#include "platform/gl/ShaderProgram.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ShaderCache {
public:
    static constexpr char const* kSprite = "sprite";
    static constexpr char const* kFill = "fill";
    static constexpr char const* kTexture = "texture";
    static constexpr char const* kBlackAndWhite = "blackandwhite";
    static constexpr char const* kSpriteRepeat = "sprite_repeat";
    static constexpr char const* kColor = "color";

    static ShaderCache& shared();
    ShaderCache(ShaderCache const&) = delete;
    ShaderCache& operator=(ShaderCache const&) = delete;

    // Built, loaded or added earlier; null when there is none that builds.
    std::shared_ptr<ShaderProgram> getProgram(std::string const& name);
    // Adds (or replaces) a program from sources; null when it does not build.
    std::shared_ptr<ShaderProgram> addProgram(std::string const& name,
                                              std::string const& vertexSource,
                                              std::string const& fragmentSource);

    // Rebuilds every program against the current context and forgets which
    // names were missing.
    void reloadAll();
    // Drops every program (tests, shut-down).
    void clear();

    std::vector<std::string> getNames() const;

private:
    ShaderCache() = default;

    std::map<std::string, std::shared_ptr<ShaderProgram>> programs_;
    std::map<std::string, bool> missing_;
};

} // namespace engine
