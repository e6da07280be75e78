#include "cleaner/model/LostRuntimes.h"

// STUB: replaced by the real scan.
namespace cleaner
{

LostRuntimesScan collect_lost_runtimes(const Orvanta::Vector<deps::FileDependencies> &) { return {}; }
Orvanta::Vector<NamedReferrers> lost_runtime_rows(const LostRuntimesScan &) { return {}; }
int remove_lost_runtimes(const LostRuntimesScan &) { return 0; }
bool remove_runtime(const Orvanta::String &) { return false; }
void prune_runtime_dirs() {}

} // namespace cleaner
