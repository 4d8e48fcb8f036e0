// What a person can read on the login screen, the main screen and every
// window the tour opens, each looked at while it is open: for every label
// the host lists, the contrast between the colour its letters are drawn in
// and the median colour of the frame under its rectangle, as the
// accessibility guidelines measure it (relative luminance), or, for letters
// drawn on a dark rim of their own, between the letters and the rim; 4.5:1
// at least for 95 % of each screen's labels.
#include "host/HostProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

using namespace host_test;
using namespace std::chrono_literals;

double luminance(double r, double g, double b) {
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Label {
    int x, y, w, h, r, g, b, opacity, outlined;
    std::string text;
};

std::vector<Label> readLabels(fs::path const& file) {
    std::vector<Label> labels;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Label label{};
        if (!(fields >> label.x >> label.y >> label.w >> label.h >> label.r >> label.g >> label.b >>
              label.opacity >> label.outlined))
            continue;
        std::getline(fields >> std::ws, label.text);
        labels.push_back(label);
    }
    return labels;
}

// The median of each channel over the rectangle.
std::array<int, 3> medianUnder(Picture const& picture, Label const& label) {
    std::array<std::vector<int>, 3> channels;
    for (int y = label.y; y < std::min(picture.height, label.y + label.h); ++y)
        for (int x = label.x; x < std::min(picture.width, label.x + label.w); ++x)
            for (int k = 0; k < 3; ++k) channels[std::size_t(k)].push_back(picture.at(x, y)[k]);
    std::array<int, 3> out{};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& c = channels[k];
        if (c.empty()) return out;
        std::nth_element(c.begin(), c.begin() + std::ptrdiff_t(c.size() / 2), c.end());
        out[k] = c[c.size() / 2];
    }
    return out;
}

// The tour, each window shot while it is open (the quest's dialog and task
// window, the world map and the passages shoot themselves as they are
// looked at).
constexpr char const* kTour =
    "await:login,wait:20,shot:login,login,enter,await:game,wait:60,shot:main,store,shot:store,"
    "close,auction,shot:auction,close,achievements,shot:achievements,close,settings,"
    "shot:settings,close,character,shot:character,close,book,shot:book,close,quest,map:2,clan,"
    "shot:clan,close,bank,shot:bank,close,map:1,farm,shot:professions,quit";

// Each entry's shots are counted together: the login and main screens as
// one, as they have always been held to the mark, each window on its own.
struct Screen {
    char const* name;
    std::vector<char const*> shots;
};

Screen const kScreens[] = {
    {"login and main", {"login", "main"}},
    {"passages", {"passages"}},
    {"store", {"store"}},
    {"auction", {"auction"}},
    {"achievements", {"achievements"}},
    {"settings", {"settings"}},
    {"character", {"character"}},
    {"spell book", {"book"}},
    {"quest dialog", {"dialog"}},
    {"task window", {"task"}},
    {"task window, goal met", {"task-met"}},
    {"quest dialog, handed in", {"dialog-thanks"}},
    {"world map", {"map"}},
    {"clan", {"clan"}},
    {"bank", {"bank"}},
    {"professions", {"professions"}},
};

TEST(HostLegibility, LabelsOnEveryScreenOfTheTourStandOutFromWhatIsUnderThem) {
    testing_support::TempDir dir;
    fs::path const data = dir.path() / "data";
    Process host({MORVIK_HOST, "--headless", "--frames", "30000", "--data", data.string(),
                  "--script", kTour},
                 dir.path() / "host.out", {"ASAN_OPTIONS=handle_segv=0:detect_leaks=0"}, true);
    ASSERT_EQ(host.wait(540s), 0) << "the tour did not end";
    fs::path const shots = data / "screenshots";
    std::string report, unreadable;
    for (Screen const& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        int total = 0, readable = 0;
        std::string misses;
        for (char const* shot : screen.shots) {
            Picture const picture = readPicture(shots / (std::string(shot) + ".png"));
            ASSERT_GT(picture.width, 0) << "no shot " << shot;
            std::vector<Label> const labels = readLabels(shots / (std::string(shot) + ".labels"));
            EXPECT_GE(labels.size(), 3u) << "too few labels in the shot " << shot;
            for (Label const& label : labels) {
                std::array<int, 3> const under = medianUnder(picture, label);
                // A rim is drawn black.
                double const ground =
                    label.outlined ? luminance(0, 0, 0) : luminance(under[0], under[1], under[2]);
                double const ratio = contrast(luminance(label.r, label.g, label.b), ground);
                ++total;
                if (ratio >= 4.5) {
                    ++readable;
                    continue;
                }
                char on[32] = "its rim";
                if (!label.outlined)
                    std::snprintf(on, sizeof on, "%d %d %d", under[0], under[1], under[2]);
                char line[200];
                std::snprintf(line, sizeof line, "%s: %.2f:1, text %d %d %d on %s at %d %d: ", shot,
                              ratio, label.r, label.g, label.b, on, label.x, label.y);
                misses += line + label.text + "\n";
            }
        }
        char line[96];
        std::snprintf(line, sizeof line, "%s: %d of %d labels at 4.5:1 or more\n", screen.name,
                      readable, total);
        report += line;
        unreadable += misses;
        EXPECT_GE(double(readable), 0.95 * total) << misses;
    }
    std::printf("%s%s", report.c_str(), unreadable.c_str());
}

} // namespace
