#include <build_tool_core/SdkCheck.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/DirPath.h>

#include <QDebug>
#include <QDir>
#include <QFile>

namespace build
{

namespace
{

bool folder_exists(const QString &folder)
{
	if (QDir(folder).exists())
		return true;
	qDebug().noquote().nospace() << "[Build Tool] The SDK path (" << folder << ") doesn't exist.";
	return false;
}

} // namespace

bool check_sdk(const QString &sdk_path, SDKEdition edition, System system)
{
	if (sdk_path.isEmpty())
		return false;
	const QString bin = to_dir_path(sdk_path) + sdk_bin_dir_literal();
	if (!folder_exists(bin))
		return false;
	const QString development = bin + QStringLiteral("development/");
	if (!folder_exists(development))
		return false;
	return engine_library_valid(bin, edition, true, system) && engine_library_valid(development, edition, false, system);
}

bool engine_library_valid(const QString &folder, SDKEdition edition, bool debug, System system)
{
	const QString base = QStringLiteral("Orvanta");
	QStringList libraries;
	for (const bool single : {false, true})
	{
		if (!single && static_cast<int>(edition) <= static_cast<int>(SDKEdition::Tessin))
			continue;
		libraries.append(binary_library_name(system, true, single, base));
		if (debug)
			libraries.append(binary_library_name(system, false, single, base));
	}
	const QDir dir(folder);
	for (const QString &library : libraries)
	{
		if (QFile::exists(dir.filePath(library)))
			continue;
		qDebug().noquote().nospace() << "[Build Tool] The SDK path (" << dir.absolutePath() << ") is invalid,";
		qDebug().noquote().nospace() << "because the lib (" << library << ") doesn't exist.";
		return false;
	}
	return true;
}

} // namespace build
