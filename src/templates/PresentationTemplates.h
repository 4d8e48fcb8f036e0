// The client presentation records of the game data, plain field maps: Lang
// ("langs", loaded and kept, read by nothing); Url, a web page a window opens
// ("urls", by page key); Socnet, a social network ("socnets", by name, found
// by "code" as well); ClientColor, a named interface colour ("clientColors",
// by name; "color" an HtmlColor); MenuButton, the level gate of a main-menu
// interface ("menuButtons", by interface name); IntroVideo, an intro video
// ("introVideos"; World writes the "video" names to the device for the next
// start). Built on the loader's worker thread, then owned by World and read
// on the GL thread by the windows, the toolkit's named colours and the
// start-up video.
//
// The addresses "url" and "groupUrl" come from data: a reader opens one only
// when it is https on a game host, and a value put into one (the bot id of
// "botInfo"'s "%s") is percent-encoded and replaced as plain text, never
// through a printf format.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "app/text/HtmlColor.h"

#include <string>

#define MORVIK_LANG_FIELDS(F)                                                                      \
    F(0, "code", std::string)                                                                      \
    F(1, "parentId", int)                                                                          \
    F(2, "flag", std::string)

MORVIK_FIELD_RECORD_DECL(Lang, MORVIK_LANG_FIELDS)

#define MORVIK_URL_FIELDS(F)                                                                       \
    F(0, "id", int)                                                                                \
    F(1, "code", std::string)                                                                      \
    F(2, "title", std::string)                                                                     \
    F(3, "url", std::string)

MORVIK_FIELD_RECORD_DECL(Url, MORVIK_URL_FIELDS)

#define MORVIK_SOCNET_FIELDS(F)                                                                    \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", std::string)                                                                      \
    F(3, "smallPicture", std::string)                                                              \
    F(4, "tinyPicture", std::string)                                                               \
    F(5, "groupUrl", std::string)                                                                  \
    F(6, "share", bool)                                                                            \
    F(7, "silentShare", bool)                                                                      \
    F(8, "imageSupport", bool)                                                                     \
    F(9, "adminOnly", bool)                                                                        \
    F(10, "ord", int)

MORVIK_FIELD_RECORD_DECL(Socnet, MORVIK_SOCNET_FIELDS)

#define MORVIK_CLIENT_COLOR_FIELDS(F)                                                              \
    F(0, "code", std::string)                                                                      \
    F(1, "color", HtmlColor)

MORVIK_FIELD_RECORD_DECL(ClientColor, MORVIK_CLIENT_COLOR_FIELDS)

// "tasks" holds task ids as its values.
#define MORVIK_MENU_BUTTON_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", std::string)                                                                      \
    F(3, "level", int)                                                                             \
    F(4, "tasks", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(MenuButton, MORVIK_MENU_BUTTON_FIELDS)

#define MORVIK_INTRO_VIDEO_FIELDS(F)                                                               \
    F(0, "title", std::string)                                                                     \
    F(1, "video", std::string)

MORVIK_FIELD_RECORD_DECL(IntroVideo, MORVIK_INTRO_VIDEO_FIELDS)
