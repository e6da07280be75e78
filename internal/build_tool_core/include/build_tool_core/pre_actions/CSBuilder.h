#pragma once

#include <build_tool_core/pipeline/PreAction.h>

namespace cs
{
class Manager;
}

namespace build
{

// Compiles the project's C# code through the editor's C# manager before any file is collected.
class CSBuilder : public PreAction
{
public:
	// manager: the editor's, not owned; it outlives the build.
	explicit CSBuilder(cs::Manager *manager);
	~CSBuilder() override;
	bool run(core::ProgressListener *listener, PostOperationQueue *queue) override;

private:
	// On the GUI thread: 1 when the manager flushed everything, else 0.
	int compile() const;

	cs::Manager *manager_;
};

} // namespace build
