#pragma once
// `playhouse --bench load`: loads every shipped scene repeatedly, reports the median.

#include <string>

namespace engine {

int benchLoad(const std::string& contentRoot, int rounds);

}  // namespace engine
