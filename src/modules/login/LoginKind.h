// The faction (Kind) and gender of a character as the login screen chooses,
// lists and sends them: the same integers as the account service's character
// records and the player state, so they convert to and from int as they are.
// Their texts are translated at each call. GL thread (the texts); the stream
// operators on any.
#pragma once

#include "platform/base/Color.h"

#include <ostream>
#include <string>

namespace Modules::Login {

enum class Kind : int { Sadar = 1, Valor = 2 };
enum class Gender : int { Male = 1, Female = 2 };

// The decimal value ("1", "2"), as the account service takes it; any value.
std::ostream& operator<<(std::ostream& out, Kind kind);
std::ostream& operator<<(std::ostream& out, Gender gender);

// "мужской" / "женский"; a non-empty label goes in front, translated, with
// ": ". "" for another value.
std::string genderText(Gender gender, std::string const& label);
// "мужчина" / "женщина".
std::string genderText2(Gender gender);
// "Садар" / "Валор".
std::string kindShortText(Kind kind);
// The faction's colour; white for another value.
engine::Color3B kindColor(Kind kind);

} // namespace Modules::Login
