#include <build_tool_core/sources/DirectoryFiles.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace build
{

namespace
{

void add_level(const QString &folder, int cut, const QString &dst, bool recursive, FileList &files)
{
	const QDir dir(folder);
	const QDir::Filters common = QDir::NoSymLinks | QDir::NoDotAndDotDot;
	for (const QFileInfo &info : dir.entryInfoList(QDir::Files | common, QDir::Unsorted))
	{
		const QString abs = info.absoluteFilePath();
		files.append({abs, dst + abs.mid(cut)});
	}
	if (!recursive)
		return;
	for (const QFileInfo &info : dir.entryInfoList(QDir::Dirs | common, QDir::Unsorted))
		add_level(info.absoluteFilePath(), cut, dst, recursive, files);
}

} // namespace

void add_directory_files(const QString &source_folder, const QString &target_folder, bool recursive, FileList &files)
{
	if (source_folder.isEmpty() || !QFileInfo(source_folder).isDir())
	{
		qInfo().noquote() << QStringLiteral("[Build Tool] Directory doesn't exist (") + source_folder
				+ QStringLiteral(").");
		return;
	}
	// Targets are cut by the folder's length, so it must be in the form Qt gives absolute paths.
	QString src = QDir::cleanPath(QFileInfo(source_folder).absoluteFilePath());
	if (!src.endsWith(QLatin1Char('/')))
		src += QLatin1Char('/');
	// An empty target folder is the build's root, never "/".
	QString dst = target_folder;
	if (!dst.isEmpty() && !dst.endsWith(QLatin1Char('/')))
		dst += QLatin1Char('/');
	add_level(src, src.size(), dst, recursive, files);
}

QString unique_file_path(const QString &folder, const QString &prefix, const QString &suffix)
{
	const quint32 seconds = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
	quint32 n = (seconds * 1664525u + 1013904223u) & 0x7fffffffu;
	const QDir dir(folder);
	QString name = prefix + QString::number(n) + suffix;
	while (dir.exists(name))
	{
		n = (n + 1) & 0x7fffffffu;
		name = prefix + QString::number(n) + suffix;
	}
	return dir.absoluteFilePath(name);
}

} // namespace build
