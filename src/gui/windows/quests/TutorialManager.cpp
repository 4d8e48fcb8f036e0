// TutorialManager: the tutorial state the main screen reads. GL thread.
#include "gui/windows/quests/TutorialManager.h"

#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"

namespace {
std::unique_ptr<TutorialManager>& instance() {
    static std::unique_ptr<TutorialManager> manager;
    return manager;
}
} // namespace

TutorialManager& TutorialManager::sharedInstance() {
    if (!instance()) instance() = std::make_unique<TutorialManager>();
    return *instance();
}

void TutorialManager::resetSharedInstance() {
    instance().reset();
}

bool TutorialManager::tutorialOnScreen() const {
    auto root = GUIRoot::current();
    GUIFrame* frame = root ? root->rootFrame() : nullptr;
    GUIWidget* pad = frame ? frame->getModuleByName("tutorialPad", false, false) : nullptr;
    return pad && pad->isOpen();
}
