// Small value records shared by template tables and server messages: rows of
// the template tables "skillGroups" (SkillGroup), "skills" (Skill),
// "queueTeams" (QueueTeam) and "clientTutorials" (Tutorial, with the window
// steps the tutorial manager replays from it, ModuleAction); Money, an amount
// in the game's two currencies carried by clan records, process results and
// the player's entry data; and the main screen's choice between the game's
// clan window and the clan's web page. Template rows are built on the
// loader's worker thread and then owned by World; the rest are values built
// and read on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"

#include <list>
#include <string>

#define MORVIK_QUEUE_TEAM_PROPS(P)                                                                 \
    P(int, Id, "id")                                                                               \
    P(int, QueueTplId, "queueTplId")                                                               \
    P(int, Order, "order")                                                                         \
    P(std::string, Title, "title")

class QueueTeam final {
public:
    QueueTeam() = default;
    explicit QueueTeam(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_QUEUE_TEAM_PROPS)
};

#define MORVIK_SKILL_GROUP_PROPS(P)                                                                \
    P(double, Id, "id")                                                                            \
    P(std::string, Title, "title")

class SkillGroup final {
public:
    SkillGroup() = default;
    explicit SkillGroup(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_SKILL_GROUP_PROPS)
};

#define MORVIK_SKILL_PROPS(P)                                                                      \
    P(double, Id, "id")                                                                            \
    P(std::string, Title, "title")                                                                 \
    P(std::string, Code, "code")                                                                   \
    P(int, GroupId, "groupId")                                                                     \
    P(bool, Visibility, "visibility")                                                              \
    P(std::string, Alt, "alt")                                                                     \
    P(bool, Percent, "percent")                                                                    \
    P(double, ShowK, "showK")                                                                      \
    P(double, ShowRange, "showRange")

class Skill final {
public:
    Skill() = default;
    explicit Skill(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_SKILL_PROPS)
};

// The server sends the two amounts under "1" and "2"; the client writes them
// back under their names.
#define MORVIK_MONEY_PROPS(P)                                                                      \
    P(int, GameCoins, "1")                                                                         \
    P(int, RealCoins, "2")

class Money final {
public:
    Money() = default;
    // Each amount only when its key is present; an absent one stays 0.
    explicit Money(core::Amf const& amf) { readPropsIfSet_(amf); }

    // A new object {"gameCoins": int, "realCoins": int}.
    operator core::Amf() const;

    MORVIK_PROPS(MORVIK_MONEY_PROPS)
};

// One window step of a tutorial, from a text such as
// "initial: x, target: y, action: open, module: bag, state: s, delay: 1.5".
#define MORVIK_MODULE_ACTION_PROPS(P)                                                              \
    P(std::string, Initial, nullptr)                                                               \
    P(std::string, Target, nullptr)                                                                \
    P(std::string, Action, nullptr)                                                                \
    P(std::string, Module, nullptr)                                                                \
    P(std::string, State, nullptr)                                                                 \
    P(float, Delay, nullptr)

class ModuleAction final {
public:
    ModuleAction() = default;
    explicit ModuleAction(std::string const& text) { setData(text); }

    // The five texts are replaced, empty ones included; the delay only when
    // the text gives one.
    void setData(std::string const& text);

    MORVIK_PROPS(MORVIK_MODULE_ACTION_PROPS)
};

#define MORVIK_TUTORIAL_BASE_FIELDS(F)                                                             \
    F(0, "title", std::string)                                                                     \
    F(1, "code", std::string)                                                                      \
    F(2, "admin", bool)                                                                            \
    F(3, "picture", std::string)                                                                   \
    F(4, "pictureFlipX", bool)                                                                     \
    F(5, "nextTutorialId", std::string)                                                            \
    F(6, "nextStepDisable", bool)                                                                  \
    F(7, "description", std::string)                                                               \
    F(8, "relativeX", double)                                                                      \
    F(9, "relativeY", double)                                                                      \
    F(10, "deltaX", int)                                                                           \
    F(11, "deltaY", int)                                                                           \
    F(12, "panelX", int)                                                                           \
    F(13, "panelY", int)                                                                           \
    F(14, "textLeft", bool)                                                                        \
    F(15, "textBottom", bool)                                                                      \
    F(16, "textHideBubble", bool)                                                                  \
    F(17, "textWidth", int)                                                                        \
    F(18, "textHeight", int)                                                                       \
    F(19, "maxLevel", int)                                                                         \
    F(20, "minLevel", int)                                                                         \
    F(21, "moduleParams", std::string)                                                             \
    F(22, "steps", AmfLongMap<std::string>)                                                        \
    F(23, "finishedSteps", AmfLongMap<std::string>)                                                \
    F(24, "taskTypeId", int)                                                                       \
    F(25, "showTapText", bool)

MORVIK_FIELD_RECORD_DECL(TutorialBase, MORVIK_TUTORIAL_BASE_FIELDS)

class Tutorial : public TutorialBase {
public:
    Tutorial() = default;
    // The steps come from "moduleParams": one per piece closed by "}", the
    // last piece also without one.
    explicit Tutorial(core::Amf const& amf);

    std::list<ModuleAction> const& getModuleActions() const { return moduleActions_; }

private:
    std::list<ModuleAction> moduleActions_;
};
