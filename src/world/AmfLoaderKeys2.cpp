// The template loader's registrations of the second list of the key table.
#include "world/AmfLoaderKeys.h"

void AmfLoader::addKeys2_() {
    MORVIK_TEMPLATE_KEYS_2(MORVIK_AMF_LOADER_ADD_)
}
