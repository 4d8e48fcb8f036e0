#include "amf/AmfReader.h"

#include "amf/AmfCodecImpl.h"

namespace core {

using Detail::AmfCodec;

Amf AmfReader::Plain::value() const {
    switch (type) {
    case Amf::TypeFalse:
        return Amf(false);
    case Amf::TypeTrue:
        return Amf(true);
    case Amf::TypeInteger:
        return Amf(integer);
    case Amf::TypeDouble:
        return Amf(number);
    case Amf::TypeString:
        return Amf(text.data(), text.size());
    default:
        return Amf(type);
    }
}

AmfReader::AmfReader(char const* data, int length) : data_(data), length_(data ? length : 0) {
    AmfCodec::startPiecewise(env_, length_);
    if (!data_) failed_ = true;
}

AmfReader::~AmfReader() = default;

AmfReader::Result AmfReader::openKeyed() {
    if (failed_ || at_ >= length_) return Result::Failed;
    auto const marker = static_cast<unsigned char>(data_[at_]);
    if (marker != Amf::TypeArray && marker != Amf::TypeObject) return Result::Other;
    int at = at_ + 1;
    int header;
    int used = Detail::getU29(header, data_ + at, length_ - at);
    if (used < 0) return Result::Other; // the whole decode refuses it
    at += used;
    if (marker == Amf::TypeArray) {
        if (header != 1) return Result::Other; // a reference, or dense elements
    } else if (header == 0x0B) {
        // An anonymous dynamic object: the class name must be empty.
        if (at >= length_ || data_[at] != 0x01) return Result::Other;
        ++at;
    } else if (header != 0x01) {
        return Result::Other;
    }
    Level level{{}, 0, false};
    if (!AmfCodec::openLevel(env_, level.savedDeepest)) {
        failed_ = true;
        return Result::Failed;
    }
    levels_.push_back(level);
    at_ = at;
    return Result::Done;
}

AmfReader::Result AmfReader::nextKey(std::string_view& key) {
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
    if ((level.keyed && Detail::compareKeys(key, level.lastKey) <= 0) ||
        !AmfCodec::chargeKey(env_, key.size())) {
        failed_ = true;
        return Result::Failed;
    }
    level.lastKey = key;
    level.keyed = true;
    return Result::Done;
}

AmfReader::Result AmfReader::readPlain(Plain& plain) {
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

AmfReader::Result AmfReader::readValue(Amf& value) {
    if (failed_) return Result::Failed;
    if (!holding_) {
        releaseMark_ = AmfCodec::objectCount(env_);
        holding_ = true;
    }
    int const used = AmfCodec::decodeValue(value, data_, at_, length_, env_);
    if (used < 0) {
        failed_ = true;
        return Result::Failed;
    }
    at_ += used;
    return Result::Done;
}

AmfReader::Result AmfReader::skipValue() {
    Plain plain;
    Result const result = readPlain(plain);
    if (result != Result::Other) return result;
    std::size_t const mark = AmfCodec::objectCount(env_);
    Amf value;
    Result const whole = readValue(value);
    value = Amf();
    // Gone now, though values read before it may still be held.
    AmfCodec::releaseFrom(env_, mark, false);
    return whole;
}

void AmfReader::releaseValues() {
    if (!holding_) return;
    AmfCodec::releaseFrom(env_, releaseMark_, true);
    holding_ = false;
}

} // namespace core
