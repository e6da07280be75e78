#include "CrashDumper.h"

#include <BuildInfo.h>
#include <Orvanta/Dir.h>
#include <Orvanta/Log.h>
#include <os/CrashSignalHandler.h>
#include <os/ExecutablePath.h>
#include <os/StateFolder.h>

#include <QDir>
#include <QTemporaryFile>

namespace OrvantaEditor
{

namespace
{

CrashDumper *the_instance = nullptr;

Orvanta::String to_engine(const QString &text)
{
	return Orvanta::String(text.toUtf8().toStdString());
}

// An engine folder path: absolute, clean, ending with '/'; "" stays "".
Orvanta::String as_folder(const QString &folder)
{
	if (folder.isEmpty())
		return Orvanta::String();
	QString clean = QDir::cleanPath(QDir(folder).absolutePath());
	if (!clean.endsWith(QLatin1Char('/')))
		clean += QLatin1Char('/');
	return to_engine(clean);
}

Orvanta::String with_separator(const Orvanta::String &folder)
{
	if (folder.empty() || folder.endsWith("/"))
		return folder;
	return folder + "/";
}

// Root passes every permission check, so only really creating a file tells.
bool is_writable_folder(const Orvanta::String &folder)
{
	if (folder.empty())
		return false;
	QTemporaryFile probe(QString::fromUtf8(folder.get()) + QStringLiteral(".write_probe_XXXXXX"));
	return probe.open();
}

QString executable_path_or_fatal()
{
	const QString path = os::executablePath();
	if (path.isEmpty())
		Orvanta::Log::fatal("readlink(/proc/self/exe): failed\n");
	return path;
}

} // namespace

CrashDumper::CrashDumper(bool full_memory)
	: CrashDumper(full_memory, os::executableFolder(), executable_path_or_fatal())
{
}

CrashDumper::CrashDumper(bool full_memory, const QString &dump_folder, const QString &relaunch_executable)
	: dump_prefix("editor_crash_dump_")
	, revision(build_info::revision)
	, dump_extension(".dmp")
	, kept_dumps(5)
	, full_memory(full_memory)
{
	if (the_instance)
		Orvanta::Log::fatal("Unsupported behaviour\n");
	the_instance = this;

	choose_dump_folder(dump_folder);
	install_handler(relaunch_executable);
}

CrashDumper::~CrashDumper()
{
	delete_stale_dumps(preferred_folder_, dump_prefix, revision, dump_extension);
	const Orvanta::String state_folder = as_folder(os::stateFolderPath());
	if (state_folder != preferred_folder_)
		delete_stale_dumps(state_folder, dump_prefix, revision, dump_extension);

	if (handler_installed_)
		os::CrashSignalHandler::uninstall();
	the_instance = nullptr;
}

CrashDumper *CrashDumper::instance()
{
	return the_instance;
}

// The first choice (the executable's folder) keeps dumps where they always were; the state folder
// serves installs whose executable's folder is read-only.
void CrashDumper::choose_dump_folder(const QString &preferred_folder)
{
	preferred_folder_ = as_folder(preferred_folder);
	if (is_writable_folder(preferred_folder_))
	{
		dump_folder_ = preferred_folder_;
		return;
	}
	const QString state_folder = os::stateFolder();
	dump_folder_ = as_folder(state_folder);
	if (!is_writable_folder(dump_folder_))
	{
		dump_folder_.clear();
		Orvanta::Log::error("CrashDumper: neither \"%s\" nor the state folder \"%s\" is writable, crash dumps are off\n",
			preferred_folder_.get(), qUtf8Printable(os::stateFolderPath()));
		return;
	}
	Orvanta::Log::warning("CrashDumper: \"%s\" is not writable, crash dumps go to \"%s\"\n", preferred_folder_.get(),
		dump_folder_.get());
}

void CrashDumper::install_handler(const QString &relaunch_executable)
{
	if (dump_folder_.empty())
		return;
	dump_path_ = Orvanta::String::joinPaths(dump_folder_, dump_prefix + revision + dump_extension);

	os::CrashSignalHandler::Plan plan;
	plan.dump_path = dump_path_.str();
	plan.temp_dump_path = dump_path_.str() + ".tmp";
	for (const DumpFileStep &step : rotation_steps(dump_folder_, dump_path_, kept_dumps))
		plan.file_steps.push_back({step.from.str(), step.to.str()});
	for (const Orvanta::String &argument : relaunch_arguments(to_engine(relaunch_executable), dump_path_))
		plan.relaunch_argv.push_back(argument.str());
	plan.header = Orvanta::String::format("OrvantaEditor crash dump\nrevision: %s\n", revision.get()).str();
	plan.full_memory = full_memory;

	QString error;
	handler_installed_ = os::CrashSignalHandler::install(plan, &error);
	if (!handler_installed_)
		Orvanta::Log::error("CrashDumper: the crash handler is not installed: %s\n", qUtf8Printable(error));
}

Orvanta::Vector<CrashDumper::DumpFileStep> CrashDumper::rotation_steps(const Orvanta::String &folder,
	const Orvanta::String &newest, int kept)
{
	Orvanta::Vector<DumpFileStep> steps;
	if (kept < 1)
	{
		steps.append({newest, Orvanta::String()});
		return steps;
	}
	const Orvanta::String prefix = with_separator(folder);
	const Orvanta::String base = Orvanta::String::filename(newest);
	const Orvanta::String extension = Orvanta::String::extension(newest);
	const Orvanta::String dot_extension = extension.empty() ? Orvanta::String() : "." + extension;
	const auto numbered = [&](int n) {
		return Orvanta::String::format("%s%s_%d%s", prefix.get(), base.get(), n, dot_extension.get());
	};

	steps.append({numbered(kept - 1), Orvanta::String()});
	for (int n = kept - 2; n >= 0; --n)
		steps.append({numbered(n), numbered(n + 1)});
	steps.append({newest, numbered(0)});
	return steps;
}

void CrashDumper::rotate_dumps(const Orvanta::String &folder, const Orvanta::String &newest, int kept)
{
	for (const DumpFileStep &step : rotation_steps(folder, newest, kept))
	{
		if (step.to.empty())
			Orvanta::Dir::remove(step.from.get());
		else
			Orvanta::Dir::rename(step.from.get(), step.to.get());
	}
}

void CrashDumper::delete_stale_dumps(const Orvanta::String &folder, const Orvanta::String &prefix,
	const Orvanta::String &revision, const Orvanta::String &extension)
{
	if (folder.empty())
		return;
	Orvanta::Dir dir;
	if (!dir.create(folder.get()))
		return;
	const Orvanta::String own_prefix = prefix + revision;
	Orvanta::Vector<Orvanta::String> stale;
	for (int i = 0; i < dir.getNumFiles(); ++i)
	{
		const Orvanta::String path = dir.getFileName(i);
		const Orvanta::String name = Orvanta::String::basename(path);
		if (name.startsWith(prefix.get()) && name.endsWith(extension.get()) && !name.startsWith(own_prefix.get()))
			stale.append(path);
	}
	dir.close();
	for (const Orvanta::String &path : stale)
		Orvanta::Dir::remove(path.get());
}

Orvanta::Vector<Orvanta::String> CrashDumper::relaunch_arguments(const Orvanta::String &executable,
	const Orvanta::String &dump_path)
{
	if (executable.empty())
		return {};
	return {executable, "-editor_crash_dump_file_path", dump_path};
}

} // namespace OrvantaEditor
