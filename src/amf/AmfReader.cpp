/*
 * Walks AMF3 bytes with one cursor, a stack of open levels and a decode environment that the steps
 * share. The opening calls parse ahead in a local position and move the cursor only on success, so
 * after Other the same value can still be read whole. A keyed level closes when nextKey meets the
 * empty key, while a dense one needs closeDense. Once failed_ is set, no later read succeeds.
 */
#include "amf/AmfReader.h"

#include "amf/AmfReaderSteps.h"

namespace core {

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
        // Undefined and null end here, as they carry nothing beyond their type.
        return Amf(type);
    }
}

// Null data becomes length 0 before the environment sees it, and the reader starts out failed.
AmfReader::AmfReader(char const* data, int length) : data_(data), length_(data ? length : 0) {
    Detail::AmfCodec::startPiecewise(env_, length_);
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
        // The low bit marks an inline array and the rest counts dense elements, so 1 is inline
        // with none.
        if (header != 1) return Result::Other; // a reference, or dense elements
    } else if (header == 0x0B) {
        // An anonymous dynamic object: the class name must be empty.
        if (at >= length_ || data_[at] != 0x01) return Result::Other;
        ++at;
    } else if (header != 0x01) {
        return Result::Other;
    }
    Level level{{}, 0, false};
    if (!Detail::AmfCodec::openLevel(env_, level.savedDeepest)) {
        failed_ = true;
        return Result::Failed;
    }
    levels_.push_back(level);
    at_ = at;
    return Result::Done;
}

AmfReader::Result AmfReader::openDense(std::size_t& count) {
    if (failed_ || at_ >= length_) return Result::Failed;
    if (static_cast<unsigned char>(data_[at_]) != Amf::TypeArray) return Result::Other;
    int at = at_ + 1;
    int header;
    int const used = Detail::getU29(header, data_ + at, length_ - at);
    // A reference, no dense elements, or keys beside them: read whole.
    if (used < 0 || !(header & 1) || header == 1) return Result::Other;
    at += used;
    // The keyed part comes before the elements, and 0x01 is the empty key that ends it.
    if (at >= length_ || data_[at] != 0x01) return Result::Other;
    ++at;
    Level level{{}, 0, false};
    // A header of 7 gives 7 >> 1 = 3 elements.
    if (!Detail::AmfCodec::openDenseLevel(env_, header >> 1, length_ - at, level.savedDeepest)) {
        failed_ = true;
        return Result::Failed;
    }
    levels_.push_back(level);
    at_ = at;
    count = static_cast<std::size_t>(header >> 1);
    return Result::Done;
}

// Pops the innermost level whatever its kind, so the list's own level must be on top.
void AmfReader::closeDense() {
    if (levels_.empty()) return;
    Detail::AmfCodec::closeLevel(env_, levels_.back().savedDeepest);
    levels_.pop_back();
}

AmfReader::Result AmfReader::nextKey(std::string_view& key) {
    return stepKey(key);
}

AmfReader::Result AmfReader::readPlain(Plain& plain) {
    return stepPlain(plain);
}

AmfReader::Result AmfReader::readValue(Amf& value) {
    if (failed_) return Result::Failed;
    if (!holding_) {
        // Marked only at the first read since a release, so one releaseValues covers the whole
        // batch.
        releaseMark_ = Detail::AmfCodec::objectCount(env_);
        holding_ = true;
    }
    int const used = Detail::AmfCodec::decodeValue(value, data_, at_, length_, env_);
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
    // A separate mark: with releaseMark_ at 5 and 8 objects now, only those from 8 on are released
    // here.
    std::size_t const mark = Detail::AmfCodec::objectCount(env_);
    Amf value;
    Result const whole = readValue(value);
    // The value must be gone before its objects are released.
    value = Amf();
    // Gone now, though values read before it may still be held.
    Detail::AmfCodec::releaseFrom(env_, mark, false);
    return whole;
}

void AmfReader::releaseValues() {
    if (!holding_) return;
    Detail::AmfCodec::releaseFrom(env_, releaseMark_, true);
    holding_ = false;
}

} // namespace core
