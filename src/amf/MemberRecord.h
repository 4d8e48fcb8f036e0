// Member records: records that keep each property as a plain member behind a
// virtual getter and setter pair (getX / setX, in property order), and read
// every key through the AMF value's conversions, so an absent key gives 0,
// 0.0, false, "" or an empty map. Used for the area links, mounts, chat
// messages, fight results and the other records whose consumers call named
// accessors.
//
// A record declares its properties once, as an X-macro list of
//     P(Type, Name, "wire key")
// rows (the key is nullptr for a property the message never carries), and
// MORVIK_PROPS(LIST) in the class body expands it into the accessors, the
// members (value-initialised, after the accessors), readProps_ (every key, as
// above), readPropsIfSet_ (only keys present in the object, null included) and
// the table kProps for tests. Getters return numbers and flags by value, texts,
// maps and records by const reference; setters copy.
//
// A record is built and read by one thread at a time.
#pragma once

#include "amf/AmfConvert.h"

#include <type_traits>

namespace Morvik::MakeAmf::Detail {

// One row of a record's property list, for table tests.
struct PropInfo {
    char const* name;
    char const* key;
};

template <class T>
using PropArg = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T, T const&>;

template <class T> void readProp(T& member, core::Amf const& amf, char const* key) {
    member = readKey<T>(amf, key);
}
template <class T> void readProp(T&, core::Amf const&, std::nullptr_t) {}

template <class T> void readPropIfSet(T& member, core::Amf const& amf, char const* key) {
    if (core::Amf const* value = findKey(amf, key)) member = fromAmf<T>(*value);
}
template <class T> void readPropIfSet(T&, core::Amf const&, std::nullptr_t) {}

} // namespace Morvik::MakeAmf::Detail

#define MORVIK_PROP_ACCESSORS_(Type, Name, key)                                                    \
    virtual ::Morvik::MakeAmf::Detail::PropArg<Type> get##Name() const {                           \
        return Name##_;                                                                            \
    }                                                                                              \
    virtual void set##Name(::Morvik::MakeAmf::Detail::PropArg<Type> value) {                       \
        Name##_ = value;                                                                           \
    }
#define MORVIK_PROP_MEMBER_(Type, Name, key) Type Name##_{};
#define MORVIK_PROP_INFO_(Type, Name, key) ::Morvik::MakeAmf::Detail::PropInfo{#Name, key},
#define MORVIK_PROP_READ_(Type, Name, key) ::Morvik::MakeAmf::Detail::readProp(Name##_, amf, key);
#define MORVIK_PROP_READ_IF_SET_(Type, Name, key)                                                  \
    ::Morvik::MakeAmf::Detail::readPropIfSet(Name##_, amf, key);

// Inside the class body. Leaves the access at public. The reads are templates
// so that they are compiled only in the files that read the record.
#define MORVIK_PROPS(LIST)                                                                         \
public:                                                                                            \
    LIST(MORVIK_PROP_ACCESSORS_)                                                                   \
    static constexpr ::Morvik::MakeAmf::Detail::PropInfo kProps[] = {LIST(MORVIK_PROP_INFO_)};     \
                                                                                                   \
protected:                                                                                         \
    template <class Value = core::Amf> void readProps_(Value const& amf) {                         \
        LIST(MORVIK_PROP_READ_)                                                                    \
    }                                                                                              \
    template <class Value = core::Amf> void readPropsIfSet_(Value const& amf) {                    \
        LIST(MORVIK_PROP_READ_IF_SET_)                                                             \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    LIST(MORVIK_PROP_MEMBER_)                                                                      \
                                                                                                   \
public:
