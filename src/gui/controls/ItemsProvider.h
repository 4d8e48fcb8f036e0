// The data side of the virtualised lists: CollectionChangesListener (whoever
// follows a provider's changes), ItemsProvider (a window's source of item
// widgets by index: count, a newly built widget, selected and unselected
// display, clearing; it reports updates, resets and selections to one
// listener) and VirtualizedVector (the page cache between a provider and its
// list: built widgets kept in pages of a fixed number of items, a missing
// page loaded in one go, the neighbouring page fetched ahead, the least
// recently used pages beyond a limit forgotten).
//
// Window providers derive from ItemsProvider<int, std::shared_ptr<GUIWidget>>;
// GUIVirtualizedListPanel embeds the cache. GL thread only: providers change
// and report on the GL thread, and the listener reacts inside the report.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Id> class CollectionChangesListener {
public:
    enum ChangeType : int {
        ChangeUpdated = 0, // ids: the indexes of the changed items
        ChangeReset = 1,   // ids: none; anything may have changed
        ChangeSelected = 2 // ids: the index of the newly selected item
    };

    virtual void onCollectionChanged(ChangeType type, std::vector<Id> const& ids) = 0;

protected:
    // Nothing is deleted through this interface.
    ~CollectionChangesListener() = default;
};

template <class Key, class Value> class ItemsProvider {
public:
    using Listener = CollectionChangesListener<Key>;

    virtual ~ItemsProvider() = default;

    virtual int getCount() const = 0;
    // The number of rows a list shows: the item count, unless the provider
    // keeps items it does not show.
    virtual int getRowCount() const { return getCount(); }
    // A newly built value for the item, or an empty one past the end (pages
    // are asked for whole, so indexes past the end do occur).
    virtual Value get(Key const& index) const = 0;
    virtual void setSelected(Value const& value) = 0;
    virtual void unsetSelected(Value const& value) = 0;
    // Drops all data; windows call it, then reportReset_.
    virtual void onClear() = 0;

    // One listener at most: attaching another replaces it.
    void setListener(Listener* listener) { listener_ = listener; }
    Listener* getListener() const { return listener_; }

    // get(i) for i = first .. first + count - 1; empty when count < 1.
    std::vector<Value> getRange(Key first, int count) const {
        std::vector<Value> out;
        if (count < 1) return out;
        out.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) out.push_back(get(static_cast<Key>(first + i)));
        return out;
    }

protected:
    void reportItemUpdated_(Key const& index) const {
        if (listener_) listener_->onCollectionChanged(Listener::ChangeUpdated, {index});
    }
    void reportReset_() const {
        if (listener_) listener_->onCollectionChanged(Listener::ChangeReset, {});
    }
    void reportSelect_(Key const& index) {
        if (listener_) listener_->onCollectionChanged(Listener::ChangeSelected, {index});
    }

private:
    Listener* listener_ = nullptr;
};

template <class Value> class VirtualizedVector : public CollectionChangesListener<int> {
public:
    using Provider = ItemsProvider<int, Value>;
    using Page = std::pair<int, std::vector<Value>>;

    // With pages of 2 or more items the limit is at least 2: the neighbour
    // is fetched before the cache is trimmed, so with a limit of 1 the page
    // just asked for would be dropped before it is read.
    VirtualizedVector(std::shared_ptr<Provider> provider, int pageSize, int pageLimit)
        : pageSize_(pageSize < 1 ? 1 : pageSize),
          pageLimit_(pageSize_ >= 2 && pageLimit < 2 ? 2 : pageLimit),
          provider_(std::move(provider)) {
        if (provider_) provider_->setListener(this);
    }
    // A provider shared with a window outlives the list: it must not report
    // to a cache that is gone.
    virtual ~VirtualizedVector() {
        if (provider_ && provider_->getListener() == this) provider_->setListener(nullptr);
    }
    VirtualizedVector(VirtualizedVector const&) = delete;
    VirtualizedVector& operator=(VirtualizedVector const&) = delete;

    void setListener(CollectionChangesListener<int>* listener) { listener_ = listener; }
    std::shared_ptr<Provider> const& getProvider() const { return provider_; }
    int getPageSize() const { return pageSize_; }
    int getPageLimit() const { return pageLimit_; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    int getCachedPagesCount() const { return static_cast<int>(pages_.size()); }
    bool isPageCached(int page) const { return index_.count(page) != 0; }

    // The cached value of an item (empty past the end); valid until the next
    // call that may load or drop pages. Callers ask for 0 .. count - 1 only.
    Value& operator[](int index) {
        int const page = index / pageSize_;
        int const offset = index - page * pageSize_;
        int const half = pageSize_ / 2;
        requestPage_(page);
        if (offset > half) {
            int const count = provider_ ? provider_->getRowCount() : 0;
            if (page < count / pageSize_) requestPage_(page + 1);
        } else if (page >= 1 && offset < half) {
            requestPage_(page - 1);
        }
        cleanup_();
        return getItem_(page, offset);
    }

    // f for every cached entry, most recently used page first, empty ones
    // included.
    void applyFuncToCachedItem(std::function<void(Value const&)> const& f) {
        if (!f) throw std::bad_function_call();
        for (auto const& page : pages_)
            for (auto const& value : page.second) f(value);
    }

    void clear() {
        count_ = -1;
        index_.clear();
        pages_.clear();
    }

    void onCollectionChanged(ChangeType type, std::vector<int> const& ids) override {
        switch (type) {
        case ChangeUpdated: {
            std::vector<int> out;
            for (int id : ids) {
                int const page = id / pageSize_;
                auto it = index_.find(page);
                if (it == index_.end()) continue;
                for (int i = 0; i < pageSize_; ++i) out.push_back(page * pageSize_ + i);
                pages_.erase(it->second);
                index_.erase(it);
            }
            if (listener_) listener_->onCollectionChanged(ChangeUpdated, out);
            break;
        }
        case ChangeReset:
            clear();
            if (listener_) listener_->onCollectionChanged(ChangeReset, {});
            break;
        case ChangeSelected:
            if (listener_) listener_->onCollectionChanged(ChangeSelected, ids);
            break;
        default:
            break;
        }
    }

protected:
    virtual void requestPage_(int page) {
        auto it = index_.find(page);
        if (it != index_.end()) {
            pages_.splice(pages_.begin(), pages_, it->second);
            return;
        }
        pages_.emplace_front(page, std::vector<Value>{});
        index_[page] = pages_.begin();
        loadPage(page);
    }
    virtual void populatePage(int page, std::vector<Value> const& items) {
        auto it = index_.find(page);
        if (it != index_.end()) it->second->second = items;
    }
    virtual void loadPage(int page) {
        if (!provider_) return;
        populatePage(page, provider_->getRange(page * pageSize_, pageSize_));
    }
    virtual Value& getItem_(int page, int offset) {
        auto it = index_.find(page);
        if (it == index_.end() || offset < 0 ||
            offset >= static_cast<int>(it->second->second.size())) {
            empty_ = Value{};
            return empty_;
        }
        return it->second->second[static_cast<std::size_t>(offset)];
    }

private:
    void cleanup_() {
        while (static_cast<int>(pages_.size()) > pageLimit_) {
            index_.erase(pages_.back().first);
            pages_.pop_back();
        }
    }

    int count_ = -1;
    int pageSize_;
    int pageLimit_;
    std::list<Page> pages_;
    std::unordered_map<int, typename std::list<Page>::iterator> index_;
    std::shared_ptr<Provider> provider_;
    CollectionChangesListener<int>* listener_ = nullptr;
    Value empty_{};
};
