#include <zedaraveri/engine/EditorData.h>

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace engine
{

namespace
{

// A dangling link is a name the project has too.
bool isTaken(const QString &path)
{
	const QFileInfo info(path);
	return info.exists() || info.isSymLink();
}

} // namespace

QString EditorData::sourceFolder()
{
	const QString binaries = QString::fromUtf8(Orvanta::Engine::getBinaryPath().get());
	return core::normalizeDirPath(binaries + QStringLiteral("editor_data"));
}

EditorData::Result EditorData::layMissing(const QString &source, const QString &dataFolder)
{
	Result result;
	const QString from = core::normalizeDirPath(source);
	const QString to = core::normalizeDirPath(dataFolder);
	if (source.isEmpty() || dataFolder.isEmpty() || !QFileInfo(from).isDir() || from == to)
		return result;
	QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
	QStringList relatives;
	while (it.hasNext())
	{
		const QString path = it.next();
		if (!it.fileInfo().isSymLink())
			relatives.append(path.mid(from.size()));
	}
	relatives.sort();
	for (const QString &relative : relatives)
	{
		const QString target = to + relative;
		if (isTaken(target))
			continue;
		QFile file;
		QString reason;
		if (!core::openRegularFile(file, from + relative, &reason))
		{
			result.errors.append(QStringLiteral("can't read \"%1\": %2").arg(from + relative, reason));
			continue;
		}
		const QByteArray bytes = file.readAll();
		QString error;
		// createNew never replaces: a file that appears meanwhile stays the project's.
		if (as::SafeFile::createNew(target, bytes, &error))
			result.laid.append(relative);
		else
			result.errors.append(QStringLiteral("can't lay \"%1\" into the project: %2").arg(relative, error));
	}
	return result;
}

void EditorData::layIntoProject()
{
	const QString data = QString::fromUtf8(Orvanta::Engine::getDataPath().get());
	const Result result = layMissing(sourceFolder(), data);
	for (const QString &laid : result.laid)
		Orvanta::Log::message("Editor data: \"%s\" laid into the project\n", laid.toUtf8().constData());
	for (const QString &error : result.errors)
		Orvanta::Log::warning("Editor data: %s\n", error.toUtf8().constData());
}

QString EditorData::scriptPath(const QString &source, const QString &dataFolder, const QString &script)
{
	if (script.isEmpty() || QDir::isAbsolutePath(script))
		return script;
	if (!dataFolder.isEmpty() && isTaken(core::normalizeDirPath(dataFolder) + script))
		return script;
	const QString own = core::normalizeDirPath(source) + script;
	return !source.isEmpty() && QFileInfo(own).isFile() ? own : script;
}

} // namespace engine
