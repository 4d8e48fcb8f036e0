// The widget actions that tab strips and option groups send their delegate:
// 326 another entry was picked, 327 the selected tab was pressed again.
#pragma once

enum : int {
    EvtWidgetOtherSelected = 326,
    EvtWidgetSameSelected = 327,
};
