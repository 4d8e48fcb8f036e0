// Record shells: most records of server messages and data files are nothing
// but a field list (see FieldRecord.h for the list syntax). Such a record is
// built empty, or from a value whose fields it reads, and is then read by
// number or by wire key.
//
// MORVIK_FIELD_RECORD(Class, FIELDS) declares the whole class.
// MORVIK_FIELD_RECORD_MEMBERS(Class, FIELDS) goes inside a class derived
// from Morvik::MakeAmf::Detail::FieldMap that adds members of its own (helper
// reads, nested records); it declares the two constructors and the field
// list and leaves the access at public.
//
// A value that is not an object gives a record without fields, as default
// construction does. Records are values, built and read by one thread at a
// time.
#pragma once

#include "amf/FieldRecord.h"

#define MORVIK_FIELD_RECORD_MEMBERS(Class, FIELDS)                                                 \
public:                                                                                            \
    Class() = default;                                                                             \
    explicit Class(core::Amf const& amf) {                                                         \
        readFields_(amf);                                                                          \
    }                                                                                              \
    MORVIK_FIELDS(FIELDS)

#define MORVIK_FIELD_RECORD(Class, FIELDS)                                                         \
    class Class : public Morvik::MakeAmf::Detail::FieldMap {                                       \
        MORVIK_FIELD_RECORD_MEMBERS(Class, FIELDS)                                                 \
    };
