#include <os/CrashSignalHandler.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace
{

constexpr std::array<int, 5> crash_signals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void marker_handler(int) {}

std::array<void *, 5> current_handlers()
{
	std::array<void *, 5> handlers{};
	for (size_t i = 0; i < crash_signals.size(); ++i)
	{
		struct sigaction action;
		sigaction(crash_signals[i], nullptr, &action);
		handlers[i] = (action.sa_flags & SA_SIGINFO) ? reinterpret_cast<void *>(action.sa_sigaction)
													 : reinterpret_cast<void *>(action.sa_handler);
	}
	return handlers;
}

// Puts a known handler on every crash signal for the test and restores what was there.
class KnownHandlers
{
public:
	KnownHandlers()
	{
		struct sigaction action;
		std::memset(&action, 0, sizeof(action));
		action.sa_handler = marker_handler;
		sigemptyset(&action.sa_mask);
		for (size_t i = 0; i < crash_signals.size(); ++i)
			sigaction(crash_signals[i], &action, &saved_[i]);
	}
	~KnownHandlers()
	{
		os::CrashSignalHandler::uninstall();
		for (size_t i = 0; i < crash_signals.size(); ++i)
			sigaction(crash_signals[i], &saved_[i], nullptr);
	}

private:
	std::array<struct sigaction, 5> saved_{};
};

os::CrashSignalHandler::Plan valid_plan()
{
	os::CrashSignalHandler::Plan plan;
	plan.dump_path = "/nonexistent-folder/crash.dmp";
	plan.temp_dump_path = "/nonexistent-folder/crash.dmp.tmp";
	plan.file_steps = {{"/nonexistent-folder/crash_0.dmp", ""}, {"/nonexistent-folder/crash.dmp", "/nonexistent-folder/crash_0.dmp"}};
	plan.relaunch_argv = {"/bin/true", "-editor_crash_dump_file_path", "/nonexistent-folder/crash.dmp"};
	plan.header = "test dump\n";
	return plan;
}

std::array<void *, 5> all_marker_handlers()
{
	std::array<void *, 5> handlers;
	handlers.fill(reinterpret_cast<void *>(marker_handler));
	return handlers;
}

} // namespace

TEST(CrashSignalHandler, UninstallRestoresThePreviousActionsAndAlternateStack)
{
	KnownHandlers known;
	stack_t stack_before;
	ASSERT_EQ(sigaltstack(nullptr, &stack_before), 0);

	QString error;
	ASSERT_TRUE(os::CrashSignalHandler::install(valid_plan(), &error)) << error.toStdString();
	EXPECT_TRUE(os::CrashSignalHandler::isInstalled());
	for (void *handler : current_handlers())
		EXPECT_NE(handler, reinterpret_cast<void *>(marker_handler));
	stack_t stack_installed;
	ASSERT_EQ(sigaltstack(nullptr, &stack_installed), 0);
	EXPECT_EQ(stack_installed.ss_flags & SS_DISABLE, 0);
	EXPECT_GE(stack_installed.ss_size, static_cast<size_t>(MINSIGSTKSZ));

	os::CrashSignalHandler::uninstall();
	EXPECT_FALSE(os::CrashSignalHandler::isInstalled());
	EXPECT_EQ(current_handlers(), all_marker_handlers());
	stack_t stack_after;
	ASSERT_EQ(sigaltstack(nullptr, &stack_after), 0);
	EXPECT_EQ(stack_after.ss_sp, stack_before.ss_sp);
	EXPECT_EQ(stack_after.ss_size, stack_before.ss_size);
	EXPECT_EQ(stack_after.ss_flags & SS_DISABLE, stack_before.ss_flags & SS_DISABLE);
}

TEST(CrashSignalHandler, ASecondInstallIsRefusedAndKeepsTheFirst)
{
	KnownHandlers known;
	ASSERT_TRUE(os::CrashSignalHandler::install(valid_plan()));
	const auto installed = current_handlers();

	QString error;
	EXPECT_FALSE(os::CrashSignalHandler::install(valid_plan(), &error));
	EXPECT_EQ(error, QStringLiteral("A crash handler is installed already."));
	EXPECT_TRUE(os::CrashSignalHandler::isInstalled());
	EXPECT_EQ(current_handlers(), installed);

	// The refused install must not have replaced the actions that uninstall brings back.
	os::CrashSignalHandler::uninstall();
	EXPECT_EQ(current_handlers(), all_marker_handlers());
}

struct BadPlanCase
{
	const char *name;
	void (*spoil)(os::CrashSignalHandler::Plan &plan);
	const char *error_start;
};

void PrintTo(const BadPlanCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashSignalHandlerBadPlan : public ::testing::TestWithParam<BadPlanCase>
{
};

TEST_P(CrashSignalHandlerBadPlan, IsRefusedWithAReasonAndChangesNothing)
{
	KnownHandlers known;
	os::CrashSignalHandler::Plan plan = valid_plan();
	GetParam().spoil(plan);

	QString error;
	EXPECT_FALSE(os::CrashSignalHandler::install(plan, &error));
	EXPECT_TRUE(error.startsWith(QLatin1String(GetParam().error_start))) << error.toStdString();
	EXPECT_FALSE(os::CrashSignalHandler::isInstalled());
	EXPECT_EQ(current_handlers(), all_marker_handlers());
}

const std::string too_long_path = "/" + std::string(os::CrashSignalHandler::max_path_length, 'x');

INSTANTIATE_TEST_SUITE_P(Plans, CrashSignalHandlerBadPlan,
	::testing::Values(
		BadPlanCase{"EmptyDumpPath", [](os::CrashSignalHandler::Plan &p) { p.dump_path.clear(); },
			"The crash dump needs a path"},
		BadPlanCase{"TempPathSameAsDumpPath", [](os::CrashSignalHandler::Plan &p) { p.temp_dump_path = p.dump_path; },
			"The crash dump needs a path"},
		BadPlanCase{"DumpPathTooLong", [](os::CrashSignalHandler::Plan &p) { p.dump_path = too_long_path; },
			"Unusable crash dump path"},
		BadPlanCase{"PathWithNul", [](os::CrashSignalHandler::Plan &p) { p.temp_dump_path = std::string("/a\0b", 4); },
			"Unusable crash dump path"},
		BadPlanCase{"TooManyFileSteps",
			[](os::CrashSignalHandler::Plan &p) { p.file_steps.resize(os::CrashSignalHandler::max_file_steps + 1, {"/a", "/b"}); },
			"Too many crash dump file steps"},
		BadPlanCase{"FileStepTooLong", [](os::CrashSignalHandler::Plan &p) { p.file_steps.push_back({"/a", too_long_path}); },
			"Unusable crash dump file step"},
		BadPlanCase{"FileStepWithoutSource", [](os::CrashSignalHandler::Plan &p) { p.file_steps.push_back({"", "/b"}); },
			"Unusable crash dump file step"},
		BadPlanCase{"TooManyRelaunchArguments",
			[](os::CrashSignalHandler::Plan &p) { p.relaunch_argv.resize(os::CrashSignalHandler::max_relaunch_arguments + 1, "x"); },
			"Too many relaunch arguments"},
		BadPlanCase{"RelaunchWithoutExecutable", [](os::CrashSignalHandler::Plan &p) { p.relaunch_argv.front().clear(); },
			"The relaunch command has no executable"},
		BadPlanCase{"RelaunchArgumentTooLong", [](os::CrashSignalHandler::Plan &p) { p.relaunch_argv.push_back(too_long_path); },
			"Unusable relaunch argument"},
		BadPlanCase{"HeaderTooLong",
			[](os::CrashSignalHandler::Plan &p) { p.header.assign(os::CrashSignalHandler::max_header_length + 1, 'h'); },
			"The crash dump header is too long"}),
	[](const ::testing::TestParamInfo<BadPlanCase> &info) { return info.param.name; });

TEST(CrashSignalHandler, FullMemoryLiftsTheCoreLimitUntilUninstall)
{
	KnownHandlers known;
	struct rlimit original;
	ASSERT_EQ(getrlimit(RLIMIT_CORE, &original), 0);
	struct rlimit lowered = original;
	lowered.rlim_cur = 0;
	ASSERT_EQ(setrlimit(RLIMIT_CORE, &lowered), 0);

	os::CrashSignalHandler::Plan plan = valid_plan();
	plan.full_memory = true;
	ASSERT_TRUE(os::CrashSignalHandler::install(plan));
	struct rlimit lifted;
	ASSERT_EQ(getrlimit(RLIMIT_CORE, &lifted), 0);
	EXPECT_EQ(lifted.rlim_cur, original.rlim_max);

	os::CrashSignalHandler::uninstall();
	struct rlimit restored;
	ASSERT_EQ(getrlimit(RLIMIT_CORE, &restored), 0);
	EXPECT_EQ(restored.rlim_cur, 0u);
	setrlimit(RLIMIT_CORE, &original);
}

TEST(CrashSignalHandler, WithoutFullMemoryTheCoreLimitStays)
{
	KnownHandlers known;
	struct rlimit original;
	ASSERT_EQ(getrlimit(RLIMIT_CORE, &original), 0);
	struct rlimit lowered = original;
	lowered.rlim_cur = 0;
	ASSERT_EQ(setrlimit(RLIMIT_CORE, &lowered), 0);

	ASSERT_TRUE(os::CrashSignalHandler::install(valid_plan()));
	struct rlimit during;
	ASSERT_EQ(getrlimit(RLIMIT_CORE, &during), 0);
	EXPECT_EQ(during.rlim_cur, 0u);
	os::CrashSignalHandler::uninstall();
	setrlimit(RLIMIT_CORE, &original);
}
