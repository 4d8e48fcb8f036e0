// The toolkit tests' fixture on top of the widget fixture: a package folder
// with the two interface bitmap fonts (glyphs 'A' to 'Z' and the space, each
// a 6 × 8 white block), the button skin patterns mapped onto the test atlas's
// pieces, the window skins likewise, and the checkbox and window-button
// pictures as 16 × 16 frames.
#pragma once

#include "gui/GuiTestSupport.h"
#include "platform/base/FileUtils.h"
#include "platform/text/BitmapFont.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace guitest {

class ToolkitTest : public GuiTest {
protected:
    // Both in ToolkitTestSupport.cpp, built once for the whole test program.
    void SetUp() override;
    void TearDown() override;
    // Until the test ends (its package goes with it), the package's normal
    // font stands in for the font file `name` ("normal_bold.fnt").
    static void useNormalFontAs(char const* name);

private:
    std::filesystem::path dir_;
    std::string oldPackage_;
};

} // namespace guitest
