/*
 * Keeps one weak pointer to the main GUI and one to the tutorial manager, each in a function-local
 * static that install() overwrites and current() locks, so callers get an owner or null.
 */
#include "gui/core/GUIRoot.h"

#include <utility>

namespace {

std::weak_ptr<GUIRoot>& rootSlot() {
    static std::weak_ptr<GUIRoot> root;
    return root;
}

std::weak_ptr<TutorialPort>& tutorialSlot() {
    static std::weak_ptr<TutorialPort> tutorial;
    return tutorial;
}

} // namespace

std::shared_ptr<GUIRoot> GUIRoot::current() {
    return rootSlot().lock();
}

void GUIRoot::install(std::weak_ptr<GUIRoot> root) {
    rootSlot() = std::move(root);
}

std::shared_ptr<TutorialPort> TutorialPort::current() {
    return tutorialSlot().lock();
}

void TutorialPort::install(std::weak_ptr<TutorialPort> tutorial) {
    tutorialSlot() = std::move(tutorial);
}
