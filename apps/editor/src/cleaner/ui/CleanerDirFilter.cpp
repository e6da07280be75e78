#include "cleaner/ui/CleanerDirFilter.h"

#include <zedaraveri/core/Paths.h>

#include <Orvanta/Dir.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

namespace cleaner
{

CleanerDirFilter::CleanerDirFilter()
{
	const Orvanta::Ptr<Orvanta::FileSystemMount> root = Orvanta::FileSystem::getRootMount();
	if (root)
		core_path_ = core::appendPath(QString::fromUtf8(root->getDataPath().get()), QStringLiteral("core/"));
}

bool CleanerDirFilter::isFiltered(const QString &path) const
{
	if (core::isNestedPath(core_path_, path))
		return false;
	const QByteArray utf8 = path.toUtf8();
	if (!Orvanta::FileSystem::getPackageAbsolutePath(utf8.constData()).empty())
		return false;
	if (!Orvanta::FileSystem::getMount(utf8.constData()))
		return false;
	return Orvanta::Dir::isDir(Orvanta::FileSystem::getAbsolutePath(utf8.constData()).get());
}

bool CleanerDirFilter::isAcceptable(const QString &path) const
{
	return isFiltered(path);
}

} // namespace cleaner
