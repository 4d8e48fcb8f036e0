package com.tavrinel.emberholtandroid;

/** The engine's GL surface view, as a stand-in: the soft keyboard's report. */
public class MorvikGLSurfaceView {
    /** The soft keyboard was closed by the user. */
    public native void nativeOnKeyboardClosed();

    /** Makes the report the device makes when the keyboard goes away. */
    public static void reportKeyboardClosed() {
        new MorvikGLSurfaceView().nativeOnKeyboardClosed();
    }
}
