#pragma once

#include <build_tool_core/content/AssetPathExaminer.h>

#include <Orvanta/HashSet.h>

// std::hash of QString, for the engine's hash tables.
#include <QHash>

namespace build
{

// Gives its answer to every file whose extension, lower-cased, is in the set; {0, 0} to the rest.
class AssetExtensionExaminer : public AssetPathExaminer
{
public:
	// extensions: lower case, without the dot; taken over.
	AssetExtensionExaminer(Orvanta::HashSet<QString> &&extensions, Answer on_hit);
	Answer examine(const QString &virtual_file_path) const override;

private:
	Orvanta::HashSet<QString> extensions_;
	Answer on_hit_;
};

} // namespace build
