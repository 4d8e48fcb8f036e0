#include "messages/records/ClanRecords.h"

OppClanType::OppClanType(core::Amf const& amf) {
    readProps_(amf);
    setIsWar(false);
}

void OppClanType::clear() {
    int const emblemId = getEmblemId();
    *this = OppClanType();
    setEmblemId(emblemId);
}

ClanType::ClanType(core::Amf const& amf) {
    readProps_(amf);
    setInWar(false);
    // At war: with "inWar" present, whatever it holds.
    if (core::Amf const* enemy = Morvik::MakeAmf::Detail::findKey(amf, "inWar")) {
        OppClan_ = OppClanType(*enemy);
        OppClan_.setIsWar(true);
        setInWar(true);
    }
    // In an alliance: its id is that of the allied clan with the smallest key.
    if (!Alliance_.empty()) setClanAllianceId(Alliance_.begin()->second.get<5>());
}
