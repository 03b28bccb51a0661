#pragma once
// The benchmark workloads' scripts, for `playhouse --bench park|hose`.

namespace workloads {

void registerWorkloadTypes();

}  // namespace workloads
