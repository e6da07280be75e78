#include <build_tool_core/BuildChoices.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/EnumKeys.h>
#include <build_tool_core/ProjectInfo.h>

#include "BuildToolText.h"

#include <QDir>
#include <QFile>

namespace build
{

namespace
{

// The first engine library of the precision that the SDK lacks, "" when it has them all: the release
// and debug ones in bin/, the release one in bin/development/, as check_sdk asks for its editions.
QString missing_sdk_library(const QString &sdk_path, Precision precision, System system)
{
	const bool single = precision == Precision::Float;
	const QString bin = sdk_bin_path(sdk_path);
	const QString files[] = {
		bin + binary_library_name(system, true, single, QStringLiteral("Orvanta")),
		bin + binary_library_name(system, false, single, QStringLiteral("Orvanta")),
		sdk_development_bin_path(sdk_path) + binary_library_name(system, true, single, QStringLiteral("Orvanta")),
	};
	for (const QString &file : files)
		if (!QFile::exists(file))
			return QDir::cleanPath(file);
	return QString();
}

} // namespace

BuildConfiguration engine_configuration(const EngineInfo &engine)
{
	return engine.binary != Binary::Release ? BuildConfiguration::Development : BuildConfiguration::Release;
}

QString configuration_refusal(BuildConfiguration configuration, const EngineInfo &engine, bool sdk_usable)
{
	const BuildConfiguration current = engine_configuration(engine);
	if (sdk_usable || configuration == current)
		return QString();
	return BuildTool::tr("SDK is not available and the requested configuration (%1) is not equal to current (%2).")
		.arg(enum_key(configuration), enum_key(current));
}

QString precision_refusal(Precision precision, System system, const EngineInfo &engine, const ProjectInfo *project,
	bool sdk_usable)
{
	if (!sdk_usable || !project)
	{
		if (precision == engine.precision)
			return QString();
		return BuildTool::tr("SDK is not available and the requested precision (%1) is not equal to current (%2).")
			.arg(enum_key(precision), enum_key(engine.precision));
	}
	const QString missing = missing_sdk_library(project->sdk_path, precision, system);
	if (missing.isEmpty())
		return QString();
	return BuildTool::tr("The SDK has no %1 precision engine (%2 doesn't exist).").arg(enum_key(precision), missing);
}

QString vr_refusal(System system)
{
	if (system != System::Linux)
		return QString();
	return BuildTool::tr("VR headsets are not supported on Linux.");
}

} // namespace build
