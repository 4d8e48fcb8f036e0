// The layer check: every `#include "..."` of src/, platform/ and host/ points
// to the including file's own level of the area table (cmake/layers.txt) or
// below (and, for the game windows' features, never to another folder of its
// own level), and every area's CMake target (morvik_area in a CMakeLists.txt
// of src/ or platform/) links exactly the areas its files include. The
// windows' features share one target (morvik_gui_windows): an include between
// them stays inside it and needs no link; a feature with a CMakeLists.txt of
// its own would be a target of its own. Reads the source tree named by
// MORVIK_SOURCE_DIR; runs in `make test`, so an include against the order
// fails CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path sourceDir() {
    char const* dir = std::getenv("MORVIK_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(MORVIK_DEFAULT_SOURCE_DIR);
}

std::string readText(fs::path const& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of the table with its level (its line among the levels, from 0).
struct Area {
    std::string folder;
    int level = 0;
};

std::vector<Area> readTable(fs::path const& file) {
    std::vector<Area> areas;
    std::istringstream lines(readText(file));
    std::string line;
    int level = 0;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string folder;
        bool any = false;
        while (words >> folder) {
            areas.push_back({folder, level});
            any = true;
        }
        if (any) ++level;
    }
    return areas;
}

bool isUnder(std::string const& path, std::string const& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// The area of a path relative to the source root: the longest folder of the
// table that holds it.
Area const* areaOf(std::vector<Area> const& table, std::string const& path) {
    Area const* best = nullptr;
    for (Area const& area : table)
        if (isUnder(path, area.folder) && (!best || area.folder.size() > best->folder.size()))
            best = &area;
    return best;
}

struct Include {
    std::string file; // relative to the source root
    int line = 0;
    std::string text;   // as written
    std::string target; // the included file, relative to the source root
};

bool isSource(fs::path const& path) {
    auto const ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

std::vector<std::string> sourceFiles(fs::path const& root, std::vector<std::string> const& tops) {
    std::vector<std::string> files;
    for (auto const& top : tops) {
        if (!fs::exists(root / top)) continue;
        for (auto const& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && isSource(entry.path()))
                files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Quoted includes resolve against the project root ("platform/...") or src/.
std::string resolve(std::string const& text) {
    if (text.rfind("platform/", 0) == 0 || text.rfind("host/", 0) == 0 ||
        text.rfind("tools/", 0) == 0)
        return text;
    return "src/" + text;
}

std::vector<Include> readIncludes(fs::path const& root, std::vector<std::string> const& files) {
    static std::regex const pattern(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (auto const& file : files) {
        std::istringstream lines(readText(root / file));
        std::string line;
        int number = 0;
        std::smatch match;
        while (std::getline(lines, line)) {
            ++number;
            if (std::regex_search(line, match, pattern))
                includes.push_back({file, number, match[1], resolve(match[1])});
        }
    }
    return includes;
}

std::vector<std::string> const kTops{"src", "platform", "host", "tools"};

// The folders whose areas may not include each other even on one level: the
// game windows' features, each a level of its own in the table, so that one
// feature never reaches another beside it, only those below. Other levels
// hold their folders together on purpose (the world with the user and the
// battle model, the platform with its text and SWF layers, the location with
// the fight), and their folders include each other.
std::string const kSeparateFeatures = "src/gui/windows";

bool crossesFeatures(Area const& from, Area const& to) {
    return from.level == to.level && from.folder != to.folder &&
           isUnder(from.folder, kSeparateFeatures) && isUnder(to.folder, kSeparateFeatures);
}

TEST(Layers, IncludesPointDownTheAreaTable) {
    fs::path const root = sourceDir();
    auto const table = readTable(root / "cmake/layers.txt");
    ASSERT_FALSE(table.empty()) << "no area table at " << (root / "cmake/layers.txt");
    auto const files = sourceFiles(root, kTops);
    ASSERT_FALSE(files.empty()) << "no sources under " << root;

    std::vector<std::string> faults;
    for (auto const& file : files)
        if (!areaOf(table, file)) faults.push_back(file + ": in no area of cmake/layers.txt");
    for (Include const& include : readIncludes(root, files)) {
        std::string const where = include.file + ":" + std::to_string(include.line) + ": ";
        if (!fs::exists(root / include.target)) {
            faults.push_back(where + "\"" + include.text + "\" is no file of src/ or platform/");
            continue;
        }
        Area const* from = areaOf(table, include.file);
        Area const* to = areaOf(table, include.target);
        if (!from || !to) continue; // reported above
        if (to->level > from->level)
            faults.push_back(where + from->folder + " (level " + std::to_string(from->level) +
                             ") includes " + to->folder + " (level " + std::to_string(to->level) +
                             ", higher): \"" + include.text + "\"");
        else if (crossesFeatures(*from, *to))
            faults.push_back(where + from->folder + " includes " + to->folder +
                             ", another feature of its level " + std::to_string(from->level) +
                             ": \"" + include.text + "\"");
    }
    for (auto const& fault : faults) ADD_FAILURE() << fault;
}

// One morvik_area of a CMakeLists.txt: its folder and the areas it links.
struct Target {
    std::string name;
    std::string folder; // relative to the source root
    std::set<std::string> links;
};

std::string withoutComments(std::string const& text) {
    std::string out;
    bool comment = false;
    for (char c : text) {
        if (c == '#') comment = true;
        if (c == '\n') comment = false;
        if (!comment) out += c;
    }
    return out;
}

// The words of every call `name(...)` in the text, one list per call.
std::vector<std::vector<std::string>> calls(std::string const& text, std::string const& name) {
    std::vector<std::vector<std::string>> found;
    std::regex const pattern("(^|[^A-Za-z0-9_])" + name + "\\s*\\(([^)]*)\\)");
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        std::istringstream words((*it)[2].str());
        std::vector<std::string> call;
        for (std::string word; words >> word;) call.push_back(word);
        found.push_back(call);
    }
    return found;
}

std::map<std::string, Target> readTargets(fs::path const& root) {
    std::map<std::string, Target> targets;
    std::vector<std::pair<std::string, std::vector<std::string>>> extraLinks;
    for (auto const& top : {"src", "platform"}) {
        for (auto const& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.path().filename() != "CMakeLists.txt") continue;
            std::string const text = withoutComments(readText(entry.path()));
            std::string const folder =
                fs::relative(entry.path().parent_path(), root).generic_string();
            for (auto const& call : calls(text, "morvik_area")) {
                if (call.empty()) continue;
                Target target{call[0], folder, {}};
                bool inLibs = false;
                for (std::size_t i = 1; i < call.size(); ++i) {
                    if (call[i] == "SOURCES" || call[i] == "LIBS") {
                        inLibs = call[i] == "LIBS";
                        continue;
                    }
                    if (inLibs && call[i].rfind("morvik_", 0) == 0) target.links.insert(call[i]);
                }
                targets[target.name] = target;
            }
            for (auto const& call : calls(text, "target_link_libraries"))
                if (!call.empty()) extraLinks.emplace_back(call[0], call);
        }
    }
    for (auto const& [name, call] : extraLinks) {
        auto it = targets.find(name);
        if (it == targets.end()) continue;
        for (std::size_t i = 1; i < call.size(); ++i)
            if (call[i].rfind("morvik_", 0) == 0) it->second.links.insert(call[i]);
    }
    return targets;
}

// The target whose folder is the deepest one holding the file.
Target const* targetOf(std::map<std::string, Target> const& targets, std::string const& file) {
    Target const* best = nullptr;
    for (auto const& [name, target] : targets)
        if (isUnder(file, target.folder) && (!best || target.folder.size() > best->folder.size()))
            best = &target;
    return best;
}

TEST(Layers, AreaTargetsLinkExactlyTheAreasTheyInclude) {
    fs::path const root = sourceDir();
    auto const targets = readTargets(root);
    ASSERT_FALSE(targets.empty()) << "no morvik_area under " << root;
    auto const files = sourceFiles(root, {"src", "platform"});

    // Target to included target, with the first include that needs it.
    std::map<std::string, std::map<std::string, std::string>> needed;
    std::vector<std::string> faults;
    for (auto const& file : files)
        if (!targetOf(targets, file)) faults.push_back(file + ": belongs to no morvik_area target");
    for (Include const& include : readIncludes(root, files)) {
        Target const* from = targetOf(targets, include.file);
        Target const* to = targetOf(targets, include.target);
        if (!from || !to || from == to) continue;
        needed[from->name].emplace(to->name, include.file + ":" + std::to_string(include.line));
    }
    for (auto const& [name, target] : targets) {
        std::string const where = target.folder + "/CMakeLists.txt: " + name;
        auto const& uses = needed[name];
        for (auto const& [used, at] : uses)
            if (!target.links.count(used))
                faults.push_back(where + " includes " + used + " (" + at +
                                 ") but does not link it");
        for (auto const& linked : target.links)
            if (!uses.count(linked))
                faults.push_back(where + " links " + linked + " but includes nothing of it");
    }
    for (auto const& fault : faults) ADD_FAILURE() << fault;
}

} // namespace
