#include "messages/records/AreaRecords.h"

#include "messages/EventFactory.h"

#include <climits>

AreaLink::AreaLink(core::Amf const& amf) {
    readProps_(amf);
}
AreaLink::AreaLink(AreaLink const&) = default;
AreaLink::AreaLink(AreaLink&&) noexcept = default;
AreaLink& AreaLink::operator=(AreaLink const&) = default;
AreaLink& AreaLink::operator=(AreaLink&&) noexcept = default;
AreaLink::~AreaLink() = default;

HMState::HMState(core::Amf const& value) {
    int packed = static_cast<int>(value);
    Health_ = packed & 0x7F;
    Mana_ = (packed >> 7) & 0x7F;
}

AreaZone::AreaZone(core::Amf const& amf) {
    readPropsIfSet_(amf);
    if (core::Amf const* fills = Morvik::MakeAmf::Detail::findKey(amf, "fills")) {
        std::string const text = static_cast<std::string>(*fills);
        Fills_.reserve(text.size());
        for (char cell : text) Fills_.push_back(cell == '0' ? 0 : 1);
    }
}

AreaZones::AreaZones(core::Amf const& amf) {
    core::Amf const* masks = Morvik::MakeAmf::Detail::findKey(amf, "masks");
    if (masks == nullptr) return;
    for (auto it = masks->beginDense(); it != masks->endDense(); ++it) {
        // Read the bytes in place: byteArray() would turn another kind into a
        // byte array inside the caller's message.
        core::Amf zone;
        if (it->type() == core::Amf::TypeByteArray) {
            std::vector<char> const& bytes = *it->val().b;
            int length = bytes.size() > INT_MAX ? INT_MAX : static_cast<int>(bytes.size());
            // Whatever the decoder left counts, even after a failure.
            if (length > 0) zone.decode(bytes.data(), length);
        }
        AreaZone built(zone);
        emplace(built.getName(), std::move(built));
    }
}

MORVIK_REGISTER_EVENTS(Area, MORVIK_AREA_EVENT_NAMES, MORVIK_AREA_REPLY_NAMES);

Assault::Assault(core::Amf const& amf) {
    readProps_(amf);
}
AreaBotInfo::AreaBotInfo(core::Amf const& amf) {
    readProps_(amf);
}
