#pragma once

#include <build_tool_core/content/AssetExtensionExaminer.h>
#include <build_tool_core/content/AssetWildcardExaminer.h>

namespace build
{

// What a build that leaves out unused content copies by itself: every file that is no asset and no
// package whole, and the assets the wildcards name; the rest only when something uses it.
class ContentExaminer : public AssetPathExaminer
{
public:
	explicit ContentExaminer(const AssetWildcardList &wildcards);
	Answer examine(const QString &virtual_file_path) const override;

private:
	AssetExtensionExaminer extensions_;
	AssetWildcardExaminer wildcards_;
};

} // namespace build
