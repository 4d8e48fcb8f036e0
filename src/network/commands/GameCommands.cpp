/*
 * Turns calls of the command builders into AMF objects and passes them to the shared MorvikServer.
 * Most builders are generated from the command table: the key rules of a row make a list of keys,
 * send copies those marked present into a new command, and sendAmf hands it over. The handwritten
 * builders first check an argument, the player's state or a condition and then take the same way
 * out. A negative result means that nothing was sent. The one piece of state kept here is the hook
 * that processLink runs before its command.
 */
#include "network/commands/GameCommands.h"

#include "amf/AmfConvert.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "expressions/ExpressionTree.h"
#include "messages/BaseUser.h"
#include "network/game/CommandDenial.h"
#include "network/game/MorvikServer.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"

#include <initializer_list>

namespace Morvik::Network::Default {

// Read from the session on each call, so it must be asked again whenever a current time is needed.
double getTime() {
    return MorvikServer::shared()->getServerTime();
}

// Narrowed to int to match what the builders return, so that the two can be compared.
int getSeq() {
    return static_cast<int>(MorvikServer::shared()->getSeq());
}

namespace Request {

namespace Detail {

// The common exit of the generated builders, the handwritten ones and the processStore template; a
// step that concerns every command belongs here.
int sendAmf(core::Amf const& command, bool quiet) {
    return MorvikServer::shared()->sendAmf(command, quiet);
}

namespace {

// Takes the keys already evaluated, each saying by its present flag whether it is to be written. A
// rule such as nonZero can thus leave its key out without the table needing any branches.
int send(char const* name, bool quiet, std::initializer_list<Keys::Key> keys) {
    core::Amf command;
    command["cmd"] = name;
    for (Keys::Key const& key : keys)
        if (key.present) command[key.name] = key.value;
    return sendAmf(command, quiet);
}

} // namespace
} // namespace Detail

namespace Keys {

// The key is written even for an empty nick, unlike confirmUser.
Key nickObject(char const* name, std::string const& nick) {
    core::Amf out;
    out["nick"] = nick;
    return {name, true, std::move(out)};
}

// An empty nick stands for nobody to confirm, and the whole key is then left out. The fields are
// read by position, so these numbers must stay in step with the field order of BaseUser.
Key confirmUser(char const* name, BaseUser const& user) {
    std::string const& nick = user.get<2>();
    if (nick.empty()) return {name, false, core::Amf()};
    core::Amf out;
    out["nick"] = nick;
    out["kind"] = user.get<8>();
    out["level"] = user.get<4>();
    out["rank"] = user.get<5>();
    out["rank2"] = user.get<6>();
    return {name, true, std::move(out)};
}

// Writes one object per item id, holding a count per place: 3 pieces of item a1 from place bag
// become items, a1, bag = 3. An empty pack still writes the key, with nothing in it.
Key dropPack(char const* name, DropPack const& items) {
    core::Amf out;
    for (auto const& [itemId, places] : items) {
        core::Amf counts;
        for (auto const& [place, count] : places) counts[place] = count;
        out[itemId] = std::move(counts);
    }
    return {name, true, std::move(out)};
}

// Passes a value on under the same name without looking at its type. A key that is not set is left
// out of the command instead of being sent empty.
Key copied(core::Amf const& from, char const* name) {
    if (!from.isset(name)) return {name, false, core::Amf()};
    core::Amf const* value = Morvik::MakeAmf::Detail::findKey(from, name);
    return {name, value != nullptr, value ? *value : core::Amf()};
}

// Used inside table rows to take a number out of an options object; itemToSlots wraps it in
// nonZero, so a mountId of 0 is not sent.
int readInt(core::Amf const& options, char const* name) {
    return Morvik::MakeAmf::Detail::readKey<int>(options, name);
}

bool readBool(core::Amf const& options, char const* name) {
    return Morvik::MakeAmf::Detail::readKey<bool>(options, name);
}

} // namespace Keys

// Makes the body of one row. The using directive lets the row write string or integer without a
// prefix, and the rules see the builder's parameters by name because they expand inside its body.
// A row without keys yields an empty list, so only "cmd" is sent.
#define MORVIK_GAME_COMMAND_DEFINE_(builder, params, name, ...)                                    \
    int builder params {                                                                           \
        using namespace Keys;                                                                      \
        return Detail::send(name, false, {__VA_ARGS__});                                           \
    }
// Differs from the loud form in the flag alone; a change to one body belongs in the other too.
#define MORVIK_GAME_COMMAND_DEFINE_QUIET_(builder, params, name, ...)                              \
    int builder params {                                                                           \
        using namespace Keys;                                                                      \
        return Detail::send(name, true, {__VA_ARGS__});                                            \
    }
// Expands to one definition per row. The builders written by hand below must not also have a row,
// or they would be defined twice.
MORVIK_GAME_COMMANDS(MORVIK_GAME_COMMAND_DEFINE_, MORVIK_GAME_COMMAND_DEFINE_QUIET_)
#undef MORVIK_GAME_COMMAND_DEFINE_
#undef MORVIK_GAME_COMMAND_DEFINE_QUIET_

namespace {

// A static inside the function is created on first use, so a hook can be installed during static
// initialisation too. It is returned by reference because the setter writes through it.
std::function<void()>& processLinkHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void setProcessLinkHook(std::function<void()> hook) {
    processLinkHook() = std::move(hook);
}

// The hook runs before the send and does not wait for its outcome, so it has run even when this
// returns -1.
int processLink(int id, bool teleport) {
    if (auto const& hook = processLinkHook()) hook();
    return Detail::send("processLink", false,
                        {Keys::integer("id", id), Keys::boolean("teleport", teleport)});
}

int storeSteps(AmfLongMap<std::string> const& steps) {
    // Returning 0 keeps having nothing to send apart from a refused send, which gives -1.
    if (steps.empty()) return 0;
    return Detail::send("storeSteps", false, {Keys::valueList("steps", steps)});
}

int cmdExchange(int amount) {
    if (amount <= 0) return -1;
    return Detail::send("exchange", false, {Keys::integer("amount", amount)});
}

// Sends at most one dropBuff per call. If buffs 4 and 9 come from the same template, buff 4 is
// dropped and buff 9 needs another call.
int dropBuffByItemTplId(int itemTplId) {
    auto const& view = Morvik::Network::Detail::getPlayerStateView();
    if (!view) return -1;
    // Held in a local map, so the search does not walk the view's own container while dropBuff
    // sends.
    AmfLongMap<BuffData> const buffs = view->getBuffs();
    for (auto const& [id, buff] : buffs)
        if (buff.get<1>() == itemTplId) return dropBuff(buff.get<0>());
    return -1;
}

// The error is written only when the condition was evaluated and gave 0; when the player is
// missing it keeps what the caller put in.
bool checkTeleport(std::string& error) {
    ExpressionTree const& condition = Morvik::Templates::getLoadedSettings().get<69>();
    auto const& view = Morvik::Network::Detail::getPlayerStateView();
    ExpressionObject* user = view ? view->getExpressionObject() : nullptr;
    // Functions of a condition ask the player; without one only the empty
    // condition (which gives 0) is safe to evaluate.
    if (!user && condition.nodeType != ExpressionTree::None) return false;
    ExpressionContext context(user, user, nullptr);
    if (condition.apply(context) != 0.0) return true;
    error = context.getCondErr();
    return false;
}

// The condition is tested here, inside the builder, so each caller gets the check, including the
// teleport button of the farming alert.
int teleport(int areaId, int cost, IntList const& path) {
    std::string error;
    if (!checkTeleport(error)) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(Morvik::translate("Сообщение"), error, {}, false, true, nullptr);
        return -1;
    }
    return Detail::send(
        "teleport", false,
        {Keys::integer("areaId", areaId), Keys::integer("cost", cost), Keys::list("path", path)});
}

} // namespace Request
} // namespace Morvik::Network::Default
