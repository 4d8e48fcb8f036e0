// MORVIK_FIELD_EVENT declares an event or reply class that is nothing but its
// code and its field list: the fields stand at the top level of the message,
// beside "evt" or "cmd", and are read when the class is built. Record groups
// use it for their field-only classes; see FieldRecord.h for the list syntax.
// MORVIK_FIELD_EVENT_DECL takes the same arguments and only declares the
// constructor; MORVIK_FIELD_EVENT_CONSTRUCTOR(Class) in the group's .cpp
// defines it, so the code that reads the fields is compiled there once.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/FieldRecord.h"

#define MORVIK_FIELD_EVENT(Class, code, FIELDS)                                                    \
    class Class : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {                     \
    public:                                                                                        \
        static constexpr Type kType{code};                                                         \
        explicit Class(core::Amf const& message) : BaseEvent(message, kType) {                     \
            readFields_(message);                                                                  \
        }                                                                                          \
        MORVIK_FIELDS(FIELDS)                                                                      \
    };

#define MORVIK_FIELD_EVENT_DECL(Class, code, FIELDS)                                               \
    class Class : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {                     \
    public:                                                                                        \
        static constexpr Type kType{code};                                                         \
        explicit Class(core::Amf const& message);                                                  \
        MORVIK_FIELDS(FIELDS)                                                                      \
    };

#define MORVIK_FIELD_EVENT_CONSTRUCTOR(Class)                                                      \
    Class::Class(core::Amf const& message) : BaseEvent(message, kType) {                           \
        readFields_(message);                                                                      \
    }
