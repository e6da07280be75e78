#include <build_tool_core/content/EverythingExaminer.h>

#include <zedaraveri/core/Assert.h>

namespace build
{

EverythingExaminer::EverythingExaminer(Answer answer) : answer_(answer) {}

AssetPathExaminer::Answer EverythingExaminer::examine(const QString &virtual_file_path) const
{
	ZV_SOFT_ASSERT(!virtual_file_path.isEmpty(), return Answer{});
	return answer_;
}

} // namespace build
