// IntroVideo: one row of the data table "introVideos": a video the game may
// play after the engine logo at the next start. Built on the loader's worker
// thread, then owned by World, which writes the names to the device's
// intro-video list; read on the GL thread.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_INTRO_VIDEO_FIELDS(F)                                                               \
    F(0, "title", std::string)                                                                     \
    F(1, "video", std::string)

MORVIK_FIELD_RECORD(IntroVideo, MORVIK_INTRO_VIDEO_FIELDS)
