#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/pipeline/ExeProviderSource.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace build
{

// The project's C# application, published by the .NET tool for one binary flavour, with the two
// engine C# libraries beside it.
class CSharpFilesSource : public ExeProviderSource
{
	Q_DECLARE_TR_FUNCTIONS(CSharpFilesSource)

public:
	// csproj: the project file; binary_path: the C# output folder (absolute); engine_bin_path and
	// library_dir: where the engine's wrapper library and its managed assembly are taken from;
	// bin_dir: the binaries folder inside the build; non_debug: release or development.
	CSharpFilesSource(const QString &csproj, const QString &binary_path, Precision precision, System system,
		const QString &engine_bin_path, const QString &library_dir, const QString &bin_dir, bool non_debug);
	~CSharpFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;
	void set_icon_path(const QString &path) override;
	QString executable_path() const override;

	QString csproj_path;
	QString binary_path;
	QString engine_bin_path;
	QString library_dir;
	QString bin_dir;
	QString executable;
	QString icon_path;
	Precision precision;
	System system;
	bool non_debug;

private:
	// Loads and edits the project file and saves the copy the .NET tool builds (copy_path, set once
	// it is written); the tool's arguments for the chosen configuration and the executable's file name.
	bool prepare_project(QString &copy_path, QStringList &configuration_args, QString &assembly) const;
	// Publishes the copy and moves the result aside; publish_dir: the folder of the published files.
	bool publish(core::ProgressListener *listener, PostOperationQueue *queue, const QString &project_copy,
		const QStringList &configuration_args, QString &publish_dir) const;
	// Runs the .NET tool to its end, or kills it on the user's cancel.
	bool run_dotnet(core::ProgressListener *listener, const QStringList &args) const;
};

} // namespace build
