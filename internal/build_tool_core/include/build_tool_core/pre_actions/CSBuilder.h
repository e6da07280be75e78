#pragma once

#include <build_tool_core/pipeline/PreAction.h>

#include <QCoreApplication>

namespace cs
{
class Manager;
}

namespace build
{

// Compiles the project's C# code through the editor's C# manager before any file is collected.
class CSBuilder : public PreAction
{
	Q_DECLARE_TR_FUNCTIONS(CSBuilder)

public:
	// manager: the editor's, not owned; it outlives the build.
	explicit CSBuilder(cs::Manager *manager);
	~CSBuilder() override;
	bool run(core::ProgressListener *listener, PostOperationQueue *queue) override;

private:
	// A manager that keeps answering "again" this often is taken as stuck.
	static constexpr int MAX_FLUSH_ROUNDS = 1000;
	// What one flush on the GUI thread gave; 0 is a failed hand-over.
	enum FlushRound
	{
		FLUSHED = 1,
		FLUSH_AGAIN = 2,
		FLUSH_FAILED = 3,
	};

	// On the GUI thread: whether the manager can build, with its reason logged when not.
	bool available() const;
	// On the GUI thread: one flush of the manager.
	int flush_once() const;
	static bool unexpected_errors();

	cs::Manager *manager_;
};

} // namespace build
