/*
 * Holds the installed Mp3Service in a global pointer; installing hands back the previous one, and
 * nothing here deletes either.
 */
#include "platform/mp3_service.h"

namespace platform {
namespace {
Mp3Service* g_mp3Service = nullptr;
}

Mp3Service& mp3Service() {
    return *g_mp3Service;
}

Mp3Service* installMp3Service(Mp3Service* service) {
    Mp3Service* previous = g_mp3Service;
    g_mp3Service = service;
    return previous;
}

}  // namespace platform
