// morvik-host: runs the library on Linux the way the device's application
// does, headless. It starts a Java VM with the Java side of java/ on its class
// path, loads the library through the activity (so the VM calls its load hook
// and binds its natives), reports a created GL surface through the renderer,
// which launches the game, and then steps the director 30 times a second on
// this thread, which thereby is the GL thread.
#include "app/bus/EventDispatcher.h"
#include "app/bus/Model.h"
#include "gui/main/MainGUI.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/gl/GLContext.h"
#include "platform/render/FrameCapture.h"
#include "world/World.h"

#include <jni.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// The VM takes SEGVs on purpose and keeps its heap until exit; these options
// let a sanitizer build call into it.
extern "C" char const* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

constexpr int kFramesPerSecond = 30;

struct Options {
    std::optional<long> frames; // none: until interrupted
    int width = 1136;
    int height = 640;
    std::filesystem::path data;
    std::filesystem::path package; // none: the current folder
    std::string screenshot;        // the last frame, as PNG
    long screenshotEvery = 0;      // every N frames into screenshotDir
    std::filesystem::path screenshotDir;
};

void usage(std::FILE* to) {
    std::fprintf(to, "usage: morvik-host [--frames N] [--size WxH] [--data DIR] [--package DIR]\n"
                     "                   [--screenshot FILE] [--screenshot-every N DIR]\n"
                     "  --frames N  stop after N frames (default: run until interrupted)\n"
                     "  --size WxH  GL surface size in pixels (default: 1136x640)\n"
                     "  --data DIR  the writable folder (default: data/ next to this program)\n"
                     "  --package DIR  the package root, the folder holding assets/ (default: .)\n"
                     "  --screenshot FILE         the last frame drawn, as a PNG file\n"
                     "  --screenshot-every N DIR  every Nth frame as DIR/frame-<number>.png\n");
}

bool parseCount(char const* text, long& value) {
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < 0) return false;
    value = parsed;
    return true;
}

bool parseSize(char const* text, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    return true;
}

std::filesystem::path defaultDataFolder() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path() / "data";
    return self.parent_path() / "data";
}

// 0: run; 1: exit 0 (help); 2: bad arguments.
int parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        bool const hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 1;
        } else if (arg == "--frames" && hasValue) {
            long frames = 0;
            if (!parseCount(argv[++i], frames)) return 2;
            options.frames = frames;
        } else if (arg == "--size" && hasValue) {
            if (!parseSize(argv[++i], options.width, options.height)) return 2;
        } else if (arg == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (arg == "--package" && hasValue) {
            options.package = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--screenshot-every" && i + 2 < argc) {
            if (!parseCount(argv[++i], options.screenshotEvery) || options.screenshotEvery == 0)
                return 2;
            options.screenshotDir = argv[++i];
        } else {
            return 2;
        }
    }
    if (options.data.empty()) options.data = defaultDataFolder();
    return 0;
}

std::atomic<bool> interrupted{false};

void onSignal(int) {
    interrupted.store(true);
}

bool failed(JNIEnv* env, char const* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    std::fprintf(stderr, "morvik-host: %s failed\n", what);
    return true;
}

// Calls a static void method of one of the Java side's classes.
template <typename... Args>
bool callStatic(JNIEnv* env, char const* className, char const* method, char const* signature,
                Args... args) {
    jclass cls = env->FindClass(className);
    if (cls == nullptr) {
        failed(env, className);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    if (id == nullptr) {
        failed(env, method);
        env->DeleteLocalRef(cls);
        return false;
    }
    env->CallStaticVoidMethod(cls, id, args...);
    env->DeleteLocalRef(cls);
    return !failed(env, method);
}

// The main GUI's screen state (1 loading, 2 login, 4 game...), -1 without one.
int guiState() {
    std::shared_ptr<MainGUI> const gui = World::sharedInstance().gui();
    return gui ? static_cast<int>(gui->getState()) : -1;
}

// Counts the time ticks the world's frame step sends: one per Model drain.
class TickCounter : public EventListener {
public:
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++ticks; }
    long ticks = 0;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    switch (parseOptions(argc, argv, options)) {
    case 1:
        return 0;
    case 2:
        usage(stderr);
        return 2;
    default:
        break;
    }

    std::error_code ec;
    std::filesystem::create_directories(options.data, ec);
    if (ec) {
        std::fprintf(stderr, "morvik-host: cannot create %s: %s\n", options.data.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::string writable = std::filesystem::absolute(options.data).string();
    if (writable.back() != '/') writable += '/';
    engine::FileUtils::shared().setWritablePath(writable);
    if (!options.package.empty())
        engine::FileUtils::shared().setPackagePath(
            std::filesystem::absolute(options.package).string());

    // -Xrs: the VM leaves SIGINT and SIGTERM to this program.
    std::string classPath = std::string("-Djava.class.path=") + MORVIK_JAVA_JAR;
    std::vector<JavaVMOption> vmOptions(2);
    vmOptions[0].optionString = classPath.data();
    vmOptions[1].optionString = const_cast<char*>("-Xrs");
    JavaVMInitArgs vmArgs{};
    vmArgs.version = JNI_VERSION_1_6;
    vmArgs.nOptions = static_cast<jint>(vmOptions.size());
    vmArgs.options = vmOptions.data();
    vmArgs.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &vmArgs) != JNI_OK) {
        std::fprintf(stderr, "morvik-host: cannot start the Java VM\n");
        return 1;
    }

    // As the activity loads the library on the device: the VM calls its load
    // hook and binds its natives.
    jstring library = env->NewStringUTF(MORVIK_LIBRARY);
    bool const loaded = callStatic(env, "com/tavrinel/emberholtandroid/MorvikActivity",
                                   "loadNativeLibrary", "(Ljava/lang/String;)V", library);
    env->DeleteLocalRef(library);
    if (!loaded) return 1;

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // On the device the surface exists before the renderer reports it; here
    // it is an offscreen EGL surface of the same size.
    bool const drawing = engine::GLContext::shared().create(options.width, options.height);
    if (!drawing) std::fprintf(stderr, "morvik-host: no OpenGL ES context, frames are not drawn\n");
    if (options.screenshotEvery > 0) {
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) {
            std::fprintf(stderr, "morvik-host: cannot create %s: %s\n",
                         options.screenshotDir.c_str(), ec.message().c_str());
            return 1;
        }
    }

    if (!callStatic(env, "com/tavrinel/emberholtandroid/MorvikRenderer", "surfaceCreated", "(II)V",
                    jint{options.width}, jint{options.height}))
        return 1;

    TickCounter counter;
    Updater::sharedInstance()->addEventListener(EvtTimeTick, &counter);

    std::printf("morvik-host: %dx%d, data %s, %d frames/s%s\n", options.width, options.height,
                writable.c_str(), kFramesPerSecond,
                options.frames ? "" : ", until interrupted (Ctrl-C)");
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    auto const frameTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / kFramesPerSecond));
    float const dt = 1.0f / kFramesPerSecond;
    engine::Director& director = engine::Director::shared();
    long frame = 0;
    auto deadline = Clock::now();
    while (!interrupted.load() && (!options.frames || frame < *options.frames)) {
        director.mainLoop(dt);
        ++frame;
        if (drawing && options.screenshotEvery > 0 && frame % options.screenshotEvery == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%06ld.png", frame);
            engine::saveFramePNG((options.screenshotDir / name).string());
        }
        if (frame % kFramesPerSecond == 0) {
            std::printf("morvik-host: frame %ld, world updates %ld, events queued on Model %zu, "
                        "gui state %d, video state %d\n",
                        frame, counter.ticks, Model::sharedInstance()->queuedEvents(), guiState(),
                        World::sharedInstance().getVideoState());
            std::fflush(stdout);
        }
        deadline += frameTime;
        auto const now = Clock::now();
        // Behind by more than a frame: start the rhythm again rather than race.
        if (deadline + frameTime < now) deadline = now;
        std::this_thread::sleep_until(deadline);
    }

    Updater::sharedInstance()->removeEventListener(EvtTimeTick, &counter);
    std::printf("morvik-host: stopped after %ld frames, gui state %d, video state %d\n", frame,
                guiState(), World::sharedInstance().getVideoState());
    if (!options.screenshot.empty()) {
        if (!drawing || !engine::saveFramePNG(options.screenshot)) {
            std::fprintf(stderr, "morvik-host: cannot write the screenshot %s\n",
                         options.screenshot.c_str());
            return 1;
        }
        std::printf("morvik-host: screenshot %s\n", options.screenshot.c_str());
    }
    return 0;
}
