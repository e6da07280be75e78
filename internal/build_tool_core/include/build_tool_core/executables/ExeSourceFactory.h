#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace cs
{
class Manager;
}

namespace build
{

// The application of every required flavour and its launcher, behind one ExeCombiner: the
// published C# program while the C# manager is on, else the executables the user built. It never
// declines.
class ExeSourceFactory : public FilesSourceFactoryInterface
{
public:
	// Not owned; null counts as a manager that is off.
	explicit ExeSourceFactory(cs::Manager *manager);
	~ExeSourceFactory() override;

	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;

private:
	cs::Manager *manager_;
};

} // namespace build
