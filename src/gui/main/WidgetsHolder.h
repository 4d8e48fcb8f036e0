// Modules::MainWindow::WidgetsHolder: everything the main GUI adds to itself
// in one state goes through a holder, which takes exactly those widgets out
// again (the last added first) when it is destroyed on leaving the state.
// The main GUI keeps one holder across the switch between play and battle,
// so the game's windows live on across battles. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Modules::MainWindow {

class WidgetsHolder {
public:
    explicit WidgetsHolder(GUIFrame* frame) : frame_(frame) {}
    WidgetsHolder(WidgetsHolder const&) = delete;
    WidgetsHolder& operator=(WidgetsHolder const&) = delete;
    // Runs the removers from the last to the first.
    ~WidgetsHolder() {
        for (auto it = removers_.rbegin(); it != removers_.rend(); ++it) it->run(frame_);
    }

    // Stores what the creator makes in the slot (the caller has seen it
    // empty), adds it to the frame at that drawing and child order, and
    // keeps a remover that takes it out of the frame (without clean-up) and
    // empties the slot. The remover holds the widget until the holder goes.
    template <class T, class Creator>
    void addWidget(std::shared_ptr<T>& slot, Creator&& creator, float z = 0, int order = 0) {
        slot = creator();
        if (!slot) return;
        std::shared_ptr<GUIWidget> widget = slot;
        if (frame_) frame_->addWidget(widget, z, order);
        removers_.push_back({std::move(widget), &slot, &emptySlot<T>, {}});
    }
    // Stores what the getter returns (a widget another one owns) in the
    // slot; its remover only empties the slot.
    template <class T, class Getter>
    void addWidgetWithoutRemove(std::shared_ptr<T>& slot, Getter&& getter) {
        slot = getter();
        removers_.push_back({nullptr, &slot, &emptySlot<T>, {}});
    }

    // One more remover, run in its turn.
    void addRemover(std::function<void()> remover) {
        removers_.push_back({nullptr, nullptr, nullptr, std::move(remover)});
    }

    std::size_t getRemoverCount() const { return removers_.size(); }

private:
    // A remover: the widget taken out of the frame and the slot emptied, or
    // a call of its own. Kept as data, so that the rows of a rebuild (a
    // hundred and more) allocate nothing each.
    struct Remover {
        std::shared_ptr<GUIWidget> widget;
        void* slot;
        void (*empty)(void*);
        std::function<void()> call;

        void run(GUIFrame* frame) const {
            if (call) return call();
            if (widget && frame) frame->removeWidget(widget, false);
            if (empty) empty(slot);
        }
    };
    template <class T> static void emptySlot(void* slot) {
        static_cast<std::shared_ptr<T>*>(slot)->reset();
    }

    GUIFrame* frame_;
    std::vector<Remover> removers_;
};

} // namespace Modules::MainWindow
