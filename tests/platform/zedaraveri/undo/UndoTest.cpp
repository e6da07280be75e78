#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/undo/FunctionAction.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using OrvantaEditor::FunctionAction;
using OrvantaEditor::Undo;

namespace
{

// A document of letters: each action appends one letter and takes it back.
class Letters
{
public:
	FunctionAction *append(char letter, bool world = true)
	{
		return new FunctionAction([this, letter] { text += letter; }, [this] { text.pop_back(); }, world);
	}

	std::string text;
};

TEST(Undo, EachChangeIsOneStepAndANewChangeDropsTheUndoneOnes)
{
	Undo undo;
	Letters doc;
	Undo::apply(doc.append('a'));
	Undo::apply(doc.append('b'));
	Undo::apply(doc.append('c'));
	EXPECT_EQ(doc.text, "abc");

	ASSERT_TRUE(Undo::undo());
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(doc.text, "a");
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(doc.text, "ab");

	Undo::apply(doc.append('x'));
	EXPECT_FALSE(Undo::canRedo());
	EXPECT_FALSE(Undo::redo());
	ASSERT_TRUE(Undo::undo());
	ASSERT_TRUE(Undo::undo());
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(doc.text, "");
	EXPECT_FALSE(Undo::undo());
}

TEST(Undo, AGroupIsOneStepTakenBackInReverseOrder)
{
	Undo undo;
	std::string log;
	auto action = [&log](const char *name) {
		return new FunctionAction([&log, name] { log += std::string("+") + name; },
			[&log, name] { log += std::string("-") + name; });
	};
	Undo::begin();
	Undo::apply(action("a"));
	Undo::begin(); // a nested group joins the outer one
	Undo::apply(action("b"));
	EXPECT_FALSE(Undo::commit());
	Undo::apply(action("c"));
	EXPECT_FALSE(Undo::undo()); // not while the change is being made
	ASSERT_TRUE(Undo::commit());

	ASSERT_TRUE(Undo::undo());
	EXPECT_FALSE(Undo::canUndo());
	ASSERT_TRUE(Undo::redo());
	EXPECT_EQ(log, "+a+b+c-c-b-a+a+b+c");
}

TEST(Undo, CancelTakesBackTheOpenGroupAndAddsNoStep)
{
	Undo undo;
	Letters doc;
	Undo::apply(doc.append('a'));
	Undo::begin();
	Undo::apply(doc.append('b'));
	Undo::apply(doc.append('c'));
	Undo::cancel();
	EXPECT_EQ(doc.text, "a");
	EXPECT_FALSE(Undo::commit());
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(doc.text, "");
	EXPECT_FALSE(Undo::canUndo());

	Undo::begin();
	EXPECT_FALSE(Undo::commit()) << "an empty group is no step";
	EXPECT_FALSE(Undo::canUndo());
}

TEST(Undo, SignalsTellStepsAndChangesOfTheWorld)
{
	Undo undo;
	Letters doc;
	QSignalSpy changed(&undo, &Undo::changed);
	QSignalSpy modified(&undo, &Undo::worldModified);

	Undo::apply(doc.append('a', true));
	Undo::apply(doc.append('b', false)); // a selection-like change
	Undo::undo();
	Undo::undo();
	Undo::redo();
	Undo::reset();
	Undo::reset(); // nothing left to forget

	EXPECT_EQ(changed.count(), 6);
	EXPECT_EQ(modified.count(), 3); // added, undone and redone 'a'
	EXPECT_FALSE(Undo::canUndo());
}

// Reactions to a change (a listener selecting what the action created) are not steps of their own.
TEST(Undo, ActionsAppliedWhileAnActionRunsAreNotRecorded)
{
	Undo undo;
	Letters doc;
	Undo::apply(new FunctionAction(
		[&doc] {
			doc.text += 'a';
			Undo::apply(doc.append('r'));
		},
		[&doc] { doc.text.erase(doc.text.find('a'), 1); }));
	EXPECT_EQ(doc.text, "ar");
	ASSERT_TRUE(Undo::undo());
	EXPECT_EQ(doc.text, "r");
	EXPECT_FALSE(Undo::canUndo());
}

// An action whose side effect closes the world forgets the history it belongs to: only once it is done.
TEST(Undo, ForgettingTheHistoryFromInsideAnActionIsSafe)
{
	EditorLogic logic(nullptr);
	Undo undo;
	undo.trackWorld(&logic);
	Letters doc;
	Undo::apply(doc.append('a'));
	auto closesWorld = [&logic] { emit logic.onWorldShutdown(); };
	Undo::apply(new FunctionAction(closesWorld, closesWorld));
	EXPECT_FALSE(Undo::canUndo());

	Undo::apply(doc.append('b'));
	Undo::apply(new FunctionAction([] {}, closesWorld));
	ASSERT_TRUE(Undo::undo());
	EXPECT_FALSE(Undo::canUndo());
	EXPECT_FALSE(Undo::canRedo());
	EXPECT_EQ(doc.text, "ab");
}

TEST(Undo, TheBackEndIsPublishedAndStopsRecordingAtShutdown)
{
	Letters doc;
	{
		Undo undo;
		ASSERT_EQ(depr::g.undoPrivate, undo.getPrivate());
		Undo::apply(doc.append('a'));
		depr::g.undoPrivate->shutdown();
		EXPECT_FALSE(Undo::canUndo());
		Undo::apply(doc.append('b')); // applied, not kept
		EXPECT_EQ(doc.text, "ab");
		EXPECT_FALSE(Undo::canUndo());

		depr::g.undoPrivate->init();
		Undo::apply(doc.append('c'));
		EXPECT_TRUE(Undo::undo());
		EXPECT_EQ(doc.text, "ab");
	}
	EXPECT_EQ(depr::g.undoPrivate, nullptr);
	EXPECT_EQ(Undo::instance(), nullptr);

	// Without the history an action is applied and dropped.
	int destroyed = 0;
	struct Counted : FunctionAction
	{
		Counted(Letters &doc, int &destroyed)
			: FunctionAction([&doc] { doc.text += 'z'; }, nullptr)
			, destroyed_(destroyed)
		{
		}
		~Counted() override { ++destroyed_; }
		int &destroyed_;
	};
	Undo::apply(new Counted(doc, destroyed));
	EXPECT_EQ(doc.text, "abz");
	EXPECT_EQ(destroyed, 1);
	EXPECT_FALSE(Undo::undo());
}

} // namespace
