// The tutorial, help and mini-game records of the game data, plain field
// maps: TutorialTip, a highlight or picture the tutorial pad places over the
// screen ("clientTutorialTips", by name; "tutorialId" names its Tutorial);
// LabeledStep ("labeledSteps", by name, loaded and kept, read by nothing);
// HelpPart and HelpChapter, the parts and pages of the in-game help
// ("helpParts", "helpChapters"); MiniGame, a scripted SWF game ("minigames");
// DiceTpl, a kind of dice game ("diceTpls"). The tutorials themselves are
// Tutorial of the messages. Built on the loader's worker thread, then owned
// by World and read on the GL thread by the tutorial manager and its pad,
// the help window, the mini-game window and the dice window.
//
// A Tutorial's "nextTutorialId" comes from data and may loop: a reader that
// follows it keeps the tutorials it has visited and stops at the first one
// seen again. The "clientData" option mark-ups are read where they are used.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_TUTORIAL_TIP_FIELDS(F)                                                              \
    F(0, "title", std::string)                                                                     \
    F(1, "code", std::string)                                                                      \
    F(2, "targetCode", std::string)                                                                \
    F(3, "tutorialId", std::string)                                                                \
    F(4, "order", int)                                                                             \
    F(5, "picture", std::string)                                                                   \
    F(6, "pictureAngle", double)                                                                   \
    F(7, "width", int)                                                                             \
    F(8, "height", int)                                                                            \
    F(9, "targetRelativeX", double)                                                                \
    F(10, "targetRelativeY", double)                                                               \
    F(11, "targetDeltaX", int)                                                                     \
    F(12, "targetDeltaY", int)                                                                     \
    F(13, "clientData", std::string)

MORVIK_FIELD_RECORD_DECL(TutorialTip, MORVIK_TUTORIAL_TIP_FIELDS)

#define MORVIK_LABELED_STEP_FIELDS(F)                                                              \
    F(0, "label", std::string)                                                                     \
    F(1, "module", std::string)                                                                    \
    F(2, "action", std::string)                                                                    \
    F(3, "minLevel", int)                                                                          \
    F(4, "maxLevel", int)

MORVIK_FIELD_RECORD_DECL(LabeledStep, MORVIK_LABELED_STEP_FIELDS)

#define MORVIK_HELP_PART_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "picture", std::string)

MORVIK_FIELD_RECORD_DECL(HelpPart, MORVIK_HELP_PART_FIELDS)

#define MORVIK_HELP_CHAPTER_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "helpPartId", int)                                                                        \
    F(4, "caption", std::string)                                                                   \
    F(5, "picture", std::string)                                                                   \
    F(6, "pictureEn", std::string)                                                                 \
    F(7, "description", std::string)

MORVIK_FIELD_RECORD_DECL(HelpChapter, MORVIK_HELP_CHAPTER_FIELDS)

#define MORVIK_MINI_GAME_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "engineVersion", std::string)                                                             \
    F(3, "addonVersion", std::string)                                                              \
    F(4, "swf", std::string)                                                                       \
    F(5, "width", int)                                                                             \
    F(6, "height", int)                                                                            \
    F(7, "description", std::string)                                                               \
    F(8, "clientData", std::string)

MORVIK_FIELD_RECORD_DECL(MiniGame, MORVIK_MINI_GAME_FIELDS)

#define MORVIK_DICE_TPL_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "duration", int)                                                                          \
    F(3, "maxDicesCount", int)                                                                     \
    F(4, "dicePlanes", int)                                                                        \
    F(5, "roundsCount", int)                                                                       \
    F(6, "roundRollsCount", int)                                                                   \
    F(7, "maxRoundScore", int)

MORVIK_FIELD_RECORD_DECL(DiceTpl, MORVIK_DICE_TPL_FIELDS)
