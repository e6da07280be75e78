#pragma once

#include <QString>

namespace as
{

// One message about an asset operation, to show the user before it runs.
struct MessageInfo
{
	enum Level
	{
		LEVEL_INFO = 0,
		LEVEL_WARNING = 1,
		// The operation must not run.
		LEVEL_FORBIDDEN = 2,
	};

	Level level = LEVEL_INFO;
	QString text;

	friend bool operator==(const MessageInfo &a, const MessageInfo &b) { return a.level == b.level && a.text == b.text; }
};

} // namespace as
