#include <zedaraveri/as/ImportSystem.h>

#include <zedaraveri/tbb/Queue.h>

namespace as
{

ImportSystem::ImportSystem(tbb::Queue *globalQueue, std::unique_ptr<tbb::Queue> privateQueue,
	MaterialGraph::MatGraphManager *matGraphManager, std::function<bool()> canUpdate, QObject *parent)
	: ImportSystemInterface(parent)
	, globalQueue_(globalQueue)
	, privateQueue_(privateQueue ? std::move(privateQueue) : std::make_unique<tbb::Queue>())
	, matGraphManager_(matGraphManager)
	, canUpdate_(std::move(canUpdate))
{
}

ImportSystem::~ImportSystem()
{
	privateQueue_->shutdown();
}

bool ImportSystem::canUpdate() const
{
	return !canUpdate_ || canUpdate_();
}

} // namespace as
