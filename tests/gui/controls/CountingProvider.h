// A test provider of rows: a settable count, every get() counted by index
// (and in order), and the widgets shown selected or not recorded. Each row
// is a plain widget of a given size whose delegate is a given widget, so
// that pushes on rows can be seen. Made by the virtualised-list tests and
// the list benchmark. GL thread.
#pragma once

#include "gui/controls/ItemsProvider.h"
#include "gui/core/GUIWidget.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace guitest {

class CountingProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    CountingProvider(int count, int width, int height, GUIWidget* delegate = nullptr)
        : count(count), width_(width), height_(height), delegate_(delegate) {}

    int getCount() const override { return count; }
    std::shared_ptr<GUIWidget> get(int const& index) const override {
        gets.push_back(index);
        ++built[index];
        if (index < 0 || index >= count) return nullptr;
        auto row = GUIWidget::widget();
        row->setWidthAndHeight(width_, height_);
        if (delegate_) row->setDelegate(delegate_, index);
        return row;
    }
    void setSelected(std::shared_ptr<GUIWidget> const& w) override { selected.insert(w->getId()); }
    void unsetSelected(std::shared_ptr<GUIWidget> const& w) override {
        unselected.insert(w->getId());
    }
    void onClear() override { count = 0; }

    void updated(int index) const { reportItemUpdated_(index); }
    void reset() const { reportReset_(); }
    void select(int index) { reportSelect_(index); }

    int count;
    mutable std::vector<int> gets;
    mutable std::map<int, int> built;
    std::set<int> selected, unselected;

private:
    int width_, height_;
    GUIWidget* delegate_;
};

// Records what a page cache forwards.
struct ChangeLog : CollectionChangesListener<int> {
    struct Change {
        ChangeType type;
        std::vector<int> ids;
    };
    void onCollectionChanged(ChangeType type, std::vector<int> const& ids) override {
        changes.push_back({type, ids});
    }
    std::vector<Change> changes;
};

} // namespace guitest
