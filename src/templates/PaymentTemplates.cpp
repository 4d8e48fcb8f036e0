#include "templates/PaymentTemplates.h"

#include <cstdint>
#include <cstdio>

std::string Payment::getPriceText(int multiplier) const {
    // In 64 bits: the magnitude of the lowest int does not fit in one, nor
    // does a price times a multiplier.
    std::int64_t const price = std::int64_t{get<"price">()} * multiplier;
    std::int64_t const magnitude = price < 0 ? -price : price;
    char cents[4];
    std::snprintf(cents, sizeof cents, "%02d", static_cast<int>(magnitude % 100));
    return std::string(price < 0 ? "-$" : "$") + std::to_string(magnitude / 100) + "," + cents;
}

MORVIK_FIELD_RECORD_CONSTRUCTOR(Payment)
MORVIK_FIELD_RECORD_CONSTRUCTOR(SmsCountry)
MORVIK_FIELD_RECORD_CONSTRUCTOR(SmsNumber)
MORVIK_FIELD_RECORD_CONSTRUCTOR(PayType)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Currency)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ShareBonus)
