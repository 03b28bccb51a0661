/*
 * Looks the service up in the runtime on every call and throws when there is none.
 */
#include "engine/ads/ad_service.h"

#include "engine/core/errors.h"
#include "engine/core/runtime.h"

namespace engine {

AdService& adService(const Runtime& runtime) {
    AdService* service = runtime.system<AdService>();
    if (!service) throw MissingReference("no advertising service");
    return *service;
}

}  // namespace engine
