// Event codes of the client's event bus and the payload every event carries.
//
// A code is a fixed number shared by every subsystem; the subsystem that raises
// an event owns its code and documents its payload keys. Payload values are
// dynamically typed: a receiver reads a value with the type the raiser
// documents and takes a default when the key is missing or of another type.
#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <string>
#include <unordered_map>

enum Evt : std::int32_t {
    EvtTimeTick = 0,          // {"time": float seconds since the previous frame}
    EvtKeyDown = 3,           // {"keyCode": int}
    EvtBackKey = 4,           // {}
    EvtScreenTouch = 6,       // {"x", "y": int, from the top left of the screen}
    EvtPaste = 11,            // {"text"}: paste the clipboard into the attached field
    EvtCopy = 12,             // {}: copy the attached field's selection
    EvtTexturesRestored = 14, // {}: after a lost GL context, every texture was made again
    EvtNetworkError = 16,     // {"error_condition": std::error_condition}
    EvtServerEvent = 18,      // {"evt": the parsed server event, "pack": its package}
    EvtUserChanged = 102,     // {}: the player's data (money, badges) changed
    EvtChatMessage = 117,
    EvtLogRecord = 271, // {"record": std::shared_ptr<Morvik::Log::Record>}: a new record
    EvtLogButton = 272, // {}: show or hide the closed log window's button
    EvtNewLogin = 274,
    EvtGameEnter = 275,
    EvtActionLogin = 276,  // account service answers: login,
    EvtActionEnter = 277,  // entering a shard,
    EvtActionNoData = 278, // and the requests without data of their own
    EvtLoadFileFailed = 279,
    EvtStoreTransaction = 286,
    EvtProductInfo = 287,
    EvtPlistParsed = 289,
    EvtCczInflated = 290,
    EvtResourceData = 292, // {"url", "success", "data" | "error_condition"}
    EvtResourceAmf = 293,  // {"url", "success", "amfData" | "error_condition"}
    EvtResourceRead = 294,
    EvtBackgroundDownload = 295,
    EvtReset = 297,
    EvtChatInputChanged = 305, // {}
    EvtWindowOpened = 315,
    EvtWindowClosed = 316,
    EvtCloseModule = 317, // {"module", "id"}
    EvtOpenModule = 318,  // {"module", "id"}
    EvtWidgetAction = 322,
    EvtNumpadKey = 340, // {"code": int key code, 0..9, -1 cancel, -2 OK, -3 delete}
    EvtGuiState = 343,
    EvtTouchesBegan = 348, // {"touches"}
    EvtTouchesMoved = 349,
    EvtTouchesEnded = 350,
    EvtNumpadResult = 366,     // {"name": the caller, "value": int}
    EvtNumpadEnd = 367,        // {"name": the caller whose use of the pad ended}
    EvtSkipLoadItem = 383,     // {}: skip the current load item
    EvtConnectionActive = 386, // {}: the game connection is back after a reconnection
    EvtVideo = 392,
};

using EventData = std::unordered_map<std::string, boost::any>;
