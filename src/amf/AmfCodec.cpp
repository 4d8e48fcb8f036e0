// AMF3 encoder and decoder of core::Amf.
//
// The encoder writes a small subset: every keyed value as an array (marker 0x09)
// with its keys in byte-wise order, strings by reference, never object markers
// or object references. The decoder also reads anonymous dynamic objects (as
// arrays) and references to arrays, objects, dates and byte arrays.
//
// Lengths and counts the format cannot carry (2^28 or more) are not written: a
// string, array or byte array that large is written as undefined (0x00) in its
// place, and a keyed entry whose key is that long is left out like one whose
// key is empty. The stream thus stays well formed and decodes.
//
// The decoder takes every message as hostile. Besides the checks of each read
// against the bytes left, it refuses:
//  - arrays and objects nested deeper than DecodeEnv::kMaxDepth, counting what
//    a reference copies in, so no later walk of the tree can exhaust the stack;
//  - a reference to an array or object whose members are still being read (one
//    that encloses the reference);
//  - a dense count larger than the bytes left once the elements already
//    announced by the enclosing arrays are set aside, so the dense parts
//    allocated never hold more elements than the input has bytes;
//  - a key met twice in one array or object when its first value is one the
//    object table may point at (array, object, date, byte array): decoding
//    into it would free or move values the table still refers to. A key whose
//    first value is plain is decoded into the same entry;
//  - a message whose references would copy far more than the input holds
//    (strings or arrays referenced over and over, each copy containing the
//    previous ones), which would otherwise grow without bound from a few bytes.
//    What the value costs is counted in the bytes it really takes: its nodes,
//    keyed entries, string and array objects and their heap blocks, with the
//    allocator's overhead per block.
//
// The keyed members of one array are read into a per-thread stack first and
// put into one block in key order when the array ends, so an array's keyed
// part is one block, not one per key. Arrays, keyed blocks and long strings are
// carved from the decode's chain (AmfArena.h). Keys out of order (never written by
// this encoder) go through an ordered map for that array instead.
#include "amf/AmfCodecImpl.h"

#include <limits>

namespace core {

// ---- Amf entry points ----

int Amf::encode(Strap& out) const {
    EncodeEnv env;
    return encode(out, env);
}

int Amf::encode(Strap& out, EncodeEnv& env) const& {
    int before = out.size();
    Detail::AmfCodec::encodeValue(*this, out, env);
    return out.size() - before;
}

int Amf::encodeU29(int value, char* out) {
    return Detail::putU29(value, out);
}

int Amf::encodeDouble(double value, char* out) {
    return Detail::putDouble(value, out);
}

int Amf::encodeChar(Strap& out, char byte) {
    out.append(byte);
    return 1;
}

int Amf::encodeU29(Strap& out, int value) {
    char bytes[4];
    int n = Detail::putU29(value, bytes);
    for (int i = 0; i < n; ++i) out.append(bytes[i]);
    return n;
}

int Amf::encodeDouble(Strap& out, double value) {
    char bytes[8];
    Detail::putDouble(value, bytes);
    out.append(bytes, 8);
    return 8;
}

int Amf::encodeStr(Strap& out, std::string const& value, EncodeEnv& env) {
    int before = out.size();
    Detail::AmfCodec::encodeStrBody(out, value, env);
    return out.size() - before;
}

int Amf::decode(char const* data, int length) {
    undef();
    if (!data) return -1;
    DecodeEnv env;
    return decode(data, 0, length, env);
}

bool Amf::decodeWhole(char const* data, std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        undef();
        return false;
    }
    int const length = static_cast<int>(size);
    return decode(data, length) == length;
}

int Amf::decode(char const* data, int position, int length, DecodeEnv& env) {
    if (!data) return -1;
    Detail::AmfCodec::start(env, length);
    return Detail::AmfCodec::decodeValue(*this, data, position, length, env);
}

int Amf::decodeU29(int& value, char const* data, int length) {
    return Detail::getU29(value, data, length);
}

int Amf::decodeDouble(double& value, char const* data, int length) {
    return Detail::getDouble(value, data, length);
}

int Amf::decodeStr(std::string& value, char const* data, int position, int length, DecodeEnv& env) {
    if (!data) return -1;
    Detail::AmfCodec::start(env, length);
    std::string_view text;
    int used = Detail::AmfCodec::readStr(text, data, position, length, env);
    if (used >= 0) value.assign(text);
    return used;
}

// ---- reference tables ----

int Amf::EncodeEnv::getStrIdx(std::string const& value) {
    return Detail::AmfCodec::strIndex(*this, value);
}

void Amf::EncodeEnv::grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2, Slot{nullptr, 0, 0, 0});
    old.swap(slots_);
    std::size_t const mask = slots_.size() - 1;
    for (Slot const& slot : old) {
        if (!slot.data) continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].data) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

Amf::DecodeEnv::~DecodeEnv() {
    if (arena_) arena_->finish();
    Detail::AmfCodec::releasePendingStack(pendingStack_);
}

bool Amf::DecodeEnv::getStr(int index, std::string_view& value) const {
    if (index < 0 || static_cast<std::size_t>(index) >= strs_.size()) return false;
    value = strs_[static_cast<std::size_t>(index)];
    return true;
}

Amf Amf::DecodeEnv::getObj(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= objs_.size()) return Amf();
    Entry const& entry = objs_[static_cast<std::size_t>(index)];
    if (entry.type == TypeString) return *reinterpret_cast<Amf const*>(entry.value.bits);
    // A borrowed view of the payload, copied and then let go without freeing it.
    Amf view;
    view.type_ = entry.type;
    view.val_ = entry.value;
    Amf copy(view);
    view.type_ = TypeUndefined;
    view.val_.bits = 0;
    return copy;
}

void Amf::DecodeEnv::putStr(std::string_view value) {
    strs_.push_back(value);
}

void Amf::DecodeEnv::putObj(Amf* value) {
    if (!value) {
        objs_.push_back(Entry{TypeUndefined, Val{}, Detail::kNodeWeight, 0, true});
        return;
    }
    Val payload = value->val_;
    // A string may be held in the value itself: the entry keeps the value's address.
    if (value->type_ == TypeString) payload.bits = reinterpret_cast<std::uintptr_t>(value);
    objs_.push_back(
        Entry{value->type(), payload, Detail::kNodeWeight, value->isArray() ? 1 : 0, true});
}

} // namespace core
