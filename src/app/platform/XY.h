// The one scale every layout length of the client goes through: lengths are
// written for a reference screen of 2272 x 1408 units, and XY turns them into
// the device's points. Widgets and screens call it while they build and lay
// themselves out; main (GL) thread only.
#pragma once

// `length` times the view scale; computes the view scale on first use, after
// the launch step has read the screen-scale setting.
float XY(float length);

// XY(length) cut toward zero, for the whole-point sizes, margins and
// spacings of layouts.
inline int xy(float length) {
    return static_cast<int>(XY(length));
}
