// os_crash_helper <kind> <dump path> <file step pairs...> [-- <relaunch argv...>]
// Installs the crash handler with that plan, then crashes the way <kind> says: segv, bus, ill,
// fpe, abrt, segv-thread (a null write on a second thread), wait (writes "ready" and waits for a
// signal from another process).
// os_crash_helper relaunched <marker> <arguments...>
// Stands for the relaunched program: writes its arguments and its blocked-signal mask to <marker>.
#include <os/CrashSignalHandler.h>

#include <QFile>
#include <QSaveFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <unistd.h>

namespace
{

__attribute__((no_sanitize("address", "undefined"), noinline)) void null_write()
{
	int *volatile target = nullptr;
	*target = 1;
}

void crash(const std::string &kind)
{
	if (kind == "segv")
		null_write();
	else if (kind == "segv-thread")
		std::thread(null_write).join();
	else if (kind == "bus")
		raise(SIGBUS);
	else if (kind == "ill")
		__builtin_trap();
	else if (kind == "fpe")
		raise(SIGFPE);
	else if (kind == "abrt")
		abort();
	else if (kind == "wait")
	{
		std::printf("ready\n");
		std::fflush(stdout);
		for (;;)
			pause();
	}
}

int write_relaunch_marker(int argc, char **argv)
{
	QByteArray text;
	for (int i = 3; i < argc; ++i)
		text += QByteArray(argv[i]) + '\n';
	QFile status(QStringLiteral("/proc/self/status"));
	if (status.open(QIODevice::ReadOnly))
		for (const QByteArray &line : status.readAll().split('\n'))
			if (line.startsWith("SigBlk:"))
				text += line + '\n';
	QSaveFile marker(QString::fromLocal8Bit(argv[2]));
	if (!marker.open(QIODevice::WriteOnly) || marker.write(text) != text.size() || !marker.commit())
		return 1;
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
	if (argc >= 3 && std::strcmp(argv[1], "relaunched") == 0)
		return write_relaunch_marker(argc, argv);
	if (argc < 3)
	{
		std::fprintf(stderr, "usage: os_crash_helper <kind> <dump path> [from to]... [-- argv...]\n");
		return 2;
	}
	os::CrashSignalHandler::Plan plan;
	plan.dump_path = argv[2];
	plan.temp_dump_path = plan.dump_path + ".tmp";
	plan.header = "os_crash_helper dump\n";
	int i = 3;
	for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2)
		plan.file_steps.push_back({argv[i], argv[i + 1]});
	if (i < argc && std::strcmp(argv[i], "--") == 0)
		for (++i; i < argc; ++i)
			plan.relaunch_argv.push_back(argv[i]);

	QString error;
	if (!os::CrashSignalHandler::install(plan, &error))
	{
		std::fprintf(stderr, "install failed: %s\n", qPrintable(error));
		return 3;
	}
	crash(argv[1]);
	std::fprintf(stderr, "no crash for kind %s\n", argv[1]);
	return 4;
}
