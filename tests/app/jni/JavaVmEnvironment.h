// The Java VM of the JNI tests: created once per process with the Java
// stand-ins of java/ on its class path, its pointer handed to the library as
// at load time, and the library's natives bound by name. The helpers below
// drive the stand-ins with plain JNI, independently of the code under test.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace testjvm {

JavaVM* vm();
// The calling thread's environment; the thread must be attached.
JNIEnv* env();

// MorvikPlatforms' call log and answers (see java/).
void reset();
void answerText(char const* method, std::u16string const& text);
void answerNull(char const* method);
void answerInt(char const* method, int value);
void answerBool(char const* method, bool value);
int calls(char const* method);
// UTF-16 units of an argument of the last call; nullopt for a null string.
std::optional<std::u16string> lastArg(char const* method, int index);
bool lastThreadAlive(char const* method);
// Every recorded call since the last reset, in order: "method arg arg".
std::vector<std::string> callSequence();

// MorvikActivity.reportLoadRequestFromJavaThread: false when Java saw a throw.
bool reportLoadRequestFromJavaThread(std::optional<std::u16string> const& text);
// MorvikGLSurfaceView.reportKeyboardClosed.
void reportKeyboardClosed();

} // namespace testjvm
