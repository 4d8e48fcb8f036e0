// The package's interface atlas, generated from the project's sources the way
// the build generates it: frames.txt says how each frame was drawn, and only
// the pictures that stand for a thing are lettered squares.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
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
    unsigned char const* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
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
        atlas_ = read("assets/static/data/atlas_gui.png");
        ASSERT_GT(atlas_.width, 0);
    }
    // A picture of the package, as RGBA; empty when it cannot be read.
    static Atlas read(std::string const& name) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        std::string const file = (out_->path() / name).string();
        Atlas picture;
        if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
        image.format = PNG_FORMAT_RGBA;
        picture.rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return {};
        picture.width = int(image.width);
        picture.height = int(image.height);
        return picture;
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
    std::set<std::string> const words{"piece",    "line",     "branch", "outline", "panel",
                                      "ornament", "gradient", "arrow",  "star",    "icon"};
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
        {"achievements/achievementsBigStar.png", "star"},
        {"stars/star_small_gray.png", "star"},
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

// The client mirrors an arrow to point it the other way (the exchange's
// plus and minus): an arrow is a shape pointing the way its name says,
// symmetric across that way, never a lettered square whose mirror image
// shows its letters backwards.
TEST_F(PackageArt, ArrowsPointTheWayTheirNamesSay) {
    struct Case {
        char const* name;
        bool left;
    } const cases[] = {{"scroll/scroll_left.png", true}, {"userInfo/bigArrowRight.png", false}};
    for (Case const& c : cases) {
        auto const found = frames_.find(std::string("static/data/gui/") + c.name);
        ASSERT_NE(found, frames_.end()) << c.name;
        Listed const& f = found->second;
        ASSERT_EQ(f.how, "arrow") << c.name;
        // The opaque pixels of each column; the same above and below the middle.
        std::vector<int> columns(std::size_t(f.w), 0);
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                EXPECT_EQ(atlas_.alpha(f.x + x, f.y + y) > 0,
                          atlas_.alpha(f.x + x, f.y + f.h - 1 - y) > 0)
                    << c.name << " at " << x << ' ' << y;
                columns[std::size_t(x)] += atlas_.alpha(f.x + x, f.y + y) > 0;
            }
        auto const first = std::find_if(columns.begin(), columns.end(), [](int n) { return n; });
        auto const last = std::find_if(columns.rbegin(), columns.rend(), [](int n) { return n; });
        ASSERT_NE(first, columns.end()) << c.name << " is clear";
        // The tip is a point; the shaft's end is as thick as the shaft.
        EXPECT_LT(c.left ? *first : *last, (c.left ? *last : *first) / 2) << c.name;
    }
}

// The world map's picture marks every area of the local world's areas table
// at its map position (picture pixels from the top left, as the client
// places the area's title and touch zone): a light ring round a dark middle.
TEST_F(PackageArt, TheWorldMapMarksEachAreaWhereTheMapPlacesIt) {
    Atlas const map = read("assets/static/data/maps/world.png");
    ASSERT_EQ(map.width, 1024);
    ASSERT_EQ(map.height, 768);
    std::ifstream in(std::string(MORVIK_SOURCES) + "/../tools/localworld/data/tables/areas.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string const areas = text.str();
    auto const light = [&](int x, int y) {
        unsigned char const* p = map.at(x, y);
        return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    };
    int marks = 0;
    for (std::size_t at = areas.find("\"mapPosX\""); at != std::string::npos;
         at = areas.find("\"mapPosX\"", at + 1)) {
        int const x = std::atoi(areas.c_str() + areas.find(':', at) + 1);
        std::size_t const yAt = areas.find("\"mapPosY\"", at);
        ASSERT_NE(yAt, std::string::npos);
        int const y = std::atoi(areas.c_str() + areas.find(':', yAt) + 1);
        ASSERT_TRUE(x > 8 && y > 8 && x < map.width - 8 && y < map.height - 8) << x << ' ' << y;
        for (auto const& [dx, dy] : {std::pair{8, 0}, {-8, 0}, {0, 8}, {0, -8}})
            EXPECT_GT(light(x + dx, y + dy), light(x, y) + 60) << "the mark at " << x << ' ' << y;
        ++marks;
    }
    EXPECT_GE(marks, 2);
}

// The location's passages take their width from their skin: its pieces
// are as wide as a row of a title and a cost (a 12-pixel skin laid the rows
// 30 points wide, over each other), the second bottom piece drawn as one.
TEST_F(PackageArt, ThePassagesSkinIsAsWideAsARow) {
    std::string const skin = "static/data/gui/tilesets/arealinks/loc_list_";
    int width = 0;
    for (char const* piece : {"L", "C", "R"}) {
        auto const found = frames_.find(skin + piece + ".png");
        ASSERT_NE(found, frames_.end()) << piece;
        width += found->second.w;
    }
    EXPECT_GE(width, 300);
    auto const second = frames_.find(skin + "B2.png");
    ASSERT_NE(second, frames_.end());
    EXPECT_EQ(second->second.how, "piece");
    EXPECT_EQ(second->second.w, frames_.at(skin + "B.png").w);
}

double luminance(unsigned char const* p) {
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

// The skins the interface lays its dark brown texts on (a window's body and
// title bar, the panels and tabs inside windows, a light button pressed) are
// parchment, and those its light texts sit on (the main screen's bars and
// cells, a window's super title, the plain buttons) stay dark: the text
// reads at 4.5:1 on the middle of each.
TEST_F(PackageArt, EachSkinIsAsLightOrDarkAsTheTextsItCarries) {
    unsigned char const brown[3] = {73, 51, 26}, white[3] = {255, 255, 255};
    struct Case {
        char const* skin;
        bool darkText;
    } const cases[] = {
        {"tilesets/windows/general_", true},
        {"tilesets/windows/big_general_", true},
        {"tilesets/windows/title_panel_", true},
        {"tilesets/general/frames/panel_yellow_", true},
        {"tilesets/general/frames/panel_dark_yellow_", true},
        {"panels/panel10", true},
        {"tilesets/tabpanel/big_select_", true},
        {"tilesets/general/buttons/btn_green_green_pressed_h44_", true},
        {"tilesets/auction/yellow_small", true},
        {"tilesets/windows/super_title_", false},
        {"tilesets/toppanel2/top_middle_", false},
        {"tilesets/general/buttons/btn_green_", false},
        {"tilesets/arealinks/loc_list_", false},
    };
    for (Case const& c : cases) {
        auto const found = frames_.find(std::string("static/data/gui/") + c.skin + "C.png");
        ASSERT_NE(found, frames_.end()) << c.skin;
        Listed const& f = found->second;
        double const under = luminance(atlas_.at(f.x + f.w / 2, f.y + f.h / 2));
        double const text = luminance(c.darkText ? brown : white);
        EXPECT_GE((std::max(under, text) + 0.05) / (std::min(under, text) + 0.05), 4.5) << c.skin;
    }
}

} // namespace
