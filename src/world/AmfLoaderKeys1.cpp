// The template loader's registrations of the first list of the key table.
#include "world/AmfLoaderKeys.h"

void AmfLoader::addKeys1_() {
    MORVIK_TEMPLATE_KEYS_1(MORVIK_AMF_LOADER_ADD_)
}
