// The payment records of the game data, plain field maps: Payment, a store
// bundle of the mobile platforms ("mobilePayments", keyed by the bundle id,
// the text of "bundleId"); SmsCountry, SmsNumber (no "id": field 0 is
// "countryId"), PayType and Currency (no "id": field 0 is "code"), the older
// payment channels ("smsCountries", "smsNumbers", "payTypes", "currencies",
// loaded and kept, read by nothing); ShareBonus, the reward for sharing a
// fight result ("shareBonuses", by name). Built on the loader's worker
// thread, then owned by World and read on the GL thread by the store, the
// bank, the NPC-action window and the bonus window.
//
// ShareBonus "congratulation" comes from data: the amount is put into it as
// plain text, never through a printf format.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

// "price" is in hundredths of the currency unit.
#define MORVIK_PAYMENT_FIELDS(F)                                                                   \
    F(0, "platform", int)                                                                          \
    F(1, "bundleId", std::string)                                                                  \
    F(2, "moneyType", int)                                                                         \
    F(3, "amount", int)                                                                            \
    F(4, "price", int)                                                                             \
    F(5, "chestTplId", int)                                                                        \
    F(6, "imageBg", std::string)                                                                   \
    F(7, "imageChest", std::string)                                                                \
    F(8, "npcAction", int)

class Payment : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS_DECL(Payment, MORVIK_PAYMENT_FIELDS)
    // The price shown when the store gives no localized one: dollars, a
    // comma and the cents in two digits (1999 is "$19,99", 105 is "$1,05"),
    // for `multiplier` bundles at once.
    std::string getPriceText(int multiplier = 1) const;
};

#define MORVIK_SMS_COUNTRY_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "flag", std::string)

MORVIK_FIELD_RECORD_DECL(SmsCountry, MORVIK_SMS_COUNTRY_FIELDS)

#define MORVIK_SMS_NUMBER_FIELDS(F)                                                                \
    F(0, "countryId", int)                                                                         \
    F(1, "pfx", std::string)                                                                       \
    F(2, "phone", std::string)                                                                     \
    F(3, "real", double)                                                                           \
    F(4, "price", double)                                                                          \
    F(5, "currency", std::string)                                                                  \
    F(6, "description", std::string)

MORVIK_FIELD_RECORD_DECL(SmsNumber, MORVIK_SMS_NUMBER_FIELDS)

#define MORVIK_PAY_TYPE_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "order", double)                                                                          \
    F(2, "description", std::string)                                                               \
    F(3, "testMode", bool)                                                                         \
    F(4, "logo", std::string)                                                                      \
    F(5, "adapter", std::string)                                                                   \
    F(6, "mode", std::string)                                                                      \
    F(7, "currency", int)                                                                          \
    F(8, "rate", double)                                                                           \
    F(9, "ante", double)                                                                           \
    F(10, "phone", bool)                                                                           \
    F(11, "phoneZones", std::string)                                                               \
    F(12, "additionalTitle", std::string)                                                          \
    F(13, "terminal", bool)                                                                        \
    F(14, "hideRealSelect", bool)                                                                  \
    F(15, "canBuyGame", bool)                                                                      \
    F(16, "link", std::string)

MORVIK_FIELD_RECORD_DECL(PayType, MORVIK_PAY_TYPE_FIELDS)

#define MORVIK_CURRENCY_FIELDS(F)                                                                  \
    F(0, "code", int)                                                                              \
    F(1, "format", std::string)

MORVIK_FIELD_RECORD_DECL(Currency, MORVIK_CURRENCY_FIELDS)

#define MORVIK_SHARE_BONUS_FIELDS(F)                                                               \
    F(0, "code", std::string)                                                                      \
    F(1, "amount", int)                                                                            \
    F(2, "moneyType", int)                                                                         \
    F(3, "money", int)                                                                             \
    F(4, "picture", std::string)                                                                   \
    F(5, "congratulation", std::string)

MORVIK_FIELD_RECORD_DECL(ShareBonus, MORVIK_SHARE_BONUS_FIELDS)
