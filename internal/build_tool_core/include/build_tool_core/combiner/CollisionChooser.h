#pragma once

#include <QString>

#include <functional>

namespace build
{

// Which of two different user files goes to one output file.
enum class CollisionChoice
{
	First = 0,
	Second = 1,
};

// The two files and the output they both want.
struct CollisionQuestion
{
	QString first;
	QString second;
	QString output;
};

// Asks, on the GUI thread, which file to use, and returns at once; `answer` is called once with
// the choice, on any thread, later or before returning. Closing the question without a choice
// answers First. An answer after the build stopped waiting is ignored.
using CollisionAnswer = std::function<void(CollisionChoice)>;
using CollisionChooser = std::function<void(const CollisionQuestion &question, CollisionAnswer answer)>;

// Asks in a modal message box over the active window, with the buttons "Use First" and "Use Second".
CollisionChooser message_box_collision_chooser();

} // namespace build
