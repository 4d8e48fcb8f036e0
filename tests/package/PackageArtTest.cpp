// The package's interface atlas, generated from the project's sources the way
// the build generates it: frames.txt says how each frame was drawn, and only
// the pictures that stand for a thing are lettered squares.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Listed {
    std::string atlas;
    int x = 0, y = 0, w = 0, h = 0;
    std::string how;
};

struct Atlas {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    int alpha(int x, int y) const { return rgba[(std::size_t(y) * width + x) * 4 + 3]; }
};

class PackageArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = std::make_unique<testing_support::TempDir>();
        // Under the emulator in a cross build (MORVIK_EMULATOR), as the
        // tests run.
        std::string const command = std::string(MORVIK_EMULATOR) + "'" + MORVIK_MAKEPACKAGE +
                                    "' '" + MORVIK_SOURCES + "' '" + out_->path().string() +
                                    "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out_->path() / "frames.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            Listed listed;
            std::string name, rest;
            fields >> listed.atlas >> listed.x >> listed.y >> listed.w >> listed.h >> listed.how >>
                name;
            ASSERT_FALSE(name.empty()) << "a line without a name: " << line;
            ASSERT_FALSE(fields >> rest) << "more than a name: " << line;
            ASSERT_TRUE(frames_.emplace(name, listed).second) << name << " listed twice";
        }
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        std::string const file = (out_->path() / "assets/static/data/atlas_gui.png").string();
        ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
        image.format = PNG_FORMAT_RGBA;
        atlas_.width = int(image.width);
        atlas_.height = int(image.height);
        atlas_.rgba.resize(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, atlas_.rgba.data(), 0, nullptr));
    }
    static void TearDownTestSuite() {
        frames_.clear();
        atlas_ = {};
        out_.reset();
    }

    static std::unique_ptr<testing_support::TempDir> out_;
    static std::map<std::string, Listed> frames_;
    static Atlas atlas_;
};

std::unique_ptr<testing_support::TempDir> PackageArt::out_;
std::map<std::string, Listed> PackageArt::frames_;
Atlas PackageArt::atlas_;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

TEST_F(PackageArt, SaysHowEachFrameWasDrawn) {
    ASSERT_GT(frames_.size(), 100u);
    std::set<std::string> const words{"piece", "line",     "branch",   "outline",
                                      "panel", "ornament", "gradient", "icon"};
    for (auto const& [name, listed] : frames_) EXPECT_EQ(words.count(listed.how), 1u) << name;
}

TEST_F(PackageArt, NoSeparatorBorderOrDecorationIsALetteredSquare) {
    for (auto const& [name, listed] : frames_) {
        std::string const n = lower(name);
        for (char const* word :
             {"separator", "border", "decor", "dash", "dotted", "ribbon", "frame"})
            if (n.find(word) != std::string::npos) {
                EXPECT_NE(listed.how, "icon") << name << " is a " << word;
            }
    }
    // The login and results screens' separator, the results' frame (whose
    // side pieces stood as columns of lettered squares), and pictures that
    // stand for a thing, which stay icons.
    struct Case {
        char const* name;
        char const* how;
    } const cases[] = {
        {"separators/horizontal_yellow.png", "line"},
        {"separators/vertical_yellow.png", "line"},
        {"panels/defaultV.png", "line"},
        {"panels/defaultL.png", "piece"},
        {"panels/defaultR.png", "piece"},
        {"panels/defaultTL.png", "piece"},
        {"fight/ribbonRed.png", "panel"},
        {"cellFrameBig.png", "outline"},
        {"progressbars/bookProgressBarBigDecorRight.png", "ornament"},
        {"fight/tile2.png", "gradient"},
        {"icons/axe.png", "icon"},
        {"fight/buttons/stanceAttack.png", "icon"},
    };
    for (Case const& c : cases) {
        auto const found = frames_.find(std::string("static/data/gui/") + c.name);
        ASSERT_NE(found, frames_.end()) << c.name;
        EXPECT_EQ(found->second.how, c.how) << c.name;
    }
}

// The frame around the location's map borders it: its middle piece is clear,
// so the map shows through.
TEST_F(PackageArt, AFramesSkinKeepsItsMiddleClear) {
    for (char const* piece : {"C", "L", "T"}) {
        auto const found = frames_.find(std::string("static/data/gui/tilesets/arealinks/locFrame") +
                                        piece + ".png");
        ASSERT_NE(found, frames_.end()) << piece;
        Listed const& f = found->second;
        EXPECT_EQ(atlas_.alpha(f.x + f.w / 2, f.y + f.h / 2) == 0, piece == std::string("C"))
            << piece;
    }
}

// A line is a few pixels across, so a separator stretched along its length
// stays a line, and it is drawn: its middle opaque all along.
TEST_F(PackageArt, LinesAreThinAndDrawn) {
    int lines = 0;
    for (auto const& [name, listed] : frames_) {
        if (listed.how != "line") continue;
        ++lines;
        bool const vertical = listed.w < listed.h;
        int const across = vertical ? listed.w : listed.h, along = vertical ? listed.h : listed.w;
        EXPECT_LE(across, 3) << name;
        int opaque = 0;
        for (int i = 0; i < along; ++i) {
            int const x = listed.x + (vertical ? across / 2 : i);
            int const y = listed.y + (vertical ? i : across / 2);
            opaque += atlas_.alpha(x, y) == 255;
        }
        bool const gapped = lower(name).find("dot") != std::string::npos ||
                            lower(name).find("dash") != std::string::npos;
        EXPECT_GE(opaque, gapped ? along / 2 : along) << name;
    }
    EXPECT_GE(lines, 3);
}

// The expandable lists make each row as tall as its connector: a connector
// of a few pixels stacked the professions' rank rows over each other.
TEST_F(PackageArt, AListTreesConnectorIsARowTallBranch) {
    for (bool last : {false, true}) {
        std::string const name = std::string("static/data/gui/auction/auction_connecter") +
                                 (last ? "_end" : "") + ".png";
        auto const found = frames_.find(name);
        ASSERT_NE(found, frames_.end()) << name;
        Listed const& f = found->second;
        EXPECT_EQ(f.how, "branch") << name;
        EXPECT_GE(f.h, 32) << name;
        int const mx = f.x + f.w / 2, my = f.y + f.h / 2;
        EXPECT_EQ(atlas_.alpha(mx, f.y), 255) << name << ": down from the top";
        EXPECT_EQ(atlas_.alpha(f.x + f.w - 1, my), 255) << name << ": right to the row";
        EXPECT_EQ(atlas_.alpha(mx, f.y + f.h - 1), last ? 0 : 255)
            << name << ": on to the next row unless the last";
        EXPECT_EQ(atlas_.alpha(f.x, f.y), 0) << name;
    }
}

} // namespace
