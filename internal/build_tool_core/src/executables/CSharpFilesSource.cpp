#include <build_tool_core/executables/CSharpFilesSource.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/executables/CsprojEdits.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>
#include <build_tool_core/sources/DirectoryFiles.h>

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/cs/Dotnet.h>

#include <Orvanta/Xml.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace build
{

namespace
{

bool fail(const QString &message)
{
	qCritical().noquote() << message;
	return false;
}

// How long the build thread waits for the .NET tool between two looks at the user's cancel.
constexpr int DOTNET_WAIT_SLICE_MS = 200;

QString runtime_identifier(System system)
{
	switch (system)
	{
	case System::Windows:
		return QStringLiteral("win-x64");
	case System::Linux:
		return QStringLiteral("linux-x64");
	}
	return {};
}

void remove_folder(const QString &folder)
{
	QDir dir(folder);
	if (dir.exists())
		dir.removeRecursively();
}

// The .NET tool's lines, each logged at the level its compiler message has.
void log_tool_output(const QString &output)
{
	static const QRegularExpression error(QStringLiteral("^.*(\\(\\d+,\\d+\\)): error"));
	static const QRegularExpression warning(QStringLiteral("^.*(\\(\\d+,\\d+\\)): warning"));
	for (const QString &line : cs::dotnet::splitProcessOutput(output))
	{
		const QString text = line.simplified();
		if (error.match(text).hasMatch())
			qCritical().noquote() << text;
		else if (warning.match(text).hasMatch())
			qWarning().noquote() << text;
		else
			qInfo().noquote() << text;
	}
}

// Deletes the edited copy of the project file whatever way collect ends.
class CopyRemover
{
public:
	~CopyRemover()
	{
		if (!path.isEmpty())
			QFile::remove(path);
	}
	QString path;
};

} // namespace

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

void CSharpFilesSource::set_icon_path(const QString &path)
{
	icon_path = path;
}

QString CSharpFilesSource::executable_path() const
{
	return executable;
}

bool CSharpFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out)
{
	listener->setDescription(tr("Preparing C# binaries."));

	// Without a platform folder the one deleted below would be the C# output folder itself.
	if (runtime_identifier(system).isEmpty())
	{
		return fail(tr("[Build Tool] Internal error: no runtime identifier for the target system (%1).")
						.arg(static_cast<int>(system)));
	}

	const bool single = precision == Precision::Float;
	const QString libraries[][2] = {
		{engine_bin_path, binary_library_file(system, non_debug, single, QStringLiteral("OrvantaWrapper"))},
		// The managed assembly is the same file on every system.
		{library_dir, binary_library_file(System::Windows, non_debug, single, QStringLiteral("OrvantaSharp"))},
	};
	for (const auto &library : libraries)
	{
		const QString source = core::appendPath(library[0], library[1]);
		if (!QFileInfo(source).isFile())
			return fail(tr("[Build Tool] Required file not found (%1).").arg(source));
		out.append({source, bin_dir + library[1]});
	}

	// The output folder's platform sub-folder is deleted below: a relative one would be taken
	// from whatever the current folder is.
	if (binary_path.isEmpty() || QDir::isRelativePath(binary_path))
		return fail(tr("[Build Tool] The C# output folder must be an absolute path (%1).").arg(binary_path));

	CopyRemover copy;
	QStringList configuration_args;
	QString assembly;
	if (!prepare_project(copy.path, configuration_args, assembly))
		return false;
	if (!listener->setValue(4, 1))
		return false;

	QString publish_dir;
	if (!publish(listener, queue, copy.path, configuration_args, publish_dir))
		return false;

	FileList published;
	if (!add_directory_files(publish_dir, bin_dir, true, published))
		return false;
	const QString executable_target = bin_dir + assembly;
	for (const FileEntry &entry : published)
		if (entry.target == executable_target)
			executable = entry.target;
	out += published;
	if (executable.isEmpty())
		return fail(tr("[Build Tool] Main CS executable file not found."));
	return listener->setValue(4, 4);
}

bool CSharpFilesSource::prepare_project(QString &copy_path, QStringList &configuration_args, QString &assembly) const
{
	Orvanta::Ptr<Orvanta::Xml> project = Orvanta::Xml::create();
	if (!project->load(csproj_path.toUtf8().constData(), false))
		return fail(tr("[Build Tool] Can't read .csproj file (%1).").arg(csproj_path));

	remove_post_build_target(*project);
	if (!icon_path.isEmpty())
		set_application_icon(*project, icon_path);

	const QString configuration = choose_csproj_configuration(csproj_configurations(*project), non_debug, precision);
	if (configuration.isEmpty())
		return false;
	configuration_args = csproj_configuration_arguments(*project, configuration);
	assembly = csproj_assembly_name(*project, configuration);
	if (assembly.isEmpty())
	{
		return fail(tr("[Build Tool] .csproj file doesn't contain the key Project->PropertyGroup->AssemblyName for the "
					   "requested configuration - (%1).")
						.arg(configuration));
	}
	assembly += exe_suffix(system);

	const QFileInfo file(csproj_path);
	const QString path =
		unique_file_path(file.absolutePath(), file.completeBaseName(), QStringLiteral(".") + file.suffix());
	if (!project->save(path.toUtf8().constData(), false, "\t"))
		return fail(tr("[Build Tool] Can't copy .csproj file."));
	copy_path = path;
	return true;
}

bool CSharpFilesSource::publish(core::ProgressListener *listener, PostOperationQueue *queue, const QString &project_copy,
	const QStringList &configuration_args, QString &publish_dir) const
{
	listener->setDescription(tr("Building C# binaries."));
	const QString rid = runtime_identifier(system);
	const QString out_dir = core::appendPath(binary_path, rid);
	remove_folder(out_dir);
	queue->push([out_dir] { remove_folder(out_dir); });

	// Every file the tool writes goes under out_dir, which the post operations delete: its usual
	// places are beside the user's project. No node reuse or shared compiler: nothing outlives it.
	const QStringList args = QStringList{QStringLiteral("publish"), project_copy} + configuration_args
		+ QStringList{QStringLiteral("-r"), rid, QStringLiteral("--self-contained"),
			QStringLiteral("-p:PublishDir=") + core::appendPath(out_dir, QStringLiteral("publish/")),
			QStringLiteral("-p:BaseIntermediateOutputPath=") + core::appendPath(out_dir, QStringLiteral("obj/")),
			QStringLiteral("-p:OutputPath=") + core::appendPath(out_dir, QStringLiteral("build/")),
			QStringLiteral("-nodeReuse:false"), QStringLiteral("-p:UseSharedCompilation=false")};
	if (!run_dotnet(listener, args))
		return false;
	if (!listener->setValue(4, 3))
		return false;

	// The published files are copied after every source ran: moved aside, a later flavour's
	// publish cannot overwrite them.
	const QString moved = unique_file_path(binary_path, rid, QString());
	if (!QDir(binary_path).rename(rid, QFileInfo(moved).fileName()))
		return fail(tr("[Build Tool] CS publishing failed. Internal error: folder cannot be renamed."));
	queue->push([moved] { remove_folder(moved); });

	publish_dir = core::appendPath(moved, QStringLiteral("publish/"));
	if (!QFileInfo(publish_dir).isDir())
		return fail(tr("[Build Tool] CS publishing failed: the .NET tool left no publish folder (%1).").arg(publish_dir));
	return true;
}

bool CSharpFilesSource::run_dotnet(core::ProgressListener *listener, const QStringList &args) const
{
	const std::unique_ptr<QProcess> process = cs::dotnet::prepareForRunning(args);
	if (!process)
		return fail(tr("[Build Tool] CS publishing failed."));
	process->start();
	// A hung tool must not hold the build: the user's cancel is looked at between slices.
	while (!process->waitForFinished(DOTNET_WAIT_SLICE_MS) && process->state() != QProcess::NotRunning)
	{
		if (listener->isInterrupted())
		{
			cs::dotnet::stop(*process);
			qCritical().noquote() << tr("[Build Tool] C# publishing was cancelled: the .NET tool was stopped.");
			return false;
		}
	}
	const QString output = QString::fromUtf8(process->readAll());
	if (process->error() == QProcess::FailedToStart)
	{
		qCritical().noquote() << tr("[Build Tool] The .NET tool could not be started (%1): %2.")
									 .arg(process->program(), process->errorString());
		return fail(tr("[Build Tool] CS publishing failed."));
	}
	if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
		return true;
	log_tool_output(output);
	return fail(tr("[Build Tool] CS publishing failed."));
}

} // namespace build
