#pragma once

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/content/AssetPathExaminer.h>

#include <Orvanta/Vector.h>

#include <QRegExp>

namespace build
{

// The user's file wildcards: every pattern that matches the rooted path ("/textures/a.png") adds
// its answer. Patterns are rooted the same way, so "*.prop" and "/*.prop" are one pattern.
class AssetWildcardExaminer : public AssetPathExaminer
{
public:
	// Empty patterns, patterns asking for nothing and invalid ones are left out.
	explicit AssetWildcardExaminer(const AssetWildcardList &wildcards);
	Answer examine(const QString &virtual_file_path) const override;

private:
	Orvanta::Vector<QRegExp> patterns_;
	// For a pattern that is a star and a plain tail ("*.prop"), the tail: a suffix test answers for
	// it, many times faster than the expression over a whole project.
	Orvanta::Vector<QString> tails_;
	Orvanta::Vector<Answer> answers_;
};

} // namespace build
