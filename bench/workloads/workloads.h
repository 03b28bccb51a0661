#pragma once
// The benchmark workloads' scripts, for `playhouse --bench park|hose`, and the extra
// views that `--bench draw` measures.

namespace workloads {

void registerWorkloadTypes();

}  // namespace workloads
