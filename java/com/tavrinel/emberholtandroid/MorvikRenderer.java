package com.tavrinel.emberholtandroid;

/**
 * The engine's GL renderer, as a stand-in: on the device it tells the native
 * core that the GL surface was created; here the programs that host the core
 * make that report themselves, on the thread that is to be the GL thread.
 */
public class MorvikRenderer {
    /** The GL surface was created, width x height pixels. */
    private native void nativeInit(int width, int height);

    /** The GL surface took a new size (a rotation, a resized window). */
    private native void nativeOnSurfaceChanged(int width, int height);

    /** Makes the report the device's renderer makes when its surface is created. */
    public static void surfaceCreated(int width, int height) {
        new MorvikRenderer().nativeInit(width, height);
    }

    /** Makes the report the device's renderer makes when its surface changes size. */
    public static void surfaceChanged(int width, int height) {
        new MorvikRenderer().nativeOnSurfaceChanged(width, height);
    }
}
