#include <build_tool_core/content/ContentExaminer.h>

#include <zedaraveri/as/AssetType.h>

#include <Orvanta/FileSystem.h>

namespace build
{

namespace
{

// Every extension that makes a file an asset or a package: the rest the engine reads as it is.
Orvanta::HashSet<QString> content_extensions()
{
	Orvanta::HashSet<QString> extensions;
	for (const QString &extension : as::getRegisteredExtensions())
		extensions.append(extension);
	if (Orvanta::FileSystem::isInitialized())
	{
		Orvanta::Vector<Orvanta::String> packages;
		Orvanta::FileSystem::getSupportedPackagesExtensions(packages);
		for (const Orvanta::String &extension : packages)
			extensions.append(QString::fromUtf8(extension.get()));
	}
	return extensions;
}

} // namespace

ContentExaminer::ContentExaminer(const AssetWildcardList &wildcards)
	: extensions_(content_extensions(), Answer{true, true}), wildcards_(wildcards)
{
}

AssetPathExaminer::Answer ContentExaminer::examine(const QString &virtual_file_path) const
{
	if (!extensions_.examine(virtual_file_path).any())
		return Answer{true, true};
	return wildcards_.examine(virtual_file_path);
}

} // namespace build
