#include "messages/records/ClanRecords.h"

OppClanType::OppClanType() = default;
OppClanType::OppClanType(OppClanType const&) = default;
OppClanType::OppClanType(OppClanType&&) noexcept = default;
OppClanType& OppClanType::operator=(OppClanType const&) = default;
OppClanType& OppClanType::operator=(OppClanType&&) noexcept = default;
OppClanType::~OppClanType() = default;

OppClanType::OppClanType(core::Amf const& amf) {
    readProps_(amf);
    setIsWar(false);
}

void OppClanType::clear() {
    int const emblemId = getEmblemId();
    *this = OppClanType();
    setEmblemId(emblemId);
}

ClanType::ClanType() = default;
ClanType::ClanType(ClanType const&) = default;
ClanType::ClanType(ClanType&&) noexcept = default;
ClanType& ClanType::operator=(ClanType const&) = default;
ClanType& ClanType::operator=(ClanType&&) noexcept = default;
ClanType::~ClanType() = default;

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

MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanChatData)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Alliancer)
MORVIK_FIELD_RECORD_CONSTRUCTOR(AllianceRequests)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanRole)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Limits)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ClanExchangeInfo)
MORVIK_FIELD_RECORD_CONSTRUCTOR(UserHouse)
MORVIK_FIELD_RECORD_CONSTRUCTOR(HeroFarmPoint)
