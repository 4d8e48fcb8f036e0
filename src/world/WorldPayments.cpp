// World's setter of the "mobilePayments" table: the table is kept, and the
// store reads its bundles from it (MorvikStore::setPaymentsSource): the
// platform, money type and bundle id of every record in key order, and the
// code of this device's platform in the "platform" enumeration. GL thread.
#include "world/World.h"

#include "app/platform/MorvikPlatforms.h"
#include "network/store/MorvikStore.h"
#include "world/WorldTemplateStore.h"

#include <utility>
#include <vector>

namespace {

std::vector<MorvikStore::PaymentRecord> paymentRecords() {
    std::vector<MorvikStore::PaymentRecord> records;
    for (auto const& [bundleId, payment] : World::sharedInstance().getPayments())
        records.push_back(MorvikStore::PaymentRecord{
            payment.get<"platform">(), payment.get<"moneyType">(), payment.get<"bundleId">()});
    return records;
}

int platformCode() {
    return World::sharedInstance().getEnum("platform", MorvikPlatforms::getPlatformName());
}

} // namespace

void World::setPayments(AmfMap<Payment>&& table) {
    using std::swap;
    swap(templates_().Payments_, table);
    // The source reads the table when the store asks, so installing it once
    // is enough; installing it again changes nothing.
    MorvikStore::setPaymentsSource(&paymentRecords, &platformCode);
}
