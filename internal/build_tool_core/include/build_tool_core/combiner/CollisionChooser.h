#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

namespace build
{

// Which of two different user files goes to one output file.
enum class CollisionChoice
{
	First = 0,
	Second = 1,
};

// Tells a chooser that the build stopped waiting for its answer (the build was cancelled or the
// application quits), so that it can take its question off the screen.
class CollisionWithdrawal
{
public:
	// Set by the chooser while it asks; runs once, on the GUI thread, if the build gives up waiting.
	void on_withdrawn(std::function<void()> handler);
	// Called by the build when it gives up waiting; from any thread.
	void withdraw();

private:
	std::mutex mutex_;
	std::function<void()> handler_;
};

// The two files and the output they both want.
struct CollisionQuestion
{
	QString first;
	QString second;
	QString output;
	// Never null when the build asks.
	std::shared_ptr<CollisionWithdrawal> withdrawal = std::make_shared<CollisionWithdrawal>();
};

// Asks, on the GUI thread, which file to use, and returns at once; `answer` is called once with
// the choice, on any thread, later or before returning. Closing the question without a choice
// answers First. An answer after the build stopped waiting is ignored; the question is then
// withdrawn.
using CollisionAnswer = std::function<void(CollisionChoice)>;
using CollisionChooser = std::function<void(const CollisionQuestion &question, CollisionAnswer answer)>;

} // namespace build
