#include "gui/windows/minigames/script/MiniGameBrick.h"

#include <cstdio>

MiniGameArray MiniGameBrick::getArray() const {
    if (type == Array)
        if (auto const* array = std::get_if<MiniGameArray>(&value)) return *array;
    return MiniGameArray{*this};
}

MiniGameBrick const* MiniGameBrick::getObjectBrick(std::string const& key) const {
    auto const* object = std::get_if<MiniGameObject>(&value);
    if (!object) return nullptr;
    auto const found = object->find(key);
    return found == object->end() ? nullptr : &found->second;
}

template <class T> std::optional<T> MiniGameBrick::getObjectValue(std::string const& key) const {
    MiniGameBrick const* brick = getObjectBrick(key);
    if (!brick) return std::nullopt;
    if constexpr (std::is_same_v<T, MiniGameArray>) {
        return brick->getArray();
    } else {
        if (auto const* v = std::get_if<T>(&brick->value)) return *v;
        return std::nullopt;
    }
}
template std::optional<bool> MiniGameBrick::getObjectValue<bool>(std::string const&) const;
template std::optional<int> MiniGameBrick::getObjectValue<int>(std::string const&) const;
template std::optional<std::string> MiniGameBrick::getObjectValue<std::string>(std::string const&) const;
template std::optional<MiniGameArray> MiniGameBrick::getObjectValue<MiniGameArray>(std::string const&) const;

std::string const& MiniGameBrick::getString() const {
    static std::string const none;
    auto const* text = std::get_if<std::string>(&value);
    return text ? *text : none;
}

template <class T> std::optional<T> getObjectValue(MiniGameObject const& object, std::string const& key) {
    auto const found = object.find(key);
    if (found == object.end()) return std::nullopt;
    if (auto const* v = std::get_if<T>(&found->second.value)) return *v;
    return std::nullopt;
}
template std::optional<bool> getObjectValue<bool>(MiniGameObject const&, std::string const&);
template std::optional<int> getObjectValue<int>(MiniGameObject const&, std::string const&);
template std::optional<double> getObjectValue<double>(MiniGameObject const&, std::string const&);
template std::optional<std::string> getObjectValue<std::string>(MiniGameObject const&, std::string const&);
template std::optional<MiniGameArray> getObjectValue<MiniGameArray>(MiniGameObject const&, std::string const&);
template std::optional<MiniGameObject> getObjectValue<MiniGameObject>(MiniGameObject const&, std::string const&);

MiniGameObject const* getSubObject(MiniGameObject const& object, std::string const& key) {
    auto const found = object.find(key);
    return found == object.end() ? nullptr : std::get_if<MiniGameObject>(&found->second.value);
}

std::string MiniGameTextVisitor::operator()(double v) const {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", 17, v);
    return text;
}

double MiniGameMath::perform(std::string const& operation, std::vector<double> const& operands) {
    double const a = operands.empty() ? 0.0 : operands[0];
    double const b = operands.size() < 2 ? 0.0 : operands[1];
    if (operation == "add") return a + b;
    if (operation == "sub") return a - b;
    if (operation == "div") return a / b;
    if (operation == "mul") return a * b;
    if (operation == "neg") return -a;
    return 0.0;
}
