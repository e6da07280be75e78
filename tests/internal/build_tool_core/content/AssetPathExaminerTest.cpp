#include "LogLines.h"

#include <build_tool_core/content/AssetExtensionExaminer.h>
#include <build_tool_core/content/AssetWildcardExaminer.h>
#include <build_tool_core/content/ContentExaminer.h>
#include <build_tool_core/content/EverythingExaminer.h>

#include <zedaraveri/core/WildcardMatcher.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using build::AssetPathExaminer;
using Answer = build::AssetPathExaminer::Answer;

namespace build
{

inline void PrintTo(const AssetPathExaminer::Answer &answer, std::ostream *out)
{
	*out << '{' << answer.source << ", " << answer.primary << '}';
}

} // namespace build

TEST(AssetPathExaminers, AnswerWhatABuildCopiesOfAFile)
{
	using Make = std::function<std::unique_ptr<AssetPathExaminer>()>;
	const auto content = [](build::AssetWildcardList wildcards) -> Make {
		return [wildcards] { return std::make_unique<build::ContentExaminer>(wildcards); };
	};
	const auto wildcard = [](build::AssetWildcardList wildcards) -> Make {
		return [wildcards] { return std::make_unique<build::AssetWildcardExaminer>(wildcards); };
	};
	const struct
	{
		const char *name;
		Make make;
		QString path;
		Answer answer;
		bool asserts;
	} cases[] = {
		{"a file of no asset type is copied whole", content({{"*.png", false, false}}), "docs/readme.cfgx", {true, true}, false},
		{"an asset no wildcard names", content({{"*.prop", true, true}}), "textures/a.png", {false, false}, false},
		{"two spellings of one pattern add up", content({{"*.prop", true, false}, {"/*.prop", false, true}}), "a.prop",
			{true, true}, false},
		{"a wildcard asking for nothing", content({{"*.prop", false, false}}), "a.prop", {false, false}, false},
		{"a wildcard asking for nothing beside a real one", content({{"*.prop", false, false}, {"*.prop", true, false}}),
			"a.prop", {true, false}, false},
		{"a star crosses folders", wildcard({{"core/*", true, true}}), "/core/x/y.mat", {true, true}, false},
		{"wildcards are case-sensitive", wildcard({{"*.prop", true, true}}), "a.PROP", {false, false}, false},
		{"an invalid pattern is left out", wildcard({{"[a", true, true}, {"*", false, true}}), "[a", {false, true}, false},
		{"extensions are compared in lower case",
			[] {
				Orvanta::HashSet<QString> extensions;
				extensions.append("fbx");
				return std::make_unique<build::AssetExtensionExaminer>(std::move(extensions), Answer{true, false});
			},
			"meshes/Mesh.FBX", {true, false}, false},
		{"an empty path to the wildcards", wildcard({{"*", true, true}}), "", {false, false}, true},
		{"an empty path to the examiner of everything",
			[] { return std::make_unique<build::EverythingExaminer>(Answer{true, true}); }, "", {false, false}, true},
	};
	for (const auto &c : cases)
	{
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_EQ(c.make()->examine(c.path), c.answer) << c.name;
		EXPECT_EQ(errors.countStartingWith("SOFT ASSERT: \"!virtual_file_path.isEmpty()\" in file "), c.asserts ? 1 : 0)
			<< c.name;
	}
}

// Patterns of a star and a plain tail are answered without their expression: every such answer
// must still be the one the expression gives, the path that spells the expression itself included.
TEST(AssetPathExaminers, AStarAndAPlainTailMatchAsTheirExpression)
{
	const QStringList patterns = {"*.prop", "/*.prop", "*prop", "*/a.prop", "*.prop.meta", "*a", "*", "*.", "core/*",
		"*.pro?", "*.[pm]rop", "*/*.prop", "*.tar.gz"};
	const QStringList paths = {"a.prop", "/a.prop", ".prop", "prop", "x/a.prop", "a.PROP", "a.prop.meta", "a.props",
		"/", "a", "b/a", "core/x.prop", "a.", "aprop", "/.*\\.tar\\.gz", ".*\\.tar\\.gz", "x\\a.tar.gz", "/.*\\.prop"};
	for (const QString &pattern : patterns)
	{
		const build::AssetWildcardExaminer examiner({{pattern, true, false}});
		const QString rootedPattern = pattern.startsWith('/') ? pattern : '/' + pattern;
		for (const QString &path : paths)
		{
			const QString rootedPath = path.startsWith('/') ? path : '/' + path;
			const QRegExp expression = core::WildcardMatcher::createMatcher(rootedPattern);
			const bool expected = expression.pattern() == rootedPath || expression.exactMatch(rootedPath);
			EXPECT_EQ(examiner.examine(path).source, expected)
				<< pattern.toStdString() << " on " << path.toStdString();
		}
	}
}
