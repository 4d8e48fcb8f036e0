#include "amf/Amf.h"
