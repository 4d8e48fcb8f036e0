// XML attributes and property lists through pugixml. pugixml expands only the
// five predefined entities and character references: it skips any DOCTYPE and
// never loads an external entity or DTD, so a downloaded plist cannot make the
// reader fetch or include anything.

#include "app/files/FileUtils.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Utils {
namespace {

// Deeper dicts are skipped: the walk recurses once per level.
constexpr int kMaxDictDepth = 64;

void parseDictAt(Dictionary& dictionary, XMLNode const& node, int depth) {
    std::string key;
    bool haveKey = false;
    for (XMLNode child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        std::string name = child.name();
        if (name == "key") {
            key = child.text().get();
            haveKey = true;
            continue;
        }
        // A value before any key has nowhere to go; the first value of a key stays.
        if (!haveKey || dictionary.count(key)) continue;
        if (name == "string" || name == "integer" || name == "real") {
            dictionary.emplace(key, std::string(child.text().get()));
        } else if (name == "false") {
            dictionary.emplace(key, std::string("0"));
        } else if (name == "true") {
            dictionary.emplace(key, std::string("1"));
        } else if (name == "dict" && depth < kMaxDictDepth) {
            auto nested = std::make_shared<Dictionary>();
            parseDictAt(*nested, child, depth + 1);
            dictionary.emplace(key, nested);
        }
    }
}

} // namespace

int readInt(XMLNode const& node, char const* name, int defaultValue) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return defaultValue;
    // As atoi reads, but a number out of range is clamped instead of undefined.
    long value = std::strtol(attr.value(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float readFloat(XMLNode const& node, char const* name, float defaultValue) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return defaultValue;
    double value = std::atof(attr.value());
    // Narrowing a finite double beyond the float range is undefined.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

std::string readString(XMLNode const& node, char const* name, std::string const& defaultValue) {
    pugi::xml_attribute attr = node.attribute(name);
    return attr ? std::string(attr.value()) : defaultValue;
}

DictionaryPtr dictionaryWithData(std::shared_ptr<engine::Data> const& data) {
    if (!data || data->empty()) return nullptr;
    auto dictionary = std::make_shared<Dictionary>();
    pugi::xml_document doc;
    if (!doc.load_buffer(data->bytes(), data->size())) return dictionary;
    XMLNode plist = doc.find_node([](XMLNode const& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "plist";
    });
    XMLNode dict = plist.child("dict");
    if (dict) parseDict(dictionary, dict);
    return dictionary;
}

void parseDict(DictionaryPtr const& dictionary, XMLNode const& node) {
    if (dictionary) parseDictAt(*dictionary, node, 0);
}

namespace {

void copyInto(engine::PropertyDict& out, Dictionary const& in, int depth) {
    for (auto const& [key, value] : in) {
        if (auto const* text = boost::any_cast<std::string>(&value)) {
            out.texts.emplace(key, *text);
        } else if (auto const* nested = boost::any_cast<DictionaryPtr>(&value)) {
            if (!*nested || depth >= kMaxDictDepth) continue;
            auto child = std::make_shared<engine::PropertyDict>();
            copyInto(*child, **nested, depth + 1);
            out.dicts.emplace(key, child);
        }
    }
}

} // namespace

engine::PropertyDict propertyDictOf(DictionaryPtr const& dictionary) {
    engine::PropertyDict out;
    if (dictionary) copyInto(out, *dictionary, 0);
    return out;
}

} // namespace Utils
