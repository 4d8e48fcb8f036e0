// The look and fashion tables of the game data besides the looks and look
// groups (messages/Look.h), plain field maps: SkeletonTpl, the skeletal
// animation pack of a body by gender and weapon type ("skeletons", searched
// in key order); SkinTint, a skin colour ("skinTints"); FashionBgTpl and
// FashionTpl, the backgrounds and avatar portraits of the fashion shop.
// Built on the loader's worker thread, then owned by World and read on the
// GL thread by the skeletal animation, the avatar circles, the dress room,
// the fashion shop and the character panel. Picture and pack names are
// resource names, used only through the resource manager.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "app/text/HtmlColor.h"

#include <string>

#define MORVIK_SKELETON_TPL_FIELDS(F)                                                              \
    F(0, "gender", int)                                                                            \
    F(1, "type", int)                                                                              \
    F(2, "fileAndroid", std::string)

MORVIK_FIELD_RECORD_DECL(SkeletonTpl, MORVIK_SKELETON_TPL_FIELDS)

#define MORVIK_SKIN_TINT_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "color", HtmlColor)                                                                       \
    F(2, "order", double)                                                                          \
    F(3, "defaultColor", bool)

MORVIK_FIELD_RECORD_DECL(SkinTint, MORVIK_SKIN_TINT_FIELDS)

#define MORVIK_FASHION_BG_TPL_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "unique", bool)                                                                           \
    F(4, "picture", std::string)                                                                   \
    F(5, "icon", std::string)                                                                      \
    F(6, "price", int)                                                                             \
    F(7, "moneyType", int)

MORVIK_FIELD_RECORD_DECL(FashionBgTpl, MORVIK_FASHION_BG_TPL_FIELDS)

// "gender" 0 serves either gender.
#define MORVIK_FASHION_TPL_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "unique", bool)                                                                           \
    F(4, "picture", std::string)                                                                   \
    F(5, "avatar", std::string)                                                                    \
    F(6, "icon", std::string)                                                                      \
    F(7, "gender", int)                                                                            \
    F(8, "price", int)                                                                             \
    F(9, "moneyType", int)

MORVIK_FIELD_RECORD_DECL(FashionTpl, MORVIK_FASHION_TPL_FIELDS)
