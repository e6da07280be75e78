#include "ExportPaths.h"

#include <zedaraveri/as/Filter.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

#include <QDir>
#include <QtGlobal>

namespace pkg
{

QString inside_project(const QString &path, const QString &project_folder)
{
	const QString folder = core::normalizeDirPath(project_folder);
	const QString clean = QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
	if (!folder.isEmpty() && clean.size() > folder.size() && clean.startsWith(folder))
		return clean;
	qWarning("Path outside of project %s", qUtf8Printable(path));
	return {};
}

namespace
{

class Filter : public as::Filter
{
public:
	bool isFiltered(const QString &path) const override { return !is_core(path); }
	bool isAcceptable(const QString &path) const override { return !is_core(path); }

private:
	static bool is_core(const QString &path)
	{
		return core::normalizeDirPath(path).startsWith(core::appendPath(fs::getDataPath(), QStringLiteral("core/")));
	}
};

} // namespace

std::shared_ptr<as::Filter> exclude_core_filter()
{
	return std::make_shared<Filter>();
}

} // namespace pkg
