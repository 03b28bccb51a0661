/*
 * Holds the process's one service pointer without owning it; current() may return nullptr, while
 * adService() throws MissingReference instead.
 */
#include "engine/ads/ad_service.h"

#include "engine/core/errors.h"

namespace engine {

namespace {
AdService* installed = nullptr;
}  // namespace

AdService* AdService::current() {
    return installed;
}

void AdService::install(AdService* service) {
    installed = service;
}

AdService& adService() {
    if (!installed) throw MissingReference("no advertising service");
    return *installed;
}

}  // namespace engine
