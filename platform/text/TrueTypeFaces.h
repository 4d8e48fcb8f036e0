// Which font file draws a TrueType face the client names. The client asks
// for "Arial-BoldMT", "TrebuchetMS", "TrebuchetMS-Bold" and, as its
// fallback, "Zapfino"; none is installed here, so a setting maps each to a
// DejaVu face of the Debian package fonts-dejavu-core: the folder
// (MORVIK_FONT_DIR, else /usr/share/fonts/truetype/dejavu/) and a file per
// face name. A name without a mapping takes the fallback's file. GL thread
// (the labels) only.
#pragma once

#include <map>
#include <string>

namespace engine {

class TrueTypeFaces {
public:
    static constexpr char const* kFallbackFace = "Zapfino";

    static TrueTypeFaces& shared();

    void setFolder(std::string folder);
    std::string const& getFolder() const { return folder_; }
    // A file name inside the folder.
    void setFace(std::string const& face, std::string const& file);
    // The full path of the file that draws `face`.
    std::string pathFor(std::string const& face) const;
    // The defaults back (tests).
    void reset();

private:
    TrueTypeFaces();

    std::string folder_;
    std::map<std::string, std::string> files_;
};

} // namespace engine
