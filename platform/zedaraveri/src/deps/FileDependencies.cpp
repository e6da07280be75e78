#include <zedaraveri/deps/FileDependencies.h>

#include <zedaraveri/deps/NodeDependenciesHierarchy.h>

namespace deps
{

bool FileDependencies::hasNodes() const
{
	return extra.contains(EXTRA_NODES);
}

NodeDependenciesHierarchy FileDependencies::nodes() const
{
	NodeDependenciesHierarchy hierarchy;
	NodeDependenciesHierarchy::fromVariant(extra.value(EXTRA_NODES), &hierarchy);
	return hierarchy;
}

QString FileDependencies::readError() const
{
	return extra.value(EXTRA_READ_ERROR).toString();
}

QString FileDependencies::plainFilePath() const
{
	return extra.value(EXTRA_PLAIN_FILE_PATH).toString();
}

} // namespace deps
