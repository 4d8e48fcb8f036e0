#include "platform/engine/TransformStack.h"

#include <vector>

namespace engine {

namespace {

struct State {
    AffineTransform current;
    std::vector<AffineTransform> saved;
};

State& state() {
    static State s;
    return s;
}

} // namespace

AffineTransform const& TransformStack::current() {
    return state().current;
}

void TransformStack::push() {
    state().saved.push_back(state().current);
}

void TransformStack::pop() {
    State& s = state();
    if (s.saved.empty()) {
        s.current = AffineTransform::identity();
        return;
    }
    s.current = s.saved.back();
    s.saved.pop_back();
}

void TransformStack::concat(AffineTransform const& t) {
    state().current = AffineTransform::concat(t, state().current);
}

int TransformStack::depth() {
    return static_cast<int>(state().saved.size());
}

void TransformStack::reset() {
    state() = State{};
}

} // namespace engine
