#include <build_tool_core/content/AssetPathExaminer.h>

namespace build
{

AssetPathExaminer::~AssetPathExaminer() = default;

} // namespace build
