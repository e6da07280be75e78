#include <build_tool_core/executables/CSharpFilesSource.h>

#include <QtGlobal>

namespace build
{

CSharpFilesSource::CSharpFilesSource(const QString &csproj, const QString &binary, Precision precision_, System system_,
	const QString &engineBin, const QString &libraryDir, const QString &binDir, bool nonDebug)
	: csproj_path(csproj)
	, binary_path(binary)
	, engine_bin_path(engineBin)
	, library_dir(libraryDir)
	, bin_dir(binDir)
	, precision(precision_)
	, system(system_)
	, non_debug(nonDebug)
{
}

CSharpFilesSource::~CSharpFilesSource() = default;

bool CSharpFilesSource::collect(core::ProgressListener *, PostOperationQueue *, FileList &)
{
	qCritical("[Build Tool] C# publishing is not available.");
	return false;
}

void CSharpFilesSource::set_icon_path(const QString &path)
{
	icon_path = path;
}

QString CSharpFilesSource::executable_path() const
{
	return executable;
}

} // namespace build
