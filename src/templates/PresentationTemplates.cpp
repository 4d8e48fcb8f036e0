// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/PresentationTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Lang)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Url)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Socnet)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ClientColor)
MORVIK_FIELD_RECORD_CONSTRUCTOR(MenuButton)
MORVIK_FIELD_RECORD_CONSTRUCTOR(IntroVideo)
