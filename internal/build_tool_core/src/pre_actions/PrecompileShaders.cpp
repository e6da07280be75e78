#include <build_tool_core/pre_actions/PrecompileShaders.h>

#include <build_tool_core/pre_actions/MaterialCompiler.h>

#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/core/ProgressListener.h>

#include <QCoreApplication>
#include <QThread>

namespace build
{

namespace
{

constexpr double batch_budget_ms = 10.0;
// Between two polls of the engine's compile state the GUI thread is left alone this long.
constexpr unsigned long compile_poll_ms = 2;

} // namespace

PrecompileShaders::PrecompileShaders(std::shared_ptr<MaterialCompiler> materials)
	: materials_(std::move(materials))
{
}

PrecompileShaders::~PrecompileShaders() = default;

int PrecompileShaders::priority() const
{
	return -1;
}

int PrecompileShaders::run_batch(int index, bool shader_cache, core::ProgressListener *listener)
{
	int last = index;
	core::MainThreadRunner::runWait(
		[&] {
			const qint64 start = materials_->time_us();
			// The count is read again: materials may go away between batches and during one.
			for (int i = index; i < materials_->material_count(); ++i)
			{
				last = i;
				if (shader_cache)
					materials_->create_shader_cache(i);
				else
					materials_->create_render_materials(i);
				const double elapsed_ms = static_cast<double>(materials_->time_us() - start) * 1000.0 * 0.000001;
				if (elapsed_ms > batch_budget_ms || listener->isInterrupted())
					break;
				if (shader_cache && materials_->is_shaders_compiling())
					break;
			}
		},
		100);
	return last;
}

bool PrecompileShaders::run(core::ProgressListener *listener, PostOperationQueue *)
{
	const auto count = [this] { return core::MainThreadRunner::runWait([this] { return materials_->material_count(); }, 100); };

	for (int i = 0;; ++i)
	{
		const int n = count();
		if (i >= n)
			break;
		const int percent = (i * 100 / n) / 10;
		listener->setDescription(tr("Create Materials - %1%.").arg(percent));
		if (!listener->setValue(100, percent))
			return false;
		i = run_batch(i, false, listener);
	}

	for (int i = 0;; ++i)
	{
		const int n = count();
		if (i >= n)
			break;
		const int percent = i * 90 / n + 10;
		listener->setDescription(tr("Shaders compilation - %1%.").arg(percent));
		if (!listener->setValue(100, percent))
			return false;
		i = run_batch(i, true, listener);
		while (core::MainThreadRunner::runWait([this] { return materials_->is_shaders_compiling(); }, 100))
		{
			if (listener->isInterrupted())
				break;
			QThread::msleep(compile_poll_ms);
		}
	}

	core::MainThreadRunner::runWait([this] { materials_->flush_shaders_compiling(); }, 100);
	return listener->setValue(100, 100);
}

} // namespace build
