// The function library of the expression trees. Every function reads only the
// arguments it names: an argument the data left out reads as the empty node
// (0, "", no elements), and a missing object, activator, player or fight
// gives 0. GL thread only.
#include "expressions/ExpressionSubjects.h"
#include "expressions/ExpressionTree.h"
#include "expressions/ExpressionWorld.h"

#include "amf/AmfMap.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/UserInfoParts.h"

#include <cmath>
#include <cstdint>

namespace {

// The chain of shared conditions and values ("cond.userCond",
// "value.userValue", "value.dropValue") being evaluated on this thread. The
// data may make one refer to itself, directly or through others (also through
// the copied or fresh contexts of the "context." functions); the chain is cut
// at a depth, and the references one outermost reference may expand are
// capped, so neither a cycle nor a fan of references that branches at every
// level can run without end. Past either bound a reference gives 0. What each
// expansion costs is bounded with the rest of the evaluation by the visit
// budget of ExpressionTree::apply.
class SharedGuard {
public:
    // Sixteen nested references are evaluated. The seventeenth finds depth_ at 16 and gives 0, so
    // a record that refers to itself stops there.
    static constexpr int kMaxDepth = 16;
    // The depth alone would not hold back a fan: if each record refers to two others, sixteen
    // levels make 1 + 2 + 4 + ... + 32768 = 65535 expansions. This cap cuts that short at 10000.
    static constexpr int kMaxExpansions = 10000;

    // Evaluates a shared record's tree in the caller's own context, not in a copy, so variables
    // and error texts set by the record go to the context the caller passed in. A null tree gives
    // 0 and touches neither counter.
    static double evaluate(ExpressionTree const* tree, ExpressionContext& context) {
        if (tree == nullptr) return 0.0;
        // The count restarts only when no shared record is being evaluated. References nested
        // under one outermost reference draw on the same allowance, while two outermost references
        // side by side each begin at 0.
        if (depth_ == 0) expansions_ = 0;
        // Tested before the increment, so a refused reference changes neither counter.
        if (depth_ >= kMaxDepth || expansions_ >= kMaxExpansions) return 0.0;
        ++expansions_;
        // The depth is put back by a destructor so that it is restored on every way out, an
        // exception from apply included. Without that, one lost decrement would leave depth_ above
        // 0, the expansion count would stop restarting, and the chain would have fewer levels for
        // the rest of the thread's life.
        struct Level {
            Level() { ++depth_; }
            ~Level() { --depth_; }
        } const level;
        // The returned value is computed before the local Level is destroyed, so the whole nested
        // evaluation runs with the raised depth.
        return tree->apply(context);
    }

private:
    // Kept per thread rather than in the context, because the "context." functions evaluate in
    // other contexts, where a count carried by the context could be lost or start afresh.
    static thread_local int depth_;
    static thread_local int expansions_;
};

thread_local int SharedGuard::depth_ = 0;
thread_local int SharedGuard::expansions_ = 0;

using Arguments = ExpressionTree::Arguments;
namespace Tables = Morvik::Expressions::Detail;

// Returns a reference into the argument list or, past its end, to one static empty node. Both
// outlive the call, so callers such as textArg may hand out references taken from the result.
ExpressionTree const& arg(Arguments const& args, std::size_t index) {
    static ExpressionTree const empty;
    return index < args.size() ? args[index] : empty;
}

// Evaluates the argument as an expression in the given context. Compare intArg and textArg, which
// read what the node itself holds and pass no context: use eval for operands, the other two for
// ids and names.
double eval(Arguments const& args, std::size_t index, ExpressionContext& context) {
    return index < args.size() ? args[index].apply(context) : 0.0;
}

// Takes the number from the node without a context. A missing argument reads as 0, so functions
// that compare an id with this result match a 0 when the data gives no id.
int intArg(Arguments const& args, std::size_t index) {
    return arg(args, index).longValue();
}

// The reference points into the argument list or the static empty node, so lambdas may capture it
// by reference while the function runs.
std::string const& textArg(Arguments const& args, std::size_t index) {
    return arg(args, index).stringValue();
}

double flag(bool value) {
    return value ? 1.0 : 0.0;
}

// Asked of the host at each call and not kept, so a change of host or player is seen by the next
// function evaluated. The pointer is not const because the player and its clan or dragon can
// become the object of a context, which takes a mutable pointer.
ExpressionPlayer* player() {
    return ExpressionHost::shared().getUser();
}

ExpressionFight const* fight() {
    return ExpressionHost::shared().getFightModel();
}

// The object's answer converted to double; 0 without an object.
template <class Query> double ask(ExpressionContext const& context, Query query) {
    // Const here, so a query that calls a non-const method cannot go through ask;
    // cond_eventIsActive reads the object itself for that reason. A bool answer becomes 1 or 0,
    // and a number is passed on with its value.
    ExpressionObject const* object = context.getObject();
    return object == nullptr ? 0.0 : static_cast<double>(query(*object));
}

// The player's answer; 0 without a player.
template <class Query> double askPlayer(Query query) {
    ExpressionPlayer const* user = player();
    return user == nullptr ? 0.0 : static_cast<double>(query(*user));
}

// The current object as one of the kinds some functions need, or null.
template <class Kind> Kind* objectAs(ExpressionContext const& context) {
    // A dynamic_cast of a null pointer gives null, so one null test in the caller covers both a
    // missing object and an object of another kind.
    return dynamic_cast<Kind*>(context.getObject());
}

// Both the object and the activator, or 0.
template <class Compare>
double compareWithActivator(ExpressionContext const& context, Compare cmp) {
    ExpressionObject const* object = context.getObject();
    ExpressionObject const* activator = context.getActivator();
    // Both pointers must be checked before the comparison, since cmp receives references.
    if (object == nullptr || activator == nullptr) return 0.0;
    return flag(cmp(*object, *activator));
}

// Looks in the player's items by article id, the first argument, and counts what lies in one named
// place. The context's object plays no part, so the answer is the same inside "context.activator"
// or "context.clan".
double bagItemPlaceCount(Arguments const& args, char const* place) {
    ExpressionPlayer const* user = player();
    if (user == nullptr) return 0.0;
    ItemData const* item = user->getBagItemByArticleId(intArg(args, 0));
    return item == nullptr ? 0.0 : static_cast<double>(item->getPlaceCount(place));
}

double persSpellFrom(Arguments const& args, ExpressionContext const& context, char const* source) {
    ExpressionObject const* object = context.getObject();
    if (object == nullptr) return 0.0;
    // The source name is turned into its number through the "spellSrcType" constants on each call,
    // so the code holds no copy of that number.
    int const type = Tables::getFightConstValue("spellSrcType", source);
    return static_cast<double>(object->persSpell(intArg(args, 0), type));
}

// Gives 1 when at least one of two flags of the player's access record is set. The parameters are
// field numbers of AccessType, not values, so they must follow the order of that record's fields
// and name bool fields.
double accessEither(int first, int second) {
    ExpressionPlayer const* user = player();
    if (user == nullptr) return 0.0;
    AccessType const* access = user->getAccess();
    if (access == nullptr) return 0.0;
    using Morvik::MakeAmf::Detail::getValue;
    return flag(getValue<bool const>(*access, static_cast<unsigned char>(first)) ||
                getValue<bool const>(*access, static_cast<unsigned char>(second)));
}

// The nick is field 2 of the BaseUser record; a change in that record's field order must be
// followed here. The reference lives no longer than the user it came from.
std::string const& nickOf(BaseUser const& user) {
    return user.get<2>();
}

// The world event that "context.event" evaluates against: active exactly when
// the player has an active event with that id.
class ActiveEventsExpressionObject : public ExpressionObject {
public:
    explicit ActiveEventsExpressionObject(int eventId) : eventId_(eventId) {}

    // Looks the player up at the time of the question, so the object holds nothing but the id.
    // Without a player no event is active.
    bool eventIsActive() override {
        ExpressionPlayer const* user = player();
        return user != nullptr && user->isEventActive(eventId_);
    }
    // Returns a reference, so the text has to be a member and not a temporary.
    std::string const& getNick() const override { return nick_; }

private:
    int eventId_;
    std::string nick_;
};

} // namespace

// ---- Context functions ----

double ExpressionTree::context_activator(Arguments const& args, ExpressionContext& context) {
    // A copy, so that the caller's object is unchanged for the expressions evaluated after this
    // one.
    ExpressionContext copy = context;
    // The activator may be null. The argument is still evaluated then: queries of the object give
    // 0, while constants and functions of the player answer as usual.
    copy.setObject(context.getActivator());
    return eval(args, 0, copy);
}

double ExpressionTree::context_clan(Arguments const& args, ExpressionContext& context) {
    ExpressionPlayer* user = player();
    // Works only when the context's object is the player itself, compared by address. Inside
    // "context.activator" it therefore gives 0 unless the activator is the player.
    if (user == nullptr || context.getObject() != static_cast<ExpressionObject*>(user)) return 0.0;
    ExpressionContext copy = context;
    // A player without a clan leaves the copy with a null object, and the argument is still
    // evaluated: "cond.ctrue" gives 1 here, whereas context_instance gives 0 without looking at
    // its argument.
    copy.setObject(context.getObject()->getClanPtr());
    return eval(args, 0, copy);
}

// Evaluates the argument against the clan pointer of whatever object is current, not just the
// player's. No object or no clan gives 0.
double ExpressionTree::context_instance(Arguments const& args, ExpressionContext& context) {
    ExpressionObject* object = context.getObject();
    ExpressionObject* clan = object == nullptr ? nullptr : object->getClanPtr();
    if (clan == nullptr) return 0.0;
    ExpressionContext copy = context;
    copy.setObject(clan);
    double const result = eval(args, 0, copy);
    // The argument ran in a copy, so an error text set there has to be carried back by hand for
    // the caller to see it. It is taken over only when the caller has none yet: the earlier text
    // wins.
    if (context.getCondErr().empty() && !copy.getCondErr().empty())
        context.setCondErr(copy.getCondErr());
    return result;
}

double ExpressionTree::context_event(Arguments const& args, ExpressionContext&) {
    // A local object whose address goes into the context below, so it has to be declared before
    // that context and outlive the evaluation.
    ActiveEventsExpressionObject event(intArg(args, 0));
    // A fresh context in which the event is both object and activator. Nothing of the caller's
    // context is handed on, so the second argument is evaluated without the caller's object or
    // activator.
    ExpressionContext own(&event, &event, nullptr);
    return eval(args, 1, own);
}

// Chooses between two arguments: with a dragon that has an article, the first is evaluated against
// the dragon; otherwise the second is evaluated in the caller's unchanged context. Only one of
// them runs, so side effects of the other do not happen.
double ExpressionTree::context_dragon(Arguments const& args, ExpressionContext& context) {
    ExpressionPlayer* user = player();
    ExpressionDragon* dragon = user == nullptr ? nullptr : user->getDragonVO();
    if (dragon != nullptr && dragon->getArticle() != nullptr) {
        ExpressionContext copy = context;
        copy.setObject(dragon);
        return eval(args, 0, copy);
    }
    // Without a second argument the missing dragon gives 0.
    return args.size() >= 2 ? eval(args, 1, context) : 0.0;
}

// ---- Constants and stubs ----

double ExpressionTree::value_vconst(Arguments const& args, ExpressionContext&) {
    // Reads the number from the node as a double, so fractions survive; intArg would give an int.
    return arg(args, 0).doubleValue();
}

double ExpressionTree::cond_ctrue(Arguments const&, ExpressionContext&) {
    return 1.0;
}

double ExpressionTree::cond_cfalse(Arguments const&, ExpressionContext&) {
    return 0.0;
}

double ExpressionTree::cond_userMobile(Arguments const&, ExpressionContext&) {
    return 1.0;
}

double ExpressionTree::cond_random(Arguments const&, ExpressionContext&) {
    return 0.0;
}

double ExpressionTree::value_random(Arguments const&, ExpressionContext&) {
    return 0.0;
}

double ExpressionTree::value_vxor(Arguments const&, ExpressionContext&) {
    return 0.0;
}

double ExpressionTree::value_persGetVar(Arguments const&, ExpressionContext&) {
    return 0.0;
}

double ExpressionTree::cond_persSwitchedToDragon(Arguments const&, ExpressionContext&) {
    return 0.0;
}

// ---- Arithmetic ----

double ExpressionTree::value_add(Arguments const& args, ExpressionContext& context) {
    // The first operand is held in a local because C++ does not fix the order in which the two
    // sides of an operator are evaluated. Operands can have effects, for example a "value.setVar"
    // on the left whose variable the right side reads. The other two-operand functions do the
    // same.
    double const a = eval(args, 0, context);
    return a + eval(args, 1, context);
}

double ExpressionTree::value_sub(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    return a - eval(args, 1, context);
}

double ExpressionTree::value_mul(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    return a * eval(args, 1, context);
}

double ExpressionTree::value_div(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    // Division in double: 7 / 2 gives 3.5, and value_floor is there for whole results. A divisor
    // of 0 has no case of its own, so with IEEE doubles the result is an infinity, or NaN for 0 /
    // 0.
    return a / eval(args, 1, context);
}

double ExpressionTree::value_neg(Arguments const& args, ExpressionContext& context) {
    return -eval(args, 0, context);
}

double ExpressionTree::value_floor(Arguments const& args, ExpressionContext& context) {
    // Rounds towards minus infinity, so -1.5 becomes -2, not -1.
    return std::floor(eval(args, 0, context));
}

// Takes one argument, a list node, and walks its children instead of evaluating the node itself.
// An empty or missing list gives 0.
double ExpressionTree::value_addArr(Arguments const& args, ExpressionContext& context) {
    double sum = 0.0;
    for (ExpressionTree const& element : arg(args, 0).children_) sum += element.apply(context);
    return sum;
}

double ExpressionTree::value_mulArr(Arguments const& args, ExpressionContext& context) {
    // Starts at 1, so an empty or missing list gives 1. A factor of 0 does not stop the loop; the
    // later elements are still evaluated, with whatever they set in the context.
    double product = 1.0;
    for (ExpressionTree const& element : arg(args, 0).children_) product *= element.apply(context);
    return product;
}

double ExpressionTree::value_vnot(Arguments const& args, ExpressionContext&) {
    // Complements the bits of the int held by the node, without evaluating it as an expression: 5
    // gives -6, and a missing argument gives -1.
    return static_cast<double>(~intArg(args, 0));
}

// Only the first argument is read: the data gets it back unchanged.
double ExpressionTree::value_vand(Arguments const& args, ExpressionContext&) {
    return static_cast<double>(intArg(args, 0));
}

double ExpressionTree::value_vor(Arguments const& args, ExpressionContext&) {
    return static_cast<double>(intArg(args, 0));
}

// ---- Comparisons and logic ----

double ExpressionTree::cond_eq(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    // Exact equality of doubles, with no tolerance. Whole numbers of ordinary size compare as
    // expected, but a sum of 0.1 and 0.2 does not equal 0.3.
    return flag(a == eval(args, 1, context));
}

double ExpressionTree::cond_ne(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    // The negation of cond_eq, so exactly one of the two holds for the same operands. With a NaN
    // operand cond_eq gives 0 and this gives 1.
    return flag(!(a == eval(args, 1, context)));
}

double ExpressionTree::cond_lt(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    return flag(a < eval(args, 1, context));
}

double ExpressionTree::cond_le(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    return flag(a <= eval(args, 1, context));
}

double ExpressionTree::cond_gt(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    return flag(a > eval(args, 1, context));
}

double ExpressionTree::cond_ge(Arguments const& args, ExpressionContext& context) {
    double const a = eval(args, 0, context);
    return flag(a >= eval(args, 1, context));
}

// Any value other than 0 counts as true, so 0.5 and -1 both give 0. A missing argument gives 1.
// Since object queries give 0 without an object, negating one of them gives 1 when there is no
// object at all.
double ExpressionTree::cond_cnot(Arguments const& args, ExpressionContext& context) {
    return flag(eval(args, 0, context) == 0.0);
}

// Stops at the first element that gives 0. The elements after it are not evaluated, so their
// variables and error texts are not set: the order of the list matters. An empty or missing list
// is true.
double ExpressionTree::cond_cand(Arguments const& args, ExpressionContext& context) {
    for (ExpressionTree const& element : arg(args, 0).children_)
        if (element.apply(context) == 0.0) return 0.0;
    return 1.0;
}

// Stops at the first element that is not 0 and answers 1, not that element's value. An empty or
// missing list is false, the opposite of cond_cand.
double ExpressionTree::cond_cor(Arguments const& args, ExpressionContext& context) {
    for (ExpressionTree const& element : arg(args, 0).children_)
        if (element.apply(context) != 0.0) return 1.0;
    return 0.0;
}

// Evaluates the first argument once, then compares the list's elements in order until one equals
// it. With 3 against the list 1, 3, 5 the last element is not evaluated. An empty list gives 0.
double ExpressionTree::cond_set(Arguments const& args, ExpressionContext& context) {
    double const x = eval(args, 0, context);
    for (ExpressionTree const& element : arg(args, 1).children_)
        if (element.apply(context) == x) return 1.0;
    return 0.0;
}

// Both bounds belong to the range: with 1 and 5, the values 1 and 5 pass, and 0.5 or 5.5 do not.
double ExpressionTree::cond_range(Arguments const& args, ExpressionContext& context) {
    double const x = eval(args, 0, context);
    double const low = eval(args, 1, context);
    // Leaves before the upper bound is evaluated. Written as a negated comparison, it also turns
    // away a NaN, for which every ordered comparison is false.
    if (!(x >= low)) return 0.0;
    return flag(x <= eval(args, 2, context));
}

double ExpressionTree::cond_err(Arguments const& args, ExpressionContext& context) {
    double const result = eval(args, 0, context);
    // The text is recorded after the inner condition has run, so with nested "cond.err" the inner
    // text is set before the outer one. A result other than 0 leaves the context's text alone.
    if (result == 0.0) context.setCondErr(textArg(args, 1));
    // Passed on unchanged, not reduced to 1 or 0, so wrapping an expression in "cond.err" does not
    // alter its value.
    return result;
}

// ---- Variables and shared templates ----

double ExpressionTree::value_getVar(Arguments const& args, ExpressionContext& context) {
    return context.getVariable(textArg(args, 0));
}

double ExpressionTree::value_setVar(Arguments const& args, ExpressionContext& context) {
    // The value is computed before the variable is stored, so the expression may read the
    // variable's former value, as a counter that adds to itself does.
    double const value = eval(args, 1, context);
    context.setVariable(textArg(args, 0), value);
    // Handing the value back lets an assignment stand inside a larger expression.
    return value;
}

// The id is a number written in the data, not a computed one. The record found is evaluated
// through SharedGuard, which also turns a null lookup into 0. The drop values and shared
// conditions work alike, each with its own lookup.
double ExpressionTree::value_userValue(Arguments const& args, ExpressionContext& context) {
    return SharedGuard::evaluate(Tables::findUserValue(intArg(args, 0)), context);
}

double ExpressionTree::value_dropValue(Arguments const& args, ExpressionContext& context) {
    return SharedGuard::evaluate(Tables::findDropValue(intArg(args, 0)), context);
}

double ExpressionTree::cond_userCond(Arguments const& args, ExpressionContext& context) {
    return SharedGuard::evaluate(Tables::findUserCondition(intArg(args, 0)), context);
}

// ---- Queries of the object ----

double ExpressionTree::value_level(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getLevel(); });
}

double ExpressionTree::value_persHP(Arguments const&, ExpressionContext& context) {
    ExpressionObject const* object = context.getObject();
    if (object == nullptr) return 0.0;
    // Both sides are converted before dividing, so the result is a fraction: 50 of 200 gives 0.25,
    // where an int division would give 0.
    return static_cast<double>(object->getHp()) / static_cast<double>(object->getMaxHp());
}

double ExpressionTree::value_persAbsMP(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getMp(); });
}

double ExpressionTree::value_kind(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getKind(); });
}

double ExpressionTree::value_gender(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getGender(); });
}

double ExpressionTree::value_rank(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getRank(); });
}

double ExpressionTree::value_rank2(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getRank2(); });
}

double ExpressionTree::value_real(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getReal(); });
}

double ExpressionTree::value_money(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getMoney(); });
}

double ExpressionTree::value_persSpellCnt(Arguments const& args, ExpressionContext& context) {
    int const id = intArg(args, 0);
    // The id was read before the lambda because ask hands the query nothing but the object.
    return ask(context, [id](ExpressionObject const& o) { return o.spellCountByItemTplId(id); });
}

double ExpressionTree::value_persSpellUsedCnt(Arguments const& args, ExpressionContext& context) {
    int const id = intArg(args, 0);
    return ask(context, [id](ExpressionObject const& o) { return o.spellUsedCountByTplId(id); });
}

double ExpressionTree::value_persGetFightVar(Arguments const& args, ExpressionContext& context) {
    std::string const& name = textArg(args, 0);
    // Captured by reference without a copy: the text belongs to the argument list or the static
    // empty node, and ask runs the lambda before it returns.
    return ask(context, [&name](ExpressionObject const& o) { return o.checkVar(name); });
}

double ExpressionTree::value_attr(Arguments const& args, ExpressionContext& context) {
    std::string const& name = textArg(args, 0);
    return ask(context, [&name](ExpressionObject const& o) { return o.getAttr(name); });
}

double ExpressionTree::value_persBagSpellCnt(Arguments const& args, ExpressionContext& context) {
    return persSpellFrom(args, context, "bag");
}

double ExpressionTree::value_persCollectionsSpellCnt(Arguments const& args,
                                                     ExpressionContext& context) {
    return persSpellFrom(args, context, "collection");
}

// Needs both a set active mark and no stun. A missing object gives 0, the same answer as a stunned
// one.
double ExpressionTree::cond_persActive(Arguments const&, ExpressionContext& context) {
    return ask(context,
               [](ExpressionObject const& o) { return o.getActive() != 0 && o.getStun() == 0; });
}

double ExpressionTree::cond_persAlive(Arguments const&, ExpressionContext& context) {
    // A missing object counts as not alive, so a 0 here does not prove that there is a dead
    // object.
    return ask(context, [](ExpressionObject const& o) { return o.getDead() == 0; });
}

double ExpressionTree::cond_persNoOpp(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getOpponentId() == 0; });
}

double ExpressionTree::cond_persUnbound(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getUnbound() != 0; });
}

double ExpressionTree::cond_persActiveMountWeapon(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.checkActiveMountWeapon() != 0; });
}

double ExpressionTree::cond_persActiveMount(Arguments const& args, ExpressionContext& context) {
    int const group = intArg(args, 0);
    return ask(context, [group](ExpressionObject const& o) {
        return o.checkActiveMountGroupId(group) != 0;
    });
}

double ExpressionTree::cond_persSpellGroup(Arguments const& args, ExpressionContext& context) {
    int const group = intArg(args, 0);
    // The count is at least 1: absent, 0 and negative all become 1, while 3 stays 3.
    int const count = args.size() >= 2 && intArg(args, 1) > 0 ? intArg(args, 1) : 1;
    return ask(context, [=](ExpressionObject const& o) { return o.findEffect(group, count); });
}

double ExpressionTree::cond_persBotTplIdInTeam(Arguments const& args, ExpressionContext& context) {
    // All three numbers are passed on as written, with 0 for those the data leaves out.
    int const a = intArg(args, 0), b = intArg(args, 1), c = intArg(args, 2);
    return ask(context, [=](ExpressionObject const& o) { return o.persBotTplIdInTeam(a, b, c); });
}

double ExpressionTree::cond_persBotGroupId(Arguments const& args, ExpressionContext& context) {
    int const group = intArg(args, 0);
    return ask(context, [group](ExpressionObject const& o) { return o.checkBotGroupId(group); });
}

double ExpressionTree::cond_persPvPFight(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getPvP(); });
}

double ExpressionTree::cond_persTournamentFight(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getTournament(); });
}

double ExpressionTree::cond_persBot(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getBot(); });
}

double ExpressionTree::cond_allyArea(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getAllyArea(); });
}

double ExpressionTree::cond_enemyArea(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getEnemyArea(); });
}

double ExpressionTree::cond_persNotClosableFight(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getNotClosableFight(); });
}

double ExpressionTree::cond_persAssaultFight(Arguments const&, ExpressionContext& context) {
    // Gives the id itself, not 1: an id of 42 yields 42. The logic functions take that as true,
    // but comparing the result with 1 would fail.
    return ask(context, [](ExpressionObject const& o) { return o.getAssaultId(); });
}

double ExpressionTree::cond_persDragon(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getDragon(); });
}

double ExpressionTree::cond_clanInWar(Arguments const&, ExpressionContext& context) {
    return ask(context, [](ExpressionObject const& o) { return o.getClanInWar(); });
}

double ExpressionTree::cond_haveBuff(Arguments const& args, ExpressionContext& context) {
    int const id = intArg(args, 0);
    return ask(context, [id](ExpressionObject const& o) { return o.haveBuff(id); });
}

double ExpressionTree::cond_eventIsActive(Arguments const&, ExpressionContext& context) {
    ExpressionObject* object = context.getObject();
    // Called on the object directly, since eventIsActive is not const. Within "context.event" the
    // object is the local event above, which asks the player; other kinds of object give their own
    // answer.
    return object == nullptr ? 0.0 : flag(object->eventIsActive());
}

double ExpressionTree::cond_persAreaId(Arguments const& args, ExpressionContext& context) {
    int const id = intArg(args, 0);
    return ask(context, [id](ExpressionObject const& o) { return o.getAreaId() == id; });
}

double ExpressionTree::cond_area(Arguments const& args, ExpressionContext& context) {
    // A second name for the same test, forwarded so that the two cannot drift apart.
    return cond_persAreaId(args, context);
}

double ExpressionTree::cond_persBotTplId(Arguments const& args, ExpressionContext& context) {
    int const id = intArg(args, 0);
    return ask(context, [id](ExpressionObject const& o) { return o.getBotTplId() == id; });
}

double ExpressionTree::cond_gender(Arguments const& args, ExpressionContext& context) {
    int const gender = intArg(args, 0);
    return ask(context, [gender](ExpressionObject const& o) { return o.getGender() == gender; });
}

double ExpressionTree::cond_trend(Arguments const& args, ExpressionContext& context) {
    int const trend = intArg(args, 0);
    return ask(context, [trend](ExpressionObject const& o) { return o.getTrend() == trend; });
}

double ExpressionTree::cond_kind(Arguments const& args, ExpressionContext& context) {
    int const kind = intArg(args, 0);
    return ask(context, [kind](ExpressionObject const& o) { return o.getKind() == kind; });
}

double ExpressionTree::cond_inAreaGroup(Arguments const& args, ExpressionContext& context) {
    int const group = intArg(args, 0);
    return ask(context, [group](ExpressionObject const& o) {
        int areaGroup = 0;
        // The lookup has to come first: it reports whether the area has a group and fills
        // areaGroup. Without its result, an unknown area would keep the initial 0 and match an
        // argument of 0.
        return Tables::findAreaGroupId(o.getAreaId(), areaGroup) && areaGroup == group;
    });
}

// ---- The object compared with the activator ----

double ExpressionTree::cond_persActivator(Arguments const&, ExpressionContext& context) {
    return compareWithActivator(
        context, [](ExpressionObject const& o, ExpressionObject const& a) { return &o == &a; });
}

double ExpressionTree::cond_persActivatorTeam(Arguments const&, ExpressionContext& context) {
    return compareWithActivator(context, [](ExpressionObject const& o, ExpressionObject const& a) {
        return o.getTeam() == a.getTeam();
    });
}

double ExpressionTree::cond_persActivatorOpp(Arguments const&, ExpressionContext& context) {
    return compareWithActivator(context, [](ExpressionObject const& o, ExpressionObject const& a) {
        // Looks one way only: the activator must name this object as its opponent. Whom this
        // object names as its own opponent is not examined.
        return o.getId() == a.getOpponentId();
    });
}

double ExpressionTree::cond_persActivatorCoclan(Arguments const&, ExpressionContext& context) {
    return compareWithActivator(context, [](ExpressionObject const& o, ExpressionObject const& a) {
        return o.getClanId() == a.getClanId();
    });
}

// ---- Functions of a particular kind of object ----

double ExpressionTree::cond_persBgFight(Arguments const&, ExpressionContext& context) {
    // The player functions in this group read the context's object, not the host's player, so
    // inside a context whose object is a clan or an event they give 0.
    ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context);
    return flag(user != nullptr && user->getBgTplId() != 0 && !user->getBgFinished());
}

double ExpressionTree::cond_haveAchievement(Arguments const& args, ExpressionContext& context) {
    ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context);
    return flag(user != nullptr && user->hasAchievement(intArg(args, 0)));
}

double ExpressionTree::cond_spellLearned(Arguments const& args, ExpressionContext& context) {
    ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context);
    return flag(user != nullptr && user->hasSpellId(intArg(args, 0)));
}

double ExpressionTree::cond_married(Arguments const&, ExpressionContext& context) {
    ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context);
    BaseUser const* spouse = user == nullptr ? nullptr : user->getMarried();
    // A spouse record may be present with an empty nick, which counts as not married.
    return flag(spouse != nullptr && !nickOf(*spouse).empty());
}

double ExpressionTree::cond_inAction(Arguments const&, ExpressionContext& context) {
    ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context);
    return flag(user != nullptr && user->isInAction());
}

double ExpressionTree::cond_dragonformTrend(Arguments const& args, ExpressionContext& context) {
    ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context);
    // The trend is consulted only while the dragon-form attribute is not 0. Otherwise the answer
    // is 0 even if the stored trend equals the argument.
    if (user == nullptr || user->getAttr(Tables::getDragonformAttr()) == 0.0) return 0.0;
    return flag(user->getDragonformTrend() == intArg(args, 0));
}

// Players and dragons each keep their own buffs, so the two kinds are tried in turn. An object of
// any other kind gives 0.
double ExpressionTree::cond_haveBuffGroup(Arguments const& args, ExpressionContext& context) {
    int const group = intArg(args, 0);
    if (ExpressionPlayer const* user = objectAs<ExpressionPlayer>(context))
        return flag(user->haveBuffOfGroup(group));
    if (ExpressionDragon const* dragon = objectAs<ExpressionDragon>(context))
        return flag(dragon->haveBuffOfGroup(group));
    return 0.0;
}

double ExpressionTree::cond_inFight(Arguments const&, ExpressionContext& context) {
    ExpressionFight const* model = fight();
    // For a player the question is just whether the current fight model says a fight is on.
    if (objectAs<ExpressionPlayer>(context) != nullptr)
        return flag(model != nullptr && model->inFight());
    if (ExpressionDragon const* dragon = objectAs<ExpressionDragon>(context)) {
        if (model == nullptr || !model->inFight()) return 0.0;
        ExpressionFighter const* self = model->getSelfInfo();
        // For a dragon the fight alone is not enough: it must be the one our own fighter has
        // summoned. A dragon with id 7 gives 1 while the summoned id is 7, and 0 when another id
        // is reported.
        return flag(self != nullptr && dragon->getId() == self->getSummonedDragonId());
    }
    return 0.0;
}

double ExpressionTree::value_clanChestItemCnt(Arguments const&, ExpressionContext& context) {
    ExpressionClan const* clan = objectAs<ExpressionClan>(context);
    AmfMap<ItemData> const* items = clan == nullptr ? nullptr : clan->getItems();
    // Covers three cases at once: no object, an object that is not a clan, and a clan without an
    // item map.
    if (items == nullptr) return 0.0;
    // Summed in 32 bits, wrapping as the counts' own type would.
    std::uint32_t total = 0;
    for (auto const& [id, item] : *items)
        total += static_cast<std::uint32_t>(item.getPlaceCount("chest"));
    // Read back as signed: 2147483647 plus 1 gives -2147483648. The sum is kept unsigned because
    // overflow of a signed int is undefined in C++, while unsigned arithmetic wraps.
    return static_cast<double>(static_cast<std::int32_t>(total));
}

double ExpressionTree::cond_persDragonform(Arguments const& args, ExpressionContext& context) {
    ExpressionFighter const* fighter = objectAs<ExpressionFighter>(context);
    if (fighter == nullptr || !fighter->inDragonForm()) return 0.0;
    int const id = intArg(args, 0);
    // An id of 0, or none, accepts any dragon form. A given id is compared only after
    // hasDragonformVO has confirmed that there is a form to read the template id from.
    return flag(id == 0 || (fighter->hasDragonformVO() && fighter->getDragonformBotTplId() == id));
}

double ExpressionTree::cond_persHasBow(Arguments const& args, ExpressionContext& context) {
    ExpressionFighter const* fighter = objectAs<ExpressionFighter>(context);
    if (fighter == nullptr) return 0.0;
    int const bow = fighter->getBowTplId();
    int const id = intArg(args, 0);
    // The fighter must have a bow before the id matters. Bow 12 passes for id 0 and id 12 but not
    // for 13; bow 0 fails even for id 0.
    return flag(bow >= 1 && (id == 0 || id == bow));
}

double ExpressionTree::cond_persDragonformSummonedAtLeastOnce(Arguments const&,
                                                              ExpressionContext& context) {
    // The summoned mark is read only from a fighter that has a dragon form, so the order of these
    // tests matters.
    ExpressionFighter const* fighter = objectAs<ExpressionFighter>(context);
    return flag(fighter != nullptr && fighter->hasDragonformVO() &&
                fighter->getDragonformSummoned());
}

// ---- The object's clan and nick ----

double ExpressionTree::cond_userClanLeader(Arguments const&, ExpressionContext& context) {
    // The clan is that of the context's object, but the leader sought is the player. The condition
    // asks whether the player leads the object's clan, whoever the object is.
    ExpressionObject* object = context.getObject();
    ExpressionPlayer const* user = player();
    if (object == nullptr || user == nullptr) return 0.0;
    ExpressionClan const* clan = dynamic_cast<ExpressionClan const*>(object->getClanPtr());
    BaseUser const* leader = clan == nullptr ? nullptr : clan->getLeader();
    // Matched by nick, since the leader is a user record and the player a live object; the two are
    // never the same address.
    return flag(leader != nullptr && nickOf(*leader) == user->getNick());
}

double ExpressionTree::cond_isBgRole(Arguments const& args, ExpressionContext& context) {
    ExpressionObject const* object = context.getObject();
    ExpressionPlayer const* user = player();
    if (object == nullptr || user == nullptr) return 0.0;
    // The role is looked up in the player's data under the object's nick. The optional keeps "no
    // role" apart from role 0: with an argument of 0, an unlisted nick gives 0 and a listed role 0
    // gives 1.
    boost::optional<int> const role = user->getBgRoleByNick(object->getNick());
    return flag(role && *role == intArg(args, 0));
}

// ---- Functions of the player ----

double ExpressionTree::value_bagItemCnt(Arguments const& args, ExpressionContext&) {
    return bagItemPlaceCount(args, "bag");
}

double ExpressionTree::value_slotItemCnt(Arguments const& args, ExpressionContext&) {
    return bagItemPlaceCount(args, "slots");
}

double ExpressionTree::value_collectionsItemCnt(Arguments const& args, ExpressionContext&) {
    return bagItemPlaceCount(args, "collections");
}

double ExpressionTree::value_moneyBonus(Arguments const&, ExpressionContext&) {
    return askPlayer([](ExpressionPlayer const& user) {
        UserMoneyBonus const* bonus = user.getMoneyBonus();
        // A missing bonus record counts as a bonus of 0.
        return bonus == nullptr ? 0 : bonus->getBonus();
    });
}

double ExpressionTree::cond_taskFinished(Arguments const& args, ExpressionContext&) {
    int const id = intArg(args, 0);
    return askPlayer([id](ExpressionPlayer const& user) {
        // Three outcomes: no value, finished, not finished. Only the second gives 1, so a 0 can
        // also mean that the player has no answer for this task.
        boost::optional<bool> const finished = user.isTaskFinished(id);
        return finished && *finished;
    });
}

double ExpressionTree::cond_taskGoalInProgress(Arguments const& args, ExpressionContext&) {
    int const id = intArg(args, 0);
    return askPlayer([id](ExpressionPlayer const& user) {
        boost::optional<bool> const reached = user.isGoalReached(id);
        // True for a goal the player has an answer for and has not reached. A goal without an
        // answer gives 0, as does a reached one.
        return reached && !*reached;
    });
}

double ExpressionTree::cond_taskAssigned(Arguments const& args, ExpressionContext&) {
    int const id = intArg(args, 0);
    return askPlayer([id](ExpressionPlayer const& user) {
        boost::optional<bool> const finished = user.isTaskFinished(id);
        // Not the negation of cond_taskFinished: for a task without an answer both give 0. Data
        // that needs "never taken" has to test the two together.
        return finished && !*finished;
    });
}

double ExpressionTree::cond_userAdmin(Arguments const&, ExpressionContext&) {
    return askPlayer([](ExpressionPlayer const& user) { return user.getIsAdmin(); });
}

double ExpressionTree::cond_userHasMount(Arguments const& args, ExpressionContext&) {
    // An exception to the rule that a missing argument reads as 0: with no id the answer is 0 and
    // the player is not asked about mount id 0.
    if (args.empty()) return 0.0;
    int const id = intArg(args, 0);
    return askPlayer([id](ExpressionPlayer const& user) { return user.getIsMountsExist(id); });
}

double ExpressionTree::cond_recipeLearned(Arguments const& args, ExpressionContext&) {
    int const id = intArg(args, 0);
    return askPlayer([id](ExpressionPlayer const& user) { return user.hasRecipe(id); });
}

double ExpressionTree::cond_hasDock(Arguments const& args, ExpressionContext&) {
    int const tplId = intArg(args, 0), state = intArg(args, 1);
    return askPlayer([=](ExpressionPlayer const& user) {
        // The player must have a dock, with both ids set. After that each argument of 0 is a
        // wildcard: 5 and 0 accept template 5 in any state, and no arguments at all accept any
        // dock.
        return user.getDockId() != 0 && user.getDockTplId() != 0 &&
               (tplId == 0 || tplId == user.getDockTplId()) &&
               (state == 0 || state == user.getDockState());
    });
}

double ExpressionTree::cond_userModerator(Arguments const&, ExpressionContext&) {
    // Fields 0 and 1 of the access record; either one is enough.
    return accessEither(0, 1);
}

double ExpressionTree::cond_userGuard(Arguments const&, ExpressionContext&) {
    return accessEither(2, 3);
}

double ExpressionTree::cond_userInGuardiansClan(Arguments const&, ExpressionContext&) {
    ExpressionPlayer* user = player();
    // The player's own clan, whatever the context's object is.
    ExpressionObject const* clan = user == nullptr ? nullptr : user->getClanPtr();
    if (clan == nullptr) return 0.0;
    int const id = clan->getId();
    // The test against 0 keeps a clan with id 0 from matching when the configured id is 0 as well.
    return flag(id != 0 && id == Tables::getInterKindClan());
}

double ExpressionTree::cond_userPrisoner(Arguments const&, ExpressionContext&) {
    return askPlayer([](ExpressionPlayer const& user) { return user.isImprisoned(); });
}

double ExpressionTree::cond_userPunished(Arguments const&, ExpressionContext&) {
    return askPlayer([](ExpressionPlayer const& user) { return user.isPunished(); });
}

double ExpressionTree::cond_userHasDragon(Arguments const&, ExpressionContext&) {
    return askPlayer([](ExpressionPlayer const& user) { return user.getDragon(); });
}

double ExpressionTree::cond_userHaveInjury(Arguments const&, ExpressionContext&) {
    return askPlayer([](ExpressionPlayer const& user) { return user.haveInjury(); });
}

double ExpressionTree::cond_userHasClanAccess(Arguments const& args, ExpressionContext&) {
    std::string const& name = textArg(args, 0);
    return askPlayer([&name](ExpressionPlayer const& user) { return user.getClanAccess(name); });
}

double ExpressionTree::cond_activeFarmProf(Arguments const& args, ExpressionContext&) {
    int const id = intArg(args, 0);
    // With no argument the id is 0, so this holds for a player whose active value is 0.
    return askPlayer([id](ExpressionPlayer const& user) { return user.getActiveFarmProf() == id; });
}

// ---- Functions of the current fight ----

double ExpressionTree::value_persGetFightLevel(Arguments const&, ExpressionContext&) {
    ExpressionFight const* model = fight();
    // The level is taken only while a fight is on; a model outside a fight gives 0 whatever level
    // it still holds.
    return model != nullptr && model->inFight() ? static_cast<double>(model->getLevel()) : 0.0;
}

double ExpressionTree::cond_persFreeAssaultFight(Arguments const&, ExpressionContext&) {
    ExpressionFight const* model = fight();
    return flag(model != nullptr && model->inFight() && model->getFreeAssault());
}

double ExpressionTree::cond_persSummonedDragon(Arguments const&, ExpressionContext&) {
    ExpressionFight const* model = fight();
    ExpressionFighter const* self = model == nullptr ? nullptr : model->getSelfInfo();
    // Does not ask inFight, unlike its neighbours: a fighter of our own with a summoned dragon id
    // is enough.
    return flag(self != nullptr && self->getSummonedDragonId() != 0);
}

// ---- The host ----

namespace {

// Not owned. Whoever installs a host must keep it alive until another host or null is installed.
// Initialised before any code runs, so shared() can be called during start-up, and a plain pointer
// without a lock, so it is confined to one thread.
ExpressionHost const* installedHost = nullptr;

} // namespace

ExpressionHost const& ExpressionHost::shared() {
    // A default host, built at the first call, stands in while none is installed, so shared() has
    // something to refer to and its callers need no null test for the host itself.
    static ExpressionHost const none;
    return installedHost != nullptr ? *installedHost : none;
}

// Replaces the host for later calls to shared(); references obtained earlier still point to the
// previous one. Null goes back to the default host, and the previous host is not deleted.
void ExpressionHost::setShared(ExpressionHost const* host) {
    installedHost = host;
}
