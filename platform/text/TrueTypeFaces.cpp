/*
 * Turns a face name into a font file's path through a folder and a name table. reset() fills both
 * when shared() makes its instance, and later settings affect only the paths asked for afterwards.
 */
#include "platform/text/TrueTypeFaces.h"

#include <cstdlib>

namespace engine {

TrueTypeFaces& TrueTypeFaces::shared() {
    static TrueTypeFaces* instance = new TrueTypeFaces;
    return *instance;
}

TrueTypeFaces::TrueTypeFaces() {
    reset();
}

void TrueTypeFaces::reset() {
    char const* dir = std::getenv("MORVIK_FONT_DIR");
    setFolder(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu/");
    // Replaces the whole table, so mappings added by setFace go too.
    files_ = {
        {"Arial-BoldMT", "DejaVuSans-Bold.ttf"},
        {"TrebuchetMS", "DejaVuSans.ttf"},
        {"TrebuchetMS-Bold", "DejaVuSans-Bold.ttf"},
        {kFallbackFace, "DejaVuSerif-Italic.ttf"},
    };
}

void TrueTypeFaces::setFolder(std::string folder) {
    // An empty folder gets no slash, which would turn relative paths into ones from the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder_ = std::move(folder);
}

void TrueTypeFaces::setFace(std::string const& face, std::string const& file) {
    files_[face] = file;
}

std::string TrueTypeFaces::pathFor(std::string const& face) const {
    auto it = files_.find(face);
    if (it == files_.end()) it = files_.find(kFallbackFace);
    return it == files_.end() ? std::string() : folder_ + it->second;
}

} // namespace engine
