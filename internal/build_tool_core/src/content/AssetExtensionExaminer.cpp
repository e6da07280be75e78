#include <build_tool_core/content/AssetExtensionExaminer.h>

#include <zedaraveri/core/Paths.h>

#include <utility>

namespace build
{

AssetExtensionExaminer::AssetExtensionExaminer(Orvanta::HashSet<QString> &&extensions, Answer on_hit)
	: extensions_(std::move(extensions)), on_hit_(on_hit)
{
}

AssetPathExaminer::Answer AssetExtensionExaminer::examine(const QString &virtual_file_path) const
{
	return extensions_.contains(core::getExtension(virtual_file_path).toLower()) ? on_hit_ : Answer{};
}

} // namespace build
