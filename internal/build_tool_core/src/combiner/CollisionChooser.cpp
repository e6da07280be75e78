#include <build_tool_core/combiner/CollisionChooser.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace build
{

void CollisionWithdrawal::on_withdrawn(std::function<void()> handler)
{
	std::lock_guard<std::mutex> lock(mutex_);
	handler_ = std::move(handler);
}

void CollisionWithdrawal::withdraw()
{
	std::function<void()> handler;
	{
		std::lock_guard<std::mutex> lock(mutex_);
		handler = std::move(handler_);
		handler_ = nullptr;
	}
	QCoreApplication *app = QCoreApplication::instance();
	if (!handler || !app)
		return;
	// Queued even on the GUI thread: the chooser's widgets may be in the middle of an event.
	QMetaObject::invokeMethod(app, std::move(handler), Qt::QueuedConnection);
}

} // namespace build
