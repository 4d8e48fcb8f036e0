// ExpressionTree: a condition or computed value of the game data (an item's
// spell restriction, an offer's visibility and purchase conditions, the
// teleport condition, the shared conditions and values), kept in a template
// field, and the ExpressionContext it is evaluated in. A tree is built from its
// AMF description: leaves are constants, and an object with the key "func"
// names one function of the library below, its other keys the arguments in the
// order of the number after their last '.'. A reader builds a context over one
// to three ExpressionObjects, calls apply and takes a non-zero result as "the
// condition holds" (a field whose tree is None counts as no condition).
//
// Trees are built on whichever thread parses the record and never change
// afterwards; evaluation runs on the GL thread only. The name table is built
// once, on first use (thread-safe), and only read after that.
#pragma once

#include "amf/Amf.h"
#include "expressions/ExpressionObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class ExpressionContext;

// The library: prefix, function, in the order of registration. F names a
// function with its own operation (prefix_function); A binds a name to the
// operation of another function.
#define MORVIK_EXPRESSION_FUNCTIONS(F, A)                                                          \
    F(context, activator)                                                                          \
    F(context, clan)                                                                               \
    F(context, instance)                                                                           \
    F(context, event)                                                                              \
    F(context, dragon)                                                                             \
    F(value, vconst)                                                                               \
    A(value, const, vconst)                                                                        \
    F(value, add)                                                                                  \
    F(value, sub)                                                                                  \
    F(value, mul)                                                                                  \
    F(value, div)                                                                                  \
    F(value, neg)                                                                                  \
    F(value, vnot)                                                                                 \
    F(value, vand)                                                                                 \
    F(value, vor)                                                                                  \
    F(value, vxor)                                                                                 \
    F(value, addArr)                                                                               \
    F(value, mulArr)                                                                               \
    F(value, floor)                                                                                \
    F(value, random)                                                                               \
    F(value, getVar)                                                                               \
    F(value, setVar)                                                                               \
    F(value, level)                                                                                \
    F(value, persHP)                                                                               \
    F(value, persSpellCnt)                                                                         \
    F(value, persGetVar)                                                                           \
    F(value, bagItemCnt)                                                                           \
    F(value, slotItemCnt)                                                                          \
    F(value, kind)                                                                                 \
    F(value, gender)                                                                               \
    F(value, persGetFightVar)                                                                      \
    F(value, persSpellUsedCnt)                                                                     \
    F(value, persAbsMP)                                                                            \
    F(value, attr)                                                                                 \
    F(value, collectionsItemCnt)                                                                   \
    F(value, rank)                                                                                 \
    F(value, rank2)                                                                                \
    F(value, moneyBonus)                                                                           \
    F(value, userValue)                                                                            \
    F(value, dropValue)                                                                            \
    F(value, real)                                                                                 \
    F(value, money)                                                                                \
    F(value, clanChestItemCnt)                                                                     \
    F(value, persBagSpellCnt)                                                                      \
    F(value, persCollectionsSpellCnt)                                                              \
    F(value, persGetFightLevel)                                                                    \
    F(cond, cfalse)                                                                                \
    F(cond, ctrue)                                                                                 \
    F(cond, random)                                                                                \
    F(cond, cand)                                                                                  \
    F(cond, cor)                                                                                   \
    F(cond, cnot)                                                                                  \
    F(cond, persBgFight)                                                                           \
    F(cond, persActive)                                                                            \
    F(cond, persAlive)                                                                             \
    F(cond, persActivatorTeam)                                                                     \
    F(cond, persActivator)                                                                         \
    F(cond, persNoOpp)                                                                             \
    F(cond, persActivatorOpp)                                                                      \
    F(cond, persActivatorCoclan)                                                                   \
    F(cond, persSpellGroup)                                                                        \
    F(cond, persPvPFight)                                                                          \
    F(cond, persTournamentFight)                                                                   \
    F(cond, persAreaId)                                                                            \
    F(cond, persBotTplIdInTeam)                                                                    \
    F(cond, persBot)                                                                               \
    F(cond, persBotTplId)                                                                          \
    F(cond, allyArea)                                                                              \
    F(cond, enemyArea)                                                                             \
    F(cond, eq)                                                                                    \
    F(cond, ne)                                                                                    \
    F(cond, lt)                                                                                    \
    F(cond, le)                                                                                    \
    F(cond, gt)                                                                                    \
    F(cond, ge)                                                                                    \
    F(cond, set)                                                                                   \
    F(cond, range)                                                                                 \
    F(cond, err)                                                                                   \
    F(cond, persNotClosableFight)                                                                  \
    F(cond, persBotGroupId)                                                                        \
    F(cond, persActiveMountWeapon)                                                                 \
    F(cond, persAssaultFight)                                                                      \
    F(cond, persDragon)                                                                            \
    F(cond, taskFinished)                                                                          \
    F(cond, taskGoalInProgress)                                                                    \
    F(cond, taskAssigned)                                                                          \
    F(cond, userAdmin)                                                                             \
    F(cond, userHasMount)                                                                          \
    F(cond, recipeLearned)                                                                         \
    F(cond, clanInWar)                                                                             \
    F(cond, eventIsActive)                                                                         \
    F(cond, gender)                                                                                \
    F(cond, trend)                                                                                 \
    F(cond, kind)                                                                                  \
    F(cond, inAreaGroup)                                                                           \
    F(cond, haveBuff)                                                                              \
    F(cond, hasDock)                                                                               \
    F(cond, userMobile)                                                                            \
    F(cond, area)                                                                                  \
    F(cond, haveAchievement)                                                                       \
    F(cond, userCond)                                                                              \
    F(cond, persFreeAssaultFight)                                                                  \
    F(cond, persUnbound)                                                                           \
    F(cond, persSummonedDragon)                                                                    \
    F(cond, persSwitchedToDragon)                                                                  \
    F(cond, persActiveMount)                                                                       \
    F(cond, spellLearned)                                                                          \
    F(cond, married)                                                                               \
    F(cond, inAction)                                                                              \
    F(cond, haveBuffGroup)                                                                         \
    F(cond, inFight)                                                                               \
    F(cond, userModerator)                                                                         \
    F(cond, userGuard)                                                                             \
    F(cond, userInGuardiansClan)                                                                   \
    F(cond, userPrisoner)                                                                          \
    F(cond, userPunished)                                                                          \
    F(cond, userHasDragon)                                                                         \
    F(cond, userHaveInjury)                                                                        \
    F(cond, userHasClanAccess)                                                                     \
    F(cond, userClanLeader)                                                                        \
    F(cond, activeFarmProf)                                                                        \
    F(cond, isBgRole)                                                                              \
    F(cond, persDragonform)                                                                        \
    F(cond, dragonformTrend)                                                                       \
    F(cond, persHasBow)                                                                            \
    F(cond, persDragonformSummonedAtLeastOnce)

class ExpressionTree {
public:
    enum NodeType : std::int32_t {
        None = 0,
        Func = 1,
        Long = 2,
        Double = 3,
        Array = 4,
        String = 5,
        Boolean = 6,
    };

    // A function's arguments, or an array's elements, in order. The library
    // gets them by const reference: no function changes its arguments, so the
    // copy per call that would keep the stored tree safe is not needed.
    using Arguments = std::vector<ExpressionTree>;
    using Method = double (*)(Arguments const& args, ExpressionContext& context);

    // The empty node: None, evaluates to 0.
    ExpressionTree() = default;
    explicit ExpressionTree(core::Amf const& description);

    // A Func node's function applied to its arguments; 0 for every other node.
    // One evaluation (an outermost apply with everything it applies in turn,
    // shared values included) visits at most kMaxVisitedNodes nodes; one that
    // needs more gives 0.
    double apply(ExpressionContext& context) const;

    // Real conditions and values visit a few dozen nodes; this leaves ample
    // room and still ends a hostile tree within milliseconds.
    static constexpr int kMaxVisitedNodes = 100000;

    // The values as stored: longValue is the integer (1 or 0 for a Boolean),
    // doubleValue the double, or a Long node's integer as a double.
    int longValue() const { return long_; }
    double doubleValue() const { return nodeType == Long ? static_cast<double>(long_) : double_; }
    std::string const& stringValue() const { return string_; }
    bool booleanValue() const { return long_ != 0; }
    Method methodValue() const { return method_; }

    // Each makes the node of its kind and stores the value; the other fields
    // stay as they were.
    void setLongValue(int value);
    void setDoubleValue(double value);
    void setStringValue(std::string const& value);
    void setBooleanValue(bool value);
    void setMethodValue(Method method);

    // The function bound to exactly that name, or null.
    static Method methodByName(std::string const& name);
    // The whole name table (126 names).
    static std::unordered_map<std::string, Method> const& methodTable();

#define MORVIK_EXPRESSION_DECLARE_(prefix, function)                                               \
    static double prefix##_##function(Arguments const& args, ExpressionContext& context);
#define MORVIK_EXPRESSION_ALIAS_NONE_(prefix, function, target)
    MORVIK_EXPRESSION_FUNCTIONS(MORVIK_EXPRESSION_DECLARE_, MORVIK_EXPRESSION_ALIAS_NONE_)
#undef MORVIK_EXPRESSION_DECLARE_
#undef MORVIK_EXPRESSION_ALIAS_NONE_

private:
    void build_(core::Amf const& description, int depth);

    Method method_ = nullptr;
    std::int32_t long_ = 0;
    double double_ = 0.0;
    std::string string_;
    Arguments children_;

public:
    // Readers test it against None to learn whether the record has the
    // expression at all.
    NodeType nodeType = None;
};

// The sort index of an argument key: the decimal integer after its last '.'
// (leading blanks and a sign allowed, reading stops at the first non-digit,
// saturating at the int range); 0 without a '.', with a '.' at the end, or for
// text that is no number.
int getSortIndex(std::string const& key);
// True when the first key's sort index is smaller.
bool sortByIndex(std::string const& first, std::string const& second);

// One evaluation's objects (not owned; they outlive the evaluation), its
// scratch variables and the error text a failing condition leaves for the
// player. Short-lived: a reader makes one for an evaluation or a few in a row.
class ExpressionContext {
public:
    ExpressionContext(ExpressionObject* activator, ExpressionObject* object,
                      ExpressionObject* extra)
        : activator_(activator), object_(object), extra_(extra) {}

    // The object that acts (the player, a fighter).
    ExpressionObject* getActivator() const { return activator_; }
    void setActivator(ExpressionObject* activator) { activator_ = activator; }
    // The object the functions ask about; the "context." functions switch it.
    ExpressionObject* getObject() const { return object_; }
    void setObject(ExpressionObject* object) { object_ = object; }
    // Carried along, read by no function.
    ExpressionObject* getExtra() const { return extra_; }
    void setExtra(ExpressionObject* extra) { extra_ = extra; }

    // Empty until a failing "cond.err" stores its message.
    std::string const& getCondErr() const { return condErr_; }
    void setCondErr(std::string const& text) { condErr_ = text; }

    // A missing variable is created with 0.0.
    double getVariable(std::string const& name) { return variables_[name]; }
    void setVariable(std::string const& name, double value) { variables_[name] = value; }

private:
    std::map<std::string, double> variables_;
    std::string condErr_;
    ExpressionObject* activator_;
    ExpressionObject* object_;
    ExpressionObject* extra_;
};
