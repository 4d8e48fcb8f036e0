#include "messages/records/PlayerRecords.h"

#include "messages/EventFactory.h"
#include "messages/RecordLookups.h"
#include "messages/records/ItemTplRecords.h"

UserFullPubData::UserFullPubData(core::Amf const& amf) : User(amf) {
    using Morvik::MakeAmf::Detail::findKey;
    using Morvik::MakeAmf::Detail::readKey;
    using Morvik::MakeAmf::Detail::readProp;
    readProp(Ghost_, amf, "ghost");
    readProp(Buffs_, amf, "buffs");
    readProp(Parts_, amf, "parts");
    readProp(Honor_, amf, "honor");
    readProp(RegisterTime_, amf, "registerTime");
    readProp(LastLoginTime_, amf, "lastLoginTime");
    readProp(Married_, amf, "married");
    set<28>(readKey<AmfLongMap<int>>(amf, "collections"));
    readProp(Skills_, amf, "skills");
    readProp(Punished_, amf, "punished");
    readProp(Prisoner_, amf, "prisoner");
    readProp(Langs_, amf, "langs");
    readProp(Dragon_, amf, "dragon");
    readProp(Mounts_, amf, "mounts");
    setMountTplId(0);

    if (core::Amf const* outward = findKey(amf, "outward")) Looks_.deserialize(*outward);
    // A player shown as a bot wears the bot's gender and looks.
    if (core::Amf const* botTplId = findKey(amf, "botTplId")) {
        setBotTplId(static_cast<int>(*botTplId));
        int gender = 0;
        core::Amf outward;
        if (Morvik::Messages::Detail::findBotLooks(getBotTplId(), gender, outward)) {
            set<7>(gender);
            Looks_.deserialize(outward);
        }
    } else {
        setBotTplId(0);
    }
    for (auto const& [key, buff] : getBuffs()) {
        ItemTpl const* tpl = Morvik::Messages::Detail::findItemTpl(buff.get<1>());
        if (tpl == nullptr) continue;
        int const mountId = tpl->get<50>();
        if (mountId != 0) {
            setMountTplId(mountId);
            break;
        }
    }
}

Action::Action(core::Amf const& amf) {
    using Morvik::MakeAmf::Detail::findKey;
    using Morvik::MakeAmf::Detail::readKey;
    if (core::Amf const* interrupt = findKey(amf, "userInterrupt"))
        setUserInterrupt(static_cast<bool>(*interrupt));
    if (core::Amf const* title = findKey(amf, "title")) {
        setActive(true);
        setTitle(static_cast<std::string>(*title));
        setFinishTime(readKey<double>(amf, "finishTime"));
    } else {
        setActive(false);
    }
}

MORVIK_REGISTER_EVENTS(Player, MORVIK_NO_NAMES, MORVIK_PLAYER_REPLY_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonData)
