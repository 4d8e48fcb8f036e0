// The template loader's registrations of the third list of the key table.
#include "world/AmfLoaderKeys.h"

void AmfLoader::addKeys3_() {
    MORVIK_TEMPLATE_KEYS_3(MORVIK_AMF_LOADER_ADD_)
}
