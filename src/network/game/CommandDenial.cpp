#include "network/game/CommandDenial.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "messages/BaseUser.h"

#include <utility>

namespace Morvik::Network {

AmfLongMap<BuffData> PlayerStateView::getBuffs() const {
    return {};
}

} // namespace Morvik::Network

namespace Morvik::Network::Detail {

namespace {

std::shared_ptr<PlayerStateView>& view_() {
    static std::shared_ptr<PlayerStateView> view;
    return view;
}

enum Column { InAction = 1, Prisoned = 2, Punished = 3, InFight = 4 };

template <int column> CommandNames buildSet_() {
    CommandNames names;
#define MORVIK_DENIED_ADD_(name, a, b, c, d)                                                       \
    if (int const row[] = {0, a, b, c, d}; row[column]) names.insert(name);
    MORVIK_DENIED_COMMANDS(MORVIK_DENIED_ADD_)
#undef MORVIK_DENIED_ADD_
    return names;
}

bool showRefusal_(char const* message) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Внимание"), Morvik::translate(message), {}, false,
                          true, nullptr);
    return true;
}

} // namespace

void setPlayerStateView(std::shared_ptr<PlayerStateView> view) {
    view_() = std::move(view);
}

std::shared_ptr<PlayerStateView> const& getPlayerStateView() {
    return view_();
}

CommandNames const& getInActionDeniedCommands() {
    static CommandNames const names = buildSet_<InAction>();
    return names;
}

CommandNames const& getPrisonedDeniedCommands() {
    static CommandNames const names = buildSet_<Prisoned>();
    return names;
}

CommandNames const& getPunishedDeniedCommands() {
    static CommandNames const names = buildSet_<Punished>();
    return names;
}

CommandNames const& getInFightDeniedCommands() {
    static CommandNames const names = buildSet_<InFight>();
    return names;
}

bool inActionCheck(std::string const& name) {
    auto const& view = view_();
    return view && view->isInAction() && getInActionDeniedCommands().count(name) > 0;
}

bool inPrisonCheck(std::string const& name) {
    auto const& view = view_();
    return view && view->isImprisoned() && getPrisonedDeniedCommands().count(name) > 0;
}

bool punishedCheck(std::string const& name) {
    auto const& view = view_();
    return view && view->isPunished() && getPunishedDeniedCommands().count(name) > 0;
}

bool inFightCheck(std::string const& name) {
    auto const& view = view_();
    return view && view->inFight() && getInFightDeniedCommands().count(name) > 0;
}

bool refuseDeniedCommand(std::string const& name) {
    if (inActionCheck(name)) return showRefusal_("Невозможно выполнить данное действие");
    if (inPrisonCheck(name))
        return showRefusal_("Невозможно выполнить данное действие, на Вас наложено наказание");
    if (punishedCheck(name))
        return showRefusal_("Невозможно выполнить данное действие, на Вас наложено наказание");
    if (inFightCheck(name))
        return showRefusal_("Невозможно выполнить данное действие, находясь в бою");
    return false;
}

} // namespace Morvik::Network::Detail
