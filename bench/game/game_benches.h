#pragma once
// The benchmarks of the game's own content, for `playhouse --bench carwash|items`, and the
// views of its scenes that `--bench draw` measures beside the scenes as they load.

namespace gamebench {

void registerGameBenches();

}  // namespace gamebench
