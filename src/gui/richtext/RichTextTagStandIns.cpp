// The tag handlers that are not built yet: each declines, so its tag shows
// literally. GL thread only.
#include "gui/richtext/GUICustomRichTextView.h"

#define MORVIK_DECLINES(name, handler)                                                             \
    bool GUICustomRichTextView::handler(GUIFrame*, RichTextWidgets, TagArgs const&) {              \
        return false;                                                                              \
    }
#define MORVIK_ICON(name, lookup)
MORVIK_RICH_TEXT_TAGS(MORVIK_DECLINES, MORVIK_ICON)
#undef MORVIK_DECLINES
#undef MORVIK_ICON

bool GUICustomRichTextView::processIconMacros(GUIFrame*, RichTextWidgets, TagArgs const&,
                                              IconLookup) {
    return false;
}
