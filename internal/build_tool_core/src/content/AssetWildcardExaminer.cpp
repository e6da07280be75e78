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

// "/*" and a tail without wildcard characters matches exactly the rooted paths that end with the
// tail after their leading '/'; "" for every other pattern.
QString plain_tail(const QString &rooted_pattern)
{
	if (!rooted_pattern.startsWith(QLatin1String("/*")))
		return {};
	const QString tail = rooted_pattern.mid(2);
	for (const QChar c : tail)
		if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
			return {};
	return tail;
}

} // namespace

AssetWildcardExaminer::AssetWildcardExaminer(const AssetWildcardList &wildcards)
{
	patterns_.reserve(wildcards.size());
	tails_.reserve(wildcards.size());
	answers_.reserve(wildcards.size());
	for (const AssetWildcard &wildcard : wildcards)
	{
		if (wildcard.pattern.isEmpty() || (!wildcard.source && !wildcard.primary))
			continue;
		const QString rooted_pattern = rooted(wildcard.pattern);
		const QRegExp pattern = core::WildcardMatcher::createMatcher(rooted_pattern);
		if (!pattern.isValid())
			continue;
		const Answer answer{wildcard.source, wildcard.primary};
		const int existing = patterns_.findIndex(pattern);
		if (existing >= 0)
			answers_[existing] |= answer;
		else
		{
			patterns_.append(pattern);
			tails_.append(plain_tail(rooted_pattern));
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
		const QString &tail = tails_[i];
		if (pattern.pattern() == path)
			result |= answers_[i];
		else if (!tail.isEmpty())
		{
			if (path.size() > tail.size() && path.endsWith(tail))
				result |= answers_[i];
		}
		else if (pattern.exactMatch(path))
			result |= answers_[i];
	}
	return result;
}

} // namespace build
