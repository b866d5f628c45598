#pragma once

// The entry points of the carcass weighing module (libvelko_carcaca.so), for the host program
// that loads it.
//
// The host:
// - creates its QApplication before it loads the module: loading creates the module's global
//   screens and its data module;
// - opens its database connection with velko::db::openEngine() and keeps it: the handle given to
//   DBSync is a velko::db::Engine*, owned by the host, which must stay open until LibExit and is
//   never closed by the module. Host and module are built from the same sources;
// - writes the hand-over rows into velko.velko_session before DBSync: NAME is "*BDE*" followed
//   by the parameter key, C_VALUE its value, N_VALUE the order. DBSync consumes them. Keys the
//   module reads: "LANGUAGE" (1 Portuguese, 2 Spanish, 3 English) and "DEFAULT COMPANY";
// - calls DBSync, then Ex_F_CarcacaPesagem as often as it likes, then LibExit once, then unloads.
//
// Failures (a hand-over that cannot be read, the server's clock that cannot be read) leave the
// entry points as C++ exceptions derived from std::exception; what() holds the message.

#include <cstddef>

namespace velko::db {
class Engine;
}

#define VELKO_MODULE_EXPORT __attribute__((visibility("default")))

extern "C" {

// Adopts the host's open connection and the parameters the host handed over, selects the
// language, and routes the module's unhandled errors to its error form. The first and third
// arguments are not used.
VELKO_MODULE_EXPORT void DBSync(void* application, velko::db::Engine* database, void* session);

// Opens the carcass weighing screen. Modal: only when the server's clock and this workstation's
// differ by 3 hours at most, and returns when the screen is closed. Not modal: returns at once.
// The first argument is not used.
VELKO_MODULE_EXPORT void Ex_F_CarcacaPesagem(void* owner, bool modal);

// Frees the module's global objects; the module must be unloaded afterwards.
VELKO_MODULE_EXPORT void LibExit();
}

namespace velko::module {

using DBSyncFunction = void (*)(void*, velko::db::Engine*, void*);
using ExFCarcacaPesagemFunction = void (*)(void*, bool);
using LibExitFunction = void (*)();

inline constexpr const char* kFileName = "libvelko_carcaca.so";

} // namespace velko::module
