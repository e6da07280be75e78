#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

namespace as
{

// The icons of the asset browser's folders: a plain folder icon, and a marked one for the project's
// system folders ("configs", "core", "editor2"). Icons are made once and shared.
class DirIconStorage
{
public:
	enum Kind
	{
		KIND_FOLDER = 0,
		KIND_SYSTEM = 1,
		KIND_ROOT = 2,
	};

	DirIconStorage();

	QIcon icon(Kind kind) const;
	// The kind of a folder by its path relative to the data folder ("" is the data folder itself).
	static Kind kindOf(const QString &relativePath);

private:
	mutable QHash<int, QIcon> icons_;
};

} // namespace as
