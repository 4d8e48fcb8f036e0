// What the game session asks of the background downloader above it: start
// it at the game's entry and stop it when the session is reset. Declared here
// so the network layer needs no include of the higher areas; the downloader
// defines them (world/loading/BackgroundDownloader.cpp). Main thread.
#pragma once

namespace Morvik::Network::Detail {

void startBackgroundDownloader();
void stopBackgroundDownloader();

} // namespace Morvik::Network::Detail
