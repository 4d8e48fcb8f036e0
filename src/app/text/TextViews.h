// Views of a text: its pieces between separators and the value after a key,
// read in place. A server's text may hold millions of pieces; read this way
// they cost its length and no memory. The text must outlive every view of
// it: a temporary string is refused. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace Utils {

// The pieces of split (Utils.h) one at a time:
//   for (std::string_view piece : Utils::pieces(text, '/')) ...
class Pieces {
public:
    class iterator {
    public:
        std::string_view operator*() const { return piece_; }
        iterator& operator++() {
            next();
            return *this;
        }
        bool operator!=(iterator const& other) const { return done_ != other.done_; }

    private:
        friend class Pieces;
        iterator(std::string_view rest, char separator, bool done)
            : rest_(rest), separator_(separator), done_(done) {}
        void next();

        std::string_view rest_, piece_;
        char separator_ = 0;
        bool done_ = true;
    };

    Pieces(std::string_view text, char separator) : text_(text), separator_(separator) {}
    iterator begin() const {
        iterator it(text_, separator_, false);
        it.next();
        return it;
    }
    iterator end() const { return iterator({}, separator_, true); }

private:
    std::string_view text_;
    char separator_;
};

inline Pieces pieces(std::string_view text, char separator) {
    return Pieces(text, separator);
}
Pieces pieces(std::string&& text, char separator) = delete;

// parseString (Utils.h) as a view of the text.
std::string_view parseView(std::string_view text, std::string_view key, std::string_view stops);

} // namespace Utils
