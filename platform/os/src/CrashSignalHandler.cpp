#include "os/CrashSignalHandler.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <iterator>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace os
{

namespace
{

constexpr int handled_signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int handled_signal_count = sizeof(handled_signals) / sizeof(handled_signals[0]);
constexpr int max_frames = 128;
// Generous: under the address sanitizer every frame of the handler is several times larger.
constexpr size_t alternate_stack_size = 256 * 1024;

// The plan in a form the handler can use without allocating.
struct PreparedPlan
{
	char dump_path[CrashSignalHandler::max_path_length + 1];
	char temp_dump_path[CrashSignalHandler::max_path_length + 1];
	char step_from[CrashSignalHandler::max_file_steps][CrashSignalHandler::max_path_length + 1];
	char step_to[CrashSignalHandler::max_file_steps][CrashSignalHandler::max_path_length + 1];
	int step_count;
	char arguments[CrashSignalHandler::max_relaunch_arguments][CrashSignalHandler::max_path_length + 1];
	char *argv[CrashSignalHandler::max_relaunch_arguments + 1];
	char header[CrashSignalHandler::max_header_length + 1];
};

PreparedPlan prepared;
bool installed = false;
struct sigaction previous_actions[handled_signal_count];
stack_t previous_stack;
bool core_limit_changed = false;
struct rlimit previous_core_limit;
alignas(64) char alternate_stack[alternate_stack_size];
void *frames[max_frames];
char copy_buffer[4096];
// The thread that is writing the dump; 0 while none is.
std::atomic<pid_t> handling_thread{0};
static_assert(std::atomic<pid_t>::is_always_lock_free, "the handler relies on a lock-free atomic");

// --- async-signal-safe output ---

struct DumpWriter
{
	int fd;
	bool ok;

	void bytes(const char *data, size_t length)
	{
		while (ok && length > 0)
		{
			const ssize_t written = ::write(fd, data, length);
			if (written < 0 && errno == EINTR)
				continue;
			if (written <= 0)
			{
				ok = false;
				return;
			}
			data += written;
			length -= static_cast<size_t>(written);
		}
	}
	void text(const char *value) { bytes(value, std::strlen(value)); }
	void decimal(long long value)
	{
		char digits[24];
		int at = sizeof(digits);
		const bool negative = value < 0;
		unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
												: static_cast<unsigned long long>(value);
		do
		{
			digits[--at] = static_cast<char>('0' + magnitude % 10);
			magnitude /= 10;
		} while (magnitude != 0);
		if (negative)
			digits[--at] = '-';
		bytes(digits + at, sizeof(digits) - static_cast<size_t>(at));
	}
	void hex(unsigned long long value)
	{
		char digits[20];
		int at = sizeof(digits);
		do
		{
			digits[--at] = "0123456789abcdef"[value & 0xf];
			value >>= 4;
		} while (value != 0);
		digits[--at] = 'x';
		digits[--at] = '0';
		bytes(digits + at, sizeof(digits) - static_cast<size_t>(at));
	}
};

const char *signalName(int signal)
{
	switch (signal)
	{
	case SIGSEGV: return "SIGSEGV";
	case SIGBUS: return "SIGBUS";
	case SIGILL: return "SIGILL";
	case SIGFPE: return "SIGFPE";
	case SIGABRT: return "SIGABRT";
	default: return "unknown signal";
	}
}

void copyFile(DumpWriter &out, const char *path)
{
	int fd;
	do
		fd = ::open(path, O_RDONLY | O_CLOEXEC);
	while (fd < 0 && errno == EINTR);
	if (fd < 0)
	{
		out.text("(unreadable)\n");
		return;
	}
	for (;;)
	{
		const ssize_t got = ::read(fd, copy_buffer, sizeof(copy_buffer));
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
			break;
		out.bytes(copy_buffer, static_cast<size_t>(got));
	}
	::close(fd);
}

// kill, sigqueue, tkill/raise: another process (or this one) sent the signal.
bool sentByProcess(const siginfo_t *info)
{
	return info && (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL);
}

bool writeDump(int signal, const siginfo_t *info)
{
	int fd;
	do
		fd = ::open(prepared.temp_dump_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	while (fd < 0 && errno == EINTR);
	if (fd < 0)
		return false;

	DumpWriter out{fd, true};
	out.text(prepared.header);
	out.text("signal: ");
	out.decimal(signal);
	out.text(" ");
	out.text(signalName(signal));
	out.text("\ncode: ");
	out.decimal(info ? info->si_code : 0);
	if (sentByProcess(info))
	{
		// si_addr shares its storage with the sender's pid and uid: there is no fault address.
		out.text("\nsent by pid: ");
		out.decimal(info->si_pid);
		out.text(" (the signal was sent by a process, not raised by a fault)");
	}
	else
	{
		out.text("\naddress: ");
		out.hex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0);
	}
	out.text("\npid: ");
	out.decimal(::getpid());
	out.text("\nthread: ");
	out.decimal(::gettid());
	out.text("\n\nbacktrace:\n");
	if (out.ok)
		backtrace_symbols_fd(frames, backtrace(frames, max_frames), fd);
	out.text("\nmemory map:\n");
	copyFile(out, "/proc/self/maps");

	const bool complete = out.ok && ::fsync(fd) == 0;
	::close(fd);
	if (!complete)
		::unlink(prepared.temp_dump_path);
	return complete;
}

void relaunch()
{
	if (!prepared.argv[0])
		return;
	// _Fork runs no atfork handlers: a crash inside malloc would leave locks they take held for ever.
	const pid_t child = _Fork();
	if (child != 0)
		return; // the crashed process does not wait for its successor
	// The handler's blocked signals would otherwise stay blocked in the new program.
	sigset_t none;
	sigemptyset(&none);
	sigprocmask(SIG_SETMASK, &none, nullptr);
	execv(prepared.argv[0], prepared.argv);
	_exit(127);
}

void endWithDefaultAction(int signal)
{
	struct sigaction action;
	std::memset(&action, 0, sizeof(action));
	action.sa_handler = SIG_DFL;
	sigemptyset(&action.sa_mask);
	sigaction(signal, &action, nullptr);
	// Blocked while the handler runs: delivered with the default action as soon as it returns,
	// also for signals that were sent rather than caused by the faulting instruction.
	raise(signal);
}

void crashHandler(int signal, siginfo_t *info, void *)
{
	const pid_t self = ::gettid();
	pid_t expected = 0;
	if (!handling_thread.compare_exchange_strong(expected, self))
	{
		if (expected == self)
		{
			// The handler itself failed: give up on the dump.
			endWithDefaultAction(signal);
			return;
		}
		// Another thread is writing the dump and ends the process when it is done.
		for (;;)
			pause();
	}

	for (int i = 0; i < prepared.step_count; ++i)
	{
		if (prepared.step_to[i][0])
			::rename(prepared.step_from[i], prepared.step_to[i]);
		else
			::unlink(prepared.step_from[i]);
	}
	if (writeDump(signal, info) && ::rename(prepared.temp_dump_path, prepared.dump_path) == 0)
		relaunch();
	endWithDefaultAction(signal);
}

bool copyText(char *target, size_t capacity, const std::string &text)
{
	if (text.size() >= capacity || text.find('\0') != std::string::npos)
		return false;
	std::memcpy(target, text.c_str(), text.size() + 1);
	return true;
}

bool fail(QString *error, const QString &message)
{
	if (error)
		*error = message;
	return false;
}

// Empties the plan the handler reads: its texts, its steps and the relaunch command. The plan is a few
// hundred KB of room for the longest paths; clearing all of it would fault in every page of it at
// each start, while the handler reads only up to these ends.
void clearPrepared()
{
	prepared.dump_path[0] = '\0';
	prepared.temp_dump_path[0] = '\0';
	prepared.step_count = 0;
	std::fill(std::begin(prepared.argv), std::end(prepared.argv), nullptr);
	prepared.header[0] = '\0';
}

bool prepare(const CrashSignalHandler::Plan &plan, QString *error)
{
	clearPrepared();
	if (plan.dump_path.empty() || plan.temp_dump_path.empty() || plan.dump_path == plan.temp_dump_path)
		return fail(error, QStringLiteral("The crash dump needs a path and a different temporary path."));
	if (!copyText(prepared.dump_path, sizeof(prepared.dump_path), plan.dump_path)
		|| !copyText(prepared.temp_dump_path, sizeof(prepared.temp_dump_path), plan.temp_dump_path))
		return fail(error, QStringLiteral("Unusable crash dump path: %1").arg(QString::fromStdString(plan.dump_path)));
	if (plan.file_steps.size() > static_cast<size_t>(CrashSignalHandler::max_file_steps))
		return fail(error, QStringLiteral("Too many crash dump file steps: %1").arg(plan.file_steps.size()));
	for (const CrashSignalHandler::FileStep &step : plan.file_steps)
	{
		const int i = prepared.step_count++;
		if (step.from.empty() || !copyText(prepared.step_from[i], sizeof(prepared.step_from[i]), step.from)
			|| !copyText(prepared.step_to[i], sizeof(prepared.step_to[i]), step.to))
			return fail(error, QStringLiteral("Unusable crash dump file step: %1").arg(QString::fromStdString(step.from)));
	}
	if (plan.relaunch_argv.size() > static_cast<size_t>(CrashSignalHandler::max_relaunch_arguments))
		return fail(error, QStringLiteral("Too many relaunch arguments: %1").arg(plan.relaunch_argv.size()));
	if (!plan.relaunch_argv.empty() && plan.relaunch_argv.front().empty())
		return fail(error, QStringLiteral("The relaunch command has no executable."));
	for (size_t i = 0; i < plan.relaunch_argv.size(); ++i)
	{
		if (!copyText(prepared.arguments[i], sizeof(prepared.arguments[i]), plan.relaunch_argv[i]))
			return fail(error, QStringLiteral("Unusable relaunch argument: %1").arg(QString::fromStdString(plan.relaunch_argv[i])));
		prepared.argv[i] = prepared.arguments[i];
	}
	if (!copyText(prepared.header, sizeof(prepared.header), plan.header))
		return fail(error, QStringLiteral("The crash dump header is too long."));
	return true;
}

void restoreActions(int count)
{
	for (int i = 0; i < count; ++i)
		sigaction(handled_signals[i], &previous_actions[i], nullptr);
}

} // namespace

bool CrashSignalHandler::install(const Plan &plan, QString *error)
{
	if (installed)
		return fail(error, QStringLiteral("A crash handler is installed already."));
	if (!prepare(plan, error))
	{
		clearPrepared();
		return false;
	}

	// The first backtrace loads the unwinder library; that must not happen inside the handler.
	backtrace(frames, 1);

	stack_t stack;
	stack.ss_sp = alternate_stack;
	stack.ss_size = sizeof(alternate_stack);
	stack.ss_flags = 0;
	if (sigaltstack(&stack, &previous_stack) != 0)
		return fail(error, QStringLiteral("sigaltstack failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));

	struct sigaction action;
	std::memset(&action, 0, sizeof(action));
	action.sa_sigaction = crashHandler;
	action.sa_flags = SA_SIGINFO | SA_ONSTACK;
	sigemptyset(&action.sa_mask);
	for (int signal : handled_signals)
		sigaddset(&action.sa_mask, signal);

	for (int i = 0; i < handled_signal_count; ++i)
	{
		const bool set = sigaction(handled_signals[i], &action, &previous_actions[i]) == 0;
		// A sanitizer that keeps a signal for itself accepts sigaction silently: read back to know.
		struct sigaction current;
		if (!set || sigaction(handled_signals[i], nullptr, &current) != 0 || current.sa_sigaction != crashHandler)
		{
			restoreActions(set ? i + 1 : i);
			sigaltstack(&previous_stack, nullptr);
			return fail(error, QStringLiteral("The handler for %1 could not be installed.").arg(QLatin1String(signalName(handled_signals[i]))));
		}
	}

	core_limit_changed = false;
	if (plan.full_memory && getrlimit(RLIMIT_CORE, &previous_core_limit) == 0)
	{
		struct rlimit lifted = previous_core_limit;
		lifted.rlim_cur = lifted.rlim_max;
		core_limit_changed = setrlimit(RLIMIT_CORE, &lifted) == 0;
	}

	handling_thread.store(0);
	installed = true;
	return true;
}

void CrashSignalHandler::uninstall()
{
	if (!installed)
		return;
	restoreActions(handled_signal_count);
	sigaltstack(&previous_stack, nullptr);
	if (core_limit_changed)
		setrlimit(RLIMIT_CORE, &previous_core_limit);
	core_limit_changed = false;
	installed = false;
}

bool CrashSignalHandler::isInstalled()
{
	return installed;
}

} // namespace os
