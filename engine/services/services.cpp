/*
 * Keeps one process-wide pointer to the running game's services, not owned here, with an empty set
 * as fallback.
 */
#include "engine/services/services.h"

namespace engine {

namespace {
Services* installed = nullptr;
}  // namespace

Services& Services::current() {
    static Services none;
    return installed ? *installed : none;
}

void Services::install(Services* services) {
    installed = services;
}

}  // namespace engine
