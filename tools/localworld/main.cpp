// morvik-localworld: the local game world on its own, until Ctrl-C. It
// prints where it listens and the certificate a client is to trust; the
// host starts the same world in-process when it is given no --server.
#include "tools/localworld/LocalWorld.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopped = 0;

void onSignal(int) {
    stopped = 1;
}

} // namespace

int main(int argc, char** argv) {
    localworld::LocalWorld::Options options;
    options.records = MORVIK_LOCALWORLD_RECORDS;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--state") == 0 && i + 1 < argc) {
            options.state = argv[++i];
        } else if (std::strcmp(argv[i], "--files") == 0 && i + 1 < argc) {
            options.files = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: morvik-localworld --state DIR [--files DIR]\n"
                         "  --state DIR  the world's writable folder (accounts, certificate)\n"
                         "  --files DIR  the files its data-file list names\n");
            return 2;
        }
    }
    if (options.state.empty()) {
        std::fprintf(stderr, "morvik-localworld: --state DIR is needed\n");
        return 2;
    }
    options.onReceived = [](std::string const& what) {
        std::printf("local world: received %s\n", what.c_str());
        std::fflush(stdout);
    };
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    try {
        localworld::LocalWorld world(options);
        std::printf("local world: https://%s, game channel 127.0.0.1:%u, trust %s\n",
                    world.webHost().c_str(), world.gamePort(), world.authorityFile().c_str());
        std::fflush(stdout);
        while (!stopped) usleep(100000);
    } catch (std::exception const& error) {
        std::fprintf(stderr, "morvik-localworld: %s\n", error.what());
        return 1;
    }
    return 0;
}
