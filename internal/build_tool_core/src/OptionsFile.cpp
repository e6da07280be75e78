#include <build_tool_core/OptionsFile.h>

#include <Orvanta/FileSystem.h>

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/RegularFile.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace build
{

namespace
{

enum class FileState
{
	Missing,
	Options,
	Damaged,
	// Something that is no file (a folder) holds the name: it is neither read nor replaced.
	NotAFile,
};

// What is at the path now; for a damaged file, why.
FileState inspect(const QString &path, QJsonObject *object, QString *problem)
{
	const QFileInfo info(path);
	if (!info.exists() && !info.isSymLink())
		return FileState::Missing;
	if (info.exists() && !info.isFile())
	{
		*problem = QStringLiteral("it is no file");
		return FileState::NotAFile;
	}
	if (info.size() > OptionsFile::max_file_size)
	{
		*problem = QStringLiteral("it is larger than %1 bytes").arg(OptionsFile::max_file_size);
		return FileState::Damaged;
	}
	QFile file;
	if (!core::openRegularFile(file, path, problem))
		return FileState::Damaged;
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(file.read(OptionsFile::max_file_size), &error);
	if (error.error != QJsonParseError::NoError)
	{
		*problem = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
		return FileState::Damaged;
	}
	if (!document.isObject())
	{
		*problem = QStringLiteral("it holds no JSON object");
		return FileState::Damaged;
	}
	if (object)
		*object = document.object();
	return FileState::Options;
}

} // namespace

QString OptionsFile::path()
{
	const Orvanta::String data = Orvanta::FileSystem::getDataPath();
	if (data.empty())
		return QString();
	return QString::fromUtf8(data.get()) + QStringLiteral(".editor2/.assemblytool");
}

QString OptionsFile::backup_suffix()
{
	return QStringLiteral(".bak");
}

QJsonObject OptionsFile::read(const QString &path)
{
	QJsonObject object;
	QString problem;
	const FileState state = path.isEmpty() ? FileState::Missing : inspect(path, &object, &problem);
	if (state == FileState::Damaged)
	{
		qWarning().noquote() << QStringLiteral(
			"[Build Tool] The options file (%1) cannot be read: %2. The default options are used; the file is "
			"kept as %3 when the options are saved.")
									.arg(path, problem, path + backup_suffix());
	}
	else if (state == FileState::NotAFile)
	{
		qWarning().noquote()
			<< QStringLiteral("[Build Tool] The options file (%1) cannot be read: %2. The default options are used.")
				   .arg(path, problem);
	}
	return object;
}

bool OptionsFile::write(const QString &path, const QJsonObject &object)
{
	QString problem;
	QString error;
	bool result = !path.isEmpty();
	if (!result)
		error = QStringLiteral("the project has no data folder");
	const FileState state = result ? inspect(path, nullptr, &problem) : FileState::Missing;
	if (state == FileState::NotAFile)
	{
		result = false;
		error = QStringLiteral("%1: %2").arg(path, problem);
	}
	if (state == FileState::Damaged)
	{
		const QString backup = as::SafeFile::renameAside(path, backup_suffix(), &error);
		result = !backup.isEmpty();
		if (result)
			qWarning().noquote() << QStringLiteral("[Build Tool] The options file (%1) could not be read (%2); it is "
												   "kept as %3.")
										.arg(path, problem, backup);
	}
	if (result)
		result = as::SafeFile::replace(path, QJsonDocument(object).toJson(), &error);
	if (!result)
		qWarning().noquote() << QStringLiteral("[Build Tool] The options are not saved: %1").arg(error);
	ZV_SOFT_ASSERT(result, return false);
	return true;
}

} // namespace build
