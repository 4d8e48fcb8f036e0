// The OpenGL ES 2 API as the engine and the client's own drawing code include
// it (raw calls such as glTexSubImage2D, glDrawElements, stencil operations).
// Code that changes bindings, blending or the program behind the engine's
// back tells the state cache (GLState::invalidate). GL thread only.
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
