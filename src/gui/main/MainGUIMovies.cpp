#include "gui/main/MainGUI.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"

namespace {

// The image layer has made its own textures again; the movies still shown
// re-read their files and re-make theirs.
class MoviesTexturesListener final : public EventListener {
public:
    MoviesTexturesListener() { Model::sharedInstance()->addEventListener(EvtTexturesRestored, this); }
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        if (evt == EvtTexturesRestored) TAnimationsManager::GetSharedInstance().reinitAllTextures();
    }
};

} // namespace

std::shared_ptr<EventListener> MainGUI::makeMoviesTexturesListener_() {
    return std::make_shared<MoviesTexturesListener>();
}
