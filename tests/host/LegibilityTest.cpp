// What a person can read on the login screen and the main screen: for every
// label the host lists, the contrast between its text colour and the median
// colour of the frame under its rectangle, as the accessibility guidelines
// measure it (relative luminance); 4.5:1 at least for 95 % of the labels.
#include "host/HostProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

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
    int x, y, w, h, r, g, b, opacity;
    std::string text;
};

std::vector<Label> readLabels(fs::path const& file) {
    std::vector<Label> labels;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Label label{};
        if (!(fields >> label.x >> label.y >> label.w >> label.h >> label.r >> label.g >>
              label.b >> label.opacity))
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

TEST(HostLegibility, LabelsOnTheLoginAndMainScreensStandOutFromWhatIsUnderThem) {
    testing_support::TempDir dir;
    struct Screen {
        char const* name;
        char const* script;
    } const screens[] = {{"login", "await:login,wait:20,quit"},
                         {"main", "login,enter,await:game,wait:60,quit"}};
    int total = 0, readable = 0;
    std::string unreadable;
    for (Screen const& screen : screens) {
        SCOPED_TRACE(screen.name);
        fs::path const shot = dir.path() / (std::string(screen.name) + ".png");
        fs::path const list = dir.path() / (std::string(screen.name) + ".labels");
        Process host({MORVIK_HOST, "--headless", "--frames", "6000", "--data",
                      (dir.path() / "data").string(), "--script", screen.script, "--screenshot",
                      shot.string(), "--labels", list.string()},
                     dir.path() / "host.out", {"ASAN_OPTIONS=handle_segv=0:detect_leaks=0"}, true);
        ASSERT_EQ(host.wait(300s), 0);
        Picture const picture = readPicture(shot);
        ASSERT_GT(picture.width, 0);
        std::vector<Label> const labels = readLabels(list);
        EXPECT_GE(labels.size(), 3u) << "too few labels on the " << screen.name << " screen";
        for (Label const& label : labels) {
            std::array<int, 3> const under = medianUnder(picture, label);
            double const ratio = contrast(luminance(label.r, label.g, label.b),
                                          luminance(under[0], under[1], under[2]));
            ++total;
            if (ratio >= 4.5) {
                ++readable;
                continue;
            }
            char line[160];
            std::snprintf(line, sizeof line, "%s: %.2f:1, text %d %d %d on %d %d %d at %d %d: ",
                          screen.name, ratio, label.r, label.g, label.b, under[0], under[1],
                          under[2], label.x, label.y);
            unreadable += line + label.text + "\n";
        }
    }
    ASSERT_GT(total, 0);
    std::printf("%d of %d labels at 4.5:1 or more\n%s", readable, total, unreadable.c_str());
    EXPECT_GE(double(readable), 0.95 * total) << unreadable;
}

} // namespace
