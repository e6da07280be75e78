#pragma once

#include <build_tool_core/pipeline/PreAction.h>

#include <memory>

#include <QCoreApplication>

namespace build
{

class MaterialCompiler;

// Creates every material's render materials, then its shader cache, in GUI-thread batches of about
// 10 ms of engine time, so the editor stays responsive and the build gets complete caches.
class PrecompileShaders : public PreAction
{
	Q_DECLARE_TR_FUNCTIONS(PrecompileShaders)

public:
	explicit PrecompileShaders(std::shared_ptr<MaterialCompiler> materials);
	~PrecompileShaders() override;
	int priority() const override;
	bool run(core::ProgressListener *listener, PostOperationQueue *queue) override;

private:
	// One GUI-thread batch from material `index`; returns the index of the last material handled.
	int run_batch(int index, bool shader_cache, core::ProgressListener *listener);

	std::shared_ptr<MaterialCompiler> materials_;
};

} // namespace build
