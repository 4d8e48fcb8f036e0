// ExpressionTree: a condition or value expression of the game data, kept in
// template and offer fields (an item's spell restriction and auction
// condition, an offer's visibility and purchase conditions, the teleport
// condition of the settings), with the context it is evaluated in. Built from
// its AMF description on whichever thread parses the record; evaluated on the
// GL thread, as a rule with the player as activator and object.
//
// This version keeps the description and tells its node kind, so readers can
// tell a record without the expression from one with it; the function library
// is not here yet, so apply gives 0.0 for every tree (the value of an empty
// node, read by condition readers as "failed").
#pragma once

#include "amf/Amf.h"
#include "messages/AmfConvert.h"

#include <cstdint>
#include <string>

// The object an expression asks about: the player or a fighter.
class ExpressionObject {
public:
    virtual ~ExpressionObject() = default;
};

// One evaluation's objects (not owned; they outlive the evaluation) and the
// error text a failing condition leaves for the player.
class ExpressionContext {
public:
    ExpressionContext(ExpressionObject* activator, ExpressionObject* object,
                      ExpressionObject* extra)
        : activator_(activator), object_(object), extra_(extra) {}

    ExpressionObject* getActivator() const { return activator_; }
    ExpressionObject* getObject() const { return object_; }
    ExpressionObject* getExtra() const { return extra_; }

    // Empty until a condition that fails stores its message.
    std::string const& getCondErr() const { return condErr_; }
    void setCondErr(std::string const& text) { condErr_ = text; }

private:
    std::string condErr_;
    ExpressionObject* activator_;
    ExpressionObject* object_;
    ExpressionObject* extra_;
};

class ExpressionTree {
public:
    enum NodeType : std::int32_t {
        None = 0,
        Func = 1,
        Long = 2,
        Double = 3,
        Array = 4,
        String = 5,
        Boolean = 6,
    };

    // The empty node: kind None, evaluates to 0.
    ExpressionTree() = default;
    // The kind from the AMF type: an array with a "func" text of the form
    // prefix.function is a function, one with another "func" is None, one
    // without "func" an array; undefined, null, dates, XML and byte arrays are
    // None.
    explicit ExpressionTree(core::Amf const& description);

    double apply(ExpressionContext& context) const;

    // Readers test it against None to learn whether the record has the
    // expression at all.
    NodeType nodeType = None;

private:
    core::Amf description_;
};

inline ExpressionTree::ExpressionTree(core::Amf const& description) {
    switch (description.type()) {
    case core::Amf::TypeFalse:
    case core::Amf::TypeTrue:
        nodeType = Boolean;
        break;
    case core::Amf::TypeInteger:
        nodeType = Long;
        break;
    case core::Amf::TypeDouble:
        nodeType = Double;
        break;
    case core::Amf::TypeString:
        nodeType = String;
        break;
    case core::Amf::TypeArray:
        if (core::Amf const* func = Morvik::MakeAmf::Detail::findKey(description, "func")) {
            // prefix "." function, both pieces non-empty; what follows a
            // second dot is not part of the name.
            std::string const name = static_cast<std::string>(*func);
            std::size_t const dot = name.find('.');
            bool const named = dot != std::string::npos && dot > 0 && dot + 1 < name.size() &&
                               name[dot + 1] != '.';
            nodeType = named ? Func : None;
        } else {
            nodeType = Array;
        }
        break;
    default:
        nodeType = None;
        break;
    }
    if (nodeType != None) description_ = description;
}

inline double ExpressionTree::apply(ExpressionContext&) const {
    return 0.0;
}
