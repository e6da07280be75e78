#include "LogCapture.h"
#include "ScriptEngineFixture.h"

#include <Orvanta/Console.h>
#include <Orvanta/ScriptHost.h>

#include <string>
#include <vector>

using namespace Orvanta;

namespace
{

class ExternGroupTest : public ScriptEngineTest
{
protected:
	void SetUp() override
	{
		ScriptEngineTest::SetUp();
		engine = start();
		ASSERT_NE(engine, nullptr);
		ASSERT_TRUE(ScriptHost::addExternGroup("Editor2Callbacks", "HAS_EDITOR2", "editor2_callbacks"));
	}

	Engine *engine = nullptr;
	std::vector<std::string> calls;
};

TEST_F(ExternGroupTest, FunctionsAreCalledThroughTheLibraryNameWithNoneOrTwoValues)
{
	EXPECT_TRUE(ScriptHost::isExternGroup("Editor2Callbacks"));
	EXPECT_TRUE(ScriptHost::isExternDefine("HAS_EDITOR2"));
	EXPECT_EQ(ScriptHost::getExternLibrary("Editor2Callbacks").str(), "editor2_callbacks");
	const int pressed = ScriptHost::addExternFunction("Editor2Callbacks", "manipulatorPressed", 0,
		[this](const Variable *, int) {
			calls.push_back("pressed");
			return Variable(1);
		});
	const int browse = ScriptHost::addExternFunction("Editor2Callbacks", "browseMaterialClicked", 2,
		[this](const Variable *args, int) {
			calls.push_back(args[0].getString().str() + "|" + args[1].getString().str());
			return Variable();
		});
	EXPECT_GT(pressed, 0);
	EXPECT_GT(browse, 0);
	EXPECT_EQ(engine->getFunctionID("editor2_callbacks.manipulatorPressed", 0).getInt(), pressed);

	// A module calls them through the host as a script would; the engine object reaches them too.
	EXPECT_EQ(ScriptHost::call("editor2_callbacks.manipulatorPressed", nullptr, 0).getInt(), 1);
	const Variable args[] = {Variable("apply_material"), Variable(7)};
	ScriptHost::call("editor2_callbacks.browseMaterialClicked", args, 2);
	engine->runFunction(Variable(pressed));
	EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "apply_material|7", "pressed"}));
	// The bare name is not theirs.
	EXPECT_TRUE(ScriptHost::call("manipulatorPressed", nullptr, 0).isEmpty());
	EXPECT_EQ(Console::getLastError().str(), "Unknown script function \"manipulatorPressed\" taking 0 arguments");
}

TEST_F(ExternGroupTest, RemovingTheGroupRemovesItsFunctionsAndNoOthers)
{
	ScriptHost::addExternFunction("Editor2Callbacks", "manipulatorPressed", 0, [](const Variable *, int) { return Variable(); });
	ScriptHost::addExternFunction("Editor2Callbacks", "manipulatorReleased", 0, [](const Variable *, int) { return Variable(); });
	ASSERT_TRUE(ScriptHost::addExternGroup("Other", "HAS_OTHER", "other"));
	ScriptHost::addExternFunction("Other", "ping", 0, [](const Variable *, int) { return Variable(); });
	ScriptHost::addFunction("Plain::ping", 0, [](const Variable *, int) { return Variable(); });

	EXPECT_TRUE(ScriptHost::removeExternGroup("Editor2Callbacks"));
	EXPECT_FALSE(ScriptHost::isFunction("editor2_callbacks.manipulatorPressed", 0));
	EXPECT_FALSE(ScriptHost::isFunction("editor2_callbacks.manipulatorReleased", 0));
	EXPECT_FALSE(ScriptHost::isExternDefine("HAS_EDITOR2"));
	EXPECT_FALSE(ScriptHost::isExternGroup("Editor2Callbacks"));
	EXPECT_EQ(ScriptHost::getExternLibrary("Editor2Callbacks").str(), "");
	EXPECT_TRUE(ScriptHost::isFunction("other.ping", 0));
	EXPECT_TRUE(ScriptHost::isFunction("Plain::ping", 0));
	EXPECT_FALSE(ScriptHost::removeExternGroup("Editor2Callbacks"));

	// Added again, the group starts without the functions it had.
	ASSERT_TRUE(ScriptHost::addExternGroup("Other", "HAS_OTHER", "other"));
	EXPECT_FALSE(ScriptHost::isFunction("other.ping", 0));
	// Engine shutdown forgets the groups.
	Engine::shutdown();
	EXPECT_FALSE(ScriptHost::isExternGroup("Other"));
}

TEST_F(ExternGroupTest, BadGroupsAndFunctionsAreRefusedWithAnError)
{
	LogCapture log;
	auto body = [](const Variable *, int) { return Variable(); };
	EXPECT_FALSE(ScriptHost::addExternGroup("", "D", "lib"));
	EXPECT_FALSE(ScriptHost::addExternGroup("G", "", "lib"));
	EXPECT_FALSE(ScriptHost::addExternGroup("G", "D", nullptr));
	struct Case
	{
		const char *group;
		const char *function;
		int num_args;
		bool has_body;
	};
	const Case cases[] = {
		{"Unknown", "f", 0, true},
		{"Editor2Callbacks", "", 0, true},
		{"Editor2Callbacks", "f", 1, true},
		{"Editor2Callbacks", "f", 4, true},
		{"Editor2Callbacks", "f", 0, false},
		{nullptr, "f", 0, true},
	};
	for (const Case &c : cases)
	{
		EXPECT_EQ(ScriptHost::addExternFunction(c.group, c.function, c.num_args,
					  c.has_body ? ScriptHost::Function(body) : ScriptHost::Function()),
			0)
			<< (c.group ? c.group : "null") << " " << c.function << " " << c.num_args;
	}
	EXPECT_EQ(log.count(Log::LEVEL_ERROR, "Script: can't add extern"), 3 + 6);
	EXPECT_FALSE(ScriptHost::isFunction("editor2_callbacks.f", 0));
}

} // namespace
