#pragma once

#include <QString>

namespace as
{

// Something a scan found wrong and repaired or skipped; the asset manager logs each once.
struct ScanProblem
{
	enum Kind
	{
		DAMAGED_SIDECAR,
		DUPLICATE_GUID,
		ORPHAN_SIDECAR,
		LOST_RUNTIME,
		UNREADABLE,
		SYMLINK_LOOP,
		BAD_NAME,
		IMPORT_FAILED,
		WRITE_FAILED,
		OUTSIDE_DATA,
	};

	Kind kind;
	// The file or folder concerned (absolute).
	QString path;
	// The complete log line.
	QString message;
	// Errors are logged as errors, the rest (repaired or harmless) as warnings.
	bool isError() const { return kind == UNREADABLE || kind == WRITE_FAILED; }
};

} // namespace as
