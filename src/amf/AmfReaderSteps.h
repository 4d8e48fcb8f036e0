// The reader's steps over one member, inline: the loops that fill records
// from a table's bytes take a key and a plain value per field, and a call for
// each would cost as much as the step itself. Only for src/amf (it brings in
// the codec's internals).
#pragma once

#include "amf/AmfCodecImpl.h"
#include "amf/AmfReader.h"

namespace core {

template <bool kCheckOrder>
[[gnu::always_inline]] inline AmfReader::Result AmfReader::stepKeyOf(std::string_view& key) {
    using Detail::AmfCodec;
    if (failed_ || levels_.empty()) return Result::Failed;
    int const used = AmfCodec::readStr(key, data_, at_, length_, env_, &keyIndex_);
    if (used < 0) {
        failed_ = true;
        return Result::Failed;
    }
    at_ += used;
    Level& level = levels_.back();
    if (key.empty()) {
        AmfCodec::closeLevel(env_, level.savedDeepest);
        levels_.pop_back();
        return Result::Other;
    }
    // Keys in strictly ascending order, as this codec writes them; the
    // decoder's handling of any other order is left to the whole decode.
    if ((kCheckOrder && level.keyed && Detail::compareKeys(key, level.lastKey) <= 0) ||
        !AmfCodec::chargeKey(env_, key.size())) {
        failed_ = true;
        return Result::Failed;
    }
    level.lastKey = key;
    level.keyed = true;
    return Result::Done;
}

[[gnu::always_inline]] inline AmfReader::Result AmfReader::stepKey(std::string_view& key) {
    return stepKeyOf<true>(key);
}

[[gnu::always_inline]] inline AmfReader::Result AmfReader::stepKeyUnordered(std::string_view& key) {
    return stepKeyOf<false>(key);
}

[[gnu::always_inline]] inline AmfReader::Result AmfReader::stepPlain(Plain& plain) {
    using Detail::AmfCodec;
    if (failed_ || at_ >= length_) {
        failed_ = true;
        return Result::Failed;
    }
    auto const marker = static_cast<unsigned char>(data_[at_]);
    char const* body = data_ + at_ + 1;
    int const left = length_ - at_ - 1;
    int used = -1;
    switch (marker) {
    case Amf::TypeUndefined:
    case Amf::TypeNull:
    case Amf::TypeFalse:
    case Amf::TypeTrue:
        if (AmfCodec::chargeNode(env_)) used = 1;
        break;
    case Amf::TypeInteger: {
        int bits;
        int const n = Detail::getU29(bits, body, left);
        if (AmfCodec::chargeNode(env_) && n >= 0) {
            plain.integer = (bits & 0x10000000) ? bits - 0x20000000 : bits;
            used = 1 + n;
        }
        break;
    }
    case Amf::TypeDouble:
        if (AmfCodec::chargeNode(env_) && Detail::getDouble(plain.number, body, left) >= 0)
            used = 9;
        break;
    case Amf::TypeString: {
        if (!AmfCodec::chargeNode(env_)) break;
        int const n = AmfCodec::readStr(plain.text, data_, at_ + 1, length_, env_);
        if (n >= 0 && AmfCodec::chargeString(env_, plain.text.size())) used = 1 + n;
        break;
    }
    default:
        return Result::Other;
    }
    if (used < 0) {
        failed_ = true;
        return Result::Failed;
    }
    plain.type = static_cast<Amf::Type>(marker);
    at_ += used;
    return Result::Done;
}

} // namespace core
