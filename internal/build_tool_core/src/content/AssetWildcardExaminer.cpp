#include <build_tool_core/content/AssetWildcardExaminer.h>

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/WildcardMatcher.h>

namespace build
{

namespace
{

QString rooted(const QString &path)
{
	return path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
}

} // namespace

AssetWildcardExaminer::AssetWildcardExaminer(const AssetWildcardList &wildcards)
{
	patterns_.reserve(wildcards.size());
	answers_.reserve(wildcards.size());
	for (const AssetWildcard &wildcard : wildcards)
	{
		if (wildcard.pattern.isEmpty() || (!wildcard.source && !wildcard.primary))
			continue;
		const QRegExp pattern = core::WildcardMatcher::createMatcher(rooted(wildcard.pattern));
		if (!pattern.isValid())
			continue;
		const Answer answer{wildcard.source, wildcard.primary};
		const int existing = patterns_.findIndex(pattern);
		if (existing >= 0)
			answers_[existing] |= answer;
		else
		{
			patterns_.append(pattern);
			answers_.append(answer);
		}
	}
}

AssetPathExaminer::Answer AssetWildcardExaminer::examine(const QString &virtual_file_path) const
{
	ZV_SOFT_ASSERT(!virtual_file_path.isEmpty(), return Answer{});
	const QString path = rooted(virtual_file_path);
	Answer result;
	for (int i = 0; i < patterns_.size() && !result.both(); ++i)
	{
		const QRegExp &pattern = patterns_[i];
		if (pattern.pattern() == path || pattern.exactMatch(path))
			result |= answers_[i];
	}
	return result;
}

} // namespace build
