#include "LogCapture.h"
#include "ScriptEngineFixture.h"

#include <Orvanta/Console.h>
#include <Orvanta/ScriptHost.h>

#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

using namespace Orvanta;

namespace
{

// Gives its values back joined by '|', so a call shows which values arrived in which order.
Variable joinArguments(const Variable *args, int num_args)
{
	std::string joined;
	for (int i = 0; i < num_args; ++i)
		joined += (i ? "|" : "") + args[i].getString().str();
	return Variable(joined.c_str());
}

class ScriptHostTest : public ScriptEngineTest
{
protected:
	void SetUp() override
	{
		ScriptEngineTest::SetUp();
		engine = start();
		ASSERT_NE(engine, nullptr);
		none = ScriptHost::addFunction("Test::join", 0, joinArguments);
		one = ScriptHost::addFunction("Test::join", 1, joinArguments);
		two = ScriptHost::addFunction("Test::join", 2, joinArguments);
		four = ScriptHost::addFunction("Test::join", 4, joinArguments);
	}

	Engine *engine = nullptr;
	int none = 0, one = 0, two = 0, four = 0;
};

} // namespace

TEST_F(ScriptHostTest, FunctionsAreFoundByNameAndArgumentCount)
{
	const int ids[] = {none, one, two, four};
	for (int id : ids)
		EXPECT_GT(id, 0);
	EXPECT_EQ(std::set<int>(std::begin(ids), std::end(ids)).size(), 4u);

	struct Case
	{
		const char *name;
		int num_args;
		int id;
	};
	const Case cases[] = {
		{"Test::join", 0, none},
		{"Test::join", 1, one},
		{"Test::join", 2, two},
		{"Test::join", 4, four},
		{"Test::join", 3, 0},
		{"Test::join", 5, 0},
		{"Test::joi", 1, 0},
		{"test::join", 1, 0},
		{"", 0, 0},
		{nullptr, 0, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::string(c.name ? c.name : "(null)") + " / " + std::to_string(c.num_args));
		EXPECT_EQ(ScriptHost::findFunction(c.name, c.num_args), c.id);
		EXPECT_EQ(ScriptHost::isFunction(c.name, c.num_args), c.id != 0);
		const Variable id = engine->getFunctionID(c.name, c.num_args);
		if (c.id == 0)
			EXPECT_TRUE(id.isEmpty());
		else
		{
			EXPECT_EQ(id.getType(), Variable::TYPE_INT);
			EXPECT_EQ(id.getInt(), c.id);
		}
	}
}

TEST_F(ScriptHostTest, CallsByNameAndIdHandOverTheValuesAndGiveTheResult)
{
	const Variable a(7), b(2.5f), c("text"), d;
	struct Case
	{
		const char *what;
		std::function<Variable()> call;
		const char *result;
	};
	const Case cases[] = {
		{"name, no value", [&] { return engine->runFunction("Test::join"); }, ""},
		{"name, one value", [&] { return engine->runFunction("Test::join", c); }, "text"},
		{"id, no value", [&] { return engine->runFunction(Variable(none)); }, ""},
		{"id, one value", [&] { return engine->runFunction(Variable(one), a); }, "7"},
		{"id, two values", [&] { return engine->runFunction(Variable(two), b, a); }, "2.5|7"},
		{"id, four values", [&] { return engine->runFunction(Variable(four), a, b, c, d); }, "7|2.5|text|"},
		{"id looked up", [&] { return engine->runFunction(engine->getFunctionID("Test::join", 1), b); }, "2.5"},
	};
	for (const Case &item : cases)
	{
		SCOPED_TRACE(item.what);
		Console::setLastError("left from before");
		const Variable result = item.call();
		EXPECT_EQ(result.getType(), Variable::TYPE_STRING);
		EXPECT_EQ(result.getString().str(), item.result);
		EXPECT_EQ(Console::getLastError().str(), ""); // each call clears it first
	}
}

TEST_F(ScriptHostTest, FailedCallsSetTheLastErrorAndLogIt)
{
	ScriptHost::addFunction("Test::refuse", 1, [](const Variable *args, int) {
		Console::setLastError(("Can't use \"" + args[0].getString().str() + "\"").c_str());
		return Variable(0);
	});
	ScriptHost::addFunction("Test::throw", 0, [](const Variable *, int) -> Variable {
		throw std::runtime_error("out of room");
	});
	struct Case
	{
		const char *what;
		std::function<Variable()> call;
		std::string error;
		std::string logged;
		int result_type;
	};
	const Case cases[] = {
		{"unknown name", [&] { return engine->runFunction("Test::missing"); },
			"Unknown script function \"Test::missing\" taking 0 arguments", "", Variable::TYPE_EMPTY},
		{"known name, other count", [&] { return engine->runFunction("Test::refuse"); },
			"Unknown script function \"Test::refuse\" taking 0 arguments", "", Variable::TYPE_EMPTY},
		{"unknown id", [&] { return engine->runFunction(Variable(999999)); }, "Unknown script function id 999999", "",
			Variable::TYPE_EMPTY},
		{"empty id", [&] { return engine->runFunction(Variable(), Variable(1)); }, "Unknown script function id 0", "",
			Variable::TYPE_EMPTY},
		{"id with another count", [&] { return engine->runFunction(Variable(one), Variable(1), Variable(2)); },
			"Script function \"Test::join\" takes 1 argument, not 2", "", Variable::TYPE_EMPTY},
		{"function reports a failure", [&] { return engine->runFunction("Test::refuse", Variable("x")); },
			"Can't use \"x\"", "Script function \"Test::refuse\": Can't use \"x\"", Variable::TYPE_INT},
		{"function throws", [&] { return engine->runFunction("Test::throw"); },
			"Script function \"Test::throw\" failed: out of room", "", Variable::TYPE_EMPTY},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		LogCapture capture;
		const Variable result = c.call();
		EXPECT_EQ(result.getType(), c.result_type);
		EXPECT_EQ(result.getInt(), 0);
		EXPECT_EQ(Console::getLastError().str(), c.error);
		const std::vector<LogCapture::Line> expected = {
			{Log::LEVEL_ERROR, (c.logged.empty() ? c.error : c.logged) + "\n"}};
		EXPECT_EQ(capture.lines(), expected);
	}
}

TEST_F(ScriptHostTest, ReplacingKeepsTheIdAndRemovedIdsAreNeverReused)
{
	EXPECT_EQ(ScriptHost::addFunction("Test::join", 1, [](const Variable *, int) { return Variable(5); }), one);
	EXPECT_EQ(engine->runFunction(Variable(one), Variable(1)).getInt(), 5);

	EXPECT_TRUE(ScriptHost::removeFunction("Test::join", 1));
	EXPECT_FALSE(ScriptHost::removeFunction("Test::join", 1));
	EXPECT_FALSE(ScriptHost::isFunction("Test::join", 1));
	EXPECT_TRUE(ScriptHost::isFunction("Test::join", 0));
	const int again = ScriptHost::addFunction("Test::join", 1, joinArguments);
	EXPECT_GT(again, four);
	// A caller that kept the old id reaches nothing.
	EXPECT_TRUE(engine->runFunction(Variable(one), Variable(1)).isEmpty());
	EXPECT_EQ(Console::getLastError().str(), "Unknown script function id " + std::to_string(one));
}

TEST_F(ScriptHostTest, RemovingAModuleRemovesOnlyItsFunctions)
{
	ScriptHost::addFunction("Other::join", 1, joinArguments);
	ScriptHost::addFunction("Test", 0, joinArguments);
	ScriptHost::addFunction("Tester::join", 0, joinArguments);

	EXPECT_EQ(ScriptHost::removeModuleFunctions("Test"), 4);
	for (int num_args : {0, 1, 2, 4})
		EXPECT_FALSE(ScriptHost::isFunction("Test::join", num_args));
	EXPECT_TRUE(ScriptHost::isFunction("Other::join", 1));
	EXPECT_TRUE(ScriptHost::isFunction("Test", 0));
	EXPECT_TRUE(ScriptHost::isFunction("Tester::join", 0));
	EXPECT_EQ(ScriptHost::removeModuleFunctions("Test"), 0);
	EXPECT_EQ(ScriptHost::removeModuleFunctions(""), 0);
}

TEST_F(ScriptHostTest, BadRegistrationsAreRefused)
{
	struct Case
	{
		const char *name;
		int num_args;
		ScriptHost::Function function;
	};
	const Case cases[] = {
		{"Test::three", 3, joinArguments},
		{"Test::negative", -1, joinArguments},
		{"", 0, joinArguments},
		{nullptr, 0, joinArguments},
		{"Test::nobody", 0, ScriptHost::Function()},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name ? c.name : "(null)");
		LogCapture capture;
		EXPECT_EQ(ScriptHost::addFunction(c.name, c.num_args, c.function), 0);
		EXPECT_EQ(capture.count(Log::LEVEL_ERROR, "Script: can't add function"), 1);
		EXPECT_FALSE(ScriptHost::isFunction(c.name, c.num_args));
	}
}

TEST_F(ScriptHostTest, EditorModuleCommandInstallsABuiltInModuleOnce)
{
	int installs = 0;
	ScriptHost::addModule("Counter", [&installs] {
		++installs;
		ScriptHost::addFunction("Counter::installs", 0, [&installs](const Variable *, int) { return Variable(installs); });
	});
	EXPECT_FALSE(ScriptHost::isModuleInstalled("Counter"));

	EXPECT_TRUE(Console::run("editor_module Counter"));
	EXPECT_TRUE(Console::run("editor_module Counter"));
	EXPECT_EQ(installs, 1);
	EXPECT_TRUE(ScriptHost::isModuleInstalled("Counter"));
	EXPECT_EQ(engine->runFunction("Counter::installs").getInt(), 1);

	// Its functions removed, the module may be installed again.
	EXPECT_EQ(ScriptHost::removeModuleFunctions("Counter"), 1);
	EXPECT_FALSE(ScriptHost::isModuleInstalled("Counter"));
	EXPECT_TRUE(ScriptHost::installModule("Counter"));
	EXPECT_EQ(installs, 2);
}

TEST_F(ScriptHostTest, EditorModuleCommandReportsAnUnknownModuleOrAMissingName)
{
	struct Case
	{
		const char *line;
		std::string logged;
		std::string last_error;
	};
	const Case cases[] = {
		{"editor_module Nowhere", "Unknown editor module \"Nowhere\"\n", "Unknown editor module \"Nowhere\""},
		{"editor_module", "Console: usage: editor_module <name>\n", ""},
		{"editor_module VideoGrabber Nowhere", "Console: usage: editor_module <name>\n", ""},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.line);
		Console::clearLastError();
		LogCapture capture;
		Console::run(c.line);
		const std::vector<LogCapture::Line> expected = {{Log::LEVEL_ERROR, c.logged}};
		EXPECT_EQ(capture.lines(), expected);
		EXPECT_EQ(Console::getLastError().str(), c.last_error);
	}
	EXPECT_FALSE(ScriptHost::isModuleInstalled("Nowhere"));
	EXPECT_FALSE(ScriptHost::isModuleInstalled("VideoGrabber"));
}

TEST_F(ScriptHostTest, ShutdownForgetsFunctionsAndInstalledModulesButNotTheBuiltInList)
{
	ASSERT_TRUE(Console::run("editor_module VideoGrabber"));
	ASSERT_TRUE(ScriptHost::isFunction("VideoGrabber::load_track", 1));
	Console::setLastError("something failed");

	Engine::shutdown();
	EXPECT_FALSE(ScriptHost::isFunction("Test::join", 1));
	EXPECT_FALSE(ScriptHost::isFunction("VideoGrabber::load_track", 1));
	EXPECT_FALSE(ScriptHost::isModuleInstalled("VideoGrabber"));
	EXPECT_EQ(Console::getLastError().str(), "");

	ASSERT_NE(start(), nullptr);
	EXPECT_FALSE(ScriptHost::isModuleInstalled("VideoGrabber"));
	EXPECT_TRUE(Console::run("editor_module VideoGrabber"));
	EXPECT_TRUE(ScriptHost::isFunction("VideoGrabber::load_track", 1));
}
