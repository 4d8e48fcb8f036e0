// Utils::TextNeedle: a fixed pattern found in any number of texts in time
// linear in each text (Knuth–Morris–Pratt), for the searches that look for a
// text the player typed in template titles and descriptions. Bytes are
// compared as they are: callers upper-case both sides first. Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Utils {

class TextNeedle {
public:
    explicit TextNeedle(std::string pattern) : pattern_(std::move(pattern)) {
        fail_.assign(pattern_.size() + 1, 0);
        std::size_t k = 0;
        for (std::size_t i = 1; i < pattern_.size(); ++i) {
            while (k > 0 && pattern_[i] != pattern_[k]) k = fail_[k];
            if (pattern_[i] == pattern_[k]) ++k;
            fail_[i + 1] = k;
        }
    }
    // True for the empty pattern.
    bool in(std::string const& text) const {
        if (pattern_.empty()) return true;
        std::size_t k = 0;
        for (char c : text) {
            while (k > 0 && c != pattern_[k]) k = fail_[k];
            if (c == pattern_[k]) ++k;
            if (k == pattern_.size()) return true;
        }
        return false;
    }

private:
    std::string pattern_;
    std::vector<std::size_t> fail_;
};

} // namespace Utils
