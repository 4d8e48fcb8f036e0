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
// MORVIK_FIELD_RECORD_DECL and MORVIK_FIELD_RECORD_MEMBERS_DECL take the same
// arguments and only declare the constructor from a value;
// MORVIK_FIELD_RECORD_CONSTRUCTOR(Class) in the record's .cpp defines it (a
// record nested in a class spells the one line out). Reading a value
// instantiates the code of every field type (maps, optionals, nested
// records): a record built in many files takes this form, so that code is
// compiled once, where the record lives.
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

#define MORVIK_FIELD_RECORD_MEMBERS_DECL(Class, FIELDS)                                            \
public:                                                                                            \
    Class() = default;                                                                             \
    explicit Class(core::Amf const& amf);                                                          \
    MORVIK_FIELDS(FIELDS)

#define MORVIK_FIELD_RECORD_CONSTRUCTOR(Class)                                                     \
    Class::Class(core::Amf const& amf) {                                                           \
        readFields_(amf);                                                                          \
    }

#define MORVIK_FIELD_RECORD(Class, FIELDS)                                                         \
    class Class : public Morvik::MakeAmf::Detail::FieldMap {                                       \
        MORVIK_FIELD_RECORD_MEMBERS(Class, FIELDS)                                                 \
    };

#define MORVIK_FIELD_RECORD_DECL(Class, FIELDS)                                                    \
    class Class : public Morvik::MakeAmf::Detail::FieldMap {                                       \
        MORVIK_FIELD_RECORD_MEMBERS_DECL(Class, FIELDS)                                            \
    };
