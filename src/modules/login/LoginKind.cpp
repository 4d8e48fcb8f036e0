/*
 * Turns gender and kind values into translated text, a colour and stream output. The text
 * functions find a word in a constant table and pass it through translation; a value missing from
 * its table gives empty text, or white for the colour. Each table is built on first use and then
 * shared by later calls.
 */
#include "modules/login/LoginKind.h"

#include "app/text/Translate.h"

#include <unordered_map>

namespace Modules::Login {

namespace {

template <class Key, class Value>
Value lookup(std::unordered_map<Key, Value> const& table, Key key, Value fallback) {
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
}

std::unordered_map<Gender, char const*> const& adjectives() {
    static std::unordered_map<Gender, char const*> const table{{Gender::Male, "мужской"},
                                                               {Gender::Female, "женский"}};
    return table;
}

std::unordered_map<Gender, char const*> const& nouns() {
    static std::unordered_map<Gender, char const*> const table{{Gender::Male, "мужчина"},
                                                               {Gender::Female, "женщина"}};
    return table;
}

std::unordered_map<Kind, char const*> const& kindNames() {
    static std::unordered_map<Kind, char const*> const table{{Kind::Sadar, "Садар"},
                                                             {Kind::Valor, "Валор"}};
    return table;
}

std::unordered_map<Kind, engine::Color3B> const& kindColors() {
    static std::unordered_map<Kind, engine::Color3B> const table{
        {Kind::Sadar, engine::Color3B{164, 0, 1}}, {Kind::Valor, engine::Color3B{56, 93, 131}}};
    return table;
}

// The text must not be null, since its first character is read. Empty text skips translation.
std::string translated(char const* text) {
    return *text ? Morvik::translate(std::string(text)) : std::string();
}

} // namespace

// Writes the number, not the name. Without the cast the operator would call itself.
std::ostream& operator<<(std::ostream& out, Kind kind) {
    return out << static_cast<int>(kind);
}

std::ostream& operator<<(std::ostream& out, Gender gender) {
    return out << static_cast<int>(gender);
}

// Male with an empty label gives the translated "мужской"; with the label "Пол" it gives "Пол:
// мужской". An unknown gender still keeps the label and colon.
std::string genderText(Gender gender, std::string const& label) {
    std::string const text = translated(lookup(adjectives(), gender, ""));
    if (label.empty()) return text;
    return Morvik::translate(label) + ": " + text;
}

std::string genderText2(Gender gender) {
    return translated(lookup(nouns(), gender, ""));
}

std::string kindShortText(Kind kind) {
    return translated(lookup(kindNames(), kind, ""));
}

engine::Color3B kindColor(Kind kind) {
    return lookup(kindColors(), kind, engine::Color3B{255, 255, 255});
}

} // namespace Modules::Login
