// A node that receives input: sets of touches (began, moved, ended,
// cancelled), the back key and, where a pointer exists, pointer moves and
// wheel turns. The director delivers them to the scene it registered when the
// first scene ran (see Director); the base hooks do nothing. The touch
// screens of the device have no pointer, so nothing calls the pointer hooks
// there. GL thread only.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

#include <memory>

namespace engine {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

    virtual void ccTouchesBegan(TouchSet const& touches);
    virtual void ccTouchesMoved(TouchSet const& touches);
    virtual void ccTouchesEnded(TouchSet const& touches);
    virtual void ccTouchesCancelled(TouchSet const& touches);

    virtual void keyBackClicked();

    virtual void mouseMoved(std::shared_ptr<Touch> const& pointer);
    virtual void mouseWheel(std::shared_ptr<Touch> const& pointer);
};

} // namespace engine
