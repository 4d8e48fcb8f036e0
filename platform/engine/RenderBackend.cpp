#include "platform/engine/RenderBackend.h"

namespace engine {

namespace {

RenderBackend*& slot() {
    static RenderBackend* backend = nullptr;
    return backend;
}

} // namespace

void RenderBackend::install(RenderBackend* backend) {
    slot() = backend;
}

RenderBackend* RenderBackend::installed() {
    return slot();
}

} // namespace engine
