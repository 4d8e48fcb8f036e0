// KeptRows: the rows a provider of a virtualised list built, by key (a clan
// id, a nick), so that a refilled list takes its rows back brought up to the
// new data instead of building them again. A refill (refill) sets the rows
// handed out so far aside; the list asking for a key's row then gets the
// kept one if it stands on no list and the provider can bring it up to the
// data (a row as if newly built), else a new one. The rows a fill did not
// ask for again go at the next refill, in one pass. Within a fill a key asked
// for twice gets a new row, as without keeping. GL thread only.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

template <class Key, class Row> class KeptRows {
public:
    // The row for `key`: a kept one that `bringUp(row)` brought up to the
    // data (false: it cannot be), else `make()`'s.
    template <class BringUp, class Make>
    std::shared_ptr<Row> get(Key const& key, BringUp&& bringUp, Make&& make) {
        std::shared_ptr<Row> row;
        if (auto it = spare_.find(key); it != spare_.end()) {
            row = std::move(it->second);
            spare_.erase(it);
            if (row->getParent() || !bringUp(*row)) row.reset();
        }
        if (!row) row = make();
        if (row) handed_[key] = row;
        return row;
    }

    // A new fill begins: the rows handed out since the last one are kept
    // for it, those kept before and not asked for again are dropped. A fill
    // that handed out nothing (a list refilled twice before it asked for a
    // row) keeps what was kept.
    void refill() {
        if (handed_.empty()) return;
        spare_ = std::move(handed_);
        handed_.clear();
    }
    void clear() {
        spare_.clear();
        handed_.clear();
    }

private:
    std::unordered_map<Key, std::shared_ptr<Row>> spare_;
    std::unordered_map<Key, std::shared_ptr<Row>> handed_;
};
