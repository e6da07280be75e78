#include "FuzzEntries.h"

#include "cleaner/model/IgnoreList.h"
#include "cleaner/model/SuffixTrie.h"

#include <zedaraveri/core/WildcardMatcher.h>
#include <zedaraveri/deps/ScriptParser.h>

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <string>

namespace
{

void check(bool condition)
{
	if (!condition)
		std::abort();
}

// Paths of the shapes the ignore list is matched against.
const char *const MATCH_PATHS[] = {"/textures/stone.png", "/screenshots/a.png", "/meshes/rock.mesh", "/a", "/",
	"/materials/sub dir/[x].mat", "/x/y/z.brush"};

} // namespace

int read_cleaner_ignore(const uint8_t *data, size_t size)
{
	const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
	const QStringList patterns = cleaner::split_ignore_text(text);
	check(!patterns.isEmpty());
	for (const QString &pattern : patterns)
		check(!pattern.contains(QLatin1Char('\n')) && !pattern.contains(QLatin1Char('\r')));
	const core::WildcardMatcher all(patterns);
	for (const char *path : MATCH_PATHS)
	{
		const QString candidate = QString::fromLatin1(path);
		// The matcher's quick paths answer as each pattern's expression does.
		bool any = false;
		for (const QString &pattern : patterns)
		{
			const bool one = core::WildcardMatcher(QStringList{pattern}).exactMatch(candidate);
			check(one == core::WildcardMatcher::matches(pattern, candidate));
			any = any || one;
		}
		check(all.exactMatch(candidate) == any);
	}
	return 1;
}

int read_source_file(const uint8_t *data, size_t size)
{
	const char *const paths[] = {"materials/stone.mat", "b/stone.mat", "textures/grass.png", "a"};
	bool named[4] = {};
	cleaner::SuffixTrie trie;
	for (int i = 0; i < 4; ++i)
		trie.add(Orvanta::String(paths[i]), [&named, i] { named[i] = true; });
	int strings = 0;
	deps::ScriptParser::details::forEachQuotedString(reinterpret_cast<const char *>(data), size,
		[&](const char *content, size_t length) {
			++strings;
			trie.match(content, length);
			// A string naming a whole path always marks it.
			const std::string quoted(content, length);
			for (int i = 0; i < 4; ++i)
				if (quoted == paths[i])
					check(named[i]);
		});
	return strings > 0 ? 1 : 0;
}
