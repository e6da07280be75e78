#pragma once

#include <QString>

namespace build
{

// Decides, for the virtual path of one project file, what a build copies of it. Fixed once made; it
// keeps nothing of the options it was made from.
class AssetPathExaminer
{
public:
	struct Answer
	{
		// The file itself.
		bool source = false;
		// Its primary runtime.
		bool primary = false;

		bool any() const { return source || primary; }
		bool both() const { return source && primary; }
		Answer &operator|=(const Answer &other)
		{
			source = source || other.source;
			primary = primary || other.primary;
			return *this;
		}
		friend bool operator==(const Answer &a, const Answer &b) { return a.source == b.source && a.primary == b.primary; }
		friend bool operator!=(const Answer &a, const Answer &b) { return !(a == b); }
	};

	virtual ~AssetPathExaminer();
	virtual Answer examine(const QString &virtual_file_path) const = 0;
};

} // namespace build
