#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/pipeline/ExeProviderSource.h>

#include <QString>

namespace build
{

// The project's C# application, published by the .NET tool for one binary flavour, with the two
// engine C# libraries beside it.
class CSharpFilesSource : public ExeProviderSource
{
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
};

} // namespace build
