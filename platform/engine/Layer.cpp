#include "platform/engine/Layer.h"

namespace engine {

void Layer::ccTouchesBegan(TouchSet const&) {}
void Layer::ccTouchesMoved(TouchSet const&) {}
void Layer::ccTouchesEnded(TouchSet const&) {}
void Layer::ccTouchesCancelled(TouchSet const&) {}
void Layer::keyBackClicked() {}
void Layer::mouseMoved(std::shared_ptr<Touch> const&) {}
void Layer::mouseWheel(std::shared_ptr<Touch> const&) {}

} // namespace engine
