// Rows of the factory's name tables: each name with the class it must build
// and that class's code, shared by the name tests of every record group.
#pragma once

#include "messages/EventFactory.h"
#include "support/AmfValues.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <span>
#include <typeindex>

namespace messages_test {

struct NameRow {
    char const* name;
    std::type_index type;
    int code;
};

// Every "evt" name builds its class with its code and keeps the name.
inline void expectEventNames(std::span<NameRow const> rows) {
    for (NameRow const& row : rows) {
        auto event =
            EventFactory::construct(testing_support::object({{"evt", core::Amf(row.name)}}));
        ASSERT_NE(event, nullptr) << row.name;
        EXPECT_EQ(testing_support::dynamicType(event), row.type) << row.name;
        EXPECT_EQ(event->getType(), row.code) << row.name;
        EXPECT_EQ(event->getEvtName(), row.name);
    }
}

// Every "cmd" name builds its reply class with its code, named after the
// command whatever "evt" the answer carries.
inline void expectReplyNames(std::span<NameRow const> rows) {
    for (NameRow const& row : rows) {
        auto reply = EventFactory::constructReply(
            row.name, testing_support::object({{"evt", core::Amf("other")}}));
        ASSERT_NE(reply, nullptr) << row.name;
        EXPECT_EQ(testing_support::dynamicType(reply), row.type) << row.name;
        EXPECT_EQ(reply->getType(), row.code) << row.name;
        EXPECT_EQ(reply->getEvtName(), row.name);
    }
}

} // namespace messages_test

#define ROW(name, Class, code)                                                                     \
    ::messages_test::NameRow {                                                                     \
        name, typeid(Class), code                                                                  \
    }
