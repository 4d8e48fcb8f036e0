// The store the host's Java side plays with the local world: available, its
// products priced as the world's bank lists them, each purchase completed at
// once with a receipt signed by the world's test-store key, which the world
// checks before it pays. Off with another world: the store then never
// answers, as on a device without one.
#pragma once

#include <jni.h>

namespace localworld {
class Bank;
}

namespace host {

// Hands the bank's products and key to the Java billing helper; false (and
// the Java exception described) when it refused.
bool openTestStore(JNIEnv* env, localworld::Bank const& bank);

} // namespace host
